#include "sound/effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording.h"
#include "simulation/game.h"

namespace vh {
namespace {

using testing::RecordingEffects;
using Log = std::vector<std::string>;

// The bank as the game ships it: file and slots.
struct FileSlots {
  const char* file;
  int first;
  int last;
};
const FileSlots kBank[] = {
    {"sounds/out.wav", 0, 1},          {"sounds/overheat.wav", 2, 3},
    {"sounds/rifel.wav", 4, 10},       {"sounds/s.wav", 11, 17},
    {"sounds/hit1.wav", 18, 25},       {"sounds/DulmCreve1.wav", 26, 27},
    {"sounds/DulmCreve2.wav", 28, 29}, {"sounds/DulmCreve3.wav", 30, 31},
    {"sounds/clip.wav", 32, 33},       {"sounds/gun.wav", 34, 40},
    {"sounds/MONSTER3.WAV", 41, 42},   {"sounds/MONSTER4.WAV", 43, 44},
    {"sounds/MONSTER5.WAV", 45, 46},   {"sounds/Sniper.wav", 47, 48},
    {"sounds/douille3.wav", 49, 50},   {"sounds/cocktailmolotov.wav", 51, 52},
    {"sounds/Shotgun.wav", 53, 54},    {"sounds/wall.wav", 55, 56},
    {"sounds/beep.wav", 57, 58},       {"sounds/loser.wav", 59, 60},
};

class BankTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pool.dsinit()); }
  void load() {
    ASSERT_EQ(loadSoundBank(pool, bank), std::nullopt);
    backend.take();
  }

  RecordingEffects backend;
  SoundPool pool{backend, "/opt/game"};
  SoundBank bank;
  EffectSounds sounds{pool, bank};
};

TEST_F(BankTest, LoadsSixtyOneSlotsInOrderEachIntoItsOwnEntry) {
  ASSERT_EQ(loadSoundBank(pool, bank), std::nullopt);
  Log want;
  for (const FileSlots& f : kBank) {
    for (int s = f.first; s <= f.last; ++s) {
      want.push_back("load " + std::to_string(s) + " /opt/game/" + f.file);
    }
  }
  EXPECT_EQ(backend.take(), want);
  ASSERT_EQ(pool.soundpool().size(), 61u);
  for (int i = 0; i < kSoundSlots; ++i) EXPECT_EQ(bank.soundslot[i], i);
  for (int f = 0; f < kSoundFiles; ++f) EXPECT_EQ(bank.soundfiles[f], kBank[f].file);
}

TEST_F(BankTest, AFileThatWontLoadIsNamed) {
  backend.badFiles = {"/opt/game/sounds/hit1.wav"};
  const auto failure = loadSoundBank(pool, bank);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("/opt/game/sounds/hit1.wav"), std::string::npos) << *failure;
  EXPECT_EQ(backend.take().size(), 19u);  // stops at the first bad load
}

TEST(EffectNames, MapToTheirSlots) {
  struct Case {
    const char* name;
    int variant;
    int first;
    int last;
  };
  const Case cases[] = {
      {"noammo1", 0, 0, 1},
      {"noammo2", 0, 2, 3},
      {"pulse", 0, 4, 10},
      {"mp5", 0, 11, 17},
      {"zhit", 0, 18, 25},
      {"zdead", 1, 26, 27},
      {"zdead", 2, 28, 29},
      {"zdead", 3, 30, 31},
      {"reload", 0, 32, 33},
      {"minigun", 0, 34, 40},
      {"zscream", 1, 41, 42},
      {"zscream", 2, 43, 44},
      {"zscream", 3, 45, 46},
      {"sniper", 0, 47, 48},
      {"noammo3", 0, 49, 50},
      {"moltov", 0, 51, 52},
      {"shotgun", 0, 53, 54},
      {"wall", 0, 55, 56},
      {"beep", 0, 57, 58},
      {"loser", 0, 59, 60},
      // Names are compared exactly: the trap's name, other cases and nothing at all play slot 0.
      {"Moltov", 0, 0, 0},
      {"BEEP", 0, 0, 0},
      {"", 0, 0, 0},
      {"beep ", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const SlotRange r = effectSlots(c.name, c.variant);
    EXPECT_EQ(r.first, c.first) << '"' << c.name << "\" " << c.variant;
    EXPECT_EQ(r.last, c.last) << '"' << c.name << "\" " << c.variant;
  }
}

TEST_F(BankTest, BeepThreeTimesComesBackToItsFirstBuffer) {
  load();
  Game g;
  g.sound = &sounds;
  for (int i = 0; i < 3; ++i) playsound(g, "beep");
  EXPECT_EQ(backend.take(), (Log{"play 57 start", "play 58 start", "play 57 start"}));
  EXPECT_EQ(pool.soundpool()[58].status, "");
  EXPECT_EQ(g.rng.draws(), 0u);
}

TEST_F(BankTest, DeathAndScreamDrawOneNumberForTheirFile) {
  load();
  Game g;
  g.sound = &sounds;
  // k = integer part of draw x 3, plus 1.
  g.rng.script({0.0, 0.3333, 0.34, 0.6666, 0.67, 0.999, 0.5});
  for (int i = 0; i < 6; ++i) playsound(g, "zdead");
  playsound(g, "zscream");
  EXPECT_EQ(backend.take(), (Log{"play 26 start", "play 27 start", "play 28 start", "play 29 start",
                                 "play 30 start", "play 31 start", "play 43 start"}));
  EXPECT_EQ(g.rng.draws(), 7u);
}

TEST(PlaySound, DrawsTheSameWithoutAudio) {
  Game g;  // no sound service at all
  g.rng.script({0.9, 0.1, 0.5});
  for (const char* name : {"zdead", "beep", "zscream", "pulse", "", "zdead"}) playsound(g, name);
  EXPECT_EQ(g.rng.draws(), 3u);
  EXPECT_EQ(g.rng.scriptLeft(), 0u);
}

TEST_F(BankTest, PauseAndStopASlot) {
  load();
  sounds.play("reload", 0);
  sounds.PauseSound(32.4);  // any number, taken as the nearest slot
  sounds.play("reload", 0);
  sounds.StopSound(32);
  sounds.StopSound(61);  // no such slot
  sounds.PauseSound(-1);
  EXPECT_EQ(backend.take(),
            (Log{"play 32 start", "stop 32 keep", "play 32 resume", "stop 32 rewind"}));
  // Halves go to the even slot, the first and the last slot included.
  sounds.PauseSound(-0.5);
  sounds.StopSound(33.5);
  sounds.PauseSound(34.5);
  sounds.StopSound(60.5);
  EXPECT_EQ(backend.take(),
            (Log{"stop 0 keep", "stop 34 rewind", "stop 34 keep", "stop 60 rewind"}));
  // Every slot from the first to the last answers; the numbers either side of them do not.
  for (int slot = -1; slot <= kSoundSlots; ++slot) {
    sounds.PauseSound(slot);
    sounds.StopSound(slot);
    const Log want = slot < 0 || slot >= kSoundSlots
                         ? Log{}
                         : Log{"stop " + std::to_string(slot) + " keep",
                               "stop " + std::to_string(slot) + " rewind"};
    EXPECT_EQ(backend.take(), want) << "slot " << slot;
  }
}

// A slot's buffer is the pool entry its load was given, which the bank keeps: here one entry was
// taken before the bank was loaded, so slot i lies in entry i + 1.
TEST(SoundSlots, PauseAndStopReachTheEntryTheLoadGave) {
  RecordingEffects backend;
  SoundPool pool{backend, "/opt/game"};
  ASSERT_TRUE(pool.dsinit());
  ASSERT_EQ(pool.dsload("sounds/other.wav"), 0);
  SoundBank bank;
  ASSERT_EQ(loadSoundBank(pool, bank), std::nullopt);
  EXPECT_EQ(bank.soundslot[0], 1);
  EXPECT_EQ(bank.soundslot[60], 61);
  backend.take();
  EffectSounds sounds{pool, bank};
  sounds.PauseSound(0);
  sounds.StopSound(60);
  EXPECT_EQ(backend.take(), (Log{"stop 1 keep", "stop 61 rewind"}));
}

// Each effect sounds from its own file's buffers, every one of them in turn up to its last, then
// starts over at its first.
TEST_F(BankTest, EveryEffectPlaysEachOfItsBuffersInTurn) {
  load();
  struct Case {
    const char* name;
    int variant;
    const char* file;
  };
  const Case cases[] = {
      {"noammo1", 0, "sounds/out.wav"},      {"noammo2", 0, "sounds/overheat.wav"},
      {"pulse", 0, "sounds/rifel.wav"},      {"mp5", 0, "sounds/s.wav"},
      {"zhit", 0, "sounds/hit1.wav"},        {"zdead", 1, "sounds/DulmCreve1.wav"},
      {"zdead", 2, "sounds/DulmCreve2.wav"}, {"zdead", 3, "sounds/DulmCreve3.wav"},
      {"reload", 0, "sounds/clip.wav"},      {"minigun", 0, "sounds/gun.wav"},
      {"zscream", 1, "sounds/MONSTER3.WAV"}, {"zscream", 2, "sounds/MONSTER4.WAV"},
      {"zscream", 3, "sounds/MONSTER5.WAV"}, {"sniper", 0, "sounds/Sniper.wav"},
      {"noammo3", 0, "sounds/douille3.wav"}, {"moltov", 0, "sounds/cocktailmolotov.wav"},
      {"shotgun", 0, "sounds/Shotgun.wav"},  {"wall", 0, "sounds/wall.wav"},
      {"beep", 0, "sounds/beep.wav"},        {"loser", 0, "sounds/loser.wav"},
  };
  std::vector<int> played(kSoundSlots, 0);
  for (const Case& c : cases) {
    int buffers = 0;
    for (const SoundBuffer& b : pool.soundpool()) buffers += b.filename == c.file;
    ASSERT_GE(buffers, 2) << c.file;
    Log got;
    for (int i = 0; i <= buffers; ++i) {
      sounds.play(c.name, c.variant);
      for (const std::string& call : backend.take()) {
        got.push_back(call);
        const int entry = std::stoi(call.substr(5));
        ASSERT_TRUE(entry >= 0 && entry < kSoundSlots) << call;
        EXPECT_EQ(pool.soundpool()[entry].filename, c.file) << c.name << " " << c.variant;
        ++played[entry];
      }
    }
    ASSERT_EQ(got.size(), std::size_t(buffers) + 1) << c.name << " " << c.variant;
    EXPECT_EQ(got.front(), got.back()) << c.name << " " << c.variant << ": starts over";
  }
  // Between them the effects sounded every buffer of the bank.
  for (int slot = 0; slot < kSoundSlots; ++slot) EXPECT_GE(played[slot], 1) << "slot " << slot;
}

}  // namespace
}  // namespace vh
