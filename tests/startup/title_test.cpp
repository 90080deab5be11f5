// The title window: slides and captions, button layout, music, closing.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>

#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

int visibleSlide(TitleWindow& t) {
  int shown = -1;
  for (int i = 0; i < 6; ++i) {
    if (t.slidePicture(i)->isHidden()) continue;
    if (shown != -1) return -2;  // two at once
    shown = i;
  }
  return shown;
}

TEST(TitleWindow, SlidesAndInstructionsCaption) {
  Windows w;
  ASSERT_TRUE(w.start());
  TitleWindow& t = *w.title;
  EXPECT_EQ(t.windowTitle().toStdString(), "Vornhelm                  Vostrane + Brell  QRT 215");
  EXPECT_EQ(visibleSlide(t), 0);
  EXPECT_EQ(t.button(4)->text().toStdString(), "Instructions");

  struct Step {
    int button;  // 3 Credits, 4 Instructions
    int shown;
    int slide;
    const char* caption;
  };
  const Step steps[] = {
      {4, 1, 1, "Instructions  -NEXT-"}, {4, 2, 2, "Instructions  -NEXT-"},
      {3, 5, 0, "Instructions"},          // credits from a page resets the sequence
      {4, 1, 1, "Instructions  -NEXT-"},  // instructions while the credits show
      {4, 2, 2, "Instructions  -NEXT-"}, {4, 3, 3, "Instructions  -NEXT-"},
      {4, 4, 4, "Instructions  -END-"},  {4, 0, 0, "Instructions"},
      {3, 5, 0, "Instructions"},         {3, 0, 0, "Instructions"},
      {4, 1, 1, "Instructions  -NEXT-"},  // the pages a second time, from the first
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    QTest::mouseClick(t.button(s.button), Qt::LeftButton);
    EXPECT_EQ(visibleSlide(t), s.shown);
    EXPECT_EQ(t.slide(), s.slide);
    EXPECT_EQ(t.button(4)->text().toStdString(), s.caption);
  }
}

TEST(TitleWindow, ButtonsFollowTheWindowSize) {
  Windows w;
  ASSERT_TRUE(w.start());
  TitleWindow& t = *w.title;
  const int offsets[5] = {-200, -170, -140, -110, 150};
  for (QSize size : {QSize(856, 553), QSize(1001, 701), QSize(600, 20)}) {
    t.resize(size);
    for (int b = 1; b <= 5; ++b) {
      EXPECT_EQ(t.button(b)->geometry(),
                QRect(size.width() - 200, size.height() / 2 + offsets[b - 1], 177, 25))
          << "button " << b << " at " << size.width() << "x" << size.height();
    }
  }
  // Too low a window keeps the last layout.
  const QPoint before = t.button(5)->pos();
  t.resize(700, 19);
  ASSERT_EQ(t.size(), QSize(700, 19));
  EXPECT_EQ(t.button(5)->pos(), before);
}

TEST(TitleWindow, MusicLoopsAndStopsForAGame) {
  Windows w;
  ASSERT_TRUE(w.start());
  const std::string menu = w.title->music().fileName();
  EXPECT_EQ(menu, "menu.mp3");
  auto log = w.musicPlayer.take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "start");
  // The end of the tune starts it again after the short wait.
  w.musicPlayer.naturalEnd();
  w.tasks.run();
  log = w.musicPlayer.take();
  EXPECT_NE(std::find(log.begin(), log.end(), "start"), log.end());

  w.startNewGame();
  log = w.musicPlayer.take();
  // The title music is closed, the game music opened and started.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "close");
  EXPECT_NE(
      std::find(log.begin(), log.end(), "open " + (dataFolder() + "/wpnFire1.mp3").toStdString()),
      log.end());
  EXPECT_EQ(log.back(), "start");
  EXPECT_TRUE(w.title->isHidden());
  EXPECT_FALSE(w.main().isHidden());
}

TEST(TitleWindow, ClosingEndsTheProgramOnlyWithoutAGame) {
  {
    Windows w;
    ASSERT_TRUE(w.start());
    w.title->close();
    EXPECT_EQ(w.ended, 1);
  }
  {
    Windows w;
    ASSERT_TRUE(w.start());
    w.main().show();
    // The second page of the instructions.
    QTest::mouseClick(w.title->button(4), Qt::LeftButton);
    QTest::mouseClick(w.title->button(4), Qt::LeftButton);
    w.title->close();
    EXPECT_EQ(w.ended, 0);
    // Shown again after a game, it loads again: the title picture alone with its caption, the
    // instructions from their start, and its music.
    w.musicPlayer.take();
    w.main().quitToTitle();
    EXPECT_FALSE(w.title->isHidden());
    EXPECT_TRUE(w.main().isHidden());
    EXPECT_EQ(visibleSlide(*w.title), 0);
    EXPECT_EQ(w.title->slide(), 0);
    EXPECT_EQ(w.title->button(4)->text().toStdString(), "Instructions");
    const auto log = w.musicPlayer.take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "start");
  }
}

TEST(TitleWindow, ExitGameEnds) {
  Windows w;
  ASSERT_TRUE(w.start());
  QTest::mouseClick(w.title->button(5), Qt::LeftButton);
  EXPECT_EQ(w.ended, 1);
}

}  // namespace
}  // namespace vh::wintest
