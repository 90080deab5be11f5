// The side panels' small pictures: the portrait and the trap picture are the cells of the sheets
// that the drawing already holds, shown exactly as the sheet files have them, and opening panels
// keeps no copy of a sheet.
#include <malloc.h>

#include <cstddef>
#include <set>

#include "assets/pictures.h"
#include "rendering/qt/pictures.h"
#include "tests/interface/fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VH_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VH_HEAP_FROM_SANITIZER 1
#endif
#ifdef VH_HEAP_FROM_SANITIZER
// The sanitizer's runtime has it; not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vh::uitest {
namespace {

constexpr int kDulmLooks[] = {16, 17};

// Bytes the program has allocated and not freed (under the sanitizer its allocator keeps them).
std::size_t heapInUse() {
#ifdef VH_HEAP_FROM_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

class PanelPictures : public Ui {
 protected:
  void SetUp() override {
    Ui::SetUp();
    // The sheets the panels copy from, as the game decodes them.
    std::set<int> used(std::begin(kDulmLooks), std::end(kDulmLooks));
    for (const Hero& h : heroes) used.insert(h.sheet);
    used.insert(kFireSheet);
    for (int n : used) sheets[static_cast<std::size_t>(n)] = toSurface(QImage(sheetResource(n)));
  }

  // What the box shows, as the player sees it.
  QImage picture(const char* box) const {
    return widget(box)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The w x h cell at (x, y) of sheet n, read from its file.
  static QImage cell(int n, int x, int y, int w, int h) {
    return QImage(sheetResource(n)).copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
  }

  void emptyMap() {
    for (int n = 1; n <= kNodes; ++n) g.st.unitname[n].clear();
    calcbonuses(g);
  }
  void showDulm(int node, int look) {
    emptyMap();
    pickmeadulm(g, node);
    g.st.unitsheet[node] = look;
    pressNode(node);
  }
  void showHero(int node, int fate) {
    emptyMap();
    placeUnit(node, fate);
  }
  void showTrap(int node, const char* buy) {
    emptyMap();
    g.st.money = 100;
    pressNode(node);
    click(buy);
  }
};

// Where two pictures first differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "none";
}

TEST_F(PanelPictures, PortraitsAndTrapPicturesAreTheSheetCells) {
  for (int look : kDulmLooks) {
    showDulm(5, look);
    const QImage want = cell(look, 0, 0, 50, 50);
    const QImage got = picture("Picture2");
    EXPECT_EQ(got, want) << "dulm on sheet " << look << ", first difference at "
                         << firstDifference(got, want);
  }
  for (int fate = 0; fate <= 20; ++fate) {
    showHero(5, fate);
    const int sheet = heroes[static_cast<std::size_t>(fate)].sheet;
    const QImage want = cell(sheet, 0, 0, 50, 50);
    const QImage got = picture("Picture2");
    EXPECT_EQ(got, want) << heroes[static_cast<std::size_t>(fate)].surname
                         << ", first difference at " << firstDifference(got, want);
  }

  // A Moltov spill fills the box with the top of the first fire frame; Caltrops stand at x 30 on
  // the box's black.
  showTrap(5, "Command20");
  QImage got = picture("Picture7");
  QImage want = cell(kFireSheet, 0, 0, 110, 50);
  EXPECT_EQ(got, want) << "Moltov spill, first difference at " << firstDifference(got, want);

  showTrap(6, "Command25");
  got = picture("Picture7");
  want = QImage(110, 50, QImage::Format_RGB32);
  want.fill(Qt::black);
  const QImage caltrops = cell(kFireSheet, 0, 200, 75, 50);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 75; ++x) want.setPixel(30 + x, y, caltrops.pixel(x, y));
  EXPECT_EQ(got, want) << "Caltrops, first difference at " << firstDifference(got, want);
}

TEST_F(PanelPictures, OpeningEveryPanelKeepsNoCopyOfASheet) {
  // Once round first, so that whatever the widgets make on their first showing is made.
  showDulm(5, kDulmLooks[0]);
  showTrap(6, "Command20");
  QApplication::processEvents();
  const std::size_t before = heapInUse();

  for (int look : kDulmLooks) showDulm(5, look);
  for (int fate = 0; fate <= 20; ++fate) showHero(5, fate);
  showTrap(6, "Command20");
  showTrap(7, "Command25");
  QApplication::processEvents();

  // One unit sheet is 2.1 MB of pixels; all the pictures shown come to a few kilobytes.
  const std::size_t after = heapInUse();
  EXPECT_LT(after, before + 512 * 1024) << "the heap grew by " << (after - before) / 1024 << " kB";
}

}  // namespace
}  // namespace vh::uitest
