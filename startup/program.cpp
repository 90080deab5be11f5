#include "startup/program.h"

#include <QApplication>

#include "platform/audio/sdlaudio.h"

namespace vh {

void endVornhelm() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  // Leaves every running event loop, the nested ones of open dialogs included.
  QCoreApplication::exit(0);
}

int runVornhelm(int argc, char** argv, const ProgramOptions& options) {
  QApplication app(argc, argv);
  // The sheets are most of the start-up's work; they decode while the windows are built.
  SheetLoader sheets;
  // The game ends only where its rules say so, never because its last window closed.
  QApplication::setQuitOnLastWindowClosed(false);

  SdlAudioDevice device;
  SdlEffects effects(device);
  SdlMusic musicPlayer(device);
  // The player reports the end of a tune on its own thread; the notice runs on the window thread.
  MusicStream music(musicPlayer, ".", [](std::function<void()> task) {
    QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
  });
  QtDialogs dialogs(nullptr);
  bool ended = false;
  WindowServices services;
  services.dialogs = options.dialogs ? options.dialogs : &dialogs;
  services.effects = &effects;
  services.music = &music;
  services.sheets = &sheets;
  services.programDir =
      options.programDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.programDir;
  services.endProgram = [&ended] {
    ended = true;
    endVornhelm();
  };

  TitleWindow title(services);
  if (!title.load() || ended) return 1;
  dialogs.setParent(title.mainWindow());
  title.show();
  if (options.started) options.started(title);
  return app.exec();
}

}  // namespace vh
