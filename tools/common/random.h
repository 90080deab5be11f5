// The generators' one random sequence (SplitMix64): small, fast and the same on every machine, so
// that every output is reproducible. Plain C++, for the sound generator as well as the pictures.
#pragma once

#include <cstdint>

namespace vh::toolkit {

// Asks Rng to start from the given state itself rather than from a seed spread over the state.
struct RawState {};

// SplitMix64. Real is float or double: uniform() keeps as many bits of a draw as Real's mantissa
// holds, so that it never rounds up to 1.
template <typename Real>
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  Rng(RawState, std::uint64_t state) : s_(state) {}
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  Real uniform() {
    constexpr int kBits = sizeof(Real) == sizeof(float) ? 24 : 53;
    return Real(next() >> (64 - kBits)) / Real(1ull << kBits);
  }
  Real range(Real lo, Real hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return int(uniform() * Real(n)) % n; }

 private:
  std::uint64_t s_;
};

}  // namespace vh::toolkit
