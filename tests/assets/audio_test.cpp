// The committed sound effects and music: the wave files the sound bank loads by exact name, in the
// one format it expects, and the two MP3 files the music players open.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VH_ASSETS_DIR;

const char* const kWaveFiles[] = {
    "out.wav",      "overheat.wav",   "rifel.wav",      "s.wav",
    "hit1.wav",     "DulmCreve1.wav", "DulmCreve2.wav", "DulmCreve3.wav",
    "clip.wav",     "gun.wav",        "MONSTER3.WAV",   "MONSTER4.WAV",
    "MONSTER5.WAV", "Sniper.wav",     "douille3.wav",   "cocktailmolotov.wav",
    "Shotgun.wav",  "wall.wav",       "beep.wav",       "loser.wav"};

uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Wave {
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0, byteRate = 0;
  std::vector<int16_t> samples;  // interleaved
  std::string error;
};

// Reads a RIFF wave file chunk by chunk, as a strict loader would.
Wave readWave(const fs::path& path) {
  Wave w;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    w.error = "not a RIFF/WAVE file";
    return w;
  }
  if (le32(b, 4) + 8 != b.size()) w.error = "RIFF size does not match the file size";
  bool fmt = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = le32(b, at + 4);
    if (at + 8 + size > b.size()) {
      w.error = "chunk runs past the end";
      return w;
    }
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      fmt = true;
      w.format = le16(b, at + 8);
      w.channels = le16(b, at + 10);
      w.rate = le32(b, at + 12);
      w.byteRate = le32(b, at + 16);
      w.blockAlign = le16(b, at + 20);
      w.bits = le16(b, at + 22);
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      if (!fmt) w.error = "data before fmt";
      if (size % 4) w.error = "data is not whole frames";
      for (size_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<int16_t>(le16(b, at + 8 + i)));
    }
    at += 8 + size + (size & 1);
  }
  if (!fmt) w.error = "no fmt chunk";
  return w;
}

double peakDb(const std::vector<int16_t>& s, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

TEST(WaveFiles, EachExistsUnderItsExactNameInTheBankFormat) {
  // The folder listing, not exists(): on a case-folding file system a wrongly cased name would
  // still be found.
  std::vector<std::string> listed;
  for (const auto& e : fs::directory_iterator(kAssets / "sounds"))
    listed.push_back(e.path().filename().string());
  for (const char* name : kWaveFiles) {
    SCOPED_TRACE(name);
    ASSERT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
    Wave w = readWave(kAssets / "sounds" / name);
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 22050u);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 4);
    EXPECT_EQ(w.byteRate, 88200u);
    EXPECT_GE(w.samples.size(), 2u * 22050 / 20) << "shorter than 50 ms";
    EXPECT_LE(w.samples.size(), 2u * 22050 * 5) << "longer than 5 s";
  }
}

TEST(WaveFiles, PeakNearMinus12dBSoThatManyCanOverlap) {
  for (const char* name : kWaveFiles) {
    SCOPED_TRACE(name);
    Wave w = readWave(kAssets / "sounds" / name);
    double peak = peakDb(w.samples, 0, w.samples.size());
    EXPECT_GE(peak, -15.0);
    EXPECT_LE(peak, -11.0);
    // A sound that ends on a loud sample clicks when its buffer stops.
    EXPECT_LT(peakDb(w.samples, w.samples.size() - 40, w.samples.size()), -40.0);
  }
}

class Music : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Decoding needs an opened mixer but never a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(Music, BothPiecesDecodeAndLastAtLeastAMinute) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  ASSERT_EQ(format, AUDIO_S16SYS);
  for (const char* name : {"menu.mp3", "wpnFire1.mp3"}) {
    SCOPED_TRACE(name);
    const std::string path = (kAssets / name).string();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    Mix_FreeMusic(music);

    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    std::vector<int16_t> s(chunk->alen / 2);
    std::memcpy(s.data(), chunk->abuf, s.size() * 2);
    Mix_FreeChunk(chunk);
    const double seconds = static_cast<double>(s.size()) / channels / rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
    // Music all through, not a silent or clipped stream.
    const size_t minute = static_cast<size_t>(rate) * channels * 60;
    for (size_t from = 0; from + rate * channels * 10 <= minute; from += rate * channels * 10)
      EXPECT_GT(peakDb(s, from, from + rate * channels * 10), -30.0) << "at " << from;
    EXPECT_LT(peakDb(s, 0, s.size()), -0.5);
    // The players restart the piece from its beginning: its end fades out, so the seam does not
    // click.
    const size_t fiveMs = static_cast<size_t>(rate) * channels / 200;
    EXPECT_LT(peakDb(s, s.size() - fiveMs, s.size()), -30.0);
  }
}

}  // namespace
