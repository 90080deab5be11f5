// The game tick: Timer1's event, every 50 ms while the game runs. One call runs every phase of one
// tick in order: panel text, burning, zombie movement and route steps, every node's step, the
// drawing, the clock with the once-a-second step, the money label and the minimap. When the window
// events that the once-a-second step processes replace the game (a load, a new game), the tick ends
// there and leaves the new game alone.
#pragma once

#include <array>
#include <string>

#include "simulation/game.h"

namespace vh {

// The income table: node and amount per second before `moneyfactor`, node 1 first.
struct MoneyNode {
  int node;
  double amount;
};
extern const std::array<MoneyNode, 31> moneynodes;

// The income of one second: the amounts of the money nodes that hold a dulm or a hero, summed in
// table order.
double income(const GameState& s);

// The "$ 95.69" of the money label.
std::string moneytext(double money);

// One tick. Returns false, doing nothing, when called while a tick is running (the once-a-second
// step processes window events, and a modal dialog runs a nested loop): a tick that falls due
// then is dropped, and the timer brings the next one.
bool timer1Tick(Game& g);

// Whether a tick is running now.
bool tickRunning();

}  // namespace vh
