// The title window Form2: the program starts here. It shows one of six slides (title, four pages
// of instructions, credits), loops the title music, creates the main window hidden, and starts or
// loads a game in it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QImage>
#include <array>
#include <future>
#include <memory>

#include "platform/qt/windowtimer.h"
#include "startup/mainwindow.h"

namespace vh {

class TitleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TitleWindow(WindowServices services);
  ~TitleWindow() override;

  // The load step; false when the program ended during it.
  bool load();

  // Shows the window again after a game, running the load step first if the window was closed.
  void showAgain();
  void startmusic();
  void hold(double seconds);

  // The five buttons' Click handlers.
  void startNewGame();
  void loadExistingGame();
  void credits();
  void instructions();
  void exitGame();

  MainWindow* mainWindow() const { return main_.get(); }
  QLabel* slidePicture(int i) const { return slides_[static_cast<std::size_t>(i)]; }
  QPushButton* button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }
  int slide() const { return slide_; }
  MusicControl& music() { return mm_; }
  WindowTimer& holder() { return holder_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void layoutButtons();
  // Steps 1 to 5 of starting a game. A start that another game replaced (a load from the in-game
  // menu left open by a quit) or that was abandoned (that menu's Quit, or the program ended) stops
  // where that happened.
  MainWindow::Start beginGame();
  // Puts the slides decoded meanwhile into their pictures (once).
  void finishSlides();

  WindowServices services_;
  std::unique_ptr<MainWindow> main_;
  std::array<QLabel*, 6> slides_{};
  // Slides 1 to 5, decoded on a thread of their own while the main window loads: only the first
  // is seen at start.
  std::future<std::array<QImage, 5>> laterSlides_;
  std::array<QPushButton*, 5> buttons_{};
  WindowTimer holder_;
  MusicControl mm_;
  TitleMusic titleMusic_;
  int slide_ = 0;
  bool loaded_ = false;
  // A start processes window events (while the map loads, in the set-up, behind the open dialog),
  // so a second click still queued on this window would run inside it. One click, one start: while
  // a start runs, the buttons do nothing.
  bool starting_ = false;
};

}  // namespace vh
