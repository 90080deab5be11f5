/*
 * Formats what the fake services are asked into log lines, wires the fakes into a game and lays
 * out the fixed start of a map. The control setters update ControlModel before they call add,
 * which drops the line while no log is attached, so the control state is the same with or without
 * logging.
 */
#include "tests/support/simfakes.h"

#include <algorithm>

#include "simulation/heroes.h"
#include "simulation/maptables.h"

namespace vh::simtest {

namespace {
std::string indexed(std::string_view name, int index) {
  std::string s(name);
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  return s;
}
}  // namespace

int count(const Log& log, std::string_view entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

void LogControls::setVisible(std::string_view name, bool on, int index) {
  ControlModel::setVisible(name, on, index);
  add("visible " + indexed(name, index) + (on ? " 1" : " 0"));
}

void LogControls::setEnabled(std::string_view name, bool on, int index) {
  ControlModel::setEnabled(name, on, index);
  add("enabled " + indexed(name, index) + (on ? " 1" : " 0"));
}

void LogControls::setCaption(std::string_view name, std::string_view text, int index) {
  ControlModel::setCaption(name, text, index);
  add("caption " + indexed(name, index) + " " + std::string(text));
}

void LogControls::setInterval(std::string_view timer, int ms) {
  ControlModel::setInterval(timer, ms);
  add("interval " + std::string(timer) + " " + std::to_string(ms));
}

// The game points at members of this same object, so the two must live and stay together; that is
// why copying is deleted.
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
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; an empty prefix keeps every entry.
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  }
  return out;
}

void setUpMap(Game& g) {
  GameState& s = g.st;
  for (int n = 1; n <= kNodes; ++n) {
    s.unitx[n] = nodepositions[n].x;
    s.unity[n] = nodepositions[n].y;
    // Node 1 owns gun records 1 and 2, node 2 owns 3 and 4, so no two nodes share a record.
    s.rightgun[n] = 2 * n - 1;
    s.leftgun[n] = 2 * n;
  }
  for (int z = 1; z <= kMaxZombies; ++z) s.zombietype[z] = kFreeSlot;
  s.herobonuses = baseBonuses();
  s.money = 95;
}

}  // namespace vh::simtest
