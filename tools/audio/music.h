#pragma once

#include "tools/audio/dsp.h"

namespace vh::audio {

constexpr int kMusicRate = 44100;

struct Stereo {
  Buffer left, right;
};

// The title music: slow, dark, a music-box lullaby over strings, choir and bells.
Stereo composeTitleMusic();
// The in-game music: a driving minor-key march with drums, bass ostinato and a brass lead.
Stereo composeGameMusic();

}  // namespace vh::audio
