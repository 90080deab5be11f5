// The sound-effect pool: buffers loaded once from wave files and addressed by their index. Playing
// asks for any idle buffer in a range, so one effect loaded into several buffers can sound several
// times at once. The pool's own statuses decide which buffer plays, never the audio device's idea
// of what is still sounding: a buffer stays "playing" until the pool itself restarts, stops or
// pauses it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vh {

// What the device start-up failure says before the program ends.
inline constexpr const char* kSoundInitFailure = "Unable to initialize DirectSound.";

// The audio device under the pool: one buffer per pool entry, each with its own play position.
// Every operation reports whether it worked.
class EffectBackend {
 public:
  virtual ~EffectBackend() = default;
  virtual bool openDevice() = 0;
  // Creates buffer `entry` from the wave file at `path`.
  virtual bool loadWave(int entry, const std::string& path) = 0;
  // Plays buffer `entry` once (or looped), from its beginning when `fromStart`, else from where it
  // was paused. Playing a buffer that still sounds restarts it.
  virtual bool play(int entry, bool fromStart, bool looping) = 0;
  // Stops buffer `entry`; `rewind` puts it back to its beginning, else it keeps its position.
  virtual bool stop(int entry, bool rewind) = 0;
  // Whether buffer `entry` is audible now (not used by the pool's decisions).
  virtual bool isPlaying(int entry) const = 0;
};

// How an entry was loaded. The game loads every effect from a file, without notification,
// frequency, pan or volume control, not looping.
struct LoadFlags {
  bool fromfile = true;
  bool fromresource = false;
  bool wantnotify = false;
  bool wantfrequency = false;
  bool wantpan = false;
  bool wantvolume = false;
  bool looping = false;
};

struct SoundBuffer {
  bool dsbuffer = false;  // the entry holds a buffer in the backend
  std::string status;
  bool wantvolume = false;
  bool wantfrequency = false;
  bool wantpan = false;
  bool looping = false;
  bool wantnotify = false;
  std::string filename;
  bool fromfile = false;
  bool fromresource = false;
  bool isfree = false;
};

// The statuses, compared exactly. The idle mark is the empty text.
inline constexpr const char* kStatusEmpty = "empty";
inline constexpr const char* kStatusLoaded = "Stopped";
inline constexpr const char* kStatusPlaying = "playing";
inline constexpr const char* kStatusIdle = "";
inline constexpr const char* kStatusStopped = "stopped";
inline constexpr const char* kStatusPaused = "paused";

class SoundPool {
 public:
  // `folder` is the program's folder; files are loaded from `folder` + "/" + their relative name.
  SoundPool(EffectBackend& backend, std::string folder);

  // Opens the device and makes the pool a single free entry 0. False when the device can't be
  // opened: the caller shows kSoundInitFailure and ends the program.
  bool dsinit();

  // Loads `filename` into the lowest free entry, or a new last one, and returns its index. Nullopt
  // when the file can't be loaded (the entry stays taken, without a buffer).
  std::optional<int> dsload(const std::string& filename, const LoadFlags& flags = {});

  // Plays the first entry of first..last that isn't "playing"; when all are, restarts `first`.
  void dsplay(int first, int last);

  void dsstop(int bufferindex);
  void dspause(int bufferindex);

  const std::vector<SoundBuffer>& soundpool() const { return soundpool_; }
  std::string path(const std::string& filename) const { return folder_ + "/" + filename; }

 private:
  bool inPool(int i) const { return i >= 0 && i < static_cast<int>(soundpool_.size()); }

  EffectBackend& backend_;
  std::string folder_;
  std::vector<SoundBuffer> soundpool_;
};

}  // namespace vh
