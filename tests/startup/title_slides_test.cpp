// The title window's six slides, each of them to the last: every slide shows its own picture, every
// page of the instructions is reached, and the credits cover any page.
#include <gtest/gtest.h>

#include <QTest>

#include "assets/pictures.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

// The one slide on show, or -1 for none and -2 for more than one.
int shownSlide(TitleWindow& t) {
  int shown = -1;
  for (int i = 0; i < 6; ++i) {
    if (t.slidePicture(i)->isHidden()) continue;
    if (shown != -1) return -2;
    shown = i;
  }
  return shown;
}

TEST(TitleWindow, EverySlideShowsItsOwnPicture) {
  Windows w;
  ASSERT_TRUE(w.start());
  for (int i = 0; i < 6; ++i) {
    const QImage want = QImage(slideResource(i)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "slide " << i;
    const QImage got = w.title->slidePicture(i)->pixmap().toImage().convertToFormat(
        QImage::Format_RGB32);
    EXPECT_TRUE(got == want) << "slide " << i;
  }
}

TEST(TitleWindow, InstructionsWalkEveryPageAndCreditsCoverAnyOfThem) {
  Windows w;
  ASSERT_TRUE(w.start());
  TitleWindow& t = *w.title;
  QPushButton* creditsButton = t.button(3);
  QPushButton* instructionsButton = t.button(4);
  for (int page = 0; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    for (int i = 0; i < page; ++i) QTest::mouseClick(instructionsButton, Qt::LeftButton);
    ASSERT_EQ(shownSlide(t), page);
    ASSERT_EQ(t.slide(), page);
    // From any page the credits show alone, and close to the title picture.
    QTest::mouseClick(creditsButton, Qt::LeftButton);
    EXPECT_EQ(shownSlide(t), 5);
    EXPECT_EQ(t.slide(), 0);
    QTest::mouseClick(creditsButton, Qt::LeftButton);
    EXPECT_EQ(shownSlide(t), 0);
  }
  // The last page leads back to the title picture.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(instructionsButton, Qt::LeftButton);
  EXPECT_EQ(instructionsButton->text().toStdString(), "Instructions  -END-");
  QTest::mouseClick(instructionsButton, Qt::LeftButton);
  EXPECT_EQ(shownSlide(t), 0);
  EXPECT_EQ(t.slide(), 0);
}

}  // namespace
}  // namespace vh::wintest
