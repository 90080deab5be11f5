// The size check of the sprite sheets names every wrong sheet, the last one included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rendering/sheets.h"

namespace vh {
namespace {

TEST(SheetSizes, EverySheetOfTheWrongSizeIsNamedInOrder) {
  // One pixel row each: right across, wrong down.
  SheetSet sheets;
  std::vector<std::string> want;
  for (int i = 0; i < kSheetCount; ++i) {
    const SheetSize s = kSheetSizes[i];
    sheets[i] = Surface(s.w, 1);
    want.push_back("data(" + std::to_string(i) + ") is " + std::to_string(s.w) + " x 1, expected " +
                   std::to_string(s.w) + " x " + std::to_string(s.h));
  }
  EXPECT_EQ(checkSheetSizes(sheets), want);
  // Sheets that never loaded count as wrong too.
  EXPECT_EQ(checkSheetSizes(SheetSet{}).size(), std::size_t(kSheetCount));
}

}  // namespace
}  // namespace vh
