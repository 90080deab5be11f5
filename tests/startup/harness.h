// Both windows on the offscreen platform, with recorded sound and music and dialogs answered from a
// script, reading their map picture from a temporary folder. The per-user data folder
// (XDG_DATA_HOME) is a temporary one as well.
#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/dialogs.h"
#include "startup/mainwindow.h"
#include "startup/program.h"
#include "startup/titlewindow.h"
#include "tests/sound/recording.h"

namespace vh::wintest {

// The application object of a test program that makes none of its own.
QApplication& app();

// A temporary folder holding a map picture of the real size; made once per test program.
QString dataFolder();
// Writes a map picture of the real size, in bands of colour, to `path`.
void writeMap(const QString& path);

class ScriptedDialogs : public Dialogs {
 public:
  void message(const QString& title, const QString& text, Icon) override {
    messages.push_back(title.toStdString() + " | " + text.toStdString());
  }
  bool confirm(const QString& title, const QString& text) override {
    messages.push_back("? " + title.toStdString() + " | " + text.toStdString());
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  QString saveFileName(const QString& folder) override {
    folders.push_back("save " + folder.toStdString());
    return next(saveNames);
  }
  QString openFileName(const QString& folder) override {
    folders.push_back("open " + folder.toStdString());
    return next(openNames);
  }

  std::deque<QString> saveNames;
  std::deque<QString> openNames;
  // Which dialog was asked to start in which folder, in order ("save /home/p/saves").
  std::vector<std::string> folders;
  std::deque<bool> answers;
  std::vector<std::string> messages;

 private:
  static QString next(std::deque<QString>& q) {
    if (q.empty()) return {};
    QString s = q.front();
    q.pop_front();
    return s;
  }
};

// The real program's current folder for one test, as a player starts it from the folder of its
// data: a temporary folder holding the music (the map is the test's to write). The source tree's
// assets stand for the program's own folder, where its sounds lie.
class ProgramFolder {
 public:
  ProgramFolder();
  // Makes the previous current folder current again.
  ~ProgramFolder();

  bool ready() const { return ready_; }
  QString path(const char* file) const;
  const QString& assets() const { return assets_; }

 private:
  QTemporaryDir dir_;
  QString assets_;
  QString previous_;
  bool ready_ = false;
};

// Runs the program as "vornhelm" without arguments; returns its exit status.
int runProgram(const ProgramOptions& options);

struct Windows {
  explicit Windows(QString dataDir = dataFolder());
  ~Windows();

  // The title window's load step, as the program starts.
  bool start();
  // Title window's "Start new game", as a click.
  void startNewGame();
  // Runs Timer1's handler `n` times, as the timer would.
  void ticks(int n);
  // A new game whose first second has passed and whose first wave has just arrived.
  void startIntoFirstWave();

  MainWindow& main() { return *title->mainWindow(); }
  Game& game() { return main().game(); }
  GameState& st() { return main().game().st; }
  WidgetControls& ctl() { return main().controls(); }
  // Effects played since the last call, as pool entries ("play 32 start").
  std::vector<std::string> takeEffects();

  testing::RecordingEffects effects;
  testing::RecordingMusic musicPlayer;
  TaskQueue tasks;
  std::unique_ptr<MusicStream> music;
  ScriptedDialogs dialogs;
  int ended = 0;
  std::unique_ptr<TitleWindow> title;
};

}  // namespace vh::wintest
