// The sound device over SDL2_mixer: the effect buffers on mixer channels (one channel per pool
// entry) and the music on SDL_mixer's single music stream. Qt-free; the windows create these once
// and hand them to the sound pool and the music stream.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sound/dsound.h"
#include "sound/music.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace vh {

// SDL's audio subsystem with the mixer opened at 22050 Hz, 16 bits, stereo. Outlives the effects
// and the music made on it.
class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the device once; later calls report whether it is open.
  bool open();
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

class SdlEffects : public EffectBackend {
 public:
  explicit SdlEffects(SdlAudioDevice& device) : device_(device) {}
  ~SdlEffects() override;

  bool openDevice() override;
  bool loadWave(int entry, const std::string& path) override;
  bool play(int entry, bool fromStart, bool looping) override;
  bool stop(int entry, bool rewind) override;
  bool isPlaying(int entry) const override;

 private:
  Mix_Chunk* chunk(int entry) const;

  SdlAudioDevice& device_;
  // Entries made from one file share its samples: many entries are copies of the same sound, so
  // every channel can play its own while the samples are decoded and held once.
  std::map<std::string, Mix_Chunk*> files_;
  std::vector<Mix_Chunk*> chunks_;  // by entry; owned by files_
};

// SDL_mixer has one music stream and one end hook, so there is at most one SdlMusic at a time.
class SdlMusic : public MusicBackend {
 public:
  explicit SdlMusic(SdlAudioDevice& device);
  ~SdlMusic() override;
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  bool openFile(const std::string& path) override;
  void closeFile() override;
  bool start() override;
  void pause() override;
  void resume() override;
  void halt() override;
  // The handler runs on SDL's audio thread for a natural end, on the caller's for a halt.
  void setEndHandler(std::function<void()> onEnd) override;

  // Whether the music sounds now (not paused, not at its end).
  bool isPlaying() const;
  // The open file's length in seconds (negative when unknown), and a jump within the playing file:
  // lets a check hear the end of a long piece without waiting for all of it.
  double duration() const;
  bool seek(double seconds);

 private:
  static void endHook();

  SdlAudioDevice& device_;
  _Mix_Music* music_ = nullptr;
};

}  // namespace vh
