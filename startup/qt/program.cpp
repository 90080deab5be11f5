#include "startup/qt/program.h"

#include <QApplication>

namespace vh {

void endVornhelm() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  // Leaves every running event loop, the nested ones of open dialogs included.
  QCoreApplication::exit(0);
}

int runVornhelm(int argc, char** argv) {
  QApplication app(argc, argv);
  // The game ends only where its rules say so, never because its last window closed.
  QApplication::setQuitOnLastWindowClosed(false);

  std::unique_ptr<AudioSystem> audio = makeAudioSystem();
  QtDialogs dialogs(nullptr);
  bool ended = false;
  WindowServices services;
  services.dialogs = &dialogs;
  services.audio = audio.get();
  services.endProgram = [&ended] {
    ended = true;
    endVornhelm();
  };

  TitleWindow title(services);
  if (!title.load() || ended) return 1;
  dialogs.setParent(title.mainWindow());
  title.show();
  return app.exec();
}

}  // namespace vh
