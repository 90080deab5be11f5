// The in-game menu (pause, close, save, load, quit, music) and the cheat box.
#include <QCheckBox>
#include <QLineEdit>

#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

TEST_F(Ui, MenuPausesARunningGameAndCloseResumesIt) {
  // Open and close, twice over, then over a game paused by P: each opening pauses what runs, each
  // close resumes what is paused.
  struct Step {
    const char* press;  // a control, or "P"
    bool menu, paused;
    int interval;
    std::vector<std::string> sounds;
  } steps[] = {
      {"Command37", true, true, 0, {"beep", "beep"}},
      {"Command36", false, false, 50, {"beep"}},
      {"Command37", true, true, 0, {"beep", "beep"}},
      {"Command36", false, false, 50, {"beep"}},
      {"P", false, true, 0, {"beep"}},
      {"Command37", true, true, 0, {"beep"}},
      {"Command36", false, false, 50, {"beep"}},
  };
  setRunning(true);
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n) + ": " + s.press);
    ctl.setEnabled("Command33", false);
    ctl.setEnabled("Command36", s.press == std::string("Command36"));
    log.clear();
    if (s.press == std::string("P"))
      pi->keyDown(Qt::Key_P);
    else
      click(s.press);
    EXPECT_EQ(shown("Picture14"), s.menu);
    EXPECT_EQ(shown("Label7"), s.paused);
    EXPECT_EQ(ctl.interval("Timer1"), s.interval);
    EXPECT_EQ(sounds(), s.sounds);
    if (s.press == std::string("Command37")) {
      EXPECT_TRUE(enabled("Command33"));
      EXPECT_TRUE(enabled("Command36"));
    }
  }

  // A quit leaves the menu and "PAUSED" over the next game, which runs behind them: close hides
  // both and has nothing to resume.
  ctl.setVisible("Picture14", true);
  ctl.setVisible("Label7", true);
  setRunning(true);
  log.clear();
  click("Command36");
  EXPECT_FALSE(shown("Picture14"));
  EXPECT_FALSE(shown("Label7"));
  EXPECT_EQ(ctl.interval("Timer1"), 50);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(Ui, CloseResumesALostGame) {
  // The game-over step: tick stopped, menu open with Save game and close disabled, no "PAUSED".
  ctl.setVisible("Picture14", true);
  ctl.setEnabled("Command33", false);
  ctl.setEnabled("Command36", false);
  click("Command37");
  EXPECT_TRUE(enabled("Command36"));
  log.clear();
  click("Command36");
  EXPECT_EQ(ctl.interval("Timer1"), 50);
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});
}

TEST_F(Ui, SaveLoadAndQuitGoToTheMainWindow) {
  click("Command37");
  log.clear();
  click("Command33");
  EXPECT_EQ(log, std::vector<std::string>{"savegame"});

  log.clear();
  ops.script().answers = {false, true};
  click("Command34");
  click("Command34");
  EXPECT_EQ(log,
            (std::vector<std::string>{"confirm Quit current game?: Are you sure you wish to leave?",
                                      "confirm Quit current game?: Are you sure you wish to leave?",
                                      "loadgame"}));
  EXPECT_TRUE(shown("Picture14")) << "the menu stays open";

  log.clear();
  ops.script().answers = {false, true};
  click("Command35");
  EXPECT_EQ(count("quitToTitle"), 0);
  click("Command35");
  EXPECT_EQ(log,
            (std::vector<std::string>{"confirm Quit current game?: Are you sure?",
                                      "confirm Quit current game?: Are you sure?", "quitToTitle"}));
  EXPECT_TRUE(shown("Picture14")) << "quitting keeps the menu for the next game";
}

TEST_F(Ui, QuitNeverLeavesARunningGameBehind) {
  // A lost game that the player closed and reopened the menu of is paused; one restarted behind
  // the menu by a new game is not.
  ctl.setVisible("Picture14", true);
  setRunning(true);
  click("Command35");
  EXPECT_EQ(ctl.interval("Timer1"), 0);
  EXPECT_TRUE(shown("Label7"));
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(count("quitToTitle"), 1);
}

TEST_F(Ui, MusicSwitch) {
  click("Command37");
  log.clear();
  auto* music = qobject_cast<QCheckBox*>(widget("Check1"));
  ASSERT_TRUE(music->isChecked());
  // Off, on, off: each click passes the box's new state on.
  for (bool on : {false, true, false}) {
    log.clear();
    click("Check1");
    EXPECT_EQ(music->isChecked(), on);
    EXPECT_EQ(log, std::vector<std::string>{on ? "music on" : "music off"});
  }
}

TEST_F(Ui, CheatBox) {
  click("Command37");
  auto* box = qobject_cast<QLineEdit*>(widget("Text1"));
  QWidget* title = widget("Picture15");
  // Only C on the title picture opens it; other keys there go nowhere.
  key(title, Qt::Key_X);
  EXPECT_FALSE(shown("Text1"));
  // Nor does C on a menu button.
  key(widget("Command33"), Qt::Key_C);
  EXPECT_FALSE(shown("Text1"));

  // Enter is either key of that name, the keypad's as well.
  constexpr int kEnter = Qt::Key_Return;
  struct Case {
    const char* typed;
    int enter;
    double money;
    int zombies;
    int countdown;
  } cases[] = {
      {"go green", kEnter, 1095, 7, 30},          {" GO GREEN", kEnter, 95, 7, 30},
      {"ENTER CHEATGO GREEN", kEnter, 95, 7, 30}, {"Frog Is Blue", kEnter, 95, 0, 30},
      {"clock run on", kEnter, 95, 7, 0},         {"nothing", kEnter, 95, 7, 30},
      {"GO GREEN", Qt::Key_Enter, 1095, 7, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    g.st.money = 95;
    g.st.zombiecount = 7;
    g.st.wavecountdown = 30;
    // The player clicks the title picture, which takes the focus from whatever had it, and presses
    // C: the box opens afresh whatever was typed into it the last time.
    log.clear();
    click("Picture15");
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_TRUE(shown("Text1"));
    EXPECT_EQ(box->text(), "ENTER CHEAT");
    EXPECT_EQ(sounds(), std::vector<std::string>{"moltov"});
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    log.clear();
    QTest::keyClick(box, static_cast<Qt::Key>(c.enter));
    EXPECT_EQ(g.st.money, c.money);
    EXPECT_EQ(g.st.zombiecount, c.zombies);
    EXPECT_EQ(g.st.wavecountdown, c.countdown);
    EXPECT_EQ(sounds().size(), c.money + c.zombies + c.countdown == 95 + 7 + 30 ? 0u : 1u);
    EXPECT_FALSE(shown("Text1"));
  }
  // C while the box is open starts it over.
  key(title, Qt::Key_C);
  QTest::keyClicks(box, QStringLiteral("go"));
  log.clear();
  key(title, Qt::Key_C);
  EXPECT_TRUE(shown("Text1"));
  EXPECT_EQ(box->text(), "ENTER CHEAT");
  EXPECT_EQ(sounds(), std::vector<std::string>{"moltov"});
  // Typing in the box is never a play-field key, not even a P with the menu's focus rules aside.
  g.st.viewstate.viewx = 500;
  ctl.setVisible("Picture14", true);
  log.clear();
  key(box, Qt::Key_F5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vh::uitest
