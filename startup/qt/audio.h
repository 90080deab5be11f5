// What the two windows need of the sound: the effect pool that the main window fills at its load
// step, effects played by name, and one music control per window. The windows see only these
// interfaces; the program binds them to the real audio, tests to recorders.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "simulation/services.h"

namespace vh {

// A window's music control: a file name and command texts ("stop", "open", "play", "close",
// "Stop", "Prev", "Play"), and the notice that playback finished by itself, delivered on the window
// thread.
class MusicControl {
 public:
  virtual ~MusicControl() = default;
  virtual void setFileName(const std::string& name) = 0;
  virtual void command(const std::string& cmd) = 0;
  void setFinishedHandler(std::function<void()> h) { finished_ = std::move(h); }

 protected:
  void finished() {
    if (finished_) finished_();
  }

 private:
  std::function<void()> finished_;
};

class AudioSystem : public Sound {
 public:
  // Opens the audio device and makes an empty effect pool. False when audio can't start.
  virtual bool dsinit() = 0;
  // Loads one effect file (relative to the program's folder) into the next pool entry. Returns the
  // entry's number, or -1 with `error` set.
  virtual int dsload(const std::string& file, std::string& error) = 0;
  virtual std::unique_ptr<MusicControl> newMusicControl() = 0;
};

// Audio that is never heard: every call succeeds and pool entries count up from 0.
class SilentAudio : public AudioSystem {
 public:
  bool dsinit() override {
    next_ = 0;
    return true;
  }
  int dsload(const std::string&, std::string&) override { return next_++; }
  void play(std::string_view, int) override {}
  std::unique_ptr<MusicControl> newMusicControl() override;

 private:
  int next_ = 0;
};

// The audio the program really uses.
std::unique_ptr<AudioSystem> makeAudioSystem();

}  // namespace vh
