// The main window: its load step, the new game, the first wave, pause, placement, hold, closing.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "simulation/heroes.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

TEST(MainWindow, LoadStep) {
  Windows w;
  ASSERT_TRUE(w.start());
  MainWindow& m = w.main();
  EXPECT_TRUE(m.isHidden());
  EXPECT_EQ(m.game().st.gameversion, "1.0");
  EXPECT_EQ(m.controls().caption("Command28", 9), "Lindqvar\r\n\r\nDulms rotate faster");
  EXPECT_EQ(m.controls().caption("Command28", 20), "Tarn\r\n\r\nDulms cost less");
  EXPECT_EQ(m.controls().caption("Command28", 0), "Tavik\r\n\r\nWalls are cheaper to build");
  EXPECT_EQ(m.timer1().interval(), 0);
  EXPECT_EQ(m.timer2().interval(), 0);
  EXPECT_EQ(m.timer3().interval(), 3000);
  EXPECT_EQ(m.holder().interval(), 0);
  EXPECT_EQ(m.musicoff(), 0);
  // Sixty-one loads in slot order into a fresh pool: entry i is slot i.
  ASSERT_EQ(m.soundPool().soundpool().size(), 61u);
  for (int i = 0; i < kSoundSlots; ++i) {
    EXPECT_EQ(m.soundBank().soundslot[i], i);
    EXPECT_EQ(m.soundPool().soundpool()[i].filename,
              std::string(kSoundFileNames[soundFileOfSlot(i)]));
  }
  // Activating the window before any game shows wave 0.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&m, &activate);
  EXPECT_EQ(m.windowTitle().toStdString(),
            "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 0");
}

TEST(MainWindow, SoundFailuresEndTheProgramWithAMessage) {
  {
    Windows w;
    w.effects.deviceWorks = false;
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.ended, 1);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.dialogs.messages[0], "Vornhelm | Unable to initialize DirectSound.");
  }
  {
    Windows w;
    w.effects.badFiles.insert((dataFolder() + "/sounds/Sniper.wav").toStdString());
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.ended, 1);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    EXPECT_NE(w.dialogs.messages[0].find("sounds/Sniper.wav"), std::string::npos);
  }
}

TEST(MainWindow, NewGame) {
  Windows w;
  ASSERT_TRUE(w.start());
  // Leftovers of an earlier game: an open panel, a selection.
  w.ctl().setVisible("Picture5", true);
  w.st().viewstate.selnode = 7;
  w.st().wallhp[3] = 60;
  w.takeEffects();
  w.startNewGame();

  const GameState& st = w.st();
  EXPECT_EQ(st.money, 95);
  EXPECT_EQ(st.wave, 0);
  EXPECT_EQ(st.zombiecount, 0);
  EXPECT_EQ(st.unitname[1], "Dulm");
  EXPECT_EQ(st.unitx[1], 1700);
  EXPECT_EQ(st.unity[1], 1521);
  EXPECT_EQ(st.unitfacing[1], 18);
  EXPECT_EQ(st.unitwantfacing[1], 18);
  EXPECT_EQ(st.guntype[1], 0);
  EXPECT_EQ(st.guntype[2], 0);
  for (int n = 2; n <= kNodes; ++n) {
    EXPECT_EQ(st.unitname[n], "") << n;
    EXPECT_EQ(st.unitfacing[n], 0) << n;
    EXPECT_EQ(st.rightgun[n], 2 * n - 1);
    EXPECT_EQ(st.leftgun[n], 2 * n);
  }
  for (int x = 1; x <= kWalls; ++x) EXPECT_EQ(st.wallhp[x], 0);
  EXPECT_EQ(st.viewstate.selnode, 0);
  EXPECT_EQ(st.tickcount, 0);
  EXPECT_EQ(st.wavecountdown, 0);
  EXPECT_EQ(st.herobonuses, baseBonuses());
  MainWindow& m = w.main();
  EXPECT_EQ(st.viewstate.viewx, 1700 - m.width() / 2);
  EXPECT_EQ(st.viewstate.viewy, 1524 - m.height() / 2);

  EXPECT_EQ(m.timer1().interval(), 50);
  EXPECT_EQ(m.timer2().interval(), 15000);
  EXPECT_EQ(m.windowTitle().toStdString(),
            "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 0");
  EXPECT_EQ(w.ctl().caption("Label4"), "[WAVE 0]");
  EXPECT_EQ(w.ctl().caption("Label2"), "$ 95");
  EXPECT_TRUE(w.ctl().enabled("Command33"));
  EXPECT_TRUE(w.ctl().enabled("Command36"));
  for (const char* p : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12"})
    EXPECT_FALSE(w.ctl().visible(p)) << p;
  // Both empty hands say "reload".
  EXPECT_EQ(w.takeEffects(), (std::vector<std::string>{"play 32 start", "play 33 start"}));
}

TEST(MainWindow, FirstWaveAfterOneSecond) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  w.ticks(19);
  EXPECT_EQ(w.main().timer2().interval(), 15000);
  w.ticks(1);
  EXPECT_EQ(w.main().timer2().interval(), 100);
  w.main().timer2().fire();
  EXPECT_EQ(w.st().wave, 1);
  EXPECT_EQ(w.st().zombiecount, 40);
  EXPECT_EQ(w.st().wavecountdown, 60);
  EXPECT_EQ(w.main().timer2().interval(), 0);
  EXPECT_EQ(w.main().windowTitle().toStdString(),
            "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 1");
}

TEST(MainWindow, PausedBeforeTheFirstSecondTheWaveComesAtFifteen) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  w.ticks(5);
  QTest::keyClick(&w.main(), Qt::Key_P);
  EXPECT_EQ(w.main().timer1().interval(), 0);
  EXPECT_EQ(w.main().timer2().interval(), 15000);
  w.main().timer2().fire();  // 15 s later
  EXPECT_EQ(w.st().wave, 1);
  EXPECT_EQ(w.st().zombiecount, 40);
  EXPECT_EQ(w.main().timer1().interval(), 0);
}

TEST(MainWindow, APausedGameDoesNotTick) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  w.main().timer1().setInterval(0);
  const Whole before = w.st().tickcount;
  QTest::qWait(200);
  EXPECT_EQ(w.st().tickcount, before);
  w.main().timer1().setInterval(50);
  QTest::qWait(300);
  EXPECT_NE(w.st().tickcount, before);
}

// Along an axis where the window is larger than the map, a new game puts the map in the middle
// rather than map point (1700, 1524).
TEST(MainWindow, NewGameCentresTheMapOnScreensLargerThanIt) {
  struct Case {
    QSize size;
    double viewx, viewy;
  } cases[] = {{QSize(3840, 2160), -220, 444}, {QSize(1920, 3200), 740, -100}};
  for (const Case& c : cases) {
    Windows w;
    ASSERT_TRUE(w.start());
    MainWindow& m = w.main();
    m.setWindowState(Qt::WindowNoState);
    m.show();
    m.resize(c.size);
    w.startNewGame();
    ASSERT_EQ(m.size(), c.size);
    EXPECT_EQ(w.st().viewstate.viewx, c.viewx) << c.size.width() << "x" << c.size.height();
    EXPECT_EQ(w.st().viewstate.viewy, c.viewy) << c.size.width() << "x" << c.size.height();
  }
}

TEST(MainWindow, ResizePlacesMinimapAndMenu) {
  Windows w;
  ASSERT_TRUE(w.start());
  MainWindow& m = w.main();
  m.show();
  QWidget* menu = m.playerInterface().menuPanel();
  const QSize inner = menu->contentsRect().size();
  for (QSize size : {QSize(1000, 700), QSize(1001, 701), QSize(640, 480)}) {
    m.resize(size);
    EXPECT_EQ(m.minimap()->pos(), QPoint(20, size.height() - 170));
    EXPECT_EQ(menu->pos(),
              QPoint(static_cast<int>(std::floor(size.width() / 2.0 - inner.width() / 2.0)),
                     static_cast<int>(std::floor(size.height() / 2.0 - inner.height() / 2.0))));
    EXPECT_EQ(m.playField()->geometry(), QRect(QPoint(0, 0), size));
  }
}

TEST(MainWindow, HoldWaitsWhileEventsGoOn) {
  Windows w;
  ASSERT_TRUE(w.start());
  MainWindow& m = w.main();
  bool ran = false;
  QMetaObject::invokeMethod(
      &m, [&] { ran = true; }, Qt::QueuedConnection);
  QElapsedTimer clock;
  clock.start();
  m.hold(0.1);
  EXPECT_GE(clock.elapsed(), 90);
  EXPECT_TRUE(ran);
  EXPECT_EQ(m.holder().interval(), 0);
  clock.restart();
  m.hold(0);
  EXPECT_LT(clock.elapsed(), 50);
}

TEST(MainWindow, ClosingStopsTheMusicAndEnds) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  w.musicPlayer.take();
  w.main().close();
  EXPECT_EQ(w.ended, 1);
  const auto log = w.musicPlayer.take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "pause");
}

TEST(MainWindow, MissingMapIsNamedAndEnds) {
  QTemporaryDir empty;
  Windows w(empty.path());
  ASSERT_TRUE(w.start());
  w.startNewGame();
  EXPECT_EQ(w.ended, 1);
  ASSERT_EQ(w.dialogs.messages.size(), 1u);
  EXPECT_NE(w.dialogs.messages[0].find("map.jpg"), std::string::npos);
  EXPECT_EQ(w.main().timer1().interval(), 0);
}

// The program's folder deep in folders is named by its end, not by a path that would wrap into a
// message taller than the screen.
TEST(MainWindow, StartUpFailuresNameADeepFolderBriefly) {
  QTemporaryDir top;
  QString deep = top.path();
  for (int k = 0; k < 87; ++k)
    deep += QString("/folder %1 with a longer name").arg(k, 2, 10, QChar('0'));
  ASSERT_TRUE(QDir().mkpath(deep));
  struct Case {
    bool sound;
    std::string end;  // of the message, from the file's name on
  } cases[] = {
      {true, "\u2026/sounds/Sniper.wav\" could not be loaded. The game will now close."},
      {false, "\u2026/folder 86 with a longer name/map.jpg\" could not be loaded. The game will "
              "now close."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    Windows w(deep);
    if (c.sound) {
      w.effects.badFiles.insert((deep + "/sounds/Sniper.wav").toStdString());
      EXPECT_FALSE(w.start());
    } else {
      ASSERT_TRUE(w.start());
      w.startNewGame();
    }
    EXPECT_EQ(w.ended, 1);
    ASSERT_EQ(w.dialogs.messages.size(), 1u);
    const std::string& said = w.dialogs.messages[0];
    EXPECT_TRUE(said.ends_with(c.end)) << said;
    const auto open = said.find('"' + top.path().left(5).toStdString());
    ASSERT_NE(open, std::string::npos) << said;
    const auto close = said.find('"', open + 1);
    EXPECT_LE(QString::fromStdString(said.substr(open + 1, close - open - 1)).size(), 60) << said;
  }
}

TEST(MainWindow, PlayFieldPressOpensTheNodePanel) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  MainWindow& m = w.main();
  const ViewState& v = w.st().viewstate;
  const QPoint node1(static_cast<int>(1700 - v.viewx), static_cast<int>(1521 - v.viewy));
  QTest::mouseClick(m.playField(), Qt::LeftButton, {}, node1);
  EXPECT_EQ(v.selnode, 1);
  EXPECT_TRUE(w.ctl().visible("Picture1"));
}

TEST(MainWindow, MusicSwitch) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  w.main().musicSwitch(false);
  EXPECT_EQ(w.main().musicoff(), 1);
  w.main().musicSwitch(true);
  EXPECT_EQ(w.main().musicoff(), 0);
}

}  // namespace
}  // namespace vh::wintest
