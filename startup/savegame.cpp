// Saving and loading from the main window: the file dialogs, the messages, and what a load does to
// the window (pause, view, redraw, captions).
#include <QFileInfo>

#include "platform/qt/dialogs.h"
#include "simulation/heroes.h"
#include "startup/mainwindow.h"
#include "state/savefile.h"

namespace vh {

namespace {

// The chosen file as a message names it, in quotation marks.
QString quoted(const QString& path) {
  return '"' + pathForMessage(path) + '"';
}

}  // namespace

void MainWindow::notSaved(const QString& why) {
  dialogs().message(QStringLiteral("Not saved"), why, Dialogs::Icon::Exclamation);
}

QString MainWindow::dialogFolder() {
  // A folder removed since then can't be opened again.
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
  return savedGamesFolder();
}

void MainWindow::rememberFolderOf(const QString& chosen) {
  lastFolder_ = QFileInfo(chosen).absolutePath();
}

void MainWindow::savegame() {
  const QString path = dialogs().saveFileName(dialogFolder());
  if (path.isEmpty()) return;
  const GameState& st = game_.st;
  if (st.zombiecount == 0) {
    // Before the first wave, and after the zombies were cleared until the next one.
    notSaved(
        QStringLiteral("The game can't be saved while no zombie is in play. Save again once "
                       "the next wave has arrived."));
    return;
  }
  const SaveOutcome out = saveGameToFile(st, path.toStdString());
  if (out.status == SaveStatus::refused) {
    notSaved(QString::fromStdString(out.reason));
    return;
  }
  if (!out.ok()) {
    notSaved(QStringLiteral("The game could not be saved as %1: %2.")
                 .arg(quoted(path), QString::fromStdString(out.reason)));
    return;
  }
  rememberFolderOf(path);
  dialogs().message(QStringLiteral("Saved"), QStringLiteral("Game saved"),
                    Dialogs::Icon::Information);
}

void MainWindow::loadgame() {
  const QString path = dialogs().openFileName(dialogFolder());
  if (path.isEmpty()) return;
  LoadOutcome in = loadGameFromFile(path.toStdString(), game_.st);
  if (in.status == LoadStatus::tampered) {
    dialogs().message(
        QStringLiteral("Cheating detected"),
        QStringLiteral("This save file has been tampered with.  The game will now close"),
        Dialogs::Icon::Exclamation);
    endProgram();
    return;
  }
  if (!in.ok() || !in.state) {
    dialogs().message(
        QStringLiteral("Not loaded"),
        QStringLiteral("The game could not be loaded from %1: %2. Your game is unchanged.")
            .arg(quoted(path), QString::fromStdString(in.reason)),
        Dialogs::Icon::Exclamation);
    return;
  }
  rememberFolderOf(path);
  game_.st = std::move(*in.state);
  ++game_.generation;
  // The fresh game's wave timer must not bring a wave into the loaded game: the tick re-arms it
  // when the loaded countdown runs out.
  timer2_.setInterval(0);
  // No open panel may act on a node or wall of the game that was replaced.
  hideSidePanels();

  centreView();
  if (timer1_.interval() > 0) {
    ctl_.setVisible("Label7", true);
    playsound(game_, "beep");
    timer1_.setInterval(0);
  }
  // The loaded walls go into the map layer before the view is copied, so they show at once.
  renderer_.drawwalls();
  copyViewToBackBuffer();
  calcbonuses(game_);
  renderer_.drawscreen();

  showWaveCaption();
  showMoneyAndWave();
  ctl_.setEnabled("Command33", true);
  ctl_.setEnabled("Command36", true);
  dialogs().message(QStringLiteral("Loaded"), QStringLiteral("Game loaded"),
                    Dialogs::Icon::Information);
}

}  // namespace vh
