// The size of every sprite sheet, which the drawing addresses by fixed coordinates, and the size
// check that names every wrong sheet, the last one included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rendering/sheets.h"

namespace vh {
namespace {

// data(0)..data(37): body sheets 1800 x 300, gun atlases 710 wide and as tall as their packing,
// the fire sheet and the five wall sheets.
const SheetSize kCatalogue[38] = {
    {1800, 300}, {1800, 300}, {710, 2026}, {710, 2017}, {710, 656},  {710, 656},  {710, 1485},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {710, 1470}, {710, 910},  {1800, 300},
    {1800, 300}, {3960, 270}, {710, 901},  {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {718, 980},  {718, 980},
    {718, 980},  {718, 980},  {718, 980},
};

TEST(SheetSizes, EverySheetOfTheWrongSizeIsNamedInOrder) {
  ASSERT_EQ(kSheetCount, 38);
  // Two sheets of their right size; every other one pixel row high: right across, wrong down.
  const auto rightSize = [](int i) { return i == 0 || i == 4; };
  SheetSet sheets;
  std::vector<std::string> want;
  for (int i = 0; i < kSheetCount; ++i) {
    const SheetSize s = kCatalogue[i];
    EXPECT_EQ(kSheetSizes[i].w, s.w) << "data(" << i << ")";
    EXPECT_EQ(kSheetSizes[i].h, s.h) << "data(" << i << ")";
    sheets[i] = Surface(s.w, rightSize(i) ? s.h : 1);
    if (rightSize(i)) continue;
    want.push_back("data(" + std::to_string(i) + ") is " + std::to_string(s.w) + " x 1, expected " +
                   std::to_string(s.w) + " x " + std::to_string(s.h));
  }
  EXPECT_EQ(checkSheetSizes(sheets), want);
  // Sheets that never loaded count as wrong too.
  EXPECT_EQ(checkSheetSizes(SheetSet{}).size(), std::size_t(kSheetCount));
}

}  // namespace
}  // namespace vh
