/*
 * Builds a table indexed by hand and gun kind, giving frame lookup and sheet number; slots not
 * assigned keep a null lookup and sheet -1.
 */
#include "rendering/guntables.h"

#include "rendering/gunframes.h"

namespace vh {

GunTables standardGunTables() {
  GunTables t{};
  t[kRightHand][1] = {minigunframeright, 2};
  t[kRightHand][2] = {mp5frameright, 4};
  t[kRightHand][3] = {pulseframeright, 6};
  t[kRightHand][5] = {shotgunframeright, 23};
  t[kLeftHand][1] = {minigunframeleft, 3};
  t[kLeftHand][2] = {mp5frameleft, 5};
  t[kLeftHand][3] = {pulseframeleft, 18};
  t[kLeftHand][4] = {sniperframeleft, 19};
  return t;
}

}  // namespace vh
