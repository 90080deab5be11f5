/*
 * Checks rounding, cutting to whole numbers, and the two ways of turning a double into text, using
 * tables of inputs and exact expected results. numberText gives a tidied form that may lose
 * digits, while saveNumberText must give text that readSaveNumber turns back into the same double,
 * so those two are tested as a pair. Text that isn't a number, and doubles that aren't finite,
 * give an empty result.
 */
#include "state/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace vh {
namespace {

TEST(RoundHalfEven, Table) {
  struct Case {
    double x;
    int places;
    double want;
  } cases[] = {
      {0.5, 0, 0},       {1.5, 0, 2},         {2.5, 0, 2},        {-0.5, 0, 0},        {-1.5, 0, -2},
      {-2.5, 0, -2},     {2.4999, 0, 2},      {97.125, 2, 97.12}, {97.135, 2, 97.14},  {11.25, 1, 11.2},
      {11.35, 1, 11.3},  {0.75 * 15, 2, 11.25}, {59.0 / 6, 2, 9.83}, {1.00005, 4, 1.0001},  {-0.0001, 2, 0},
      {123.456789, 4, 123.4568}, {7.199999999999999, 4, 7.2}, {1e300, 4, 1e300},
  };
  // The stored double decides, not the decimal as typed: 11.25 is an exact tie and goes to the
  // even 11.2, while 11.35 is stored slightly below the tie and gives 11.3, not 11.4.
  for (const auto& c : cases) {
    EXPECT_EQ(roundHalfEven(c.x, c.places), c.want) << c.x << " to " << c.places;
  }
  // EXPECT_EQ holds 0 and -0 equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(roundHalfEven(-0.2, 0)));
}

TEST(IntegerPartAndTruncation, AreKeptApart) {
  EXPECT_EQ(intPart(2.7), 2);
  EXPECT_EQ(intPart(-2.5), -3);
  EXPECT_EQ(truncate(-2.5), -2);
  EXPECT_EQ(truncate(2.7), 2);
}

TEST(NumberText, GeneralForm) {
  struct Case {
    double x;
    const char* want;
  } cases[] = {
      {15, "15"},       {7.5, "7.5"},   {1.75, "1.75"},   {11.25, "11.25"},         {0.25, "0.25"},
      {-3, "-3"},       {-0.0, "0"},    {0.1 + 0.2, "0.3"}, {7.199999999999999, "7.2"}, {9.83, "9.83"},
      {123456789012345.0, "123456789012345"}, {97.12, "97.12"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.want) << c.x;
}

TEST(NumberText, IgnoresTheUserLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the string behind the pointer, so the name is copied
  // before the locale changes.
  std::string saved = old ? old : "C";
  // Where neither locale is installed, these checks are skipped.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    EXPECT_EQ(numberText(7.5), "7.5");
    EXPECT_EQ(*saveNumberText(7.5), "7.5");
    EXPECT_EQ(*readSaveNumber("7.5"), 7.5);
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(SaveNumberText, ShortestWithoutExponent) {
  struct Case {
    double x;
    const char* want;
  } cases[] = {
      {95, "95"},
      {0, "0"},
      {-0.0, "0"},
      {97.1234, "97.1234"},
      {7.199999999999999, "7.199999999999999"},
      {-2.05, "-2.05"},
      {1e20, "100000000000000000000"},
      {1e-7, "0.0000001"},
      {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& c : cases) {
    auto text = saveNumberText(c.x);
    ASSERT_TRUE(text) << c.x;
    EXPECT_EQ(*text, c.want);
    EXPECT_EQ(*readSaveNumber(*text), c.x == 0 ? 0.0 : c.x);
  }
  EXPECT_FALSE(saveNumberText(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(saveNumberText(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ReadSaveNumber, AcceptedAndRejected) {
  struct Accepted {
    const char* text;
    double want;
  } accepted[] = {
      {"", 0},        {"   ", 0},       {"42", 42},       {" 42 ", 42},   {"\t-3.5", -3.5},
      {"+7", 7},      {".5", 0.5},      {"5.", 5},        {"-.25", -0.25}, {"1e3", 1000},
      {"1E+3", 1000}, {"2.5e-1", 0.25}, {"007", 7},       {"1e-400", 0},
  };
  // 1e-400 is too small for a double and reads as 0, but 1e999 in the rejected list is too large
  // and fails.
  for (const auto& c : accepted) {
    auto v = readSaveNumber(c.text);
    ASSERT_TRUE(v) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.want) << c.text;
  }
  const char* rejected[] = {".", "-", "+", "e5", "1e", "1e+", "1.2.3", "12a", "1 2", "inf", "nan",
                            "0x10", "1,5", "--1", "1e999", "Dulm"};
  for (const char* text : rejected) EXPECT_FALSE(readSaveNumber(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace vh
