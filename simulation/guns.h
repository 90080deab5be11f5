// Guns and hands: what a gun of each kind is when bought, how it fires, cools down and reloads, and
// which record and which shop buttons belong to each hand. Arming a hand (givegun) lives here too.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "simulation/game.h"

namespace vh {

// guntype codes.
inline constexpr int kNoGun = 0;
inline constexpr int kMinigun = 1;
inline constexpr int kMp5 = 2;
inline constexpr int kPulse = 3;
inline constexpr int kSniper = 4;
inline constexpr int kShotgun = 5;

// gunmode codes.
inline constexpr int kSingleShot = 1;
inline constexpr int kBurst = 2;
inline constexpr int kFullAuto = 3;

// Hands: the `e` of givegun.
inline constexpr int kRightHand = 0;
inline constexpr int kLeftHand = 1;

// unitpose codes.
inline constexpr int kPoseIdle = 0;
inline constexpr int kPoseWalking = 1;
inline constexpr int kPoseFired = 2;

// One gun kind as the shop sells it. Clip and damage are the values before the hero bonuses.
struct GunKind {
  std::string_view name;  // as the weapon frame's caption names it
  int mode;
  double clip;
  double damage;
  double price;  // before `gundiscount`
  bool right;    // offered for the right hand
  bool left;     // offered for the left hand
  std::string_view fireEffect;
  std::string_view emptyEffect;  // played when the last round leaves
  double reloadRight;            // reload ticks before `reloadfactor`
  double reloadLeft;
};

// The kinds 1..5; nullptr for 0 and for anything that is no gun.
const GunKind* gunKind(int guntype);

// The gun record of hand `e` of node `z`: 2z - 1 for the right hand, 2z for the left.
inline int gunRecord(int z, int e) {
  return 2 * z - 1 + e;
}

// One hand of the unit panel and its controls.
struct Hand {
  int e;
  std::string_view frameEmpty;  // buy frame, shown while the hand is empty
  std::string_view frameArmed;  // weapon frame, shown while it holds a gun
  std::string_view infoBox;
  struct Buy {
    std::string_view button;
    int kind;
  };
  std::array<Buy, 4> buy;
  std::string_view ammoUpgrade;
  std::string_view damageUpgrade;
  std::string_view sale;
  std::string_view modeToggle;
};

// hands[0] is the right hand, hands[1] the left.
extern const std::array<Hand, 2> hands;

// The panel's line for a fire mode ("- Burst weapon"); empty for a code that is no mode.
std::string_view firemodeText(int gunmode);

// The cooldown a shot sets, before `firedelay`; nullopt for a pairing that sets none. The drawing
// shows the firing row when a gun's cooldown equals this times `firedelay`.
std::optional<double> fireCooldownBase(int guntype, int gunmode);

// The longer cooldown of an MP5 or Pulse rifle (mode other than full-auto) whose rounds left after
// the shot divide by 5; nullopt when the pause does not apply to this gun.
std::optional<double> pauseCooldownBase(int guntype, int gunmode);

// The cooldown a shot of this gun sets given the rounds it left: base or pause, times `firedelay`.
std::optional<double> shotCooldown(int guntype, int gunmode, double roundsLeft, double firedelay);

// Reload ticks before `reloadfactor` for a gun of this kind in hand `e`; nullopt for no gun.
std::optional<double> reloadTime(int guntype, int e);

// What one shot does to the zombie it hits (the Shotgun's spread is the combat's own rule).
struct Hit {
  double damageFactor;   // of `gundamage`
  double crippleAdd;     // added to `zombiecripple`
  bool crippleByDamage;  // the Sniper adds its damage to `zombiecripple`
};
Hit hitOf(int guntype, int gunmode);

// Arms hand `e` of node `z` with kind `t` when that hand is empty and plays "reload"; an armed
// hand is left exactly as it is and nothing plays. Takes no money.
void givegun(Game& g, int z, int t, int e);

}  // namespace vh
