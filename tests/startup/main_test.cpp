// The main window: its load step, the new game, the first wave, pause, placement, hold, closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "simulation/heroes.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

// These tests drive the main window as a player would, through clicks, keys and the title window's
// button, and then compare game state, captions, timer intervals and the recorded sound, music and
// dialog logs. Game time mostly moves by firing the timers by hand, so results don't hang on the
// speed of the machine; the pause and hold tests alone wait in real time. The logs pile up from
// the load step on, so a test empties them just before the action it wants to look at.
TEST(MainWindow, LoadStep) {
  Windows w;
  ASSERT_TRUE(w.start());
  MainWindow& m = w.main();
  EXPECT_TRUE(m.isHidden());
  EXPECT_EQ(m.game().st.gameversion, "1.0");
  EXPECT_EQ(m.controls().caption("Command28", 9), "Lindqvar\r\n\r\nDulms rotate faster");
  EXPECT_EQ(m.controls().caption("Command28", 20), "Tarn\r\n\r\nDulms cost less");
  EXPECT_EQ(m.controls().caption("Command28", 0), "Tavik\r\n\r\nWalls are cheaper to build");
  // An interval of 0 means the timer is off. The game's tick and the wave timer stay off until a
  // new game sets them to 50 and 15000.
  EXPECT_EQ(m.timer1().interval(), 0);
  EXPECT_EQ(m.timer2().interval(), 0);
  EXPECT_EQ(m.timer3().interval(), 3000);
  EXPECT_EQ(m.holder().interval(), 0);
  EXPECT_EQ(m.musicoff(), 0);
  // Sixty-one loads in slot order into a fresh pool: entry i is slot i.
  ASSERT_EQ(m.soundPool().soundpool().size(), 61u);
  // Because entry and slot agree here, the other tests can read the number in a logged "play 32
  // start" as a sound slot.
  for (int i = 0; i < kSoundSlots; ++i) {
    EXPECT_EQ(m.soundBank().soundslot[i], i);
    EXPECT_EQ(m.soundPool().soundpool()[i].filename,
              std::string(kSoundFileNames[soundFileOfSlot(i)]));
  }
  // Activating the window before any game shows wave 0.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the title can be checked at once, and the
  // window needn't be shown for it.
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
    // badFiles is compared with the whole path as the pool passes it, so the entry must be spelled
    // with the data folder in front.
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
  // A selection and a standing wall, both of which the new game has to clear; the checks for
  // selnode and wallhp below would pass trivially without them.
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
  // Node 1 holds the first unit and is checked above, so the loop starts at 2. Each node owns two
  // gun records in a row, right hand first: node 2 has 3 and 4, node 5 has 9 and 10.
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
  // viewx and viewy are the map point at the window's top left corner, so taking off half the
  // window puts (1700, 1524) in its middle. A window 1000 wide gives 1200. The halves are whole
  // numbers: 1001 wide also takes off 500.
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
  // Twenty ticks of 50 ms make one second. After 19 the wave timer still has its 15000, and the
  // 20th cuts it to 100, which brings the wave in almost at once.
  w.ticks(19);
  EXPECT_EQ(w.main().timer2().interval(), 15000);
  w.ticks(1);
  EXPECT_EQ(w.main().timer2().interval(), 100);
  // The wave timer works once per game start: after it fires it must be off again, with the
  // countdown at 60.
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
  // Five ticks are short of the twenty that would cut the wave timer down, so it keeps its 15000.
  // P stops the game's tick but not this timer: the wave still arrives, and the game stays paused
  // behind it.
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
  // The real event loop runs here, long enough for about four ticks at 50 ms if the timer were
  // still on.
  QTest::qWait(200);
  EXPECT_EQ(w.st().tickcount, before);
  w.main().timer1().setInterval(50);
  // Some ticks must come through now. How many depends on how promptly the machine serves the
  // timer, so the count isn't compared.
  QTest::qWait(300);
  EXPECT_NE(w.st().tickcount, before);
}

// Along an axis where the window is larger than the map, a new game puts the map in the middle
// rather than map point (1700, 1524).
TEST(MainWindow, NewGameCentresTheMapOnScreensLargerThanIt) {
  // The map is 3400 by 3000. At 3840 wide it is centred, (3400 - 3840) / 2 = -220, while 2160 is
  // lower than the map, so the usual 1524 - 1080 = 444 holds. The second case swaps the axes: 1700
  // - 960 = 740 and (3000 - 3200) / 2 = -100.
  struct Case {
    QSize size;
    double viewx, viewy;
  } cases[] = {{QSize(3840, 2160), -220, 444}, {QSize(1920, 3200), 740, -100}};
  for (const Case& c : cases) {
    Windows w;
    ASSERT_TRUE(w.start());
    MainWindow& m = w.main();
    // A maximized or full-screen window may not take the size it is given, so the window goes back
    // to its normal state first. The size is asserted again after the new game, since the expected
    // views hold for no other.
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
  // The menu is centred by the area inside its frame, not by its outer size.
  const QSize inner = menu->contentsRect().size();
  for (QSize size : {QSize(1000, 700), QSize(1001, 701), QSize(640, 480)}) {
    // The odd size, 1001 by 701, tests the rounding. With an inner width of 300 the left edge
    // would be 500.5 - 150 = 350.5, which becomes 350. floor also rounds down below zero, where a
    // plain cast would round towards it.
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
  // A queued call runs only when the event loop gets to it, so finding it done after hold shows
  // that hold kept handling events instead of blocking the thread.
  QMetaObject::invokeMethod(
      &m, [&] { ran = true; }, Qt::QueuedConnection);
  QElapsedTimer clock;
  clock.start();
  m.hold(0.1);
  // A timer may fire a little before its time, hence 90 rather than 100.
  EXPECT_GE(clock.elapsed(), 90);
  EXPECT_TRUE(ran);
  EXPECT_EQ(m.holder().interval(), 0);
  clock.restart();
  // A hold of zero has to return straight away; the 50 ms bound leaves room for a slow machine.
  m.hold(0);
  EXPECT_LT(clock.elapsed(), 50);
}

TEST(MainWindow, ClosingStopsTheMusicAndEnds) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  // Drops the calls that opened the game's music, so that log[0] below is the first call made by
  // closing.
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
  // The load step succeeds without the map. Its absence comes out when the new game starts, and
  // the tick timer must then stay off.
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
  // Each level adds 29 characters, so 87 of them make a path of over 2500, while each single name
  // stays short enough for the file system. Numbers are padded to two digits, "folder 00" to
  // "folder 86", and the last one appears in the expected map message.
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
    // A bad sound already fails the load step, but a missing map fails only at the new game, so
    // the two cases end the program at different points.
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
    // Looks for a quote followed by the first five characters of the temporary path, which shows
    // that the shortened path keeps its beginning as well as its end.
    const auto open = said.find('"' + top.path().left(5).toStdString());
    ASSERT_NE(open, std::string::npos) << said;
    const auto close = said.find('"', open + 1);
    // The length is counted after turning the text back into a QString: the ellipsis takes three
    // bytes in UTF-8 but counts as one character here.
    EXPECT_LE(QString::fromStdString(said.substr(open + 1, close - open - 1)).size(), 60) << said;
  }
}

TEST(MainWindow, PlayFieldPressOpensTheNodePanel) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  MainWindow& m = w.main();
  const ViewState& v = w.st().viewstate;
  // Map point minus view gives the place in the play field. Right after a new game this lies in
  // the middle across and three pixels above the middle, since the view is centred on 1524 and
  // node 1 is at 1521.
  const QPoint node1(static_cast<int>(1700 - v.viewx), static_cast<int>(1521 - v.viewy));
  QTest::mouseClick(m.playField(), Qt::LeftButton, {}, node1);
  EXPECT_EQ(v.selnode, 1);
  EXPECT_TRUE(w.ctl().visible("Picture1"));
}

// Every key, press and control of the main window outside the side panels, once each, as the player
// gives them: the keys go to whichever control a click left the focus on.
TEST(MainWindow, EveryControlOutsideTheSidePanelsDoesItsJob) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startIntoFirstWave();
  MainWindow& m = w.main();
  // Keys are sent to the application's focus widget, and there is none until a window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
  WidgetControls& ctl = w.ctl();
  GameState& st = w.st();
  ViewState& v = st.viewstate;
  const double W = m.width();
  const double H = m.height();
  ASSERT_GT(W, 400);
  ASSERT_GT(H, 400);
  auto* music = qobject_cast<QCheckBox*>(ctl.widget("Check1"));
  auto* cheat = qobject_cast<QLineEdit*>(ctl.widget("Text1"));
  ASSERT_NE(music, nullptr);
  ASSERT_NE(cheat, nullptr);

  // A failed ASSERT in here leaves just this lambda, so the step goes on to its check. Visibility
  // is tested because a player couldn't press a hidden control.
  auto click = [&](const char* name) {
    QWidget* c = ctl.widget(name);
    ASSERT_NE(c, nullptr) << name;
    ASSERT_TRUE(c->isVisible()) << name;
    QTest::mouseClick(c, Qt::LeftButton);
  };
  auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k)); };
  auto typeCheat = [&](const char* text) {
    click("Picture15");
    key(Qt::Key_C);
    ASSERT_TRUE(cheat->isVisible());
    cheat->setFocus();
    // Selecting everything makes the typed text replace what the box already says.
    cheat->selectAll();
    QTest::keyClicks(cheat, QString::fromLatin1(text));
    // Opening the box plays an effect of its own, so the log is emptied to leave the effects of
    // Enter alone.
    w.takeEffects();
    key(Qt::Key_Return);
  };
  const double x0 = v.viewx;
  const double y0 = v.viewy;
  // The effects played, by name: "beep" has slots 57 and 58, "moltov" 51 and 52.
  auto played = [&] {
    std::vector<std::string> names;
    for (const std::string& e : w.takeEffects()) {
      // substr(5) skips "play ", and stoi stops at the next space, so "play 57 start" gives 57.
      // Either slot of a doubled effect counts as the same name; other entries stay whole, so an
      // unexpected sound shows up in the failure.
      const int slot = std::stoi(e.substr(5));
      names.push_back(slot == 57 || slot == 58 ? "beep" : slot == 51 || slot == 52 ? "moltov" : e);
    }
    return names;
  };
  // Written when a step presses and read when it checks, so it has to outlive both lambdas.
  double before = 0;

  // The steps build on each other and must run in this order: "P again" resumes what the first P
  // paused, and the cheats need the menu that an earlier step opened.
  struct Step {
    const char* control;
    std::function<void()> press;
    std::function<void()> check;
  };
  const Step steps[] = {
      {"a press on node 1 of the play field",
       [&] {
         QTest::mouseClick(
             m.playField(), Qt::LeftButton, {},
             QPoint(static_cast<int>(1700 - v.viewx), static_cast<int>(1521 - v.viewy)));
       },
       [&] {
         EXPECT_EQ(v.selnode, 1);
         EXPECT_TRUE(ctl.visible("Picture1"));
       }},
      {"P on the play field", [&] { key(Qt::Key_P); },
       [&] {
         EXPECT_EQ(m.timer1().interval(), 0);
         EXPECT_TRUE(ctl.visible("Label7"));
         EXPECT_EQ(ctl.caption("Label7"), "PAUSED");
       }},
      {"P again", [&] { key(Qt::Key_P); },
       [&] {
         EXPECT_EQ(m.timer1().interval(), 50);
         EXPECT_FALSE(ctl.visible("Label7"));
       }},
      {"the left arrow", [&] { key(Qt::Key_Left); }, [&] { EXPECT_EQ(v.viewx, x0 - 50); }},
      {"the up arrow", [&] { key(Qt::Key_Up); }, [&] { EXPECT_EQ(v.viewy, y0 - 50); }},
      {"the right arrow", [&] { key(Qt::Key_Right); }, [&] { EXPECT_EQ(v.viewx, x0); }},
      {"the down arrow", [&] { key(Qt::Key_Down); }, [&] { EXPECT_EQ(v.viewy, y0); }},
      {"a press on the minimap",
       [&] {
         // It takes the focus from the unit panel's button that had it.
         ctl.widget("Command1")->setFocus();
         // Pressed without a release, so the next step can drag with the button still down.
         QTest::mousePress(m.minimap(), Qt::LeftButton, {}, {85, 75});
       },
       [&] {
         // One minimap pixel stands for 20 map points: (85, 75) is map point (1700, 1500), and
         // half the window is taken off to put it in the middle.
         EXPECT_EQ(v.viewx, 20 * 85 - W / 2);
         EXPECT_EQ(v.viewy, 20 * 75 - H / 2);
       }},
      {"a drag on the minimap",
       [&] {
         QTest::mouseMove(m.minimap(), {60, 50});
       },
       [&] {
         EXPECT_EQ(v.viewx, 20 * 60 - W / 2);
         EXPECT_EQ(v.viewy, 20 * 50 - H / 2);
       }},
      {"the release on the minimap",
       [&] {
         QTest::mouseRelease(m.minimap(), Qt::LeftButton, {}, {60, 50});
         // Had the minimap still followed the mouse, this move would centre the view on 1700
         // instead of leaving it at 1200.
         QTest::mouseMove(m.minimap(), {85, 75});
       },
       [&] { EXPECT_EQ(v.viewx, 20 * 60 - W / 2) << "the view follows after the release"; }},
      {"the left arrow on the pressed minimap", [&] { key(Qt::Key_Left); },
       [&] { EXPECT_EQ(v.viewx, 20 * 60 - W / 2 - 50); }},
      {"P on the clicked money panel",
       [&] {
         ctl.widget("Command1")->setFocus();
         click("Picture10");
         key(Qt::Key_P);
       },
       [&] { EXPECT_EQ(m.timer1().interval(), 0); }},
      {"P on the MENU button",
       [&] {
         // The focus is set directly, since a click would open the menu. P then resumes the game
         // that the step before paused.
         ctl.widget("Command37")->setFocus(Qt::TabFocusReason);
         key(Qt::Key_P);
       },
       [&] { EXPECT_EQ(m.timer1().interval(), 50); }},
      {"MENU", [&] { click("Command37"); },
       [&] {
         EXPECT_TRUE(ctl.visible("Picture14"));
         EXPECT_TRUE(ctl.visible("Label7"));
         EXPECT_EQ(m.timer1().interval(), 0);
         EXPECT_EQ(played(), (std::vector<std::string>{"beep", "beep"}));
       }},
      {"the music box, off", [&] { click("Check1"); },
       [&] {
         EXPECT_FALSE(music->isChecked());
         EXPECT_EQ(m.musicoff(), 1);
         EXPECT_EQ(w.musicPlayer.take(), std::vector<std::string>{"pause"});
       }},
      {"the music box, on", [&] { click("Check1"); },
       [&] {
         EXPECT_TRUE(music->isChecked());
         EXPECT_EQ(m.musicoff(), 0);
         EXPECT_EQ(w.musicPlayer.take(), std::vector<std::string>{"resume"});
       }},
      {"the music box, off again", [&] { click("Check1"); },
       [&] {
         EXPECT_FALSE(music->isChecked());
         EXPECT_EQ(m.musicoff(), 1);
         EXPECT_EQ(w.musicPlayer.take(), std::vector<std::string>{"pause"});
       }},
      {"the music box, on again", [&] { click("Check1"); },
       [&] {
         EXPECT_EQ(m.musicoff(), 0);
         EXPECT_EQ(w.musicPlayer.take(), std::vector<std::string>{"resume"});
       }},
      {"C on the clicked title picture",
       [&] {
         click("Picture15");
         key(Qt::Key_C);
       },
       [&] {
         EXPECT_TRUE(cheat->isVisible());
         EXPECT_EQ(cheat->text(), "ENTER CHEAT");
         EXPECT_EQ(played(), std::vector<std::string>{"moltov"});
       }},
      {"Enter in the cheat box on GO GREEN",
       [&] {
         // The open menu keeps the tick timer off, so no income can slip in between this reading
         // and the check.
         before = st.money;
         // The three cheats are typed in lower, upper and mixed case, so case must make no
         // difference.
         typeCheat("go green");
       },
       [&] {
         EXPECT_EQ(st.money, before + 1000);
         EXPECT_FALSE(cheat->isVisible());
         EXPECT_EQ(played(), std::vector<std::string>{"beep"});
       }},
      {"Enter in the cheat box on FROG IS BLUE", [&] { typeCheat("FROG IS BLUE"); },
       [&] {
         EXPECT_EQ(st.zombiecount, 0);
         EXPECT_FALSE(cheat->isVisible());
       }},
      {"Enter in the cheat box on CLOCK RUN ON", [&] { typeCheat("Clock Run On"); },
       [&] {
         EXPECT_EQ(st.wavecountdown, 0);
         EXPECT_FALSE(cheat->isVisible());
       }},
      {"Save game", [&] { click("Command33"); },
       [&] {
         // No file name is queued, so the scripted dialog returns an empty one, which stands for a
         // cancel. The folder list keeps growing: one entry after this step, still one after the
         // No, two after the Yes.
         ASSERT_EQ(w.dialogs.folders.size(), 1u);
         EXPECT_EQ(w.dialogs.folders[0].rfind("save ", 0), 0u);
         EXPECT_TRUE(w.dialogs.messages.empty()) << "the dialog was cancelled";
       }},
      {"Load game, answered No",
       [&] {
         w.dialogs.answers = {false};
         click("Command34");
       },
       [&] {
         EXPECT_EQ(
             w.dialogs.messages,
             std::vector<std::string>{"? Quit current game? | Are you sure you wish to leave?"});
         EXPECT_EQ(w.dialogs.folders.size(), 1u) << "a dialog opened";
       }},
      {"Load game, answered Yes",
       [&] {
         w.dialogs.answers = {true};
         click("Command34");
       },
       [&] {
         ASSERT_EQ(w.dialogs.folders.size(), 2u);
         EXPECT_EQ(w.dialogs.folders[1].rfind("open ", 0), 0u);
         // The load was confirmed but its file dialog cancelled, so the current game stays with
         // its menu open.
         EXPECT_TRUE(ctl.visible("Picture14"));
       }},
      {"close", [&] { click("Command36"); },
       [&] {
         EXPECT_FALSE(ctl.visible("Picture14"));
         EXPECT_FALSE(ctl.visible("Label7"));
         EXPECT_EQ(m.timer1().interval(), 50);
       }},
      {"Quit, answered No",
       [&] {
         click("Command37");
         // The questions from the two load steps are still in the list, and the check compares all
         // of it.
         w.dialogs.messages.clear();
         w.dialogs.answers = {false};
         click("Command35");
       },
       [&] {
         EXPECT_EQ(w.dialogs.messages,
                   std::vector<std::string>{"? Quit current game? | Are you sure?"});
         EXPECT_FALSE(m.isHidden());
         EXPECT_TRUE(w.title->isHidden());
       }},
      {"Quit, answered Yes",
       [&] {
         w.musicPlayer.take();
         // The menu is still open after the No, so Quit can be clicked again without MENU.
         w.dialogs.answers = {true};
         click("Command35");
       },
       [&] {
         EXPECT_TRUE(m.isHidden());
         EXPECT_FALSE(w.title->isHidden());
         EXPECT_EQ(w.musicPlayer.take(),
                   (std::vector<std::string>{
                       "close", "open " + (dataFolder() + "/menu.mp3").toStdString(), "start"}));
       }},
  };
  // Drops the music calls made while the game started. The loop below empties the effects log
  // before each step but not this one, so a step that compares music calls must take them itself.
  w.musicPlayer.take();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.control);
    w.takeEffects();
    s.press();
    s.check();
  }
}

TEST(MainWindow, MusicSwitch) {
  Windows w;
  ASSERT_TRUE(w.start());
  w.startNewGame();
  // The flag runs the other way round from the switch: false gives musicoff 1.
  w.main().musicSwitch(false);
  EXPECT_EQ(w.main().musicoff(), 1);
  w.main().musicSwitch(true);
  EXPECT_EQ(w.main().musicoff(), 0);
}

}  // namespace
}  // namespace vh::wintest
