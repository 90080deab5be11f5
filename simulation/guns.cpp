/*
 * Holds the fixed figures of the five guns and answers questions about them by kind and mode:
 * cooldown, reload time and effect of a hit. Those lookups keep no state; givegun alone writes to
 * the game, copying a kind's figures into a hand's gun record. Combat asks for the cooldown after
 * each shot and for the reload time when the clip is empty.
 */
#include "simulation/guns.h"

#include <cmath>

#include "simulation/prices.h"

namespace vh {

namespace {

// Row order is the guntype code less one, as gunKind relies on it. The last two figures are the
// reload for the right and then the left hand: a Pulse rifle takes 50 or 100 ticks.
constexpr std::array<GunKind, 5> kKinds = {{
    {"Mini-gun", kFullAuto, 100, 5, 15, true, true, "minigun", "noammo2", 150, 150},
    {"MP5", kBurst, 40, 3, 5, true, true, "mp5", "noammo1", 50, 50},
    {"Pulse rifle", kSingleShot, 15, 15, 8, true, true, "pulse", "noammo1", 50, 100},
    // The Sniper is sold for the left hand only and the Shotgun for the right only; a record that
    // holds one in the other hand (a hand-edited save) reloads like the offered hand.
    {"Sniper rifle", kSingleShot, 1, 15, 15, false, true, "sniper", "noammo3", 100, 100},
    {"Shotgun", kSingleShot, 6, 25, 15, true, false, "shotgun", "noammo1", 100, 100},
}};

}  // namespace

const GunKind* gunKind(int guntype) {
  if (guntype < 1 || guntype > 5) return nullptr;
  return &kKinds[guntype - 1];
}

// The position in the array equals the hand code. The kinds on the buy buttons agree with the
// right and left flags in kKinds, so a change to one needs the other.
const std::array<Hand, 2> hands = {{
    {kRightHand,
     "Frame3",
     "Frame5",
     "Picture4",
     {{{"Command7", kMp5}, {"Command6", kPulse}, {"Command5", kMinigun}, {"Command26", kShotgun}}},
     "Command15",
     "Command16",
     "Command12",
     "Command11"},
    {kLeftHand,
     "Frame1",
     "Frame4",
     "Picture3",
     {{{"Command2", kMp5}, {"Command3", kPulse}, {"Command4", kMinigun}, {"Command19", kSniper}}},
     "Command17",
     "Command18",
     "Command8",
     "Command9"},
}};

std::string_view firemodeText(int gunmode) {
  switch (gunmode) {
    case kSingleShot:
      return "- Single shot weapon";
    case kBurst:
      return "- Burst weapon";
    case kFullAuto:
      return "- Full-auto weapon";
    default:
      return {};
  }
}

std::optional<double> fireCooldownBase(int guntype, int gunmode) {
  switch (guntype) {
    case kMinigun:
      if (gunmode == kFullAuto) return 3;
      break;
    case kMp5:
      if (gunmode == kBurst) return 6;
      break;
    case kPulse:
      if (gunmode == kBurst) return 6;
      if (gunmode == kSingleShot) return 20;
      break;
    case kSniper:
      if (gunmode == kSingleShot) return 40;
      break;
    case kShotgun:
      return 15;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<double> pauseCooldownBase(int guntype, int gunmode) {
  if (gunmode == kFullAuto) return std::nullopt;
  if (guntype == kMp5) return 17;
  if (guntype == kPulse) return 20;
  return std::nullopt;
}

std::optional<double> shotCooldown(int guntype, int gunmode, double roundsLeft, double firedelay) {
  // Whole multiples of 5 only: a fractional count of rounds never starts the pause.
  const auto pause = pauseCooldownBase(guntype, gunmode);
  // The pause is tested first so that it replaces the normal cooldown. An MP5 going from 36 rounds
  // to 35 waits 17 ticks instead of 6, before firedelay; 0 rounds left counts as a multiple too.
  if (pause && std::fmod(roundsLeft, 5.0) == 0) return *pause * firedelay;
  const auto base = fireCooldownBase(guntype, gunmode);
  if (base) return *base * firedelay;
  return std::nullopt;
}

std::optional<double> reloadTime(int guntype, int e) {
  const GunKind* k = gunKind(guntype);
  if (!k) return std::nullopt;
  return e == kLeftHand ? k->reloadLeft : k->reloadRight;
}

Hit hitOf(int guntype, int gunmode) {
  if (guntype == kMp5) return {1, 0.1, false};
  // Only single shot gets the extra damage: a base 15 becomes 22.5, while a burst round does 15.
  if (guntype == kPulse && gunmode == kSingleShot) return {1.5, 0, false};
  if (guntype == kSniper) return {1, 0, true};
  return {1, 0, false};
}

void givegun(Game& g, int z, int t, int e) {
  auto& s = g.st;
  const int r = gunRecord(z, e);
  if (r < 1 || r > kGuns) return;
  if (s.guntype[r] != kNoGun) return;
  s.guntype[r] = t;
  // Clip and damage take the hero bonuses in force now and are not recomputed by calcbonuses
  // later. Fire delay and reload factor are instead read at each shot.
  if (const GunKind* k = gunKind(t)) {
    const HeroBonuses& b = s.herobonuses;
    s.gunmode[r] = k->mode;
    s.gunammo[r] = newGunClip(b, t);
    s.gunclip[r] = s.gunammo[r];
    s.gunreload[r] = 0;
    s.gundamage[r] = newGunDamage(b, t);
    s.gunvalue[r] = gunPrice(b, t);
    s.guncooldown[r] = 0;
  }
  playsound(g, "reload");
}

}  // namespace vh
