// The game's sound bank: the twenty effect files, the sixty-one buffers they are loaded into, and
// the effect names that every part of the game plays through playsound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "simulation/services.h"
#include "sound/dsound.h"

namespace vh {

inline constexpr int kSoundFiles = 20;
inline constexpr int kSoundSlots = 61;

// The effect files, relative to the program's folder, in slot order.
extern const std::array<std::string_view, kSoundFiles> kSoundFileNames;

// The file (index into kSoundFileNames) loaded into each slot.
int soundFileOfSlot(int slot);

struct SlotRange {
  int first = 0;
  int last = 0;
};

// The slots that the effect `tempm` plays. `variant` (1..3) picks one of the three files of
// "zdead" and "zscream"; other names ignore it. An unknown name plays slot 0 alone.
SlotRange effectSlots(std::string_view tempm, int variant);

struct SoundBank {
  std::array<std::string, kSoundFiles> soundfiles;
  std::array<std::int16_t, kSoundSlots> soundslot{};
};

// Fills the bank's file names and loads every slot, in slot order, into the fresh pool that
// dsinit left. Nullopt when all loaded; else the path of the file that couldn't be loaded (the
// caller names it in a message and ends the program).
std::optional<std::string> loadSoundBank(SoundPool& pool, SoundBank& bank);

// The effects as the game rules hear them. The random choice of "zdead" and "zscream" is made by
// the caller (playsound in simulation/game.h), which passes it as the variant.
class EffectSounds : public Sound {
 public:
  EffectSounds(SoundPool& pool, const SoundBank& bank) : pool_(pool), bank_(bank) {}

  void play(std::string_view tempm, int variant) override;

  // Pause or stop one slot's buffer; `z` is converted to a whole slot number.
  void PauseSound(double z);
  void StopSound(double z);

 private:
  std::optional<int> slotEntry(double z) const;

  SoundPool& pool_;
  const SoundBank& bank_;
};

}  // namespace vh
