// The whole program as the player starts it: title window, Start new game, the first wave on the
// map, save and load from the in-game menu, and closing the window. Real audio under SDL's dummy
// driver; only the dialogs are answered from a script.
#include "startup/qt/program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "tests/windows/harness.h"

namespace vh::wintest {
namespace {

// A wave number alone is not enough: some slot from 1 to zombiecount must also hold a type above 0
// and a position inside the 3400 by 3000 area.
bool waveOnTheMap(const GameState& st) {
  if (st.wave < 1) return false;
  for (int z = 1; z <= st.zombiecount; ++z) {
    if (st.zombietype[z] > 0 && st.zombiex[z] >= 0 && st.zombiex[z] < 3400 && st.zombiey[z] >= 0 &&
        st.zombiey[z] < 3000)
      return true;
  }
  return false;
}

TEST(Program, NewGameSaveLoadExit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const char* src = std::getenv("VH_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  const QString assets = QDir(QString::fromLocal8Bit(src)).filePath("assets");
  for (const char* f : {"menu.mp3", "wpnFire1.mp3"})
    QFile::copy(QDir(assets).filePath(f), QDir(dir.path()).filePath(f));
  // Kept so that the old directory is current again before the temporary one is removed at the end
  // of the test.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString save = QDir(dir.path()).filePath("first.sav");

  ScriptedDialogs dialogs;
  bool sawWave = false;
  bool timedOut = false;
  ProgramOptions options;
  options.dialogs = &dialogs;
  options.programDir = assets;
  options.started = [&](TitleWindow& title) {
    writeMap(QDir(dir.path()).filePath("map.jpg"));
    // The zero delay leaves the click to the event loop, after this callback has returned.
    QTimer::singleShot(0, [&] { QTest::mouseClick(title.button(1), Qt::LeftButton); });
    auto* poll = new QTimer(&title);
    // The pointer is captured by value because the local variable is gone by the time the timer
    // fires.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      MainWindow& m = *title.mainWindow();
      if (!waveOnTheMap(m.game().st)) return;
      // Without this stop the next timeout would play the whole script a second time.
      poll->stop();
      sawWave = true;
      EXPECT_TRUE(title.isHidden());
      EXPECT_FALSE(m.isHidden());
      WidgetControls& ctl = m.controls();
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command37")), Qt::LeftButton);
      EXPECT_EQ(m.timer1().interval(), 0);
      // The file name is queued before the click, because the click runs its handler, and so the
      // dialog, before it returns.
      dialogs.saveNames.push_back(save);
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command33")), Qt::LeftButton);
      dialogs.openNames.push_back(save);
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command34")), Qt::LeftButton);
      EXPECT_GE(m.game().st.wave, 1);
      m.close();
    });
    poll->start(50);
    // Ends the program with code 2 if the script has not finished within 30 s, so a wave that
    // never shows fails the test instead of hanging it.
    QTimer::singleShot(30000, &title, [&] {
      timedOut = true;
      QCoreApplication::exit(2);
    });
  };
  // QApplication keeps references to argc and argv, so they must outlive it; static storage
  // ensures that.
  static int argc = 1;
  static char name[] = "vornhelm";
  static char* argv[] = {name, nullptr};
  const int rc = runVornhelm(argc, argv, options);
  QDir::setCurrent(previous);

  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(sawWave);
  EXPECT_EQ(rc, 0);
  // The whole list is compared, so order counts: the question comes before "Loaded", and closing
  // the window adds no message.
  EXPECT_EQ(dialogs.messages,
            (std::vector<std::string>{"Saved | Game saved",
                                      "? Quit current game? | Are you sure you wish to leave?",
                                      "Loaded | Game loaded"}));
  QFile file(save);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file is opened without the Text flag, so CRLF pairs arrive untranslated and can be
  // counted.
  EXPECT_EQ(file.readAll().count("\r\n"), 9544);
}

}  // namespace
}  // namespace vh::wintest
