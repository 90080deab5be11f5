#pragma once

#include <string>
#include <vector>

#include "tools/audio/dsp.h"

namespace vh::audio {

struct Effect {
  std::string name;  // file name under sounds/, exact case
  Buffer samples;    // mono, written to both channels
  int rate;
};

// The twenty sound effects, in the order of the game's sound bank.
std::vector<Effect> makeEffects();

}  // namespace vh::audio
