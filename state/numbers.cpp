#include "state/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vh {

namespace {

// Powers of ten that are exact as doubles.
double exactPow10(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Nearest whole number to y + err (err: what rounding y lost), halves to even, independent of the
// floating-point rounding mode.
double wholeHalfEven(double y, double err = 0) {
  const double lo = std::floor(y);
  const double diff = y - lo;  // exact for every double with a fraction
  if (diff > 0.5) return lo + 1;
  if (diff < 0.5) return lo;
  if (err > 0) return lo + 1;
  if (err < 0) return lo;
  return std::fmod(lo, 2.0) == 0 ? lo : lo + 1;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double roundHalfEven(double x, int places) {
  if (!std::isfinite(x)) return x;
  double r;
  if (places <= 0) {
    r = wholeHalfEven(x);
  } else {
    const double scale = exactPow10(places);
    // Round the exact value of x, not the product's rounding: 11.35 is stored a little below
    // 11.35, so it goes to 11.3 even though x * 10 rounds to 113.5.
    const double y = x * scale;
    if (!std::isfinite(y)) return x;
    const double err = std::fma(x, scale, -y);
    r = wholeHalfEven(y, err) / scale;
  }
  return r == 0 ? 0.0 : r;  // no negative zero
}

double intPart(double x) { return std::floor(x); }

double truncate(double x) { return std::trunc(x); }

std::string numberText(double x) {
  if (x == 0) return "0";
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::general, 15);
  if (ec != std::errc{}) return "0";
  return std::string(buf.data(), end);
}

std::optional<std::string> saveNumberText(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return std::string("0");
  std::array<char, 400> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
  if (ec != std::errc{}) return std::nullopt;
  return std::string(buf.data(), end);
}

std::optional<double> readSaveNumber(std::string_view line) {
  std::size_t b = 0, e = line.size();
  while (b < e && isBlank(line[b])) ++b;
  while (e > b && isBlank(line[e - 1])) --e;
  if (b == e) return 0.0;
  const std::string_view s = line.substr(b, e - b);

  // Check the grammar ourselves: from_chars alone would also take "inf", "nan" and hex forms.
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  const std::size_t start = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  double value = 0;
  auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow does not fit.
    bool anyNonZero = false;
    for (std::size_t k = start; k < s.size() && s[k] != 'e' && s[k] != 'E'; ++k)
      anyNonZero = anyNonZero || (isDigit(s[k]) && s[k] != '0');
    std::size_t ePos = s.find_first_of("eE");
    if (!anyNonZero || (ePos != std::string_view::npos && ePos + 1 < s.size() && s[ePos + 1] == '-'))
      value = 0;
    else
      return std::nullopt;
  } else if (ec != std::errc{} || ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace vh
