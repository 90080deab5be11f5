// The main window Form1: the play field, the side panels and the in-game menu, the game's timers
// and the whole game state. It is created hidden once per run by the title window and lives until
// the program ends; quitting a game only hides it.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "interface/playerinterface.h"
#include "interface/windowops.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/widgetcontrols.h"
#include "platform/qt/windowtimer.h"
#include "rendering/qt/pictures.h"
#include "rendering/qt/playfield.h"
#include "rendering/renderer.h"
#include "simulation/game.h"
#include "sound/dsound.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace vh {

class TitleWindow;

// What both windows are given by the program (or by a test).
struct WindowServices {
  Dialogs* dialogs = nullptr;
  // The sound device under the effect pool, and the one music stream both windows' music controls
  // share.
  EffectBackend* effects = nullptr;
  MusicStream* music = nullptr;
  // Ends the program at once; the caller returns without doing anything further.
  std::function<void()> endProgram;
  // Where "map.jpg" is read from (the current directory) and where "sounds/" lies (the program's
  // folder).
  QString dataDir = QStringLiteral(".");
  QString programDir = QStringLiteral(".");
  // The sprite sheets, already being decoded since the program started; without it the load step
  // decodes them itself.
  SheetLoader* sheets = nullptr;
};

class MainWindow : public QWidget, public WindowOps, public Host {
  Q_OBJECT

 public:
  explicit MainWindow(WindowServices services);
  ~MainWindow() override;

  // The load step; false when the program ended during it (audio could not start, an effect file
  // could not be loaded).
  bool load();

  void setTitleWindow(TitleWindow* title) { title_ = title; }

  // What became of a start after the window events it processed: it goes on; another game took
  // the place of the one being set up (the player loaded one from the in-game menu); or it is
  // over (the player quit to the title window, or the program ended).
  enum class Start { goesOn, replaced, abandoned };
  // The new-game set-up, in this order; each step goes no further once the start doesn't go on.
  Start loadforce();
  Start startusout();

  void hold(double seconds);

  // WindowOps
  int innerWidth() const override { return width(); }
  int innerHeight() const override { return height(); }
  void copyViewToBackBuffer() override;
  Dialogs& dialogs() override { return *services_.dialogs; }
  void savegame() override;
  void loadgame() override;
  void quitToTitle() override;
  void musicSwitch(bool on) override;

  // Host
  void processEvents() override;

  Game& game() { return game_; }
  WidgetControls& controls() { return ctl_; }
  Renderer& renderer() { return renderer_; }
  PlayField* playField() const { return field_; }
  QWidget* minimap() const { return minimap_; }
  PlayerInterface& playerInterface() { return *pi_; }
  MusicControl& music() { return mm_; }
  GameMusic& gameMusic() { return gameMusic_; }
  const SoundPool& soundPool() const { return pool_; }
  const SoundBank& soundBank() const { return bank_; }
  WindowTimer& timer1() { return timer1_; }
  WindowTimer& timer2() { return timer2_; }
  WindowTimer& timer3() { return timer3_; }
  WindowTimer& holder() { return holder_; }
  int musicoff() const { return gameMusic_.musicoff; }
  // Whether the program has been told to end.
  bool ended() const { return ended_; }
  // Ends the program: the windows and timers stop, nothing further runs.
  void endProgram();

  // The window caption of a game: version and wave.
  void showWaveCaption();

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void placeControls();
  void hideSidePanels();
  // Processes pending window events in the middle of a start whose game was `generation`.
  Start startEvents(std::uint64_t generation);
  // The view of a new or loaded game: map point (1700, 1524) in the window's middle, or the map
  // itself centred along an axis where the window is larger than it.
  void centreView();
  void showMoneyAndWave();
  void notSaved(const QString& why);
  // Where the save and load dialogs start: the folder of the last file saved or loaded in this run,
  // else the player's folder for saved games. A failed save or load leaves it as it was, so the
  // next dialog doesn't open again where a bare file name just failed.
  QString dialogFolder();
  void rememberFolderOf(const QString& chosen);

  WindowServices services_;
  Game game_;
  WidgetControls ctl_;
  Renderer renderer_;
  WindowTimer timer1_;
  WindowTimer timer2_;
  WindowTimer timer3_;
  WindowTimer holder_;
  PlayField* field_ = nullptr;
  MiniMap* minimap_ = nullptr;
  std::unique_ptr<PlayerInterface> pi_;
  SoundPool pool_;
  SoundBank bank_;
  EffectSounds sounds_;
  MusicControl mm_;
  GameMusic gameMusic_;
  TitleWindow* title_ = nullptr;
  bool ended_ = false;
  QString lastFolder_;
};

}  // namespace vh
