// The twenty-one heroes and the twelve bonuses their presence on the map makes. calcbonuses is the
// only writer of the bonuses; it also rewrites the shop captions whose prices depend on them.
#pragma once

#include <array>
#include <string_view>

#include "simulation/game.h"

namespace vh {

struct Hero {
  std::string_view surname;  // what stands in `unitname`
  std::string_view perk;     // shown on the hero button and in the unit panel
  double HeroBonuses::*bonus;
  double change;  // added to that bonus while the hero stands on a node
  int sheet;      // index into the sprite sheets
};

// Indexed by hero number 0..20, the index of the hero button Command28(n).
extern const std::array<Hero, 21> heroes;

// The bonuses with no hero on the map.
HeroBonuses baseBonuses();

// The hero number standing under this name, or -1.
int heroNumber(std::string_view unitname);

// Recomputes every bonus from the names on nodes 1..149 (a name found twice counts twice) and
// writes the captions of Command13, Command20, Command25, Command21 (only for a selected trap),
// Command27 and Command10.
void calcbonuses(Game& g);

}  // namespace vh
