#include "tests/support/simfakes.h"

#include "simulation/heroes.h"
#include "simulation/maptables.h"

namespace vh::simtest {

WiredGame::WiredGame() {
  g.ctl = &ctl;
  g.draw = &draw;
  g.sound = &sound;
  g.panels = &panels;
  g.host = &host;
}

void WiredGame::headless() {
  g.draw = nullptr;
  g.sound = nullptr;
  g.panels = nullptr;
}

Log WiredGame::only(const std::string& prefix) const {
  Log out;
  for (const auto& e : log) {
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  }
  return out;
}

void setUpMap(Game& g) {
  GameState& s = g.st;
  for (int n = 1; n <= kNodes; ++n) {
    s.unitx[n] = nodepositions[n].x;
    s.unity[n] = nodepositions[n].y;
    s.rightgun[n] = 2 * n - 1;
    s.leftgun[n] = 2 * n;
  }
  for (int z = 1; z <= kMaxZombies; ++z) s.zombietype[z] = kFreeSlot;
  s.herobonuses = baseBonuses();
  s.money = 95;
}

}  // namespace vh::simtest
