/*
 * Compares each loaded sheet's size with the fixed size table and gathers one message per
 * mismatch, without stopping at the first, so a single call reports all wrong sheets.
 */
#include "rendering/sheets.h"

namespace vh {

std::vector<std::string> checkSheetSizes(const SheetSet& sheets) {
  std::vector<std::string> problems;
  for (int i = 0; i < kSheetCount; ++i) {
    const Surface& s = sheets[i];
    const SheetSize want = kSheetSizes[i];
    if (s.width() != want.w || s.height() != want.h) {
      problems.push_back("data(" + std::to_string(i) + ") is " + std::to_string(s.width()) + " x " +
                         std::to_string(s.height()) + ", expected " + std::to_string(want.w) +
                         " x " + std::to_string(want.h));
    }
  }
  return problems;
}

}  // namespace vh
