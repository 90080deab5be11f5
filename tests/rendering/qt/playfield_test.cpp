/*
 * Tests the widgets that show the renderer's images, and the loading of picture sheets. The
 * fixture puts a PlayField and a MiniMap in one window over a shared renderer and counts the full
 * redraws the field asks for. Those requests are deferred to the event loop, so tests call
 * settle() before they look at the count or the pixels.
 */
#include "rendering/qt/playfield.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "rendering/qt/pictures.h"

namespace vh {
namespace {

// Keeps one QApplication alive around all tests: no QWidget may be created before it, and it is
// deleted after the last test.
class QtApp : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_rendering_qt";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};
// Registered during static initialisation, before the tests run; googletest takes ownership of the
// environment.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtApp);

class Field : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer.createBackBuffer(1200, 800);
    renderer.setMap(Surface(3400, 3000, rgb(10, 80, 10)));
    top.resize(1000, 700);
    field = new PlayField(renderer, &top);
    field->setGeometry(0, 0, 1000, 700);
    field->setDrawscreen([this] {
      ++redraws;
      renderer.drawscreen();
    });
    minimap = new MiniMap(renderer, *field, field);
    minimap->move(20, 700 - 170);
    top.show();
    // Showing the window asks for a redraw itself; it is run here and the counter then cleared, so
    // that tests count only their own.
    settle();
    redraws = 0;
  }
  // Several passes, since handling one event can post another, as when a deferred redraw leads to
  // a repaint.
  void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  Game g;
  // Declared before `top` and so destroyed after it: the widgets that use the renderer go first.
  Renderer renderer{g};
  QWidget top;
  PlayField* field = nullptr;
  MiniMap* minimap = nullptr;
  int redraws = 0;
};

TEST_F(Field, ShowingTheWindowDrewTheScreenOnce) {
  QWidget other;
  other.resize(640, 480);
  PlayField f(renderer, &other);
  int n = 0;
  f.setDrawscreen([&n] { ++n; });
  f.resize(640, 480);
  other.show();
  EXPECT_EQ(n, 0) << "deferred, never run inside the event that raised it";
  settle();
  EXPECT_EQ(n, 1) << "show and resize merged into one";
  EXPECT_EQ(renderer.windowWidth(), 640);
}

TEST_F(Field, PaintsOnlyFromTheFrontImage) {
  renderer.backBuffer().fillRect({0, 0, 1000, 700}, rgb(200, 30, 40));
  renderer.drawscreen();
  settle();
  const QImage shot = field->grab(QRect(0, 0, 300, 300)).toImage();
  // The top byte is forced to opaque so that only the colour is compared.
  EXPECT_EQ(shot.pixel(100, 100) | 0xFF000000u, rgb(200, 30, 40));
  EXPECT_EQ(redraws, 0) << "our own repaints never ask for a full redraw";
  // A copy to the window reaches the widget as a repaint of its rectangle only.
  renderer.backBuffer().fillRect({0, 0, 1000, 700}, rgb(1, 2, 3));
  // With the view at 0 the unit's 200 x 200 square spans 50 to 249 each way, so (100, 100) takes
  // the new colour and (300, 300) keeps the old.
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 150;
  g.st.unity[1] = 150;
  renderer.drawdulm(1);
  settle();
  const QImage after = field->grab(QRect(0, 0, 400, 400)).toImage();
  EXPECT_EQ(after.pixel(100, 100) | 0xFF000000u, rgb(1, 2, 3));
  EXPECT_EQ(after.pixel(300, 300) | 0xFF000000u, rgb(200, 30, 40));
  EXPECT_EQ(redraws, 0);
}

TEST_F(Field, ResizeAndCoveringChildrenAskForOneRedraw) {
  QWidget* panel = new QWidget(field);
  panel->setGeometry(800, 0, 160, 400);
  field->addCoveringChild(panel);
  QWidget* label = new QWidget(field);  // not covering: hiding it asks for nothing
  panel->show();
  label->show();
  settle();
  redraws = 0;
  label->hide();
  settle();
  EXPECT_EQ(redraws, 0);
  panel->hide();
  // Hiding a hidden panel changes nothing, so one redraw is still expected.
  panel->hide();
  EXPECT_TRUE(field->drawscreenPending());
  settle();
  EXPECT_EQ(redraws, 1);
  top.resize(900, 650);
  field->resize(900, 650);
  settle();
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(renderer.windowWidth(), 900);
  EXPECT_EQ(renderer.window().height(), 650);
}

TEST_F(Field, ClosingAModalDialogAsksForARedraw) {
  QDialog dialog(&top);
  dialog.setModal(true);
  dialog.show();
  settle();
  redraws = 0;
  dialog.hide();
  settle();
  EXPECT_EQ(redraws, 1);
  QDialog modeless(&top);
  modeless.show();
  settle();
  redraws = 0;
  modeless.hide();
  settle();
  EXPECT_EQ(redraws, 0);
}

TEST_F(Field, MinimapPressDragAndRelease) {
  // One minimap pixel stands for 20 map units and the view is centred on the press: 85 x 20 - 500
  // = 1200 and 75 x 20 - 350 = 1150, half the 1000 x 700 window being taken off.
  QTest::mousePress(minimap, Qt::LeftButton, {}, QPoint(85, 75));
  EXPECT_EQ(g.st.viewstate.viewx, 1200);
  EXPECT_EQ(g.st.viewstate.viewy, 1150);
  EXPECT_EQ(g.st.viewstate.minimapdrag, 1);
  QTest::mouseMove(minimap, QPoint(60, 50));
  EXPECT_EQ(g.st.viewstate.viewx, 700);
  QTest::mouseRelease(minimap, Qt::LeftButton, {}, QPoint(60, 50));
  EXPECT_EQ(g.st.viewstate.minimapdrag, 0);
  QTest::mouseMove(minimap, QPoint(85, 75));
  EXPECT_EQ(g.st.viewstate.viewx, 700);
  EXPECT_EQ(redraws, 0) << "the minimap redraws directly, not through a request";
  // The press redrew the minimap, and the widget shows its image.
  settle();
  // The drag left the view at x 700, so the left edge of its outline is at 700 / 20 = 35.
  ASSERT_EQ(renderer.minimap().pixel(35, 50), rgb(100, 100, 0));
  const QImage shot = minimap->grab().toImage();
  EXPECT_EQ(shot.pixel(35, 50) | 0xFF000000u, rgb(100, 100, 0)) << "the view outline";
}

TEST(Pictures, LoadSheetsChecksEverySize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Two sheets are missing, one of them the last.
  const auto missing = [](int i) { return i == 5 || i == kSheetCount - 1; };
  for (int i = 0; i < kSheetCount; ++i) {
    if (missing(i)) continue;
    const int w = i == 7 ? 1799 : kSheetSizes[i].w;
    QImage image(w, kSheetSizes[i].h, QImage::Format_RGB32);
    // The colour carries the sheet's index, so a picture loaded into the wrong slot shows; the
    // largest part, 3 x 37 = 111, still fits a byte.
    image.fill(QColor(i, 2 * i, 3 * i));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("data%1.png").arg(i))));
  }
  SheetSet sheets;
  const QStringList problems = loadSheets(sheets, dir.path() + "/");
  ASSERT_EQ(problems.size(), 3) << problems.join("\n").toStdString();
  EXPECT_TRUE(problems[0].contains("data5.png"));
  EXPECT_TRUE(problems[1].contains("data37.png"));
  EXPECT_EQ(problems[2], "data(7) is 1799 x 300, expected 1800 x 300");
  EXPECT_EQ(sheets[22].pixel(3959, 269), rgb(22, 44, 66));
  // Every other sheet holds its own picture.
  for (int i = 0; i < kSheetCount; ++i) {
    if (missing(i)) {
      EXPECT_TRUE(sheets[i].empty()) << "data" << i;
      continue;
    }
    // Sheet 7 passes here too: a wrong size is reported, but the picture is kept.
    ASSERT_FALSE(sheets[i].empty()) << "data" << i;
    EXPECT_EQ(sheets[i].pixel(sheets[i].width() - 1, sheets[i].height() - 1), rgb(i, 2 * i, 3 * i))
        << "data" << i;
  }
  Surface map;
  EXPECT_FALSE(loadPicture(dir.filePath("map.jpg"), map));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(loadPicture(dir.filePath("data0.png"), map));
  EXPECT_EQ(map.width(), 1800);
}

}  // namespace
}  // namespace vh
