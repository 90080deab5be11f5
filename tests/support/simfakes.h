// Recording fakes of the services the game rules call, all writing into one log so that tests can
// check the order of calls across drawing, sound, panels, controls and window events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/controlmodel.h"
#include "simulation/game.h"

namespace vh::simtest {

using Log = std::vector<std::string>;

// How many entries of the log are exactly `entry`.
int count(const Log& log, std::string_view entry);

class LogDrawing : public Drawing {
 public:
  explicit LogDrawing(Log& log) : log_(log) {}
  void eracedulm(int z) override { add("eracedulm", z); }
  void drawdulmtobuffer(int z) override { add("drawdulmtobuffer", z); }
  void drawdulm(int z) override { add("drawdulm", z); }
  void eracezombie(int z) override { add("eracezombie", z); }
  void drawzombietobuffer(int z) override { add("drawzombietobuffer", z); }
  void drawzombie(int z) override { add("drawzombie", z); }
  void drawwallnow(int z) override { add("drawwallnow", z); }
  void drawminimap() override { log_.push_back("drawminimap"); }
  void drawscreen() override { log_.push_back("drawscreen"); }
  // Points are kept apart from the log: a corpse paints hundreds.
  void mapPoint(double x, double y, int red) override { points.push_back({x, y, red}); }

  struct Point {
    double x, y;
    int red;
  };
  std::vector<Point> points;

 private:
  void add(const char* what, int z) { log_.push_back(std::string(what) + " " + std::to_string(z)); }
  Log& log_;
};

class LogSound : public Sound {
 public:
  explicit LogSound(Log& log) : log_(log) {}
  void play(std::string_view tempm, int variant) override {
    std::string e = "sound " + std::string(tempm);
    if (variant) e += " " + std::to_string(variant);
    log_.push_back(e);
  }

 private:
  Log& log_;
};

class LogPanels : public Panels {
 public:
  explicit LogPanels(Log& log) : log_(log) {}
  void dopicture3() override { log_.push_back("dopicture3"); }
  void dopicture4() override { log_.push_back("dopicture4"); }
  void dopicture8() override { log_.push_back("dopicture8"); }
  void dopicture13() override { log_.push_back("dopicture13"); }

 private:
  Log& log_;
};

// Control state that, once given a log, also logs every change (reads are never logged):
// "visible Picture14 1", "enabled Command33(2) 0", "caption Label4 [WAVE 1]", "interval Timer1 0".
class LogControls : public ControlModel {
 public:
  explicit LogControls(Log* log = nullptr) : log_(log) {}
  void logTo(Log* log) { log_ = log; }
  void setVisible(std::string_view name, bool on, int index = -1) override;
  void setEnabled(std::string_view name, bool on, int index = -1) override;
  void setCaption(std::string_view name, std::string_view text, int index = -1) override;
  void setInterval(std::string_view timer, int ms) override;

 private:
  void add(std::string entry) {
    if (log_) log_->push_back(std::move(entry));
  }
  Log* log_;
};

// The window's event processing: logs the call and runs what the test put there.
class HookHost : public Host {
 public:
  explicit HookHost(Log& log) : log_(log) {}
  void processEvents() override {
    log_.push_back("processEvents");
    if (hook) hook();
  }
  std::function<void()> hook;

 private:
  Log& log_;
};

// A game wired to all the fakes above; its controls keep their state without logging it until
// logControls().
struct WiredGame {
  WiredGame();
  WiredGame(const WiredGame&) = delete;
  WiredGame& operator=(const WiredGame&) = delete;

  // Unwires drawing, sound and panels (a headless game), keeping controls and host.
  void headless();
  // From now on, control changes are logged too.
  void logControls() { ctl.logTo(&log); }
  // The log entries that start with `prefix`, in order.
  Log only(const std::string& prefix) const;

  Log log;
  LogControls ctl;
  LogDrawing draw{log};
  LogSound sound{log};
  LogPanels panels{log};
  HookHost host{log};
  Game g;
};

// The fixed part of a new game: node positions, gun records 2n - 1 and 2n, the bonuses with no
// hero, every zombie slot free, money 95.
void setUpMap(Game& g);

}  // namespace vh::simtest
