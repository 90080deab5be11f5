/*
 * Copies one gun picture's rectangle, mask position and offset out of a compiled-in table, chosen
 * by animation row and facing. Each public function is a macro-made wrapper that hands its own
 * table to the shared lookup, which first turns both numbers into indexes.
 */
#include "rendering/gunframes.h"

#include <cmath>

namespace vh {
namespace {

// A whole number in 0..last, given as any numeric value; fractions, NaN and values out of range
// name no entry.
bool wholeIndex(double v, int last, int& index) {
  // Written as a negation so that NaN, which fails both comparisons, is turned away; the range
  // test also keeps the cast below within int. With last 5, 5.0 gives index 5, while 2.5 fails on
  // floor and 6 on the range.
  if (!(v >= 0 && v <= last) || std::floor(v) != v) return false;
  index = static_cast<int>(v);
  return true;
}

void lookup(const GunFrameTable& table, double animrow, double facing, std::int16_t& colourx,
            std::int16_t& coloury, std::int16_t& framewidth, std::int16_t& frameheight,
            std::int16_t& maskx, std::int16_t& masky, std::int16_t& offsetx,
            std::int16_t& offsety) {
  int row = 0, column = 0;
  // Both indexes must pass before anything is written, so a facing of 36 leaves the outputs alone
  // even with a good row; callers that read them regardless must set them beforehand.
  if (!wholeIndex(animrow, 5, row) || !wholeIndex(facing, 35, column)) return;
  const GunFrame& e = table[row][column];
  colourx = e.colourx;
  coloury = e.coloury;
  framewidth = e.framewidth;
  frameheight = e.frameheight;
  maskx = e.maskx;
  masky = e.masky;
  offsetx = e.offsetx;
  offsety = e.offsety;
}

}  // namespace

#define VH_GUNFRAME_DEFINE(name, table)                                                     \
  void name(double animrow, double facing, std::int16_t& colourx, std::int16_t& coloury,    \
            std::int16_t& framewidth, std::int16_t& frameheight, std::int16_t& maskx,       \
            std::int16_t& masky, std::int16_t& offsetx, std::int16_t& offsety) {            \
    lookup(table, animrow, facing, colourx, coloury, framewidth, frameheight, maskx, masky, \
           offsetx, offsety);                                                               \
  }
VH_GUNFRAME_DEFINE(minigunframeright, kMinigunFrameRight)
VH_GUNFRAME_DEFINE(minigunframeleft, kMinigunFrameLeft)
VH_GUNFRAME_DEFINE(mp5frameright, kMp5FrameRight)
VH_GUNFRAME_DEFINE(mp5frameleft, kMp5FrameLeft)
VH_GUNFRAME_DEFINE(pulseframeright, kPulseFrameRight)
VH_GUNFRAME_DEFINE(pulseframeleft, kPulseFrameLeft)
VH_GUNFRAME_DEFINE(sniperframeleft, kSniperFrameLeft)
VH_GUNFRAME_DEFINE(shotgunframeright, kShotgunFrameRight)
#undef VH_GUNFRAME_DEFINE

}  // namespace vh
