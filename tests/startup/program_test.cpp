// The whole program as the player starts it: title window, Start new game, the first wave on the
// map, save and load from the in-game menu, and closing the window. Real audio under SDL's dummy
// driver; only the dialogs are answered from a script.
#include "startup/program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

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
  ProgramFolder folder;
  ASSERT_TRUE(folder.ready());
  const QString save = folder.path("first.sav");

  ScriptedDialogs dialogs;
  bool sawWave = false;
  bool timedOut = false;
  ProgramOptions options;
  options.dialogs = &dialogs;
  options.programDir = folder.assets();
  options.started = [&](TitleWindow& title) {
    writeMap(folder.path("map.jpg"));
    QTimer::singleShot(0, [&] { QTest::mouseClick(title.button(1), Qt::LeftButton); });
    auto* poll = new QTimer(&title);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      MainWindow& m = *title.mainWindow();
      if (!waveOnTheMap(m.game().st)) return;
      poll->stop();
      sawWave = true;
      EXPECT_TRUE(title.isHidden());
      EXPECT_FALSE(m.isHidden());
      WidgetControls& ctl = m.controls();
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command37")), Qt::LeftButton);
      EXPECT_EQ(m.timer1().interval(), 0);
      dialogs.saveNames.push_back(save);
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command33")), Qt::LeftButton);
      dialogs.openNames.push_back(save);
      QTest::mouseClick(static_cast<QPushButton*>(ctl.widget("Command34")), Qt::LeftButton);
      EXPECT_GE(m.game().st.wave, 1);
      m.close();
    });
    poll->start(50);
    QTimer::singleShot(30000, &title, [&] {
      timedOut = true;
      QCoreApplication::exit(2);
    });
  };
  const int rc = runProgram(options);

  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(sawWave);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(dialogs.messages,
            (std::vector<std::string>{"Saved | Game saved",
                                      "? Quit current game? | Are you sure you wish to leave?",
                                      "Loaded | Game loaded"}));
  QFile file(save);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().count("\r\n"), 9544);
}

}  // namespace
}  // namespace vh::wintest
