/*
 * Makes the silent audio system and its music controls, which need no sound device.
 */
#include "startup/qt/audio.h"

namespace vh {

namespace {

// Never calls finished(), so a finished handler set on it never runs.
class SilentMusic : public MusicControl {
 public:
  void setFileName(const std::string&) override {}
  void command(const std::string&) override {}
};

}  // namespace

std::unique_ptr<MusicControl> SilentAudio::newMusicControl() {
  return std::make_unique<SilentMusic>();
}

std::unique_ptr<AudioSystem> makeAudioSystem() { return std::make_unique<SilentAudio>(); }

}  // namespace vh
