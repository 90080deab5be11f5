// A main window stand-in with the real player interface on it: real widgets clicked with QTest,
// a fake WindowOps whose dialogs answer from a script, and recording fakes for drawing and sound.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/hittest.h"
#include "interface/picturebox.h"
#include "interface/playerinterface.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/widgetcontrols.h"
#include "platform/qt/windowtimer.h"
#include "rendering/sheets.h"
#include "simulation/heroes.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh::uitest {

QApplication& app();

// Answers each confirmation from the script (Yes when it runs dry) after running `during`, which
// stands for whatever the game does while the box is open.
class ScriptedDialogs : public Dialogs {
 public:
  explicit ScriptedDialogs(simtest::Log& log) : log_(log) {}
  void message(const QString& title, const QString& text, Icon) override {
    log_.push_back("message " + title.toStdString() + ": " + text.toStdString());
  }
  bool confirm(const QString& title, const QString& text) override {
    log_.push_back("confirm " + title.toStdString() + ": " + text.toStdString());
    if (during) during();
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  QString saveFileName(const QString&) override { return {}; }
  QString openFileName(const QString&) override { return {}; }

  std::deque<bool> answers;
  std::function<void()> during;

 private:
  simtest::Log& log_;
};

class FakeOps : public WindowOps {
 public:
  explicit FakeOps(simtest::Log& log) : log_(log), dialogs_(log) {}
  int innerWidth() const override { return width; }
  int innerHeight() const override { return height; }
  void copyViewToBackBuffer() override { log_.push_back("copyView"); }
  Dialogs& dialogs() override { return dialogs_; }
  void savegame() override { log_.push_back("savegame"); }
  void loadgame() override { log_.push_back("loadgame"); }
  void quitToTitle() override { log_.push_back("quitToTitle"); }
  void musicSwitch(bool on) override { log_.push_back(on ? "music on" : "music off"); }

  ScriptedDialogs& script() { return dialogs_; }
  int width = 1024;
  int height = 768;

 private:
  simtest::Log& log_;
  ScriptedDialogs dialogs_;
};

// What the main window does with its own presses and keys.
class Form : public QWidget {
 public:
  PlayerInterface* pi = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (pi) pi->keyDown(e->key());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (pi) pi->mouseDown(e->position().x(), e->position().y());
  }
};

// The gun records of node n, written out here rather than taken from the game, so that a swap of
// the hands there shows: 2n for the left hand, 2n - 1 for the right.
inline int leftRecord(int n) {
  return 2 * n;
}
inline int rightRecord(int n) {
  return 2 * n - 1;
}

class Ui : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks a control with the mouse, as the player does.
  void click(const char* name, int index = -1);
  // Types a key into the control that has the focus.
  void key(QWidget* w, int qtKey);

  QWidget* widget(const char* name, int index = -1) const { return ctl.widget(name, index); }
  bool shown(const char* name) const { return ctl.visible(name); }
  bool enabled(const char* name, int index = -1) const { return ctl.enabled(name, index); }
  std::string caption(const char* name, int index = -1) const { return ctl.caption(name, index); }
  QStringList lines(const char* box) const;
  // The effects played since the log was last cleared, in order.
  std::vector<std::string> sounds() const;
  int count(const std::string& entry) const { return simtest::count(log, entry); }

  // Puts a dulm (or hero `fate`) on node n and selects it with a press on the play field.
  void placeUnit(int n, int fate = -1);
  void pressNode(int n);
  void pressWall(int w);
  void arm(int n, int hand, int kind);
  void setRunning(bool on) { ctl.setInterval("Timer1", on ? 50 : 0); }
  // Seven heroes on nodes 110 to 116, so that every bonus a panel shows or charges stands away
  // from its value without heroes: walls 11, upgrades 1 cheaper, traps 11, guns 1 cheaper, damage
  // +0.5, dulms 12 (heroes 48), ammunition x1.2. A dropped bonus then changes a number.
  void placeBonusHeroes();

  simtest::Log log;
  simtest::LogDrawing draw{log};
  simtest::LogSound sound{log};
  Game g;
  WidgetControls ctl;
  WindowTimer timer1;
  FakeOps ops{log};
  // The sprite sheets the panels copy their pictures from; empty unless a test fills them.
  SheetSet sheets;
  std::unique_ptr<Form> form;
  std::unique_ptr<PlayerInterface> pi;
};

}  // namespace vh::uitest
