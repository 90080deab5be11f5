#include "simulation/facing.h"

#include <algorithm>
#include <cmath>

#include "simulation/maptables.h"
#include "state/numbers.h"

namespace vh {

namespace {
// The game's own value of pi, six decimals; the facings it yields depend on it.
constexpr double kGamePi = 3.141593;
}  // namespace

float gettheda(double a1, double b1, double a22, double b22) {
  double dx = a22 - a1;
  if (dx == 0) dx = 1;
  double dy = b1 - b22;  // positive when the target lies higher on the screen
  if (dy == 0) dy = 1;
  float angle;
  if (dy > 0) {
    angle = static_cast<float>(std::atan(dx / dy));
  } else {
    angle = static_cast<float>(std::atan(dx / dy) + kGamePi);
  }
  const float degrees = static_cast<float>(180 / kGamePi * angle);
  const float facing = static_cast<float>((180 - degrees) / 10);
  return static_cast<float>(roundHalfEven(facing));
}

double wrapwantfacing(double w) {
  if (w > 35) w -= 36;
  if (w < 0) w += 36;
  return w;
}

double turnfacing(double f, double w, double d, std::optional<double> s) {
  if (s && std::abs(f - w) <= *s) f = w;
  const double direct = std::abs(f - w);
  if (direct <= std::abs(f + (35 - w)) && direct <= std::abs(w + (35 - f))) {
    // Never step past the wanted facing: with a step larger than the distance left, stepping over
    // and back would leave the facing where it was, tick after tick.
    if (f > w) f = std::max(f - d, w);
    if (f < w) f = std::min(f + d, w);
  } else {
    if (f > w) f = f + d;
    if (f < w) f = f - d;
  }
  f = roundHalfEven(f, 1);
  if (f > 35.5) f -= 36;
  if (f < -0.5) f += 36;
  return f;
}

void findab(int z, Whole& tempa, Whole& tempb) {
  if (z < 1 || z > kNodes) return;
  tempa = nodepositions[z].x;
  tempb = nodepositions[z].y;
}

void findd(Game& g, int z) {
  if (z >= 1 && z <= kLastRestFacingNode) g.st.unitfacing[z] = nodefacings[z];
  g.st.unitwantfacing[z] = g.st.unitfacing[z];
}

}  // namespace vh
