// The real device under SDL's dummy driver: an effect and a tune play to their end.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/audio/sdlaudio.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A short tone in the effects' own format.
void writeTone(const fs::path& path, double seconds) {
  const std::uint32_t rate = 22050;
  const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t bytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    u16(static_cast<std::uint16_t>(s));
    u16(static_cast<std::uint16_t>(s));
  }
}

// SDL_mixer marks a pause with SDL's clock, which still reads 0 in the first millisecond after the
// device opens, so a pause made that early is lost. Loading the game's own sounds takes longer than
// that; a lone short tone doesn't.
void letSdlClockStart() {
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool waitFor(const std::function<bool()>& done, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class SdlSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run by hand on a machine without a sound card, the device would not open at all.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* src = std::getenv("VH_SOURCE_DIR");
    const fs::path assets = src ? fs::path(src) / "assets" : fs::path();
    realAssets = !assets.empty() && fs::exists(assets / "sounds/beep.wav") &&
                 fs::exists(assets / "menu.mp3");
    if (realAssets) {
      folder = assets.string();
      effectFile = "sounds/beep.wav";
      musicFile = "menu.mp3";
    } else {
      // A folder of this run's own: runs by other users or at the same time write their own tones.
      folder = (fs::path(::testing::TempDir()) / ("vh_sound_smoke-" + std::to_string(::getpid())))
                   .string();
      fs::create_directories(fs::path(folder) / "sounds");
      writeTone(fs::path(folder) / "sounds/tone.wav", 0.25);
      writeTone(fs::path(folder) / "tune.wav", 0.5);
      effectFile = "sounds/tone.wav";
      musicFile = "tune.wav";
    }
  }
  void TearDown() override {
    if (!realAssets) fs::remove_all(folder);
  }

  bool realAssets = false;
  std::string folder;
  std::string effectFile;
  std::string musicFile;
  SdlAudioDevice device;
};

TEST_F(SdlSmoke, EffectPlaysToItsEndAndPauses) {
  SdlEffects effects(device);
  SoundPool pool(effects, folder);
  ASSERT_TRUE(pool.dsinit());
  int entry = 0;
  if (realAssets) {
    SoundBank bank;
    ASSERT_EQ(loadSoundBank(pool, bank), std::nullopt);
    entry = 57;  // "beep"
  } else {
    ASSERT_EQ(pool.dsload(effectFile), 0);
  }
  EXPECT_FALSE(pool.dsload("sounds/no such file.wav").has_value());

  pool.dsplay(entry, entry);
  EXPECT_TRUE(effects.isPlaying(entry));
  letSdlClockStart();
  pool.dspause(entry);
  EXPECT_FALSE(effects.isPlaying(entry));
  pool.dsplay(entry, entry);
  EXPECT_TRUE(effects.isPlaying(entry));
  EXPECT_TRUE(waitFor([&] { return !effects.isPlaying(entry); }, 10));
  // The pool doesn't learn that the sound ended.
  EXPECT_EQ(pool.soundpool()[entry].status, "playing");
}

// Entries made from one file share its samples, yet each plays, pauses and stops on its own.
TEST_F(SdlSmoke, EntriesOfOneFilePlayApart) {
  SdlEffects effects(device);
  SoundPool pool(effects, folder);
  ASSERT_TRUE(pool.dsinit());
  const std::optional<int> a = pool.dsload(effectFile);
  const std::optional<int> b = pool.dsload(effectFile);
  ASSERT_TRUE(a && b);
  ASSERT_NE(*a, *b);
  pool.dsplay(*a, *a);
  pool.dsplay(*b, *b);
  EXPECT_TRUE(effects.isPlaying(*a));
  EXPECT_TRUE(effects.isPlaying(*b));
  letSdlClockStart();
  pool.dspause(*a);
  EXPECT_FALSE(effects.isPlaying(*a));
  EXPECT_TRUE(effects.isPlaying(*b));
  pool.dsstop(*b);
  EXPECT_FALSE(effects.isPlaying(*b));
  // Loading the file again into a pool that already holds it works the same.
  const std::optional<int> c = pool.dsload(effectFile);
  ASSERT_TRUE(c);
  pool.dsplay(*c, *c);
  EXPECT_TRUE(effects.isPlaying(*c));
}

TEST_F(SdlSmoke, MusicPlaysToItsEndAndTheNoticeReachesTheWindowThread) {
  ASSERT_TRUE(device.open());
  SdlMusic music(device);
  TaskQueue queue;
  MusicStream stream(music, folder, [&](std::function<void()> t) { queue.post(std::move(t)); });
  MusicControl mm(stream);
  const auto windowThread = std::this_thread::get_id();
  int notices = 0;
  mm.onFinished = [&] {
    EXPECT_EQ(std::this_thread::get_id(), windowThread);
    ++notices;
  };
  mm.setFileName(musicFile);
  mm.command("open");
  ASSERT_TRUE(mm.ownsStream());
  mm.command("play");
  EXPECT_TRUE(music.isPlaying());
  // The last second and a half of the piece.
  const double length = music.duration();
  if (realAssets) {
    ASSERT_GT(length, 2.0);
    ASSERT_TRUE(music.seek(length - 1.5));
  }
  EXPECT_TRUE(waitFor(
      [&] {
        queue.run();
        return notices > 0;
      },
      10));
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(music.isPlaying());

  // Our own stop and close say nothing.
  mm.command("Stop");
  mm.command("Prev");
  mm.command("Play");
  EXPECT_TRUE(music.isPlaying());
  mm.command("stop");
  mm.command("Prev");
  mm.command("close");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  queue.run();
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace vh
