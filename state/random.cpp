/*
 * Hands out scripted values first, then those of the seeded engine, and counts both kinds in
 * draws_.
 */
#include "state/random.h"

#include <chrono>
#include <cmath>

namespace vh {

void Random::seedFromClock() {
  seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t s) { engine_.seed(s); }

double Random::rnd() {
  ++draws_;
  if (!script_.empty()) {
    const double v = script_.front();
    script_.pop_front();
    return v;
  }
  // 53 random bits: every value is a multiple of 2^-53 in [0, 1).
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// Uses exactly one draw: with n = 6, a draw of 0.5 gives 3.
int Random::below(int n) { return static_cast<int>(std::floor(rnd() * n)); }

}  // namespace vh
