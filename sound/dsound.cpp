#include "sound/dsound.h"

#include <utility>

namespace vh {

SoundPool::SoundPool(EffectBackend& backend, std::string folder)
    : backend_(backend), folder_(std::move(folder)) {}

bool SoundPool::dsinit() {
  if (!backend_.openDevice()) return false;
  soundpool_.assign(1, SoundBuffer{});
  soundpool_[0].isfree = true;
  soundpool_[0].status = kStatusEmpty;
  return true;
}

std::optional<int> SoundPool::dsload(const std::string& filename, const LoadFlags& flags) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(soundpool_.size()); ++i) {
    if (soundpool_[i].isfree) {
      index = i;
      break;
    }
  }
  if (index < 0) {
    soundpool_.emplace_back();
    index = static_cast<int>(soundpool_.size()) - 1;
  }

  SoundBuffer& e = soundpool_[index];
  e.isfree = false;
  e.fromfile = flags.fromfile;
  e.fromresource = flags.fromresource;
  e.filename = filename;
  e.status = kStatusLoaded;
  e.wantnotify = flags.wantnotify;
  e.wantfrequency = flags.wantfrequency;
  e.wantpan = flags.wantpan;
  e.looping = flags.looping;
  e.wantvolume = flags.wantvolume;

  if (flags.fromfile) {
    if (!backend_.loadWave(index, path(filename))) return std::nullopt;
    e.dsbuffer = true;
  } else if (flags.fromresource) {
    // The program carries no sounds inside itself: a resource name never loads.
    return std::nullopt;
  }
  return index;
}

void SoundPool::dsplay(int first, int last) {
  int taken = -1;
  for (int i = first; i <= last; ++i) {
    if (!inPool(i)) return;
    if (soundpool_[i].status != kStatusPlaying) {
      taken = i;
      break;
    }
  }
  if (taken < 0) {
    if (!inPool(first)) return;
    taken = first;
    // The range is used up: `first` starts over and the next buffer of the range becomes the next
    // to play, so the calls alternate between the two. Only first + 1 is ever marked, never an
    // entry that wraps back into the buffers of another effect.
    if (inPool(first + 1)) soundpool_[first + 1].status = kStatusIdle;
  }

  SoundBuffer& e = soundpool_[taken];
  if (e.isfree || !e.dsbuffer) return;
  const bool fromStart = e.status != kStatusPaused;
  if (!backend_.play(taken, fromStart, e.looping)) return;
  e.status = kStatusPlaying;
}

void SoundPool::dsstop(int bufferindex) {
  if (!inPool(bufferindex)) return;
  SoundBuffer& e = soundpool_[bufferindex];
  if (e.isfree) return;
  if (e.dsbuffer) backend_.stop(bufferindex, true);
  e.status = kStatusStopped;
}

void SoundPool::dspause(int bufferindex) {
  if (!inPool(bufferindex)) return;
  SoundBuffer& e = soundpool_[bufferindex];
  if (e.isfree) return;
  if (e.dsbuffer) backend_.stop(bufferindex, false);
  e.status = kStatusPaused;
}

}  // namespace vh
