/*
 * Maps effect names to ranges of pool buffers and loads the files behind them. File names, buffer
 * counts and ranges are three tables that must agree: the counts laid end to end give the slot
 * numbers that the ranges use. loadSoundBank has to fill the pool before the first play, since
 * play hands slot numbers straight to the pool.
 */
#include "sound/effects.h"

#include "state/numbers.h"

namespace vh {

const std::array<std::string_view, kSoundFiles> kSoundFileNames = {
    "sounds/out.wav",        "sounds/overheat.wav",
    "sounds/rifel.wav",      "sounds/s.wav",
    "sounds/hit1.wav",       "sounds/DulmCreve1.wav",
    "sounds/DulmCreve2.wav", "sounds/DulmCreve3.wav",
    "sounds/clip.wav",       "sounds/gun.wav",
    "sounds/MONSTER3.WAV",   "sounds/MONSTER4.WAV",
    "sounds/MONSTER5.WAV",   "sounds/Sniper.wav",
    "sounds/douille3.wav",   "sounds/cocktailmolotov.wav",
    "sounds/Shotgun.wav",    "sounds/wall.wav",
    "sounds/beep.wav",       "sounds/loser.wav",
};

namespace {

// How many buffers each file gets: the gun shots and the hits overlap most.
constexpr std::array<int, kSoundFiles> kSlotsPerFile = {2, 2, 7, 7, 8, 2, 2, 2, 2, 7,
                                                        2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

struct Effect {
  std::string_view name;
  std::array<SlotRange, 3> ranges;  // one range, or the three files' ranges
};

// The ranges follow from the running sums of kSlotsPerFile: 2 + 2 + 7 = 11 puts "mp5" at 11..17.
// Changing a count shifts the ranges of all later files, and the counts must still add up to
// kSoundSlots, 61.
constexpr Effect kEffects[] = {
    {"noammo1", {{{0, 1}}}},
    {"noammo2", {{{2, 3}}}},
    {"pulse", {{{4, 10}}}},
    {"mp5", {{{11, 17}}}},
    {"zhit", {{{18, 25}}}},
    {"zdead", {{{26, 27}, {28, 29}, {30, 31}}}},
    {"reload", {{{32, 33}}}},
    {"minigun", {{{34, 40}}}},
    {"zscream", {{{41, 42}, {43, 44}, {45, 46}}}},
    {"sniper", {{{47, 48}}}},
    {"noammo3", {{{49, 50}}}},
    {"moltov", {{{51, 52}}}},
    {"shotgun", {{{53, 54}}}},
    {"wall", {{{55, 56}}}},
    {"beep", {{{57, 58}}}},
    {"loser", {{{59, 60}}}},
};

}  // namespace

// Slot 12 passes files 0 to 2, which end at slot 10, and falls in file 3 (11..17). A negative slot
// or one past 60 gives -1.
int soundFileOfSlot(int slot) {
  int first = 0;
  for (int f = 0; f < kSoundFiles; ++f) {
    if (slot < first + kSlotsPerFile[f]) return slot >= first ? f : -1;
    first += kSlotsPerFile[f];
  }
  return -1;
}

SlotRange effectSlots(std::string_view tempm, int variant) {
  for (const Effect& e : kEffects) {
    if (e.name != tempm) continue;
    if (e.name == "zdead" || e.name == "zscream") {
      return e.ranges[variant >= 1 && variant <= 3 ? variant - 1 : 0];
    }
    return e.ranges[0];
  }
  return {0, 0};
}

std::optional<std::string> loadSoundBank(SoundPool& pool, SoundBank& bank) {
  for (int f = 0; f < kSoundFiles; ++f) bank.soundfiles[f] = std::string(kSoundFileNames[f]);
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const std::string& file = bank.soundfiles[soundFileOfSlot(slot)];
    const std::optional<int> index = pool.dsload(file);
    if (!index) return pool.path(file);
    bank.soundslot[slot] = static_cast<std::int16_t>(*index);
  }
  return std::nullopt;
}

void EffectSounds::play(std::string_view tempm, int variant) {
  // Slots are pool indices: the bank was loaded in slot order into a fresh pool.
  const SlotRange r = effectSlots(tempm, variant);
  pool_.dsplay(r.first, r.last);
}

std::optional<int> EffectSounds::slotEntry(double z) const {
  const double slot = roundHalfEven(z);
  // Halves go to the even neighbour, so 2.5 means slot 2 and 60.5 still means slot 60. The negated
  // test also turns away a NaN before the cast.
  if (!(slot >= 0 && slot < kSoundSlots)) return std::nullopt;
  return bank_.soundslot[static_cast<int>(slot)];
}

// A paused buffer isn't "playing", so a later dsplay may take it and carry on from where it
// paused; after StopSound it starts from its beginning.
void EffectSounds::PauseSound(double z) {
  if (const auto entry = slotEntry(z)) pool_.dspause(*entry);
}

void EffectSounds::StopSound(double z) {
  if (const auto entry = slotEntry(z)) pool_.dsstop(*entry);
}

}  // namespace vh
