// The shop's buttons follow the money: once a second the tick re-applies the panels' enabling rules
// to every buy and upgrade button, shown or not.
#pragma once

#include "simulation/game.h"

namespace vh {

// Sets the Enabled state of the shop's buy and upgrade buttons from `money`, the prices, the
// selected node and the selected wall. Writes nothing else. A hero button is enabled only while
// that hero stands on no node, the rule the hero panel applies when it opens.
void cashupdate(Game& g);

}  // namespace vh
