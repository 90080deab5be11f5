// Value noise and its fractal sum, over a lattice of random values that each generator supplies
// (its own hash gives its pictures their own grain).
#pragma once

#include <cmath>
#include <cstdint>

namespace vh::toolkit {

// Smoothly interpolated noise on a lattice of spacing 1; `lattice(ix, iy)` is the value in [0, 1]
// at a lattice point.
template <typename Lattice>
float valueNoise(float x, float y, const Lattice& lattice) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = lattice(ix, iy), b = lattice(ix + 1, iy);
  const float c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// `octaves` layers of noise(x, y, seed + 101 * octave), each at about twice the frequency and half
// the weight of the one before, normalised to [0, 1]. Every layer is shifted (by 17.1 across and
// `yShift` down) so that the lattices do not line up.
template <typename Noise>
float fractalNoise(float x, float y, std::uint32_t seed, int octaves, float yShift,
                   const Noise& noise) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * noise(x, y, seed + std::uint32_t(o) * 101u);
    norm += amp;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + yShift;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace vh::toolkit
