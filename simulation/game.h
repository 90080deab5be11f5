// The game: its one state, its one generator, and the services the rules reach the rest through.
// Every rule is a free function over a Game&. Any service may be absent (headless runs): the rules
// still make every random draw they would make with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "simulation/services.h"
#include "state/gamestate.h"
#include "state/random.h"

namespace vh {

struct Game {
  GameState st;
  Random rng;
  Controls* ctl = nullptr;
  Drawing* draw = nullptr;
  Panels* panels = nullptr;
  Sound* sound = nullptr;
  Host* host = nullptr;
  // Goes up each time another game takes this one's place (a new game, a load that succeeded).
  // Whoever processes window events compares it across them: a handler that ran there may have
  // replaced the game under it.
  std::uint64_t generation = 0;
};

// Effects whose file is chosen among three by one draw.
inline bool effectDrawsVariant(std::string_view tempm) {
  return tempm == "zdead" || tempm == "zscream";
}

// Starts the effect named `tempm` and returns at once.
inline void playsound(Game& g, std::string_view tempm) {
  int variant = 0;
  if (effectDrawsVariant(tempm)) variant = g.rng.below(3) + 1;
  if (g.sound) g.sound->play(tempm, variant);
}

}  // namespace vh
