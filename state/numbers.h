// Number rules shared by the rules, the captions and the save file. Everything here is
// locale-independent: the user's locale must never put a decimal comma into a caption or a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vh {

// Rounds x to `places` decimal places, halves to the even neighbour.
double roundHalfEven(double x, int places = 0);

// The integer part of x: its floor (-2.5 gives -3).
double intPart(double x);

// x cut toward zero (-2.5 gives -2).
double truncate(double x);

// The general number form of captions and printed lines: up to 15 significant digits, no trailing
// zeros, no point for a whole number, "-0" shown as "0".
std::string numberText(double x);

// The save file's writer: the shortest decimal text that reads back to the same double, without an
// exponent; whole values without a point; -0 as "0". Non-finite values have no text (nullopt).
std::optional<std::string> saveNumberText(double x);

// The save file's reader: blanks around the value, an optional sign, digits with an optional point
// and fraction (digits may be missing on one side only), an optional exponent. An empty or blank
// line reads as 0. Anything else, and any value that does not fit a double, is nullopt.
std::optional<double> readSaveNumber(std::string_view line);

}  // namespace vh
