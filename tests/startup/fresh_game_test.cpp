// A new game over a finished one: every wall, node and gun record of the old game is reset, the
// last of each table as well as the first; and what the player set in the windows outlives the
// game.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "state/savefile.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

TEST(MainWindow, ANewGameAfterAFullMapStartsWithNothingOnIt) {
  Windows w;
  ASSERT_TRUE(w.start());
  // The old game: every wall built, every node taken and moved, every gun record armed and its
  // hands swapped, every unit turned.
  GameState& st = w.st();
  for (int x = 1; x <= kWalls; ++x) st.wallhp[x] = 60 * x;
  for (int n = 1; n <= kNodes; ++n) {
    st.unitname[n] = std::string(heroes[static_cast<std::size_t>(n % 21)].surname);
    st.unitx[n] += 7;
    st.unity[n] -= 7;
    st.rightgun[n] = 2 * n;
    st.leftgun[n] = 2 * n - 1;
    st.unitfacing[n] = 11;
    st.unitwantfacing[n] = 12;
  }
  for (int r = 1; r <= kGuns; ++r) st.guntype[r] = kMinigun;

  w.startNewGame();
  ASSERT_FALSE(w.main().isHidden());

  for (int x = 1; x <= kWalls; ++x) EXPECT_EQ(st.wallhp[x], 0) << "wall " << x;
  for (int r = 1; r <= kGuns; ++r) EXPECT_EQ(st.guntype[r], kNoGun) << "gun record " << r;
  EXPECT_EQ(st.unitname[1], "Dulm");
  for (int n = 1; n <= kNodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    if (n > 1) {
      EXPECT_EQ(st.unitname[n], "");
      EXPECT_EQ(st.unitfacing[n], 0);
      EXPECT_EQ(st.unitwantfacing[n], 0);
    }
    Whole x = 0, y = 0;
    findab(n, x, y);
    EXPECT_EQ(st.unitx[n], x);
    EXPECT_EQ(st.unity[n], y);
    EXPECT_EQ(st.rightgun[n], gunRecord(n, kRightHand));
    EXPECT_EQ(st.leftgun[n], gunRecord(n, kLeftHand));
  }
  EXPECT_EQ(st.herobonuses, baseBonuses());
}

// The music switch lives as long as the program; a quit leaves the menu, "PAUSED" and the cheat box
// as they were over the next game, new or loaded; the title window keeps its page.
TEST(MainWindow, WhatTheWindowsKeepAcrossAQuitANewGameAndALoad) {
  QTemporaryDir dir;
  const QString save = QDir(dir.path()).filePath("kept.sav");
  Windows w;
  ASSERT_TRUE(w.start());
  TitleWindow& t = *w.title;
  MainWindow& m = w.main();
  WidgetControls& ctl = w.ctl();
  auto* music = qobject_cast<QCheckBox*>(ctl.widget("Check1"));
  auto* cheat = qobject_cast<QLineEdit*>(ctl.widget("Text1"));
  ASSERT_NE(music, nullptr);
  ASSERT_NE(cheat, nullptr);
  auto click = [&](const char* name) {
    ASSERT_TRUE(ctl.widget(name)->isVisible()) << name;
    QTest::mouseClick(ctl.widget(name), Qt::LeftButton);
  };
  const std::string gameMusic = "open " + (dataFolder() + "/wpnFire1.mp3").toStdString();

  // The player reads the second page of the instructions, then starts a game.
  QTest::mouseClick(t.button(4), Qt::LeftButton);
  QTest::mouseClick(t.button(4), Qt::LeftButton);
  w.startIntoFirstWave();
  {
    // A game to load later, with its money, wave and countdown all apart.
    GameState later = w.st();
    later.money = 1234.567;
    later.wave = 12;
    later.wavecountdown = 34;
    ASSERT_TRUE(saveGameToFile(later, save.toStdString()).ok());
  }
  // In the menu: the music off, the cheat box open with something typed, then Quit.
  click("Command37");
  click("Check1");
  ASSERT_EQ(m.musicoff(), 1);
  QTest::keyClick(ctl.widget("Picture15"), Qt::Key_C);
  QTest::keyClicks(cheat, QStringLiteral("frog"));
  const QString typed = cheat->text();
  click("Command35");
  ASSERT_TRUE(m.isHidden());

  // Back on the title window, on the page it was left at.
  EXPECT_FALSE(t.isHidden());
  EXPECT_EQ(t.slide(), 2);
  EXPECT_FALSE(t.slidePicture(2)->isHidden());
  EXPECT_TRUE(t.slidePicture(0)->isHidden());
  EXPECT_EQ(t.button(4)->text().toStdString(), "Instructions  -NEXT-");

  // A new game: it runs behind the menu that is still open, with "PAUSED" and the cheat box as they
  // were; the music switch stays off, so the game music plays its track once and no more.
  w.musicPlayer.take();
  w.startNewGame();
  EXPECT_TRUE(t.isHidden());
  EXPECT_EQ(m.timer1().interval(), 50);
  EXPECT_TRUE(ctl.visible("Picture14"));
  EXPECT_TRUE(ctl.visible("Label7"));
  EXPECT_TRUE(ctl.visible("Text1"));
  EXPECT_EQ(cheat->text(), typed);
  EXPECT_FALSE(music->isChecked());
  EXPECT_EQ(m.musicoff(), 1);
  const std::vector<std::string> started = w.musicPlayer.take();
  ASSERT_GE(started.size(), 2u);
  EXPECT_EQ(started[started.size() - 2], gameMusic);
  EXPECT_EQ(started.back(), "start");
  w.musicPlayer.naturalEnd();
  w.tasks.run();
  EXPECT_EQ(w.musicPlayer.take(), std::vector<std::string>{}) << "the music started over";

  // Its close hides both and has nothing to resume.
  w.takeEffects();
  click("Command36");
  EXPECT_FALSE(ctl.visible("Picture14"));
  EXPECT_FALSE(ctl.visible("Label7"));
  EXPECT_EQ(m.timer1().interval(), 50);
  EXPECT_EQ(w.takeEffects(), std::vector<std::string>{});

  // Quit again and load: the loaded game is paused under the menu, and shows its own values.
  click("Command37");
  click("Command35");
  w.dialogs.openNames.push_back(save);
  QTest::mouseClick(t.button(2), Qt::LeftButton);
  EXPECT_TRUE(t.isHidden());
  EXPECT_FALSE(m.isHidden());
  EXPECT_TRUE(ctl.visible("Picture14"));
  EXPECT_EQ(m.timer1().interval(), 0);
  EXPECT_TRUE(ctl.visible("Label7"));
  EXPECT_EQ(ctl.caption("Label7"), "PAUSED");
  EXPECT_EQ(ctl.caption("Label2"), "$ 1234.57");
  EXPECT_EQ(ctl.caption("Label4"), "[WAVE 12]");
  EXPECT_EQ(m.windowTitle().toStdString(),
            "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 12");
  EXPECT_FALSE(music->isChecked());
  EXPECT_EQ(m.musicoff(), 1);
  // Its close resumes it, and its next second shows money, wave and countdown each in its place.
  click("Command36");
  EXPECT_EQ(m.timer1().interval(), 50);
  EXPECT_FALSE(ctl.visible("Label7"));
  w.st().tickcount = 19;
  w.ticks(1);
  EXPECT_EQ(ctl.caption("Label2"), "$ 1235.12");  // with node 1's income of 0.55
  EXPECT_EQ(ctl.caption("Label4"), "[WAVE 12]");
  EXPECT_EQ(ctl.caption("Label5"), "33");
}

}  // namespace
}  // namespace vh::wintest
