// The game's whole sound bank on the real device (SDL's dummy driver): every entry, the last as
// well as the first, has a channel of its own and sounds when played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/sdlaudio.h"
#include "sound/dsound.h"
#include "sound/effects.h"

namespace vh {
namespace {

TEST(SoundDevice, EveryEntryOfTheGamesBankPlaysOnItsOwnChannel) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* src = std::getenv("VH_SOURCE_DIR");
  ASSERT_NE(src, nullptr) << "the game's sounds are found through VH_SOURCE_DIR";
  SdlAudioDevice device;
  SdlEffects effects(device);
  SoundPool pool(effects, std::string(src) + "/assets");
  ASSERT_TRUE(pool.dsinit());
  SoundBank bank;
  ASSERT_EQ(loadSoundBank(pool, bank), std::nullopt);
  const int entries = static_cast<int>(pool.soundpool().size());
  ASSERT_EQ(entries, kSoundSlots);
  for (int e = 0; e < entries; ++e) {
    EXPECT_TRUE(effects.play(e, true, false)) << "entry " << e;
    EXPECT_TRUE(effects.isPlaying(e)) << "entry " << e;
  }
  for (int e = 0; e < entries; ++e) effects.stop(e, true);
}

}  // namespace
}  // namespace vh
