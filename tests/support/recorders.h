// Fakes for the services the rules call: each appends what it was asked to one shared call log, so
// a test can check both what happened and in which order across drawing, panels, sound and
// controls. The controls also keep their state (a ControlModel) for the rules to read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulation/controlmodel.h"
#include "simulation/game.h"
#include "simulation/services.h"

namespace vh::test {

// Entries look like "eracezombie 5", "drawwallnow 2", "dopicture13", "play zscream 2",
// "visible Picture14 1", "enabled Command33 0", "caption Label4 [WAVE 1]", "interval Timer1 0".
struct CallLog {
  std::vector<std::string> calls;
  void add(std::string entry) { calls.push_back(std::move(entry)); }
  int count(std::string_view entry) const;
  void clear() { calls.clear(); }
};

class RecordingDrawing : public Drawing {
 public:
  explicit RecordingDrawing(CallLog& log) : log_(log) {}
  void eracedulm(int z) override { add("eracedulm", z); }
  void drawdulmtobuffer(int z) override { add("drawdulmtobuffer", z); }
  void drawdulm(int z) override { add("drawdulm", z); }
  void eracezombie(int z) override { add("eracezombie", z); }
  void drawzombietobuffer(int z) override { add("drawzombietobuffer", z); }
  void drawzombie(int z) override { add("drawzombie", z); }
  void drawwallnow(int z) override { add("drawwallnow", z); }
  void drawminimap() override { log_.add("drawminimap"); }
  void drawscreen() override { log_.add("drawscreen"); }
  void mapPoint(double x, double y, int red) override;

 private:
  void add(const char* what, int z) { log_.add(std::string(what) + " " + std::to_string(z)); }
  CallLog& log_;
};

class RecordingPanels : public Panels {
 public:
  explicit RecordingPanels(CallLog& log) : log_(log) {}
  void dopicture3() override { log_.add("dopicture3"); }
  void dopicture4() override { log_.add("dopicture4"); }
  void dopicture8() override { log_.add("dopicture8"); }
  void dopicture13() override { log_.add("dopicture13"); }

 private:
  CallLog& log_;
};

class RecordingSound : public Sound {
 public:
  explicit RecordingSound(CallLog& log) : log_(log) {}
  void play(std::string_view tempm, int variant) override;

 private:
  CallLog& log_;
};

// Control state that also logs every change (reads are not logged).
class RecordingControls : public ControlModel {
 public:
  explicit RecordingControls(CallLog& log) : log_(log) {}
  void setVisible(std::string_view name, bool on, int index = -1) override;
  void setEnabled(std::string_view name, bool on, int index = -1) override;
  void setCaption(std::string_view name, std::string_view text, int index = -1) override;
  void setInterval(std::string_view timer, int ms) override;

 private:
  CallLog& log_;
};

// A game wired to recorders for every service but the host.
struct RecordedGame {
  CallLog log;
  RecordingControls ctl{log};
  RecordingDrawing draw{log};
  RecordingPanels panels{log};
  RecordingSound sound{log};
  Game g;
  RecordedGame() {
    g.ctl = &ctl;
    g.draw = &draw;
    g.panels = &panels;
    g.sound = &sound;
  }
  RecordedGame(const RecordedGame&) = delete;
  RecordedGame& operator=(const RecordedGame&) = delete;
};

}  // namespace vh::test
