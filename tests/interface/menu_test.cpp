// The in-game menu (pause, close, save, load, quit, music) and the cheat box.
#include <QCheckBox>
#include <QLineEdit>

#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

TEST_F(Ui, MenuPausesARunningGameAndCloseResumesIt) {
  setRunning(true);
  ctl.setEnabled("Command33", false);
  ctl.setEnabled("Command36", false);
  click("Command37");
  EXPECT_TRUE(shown("Picture14"));
  EXPECT_TRUE(enabled("Command33"));
  EXPECT_TRUE(enabled("Command36"));
  EXPECT_EQ(ctl.interval("Timer1"), 0);
  EXPECT_TRUE(shown("Label7"));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"beep", "beep"}));

  log.clear();
  click("Command36");
  EXPECT_FALSE(shown("Picture14"));
  EXPECT_FALSE(shown("Label7"));
  EXPECT_EQ(ctl.interval("Timer1"), 50);
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});

  // Paused by P first: MENU beeps once and "PAUSED" stays; close still resumes.
  pi->keyDown(Qt::Key_P);
  log.clear();
  click("Command37");
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});
  EXPECT_TRUE(shown("Label7"));
  click("Command36");
  EXPECT_EQ(ctl.interval("Timer1"), 50);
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
  click("Check1");
  click("Check1");
  EXPECT_EQ(log, (std::vector<std::string>{"music off", "music on"}));
}

TEST_F(Ui, CheatBox) {
  click("Command37");
  auto* box = qobject_cast<QLineEdit*>(widget("Text1"));
  QWidget* title = widget("Picture15");
  // Only C on the title picture opens it; other keys there go nowhere.
  key(title, Qt::Key_X);
  EXPECT_FALSE(shown("Text1"));
  log.clear();
  key(title, Qt::Key_C);
  EXPECT_TRUE(shown("Text1"));
  EXPECT_EQ(box->text(), "ENTER CHEAT");
  EXPECT_EQ(sounds(), std::vector<std::string>{"moltov"});

  struct Case {
    const char* typed;
    double money;
    int zombies;
    int countdown;
  } cases[] = {
      {"go green", 1095, 7, 30},   {" GO GREEN", 95, 7, 30},   {"ENTER CHEATGO GREEN", 95, 7, 30},
      {"Frog Is Blue", 95, 0, 30}, {"clock run on", 95, 7, 0}, {"nothing", 95, 7, 30},
  };
  for (const Case& c : cases) {
    g.st.money = 95;
    g.st.zombiecount = 7;
    g.st.wavecountdown = 30;
    key(title, Qt::Key_C);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    log.clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g.st.money, c.money) << c.typed;
    EXPECT_EQ(g.st.zombiecount, c.zombies) << c.typed;
    EXPECT_EQ(g.st.wavecountdown, c.countdown) << c.typed;
    EXPECT_EQ(sounds().size(), c.money + c.zombies + c.countdown == 95 + 7 + 30 ? 0u : 1u);
    EXPECT_FALSE(shown("Text1")) << c.typed;
  }
  // Typing in the box is never a play-field key, not even a P with the menu's focus rules aside.
  key(title, Qt::Key_C);
  g.st.viewstate.viewx = 500;
  ctl.setVisible("Picture14", true);
  log.clear();
  key(box, Qt::Key_F5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vh::uitest
