// Small synthesis toolkit for the sound and music generator: oscillators, filters, envelopes,
// a reverb and a wave writer. Everything is plain double arithmetic driven by seeded generators,
// so the output is the same on every run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/random.h"

namespace vh::audio {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

// The generators' random sequence, started from the seed itself.
class Rng : public toolkit::Rng<double> {
 public:
  explicit Rng(uint64_t seed) : toolkit::Rng<double>(toolkit::RawState{}, seed) {}
  double bipolar() { return 2.0 * uniform() - 1.0; }
};

inline double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double dbGain(double db) {
  return std::pow(10.0, db / 20.0);
}

// Zavalishin's trapezoidal state-variable filter: stable under fast cutoff sweeps. Its band-pass
// output peaks at q times the input; divide by q for unit gain at the centre.
class Svf {
 public:
  void set(double hz, double q, double rate) {
    hz = std::clamp(hz, 10.0, rate * 0.45);
    g_ = std::tan(kPi * hz / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  }
  void tick(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + g_ * a1_ * v3;
    double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    lp = v2;
    bp = v1;
    hp = x - k_ * v1 - v2;
  }
  double lowpass(double x) { return tick(x), lp; }
  double bandpass(double x) { return tick(x), bp; }
  double highpass(double x) { return tick(x), hp; }
  double lp = 0, bp = 0, hp = 0;

 private:
  double g_ = 0, k_ = 1, a1_ = 0, ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  void set(double hz, double rate) { a_ = std::exp(-kTwoPi * hz / rate); }
  double lowpass(double x) { return z_ = x + a_ * (z_ - x); }
  double highpass(double x) { return x - lowpass(x); }

 private:
  double a_ = 0, z_ = 0;
};

// Band-limited sawtooth and square by polyBLEP.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  double saw(double hz, double rate) {
    double dt = hz / rate;
    double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
    advance(dt);
    return v;
  }
  double square(double hz, double rate, double width = 0.5) {
    double dt = hz / rate;
    double v = (phase_ < width ? 1.0 : -1.0) + polyBlep(phase_, dt);
    double t2 = phase_ - width;
    if (t2 < 0) t2 += 1.0;
    v -= polyBlep(t2, dt);
    advance(dt);
    return v;
  }
  double sine(double hz, double rate) {
    double v = std::sin(kTwoPi * phase_);
    advance(hz / rate);
    return v;
  }
  double triangle(double hz, double rate) {
    double v = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
    advance(hz / rate);
    return v;
  }
  double phase() const { return phase_; }

 private:
  void advance(double dt) {
    phase_ += dt;
    phase_ -= std::floor(phase_);
  }
  double phase_;
};

// Attack-decay-sustain-release envelope evaluated at time t for a note held `hold` seconds.
inline double adsr(double t, double hold, double a, double d, double s, double r) {
  auto held = [&](double u) {
    if (u < 0) return 0.0;
    if (u < a) return u / a;
    if (u < a + d) return 1.0 - (1.0 - s) * (u - a) / d;
    return s;
  };
  if (t < hold) return held(t);
  double level = held(hold);
  double u = t - hold;
  return u < r ? level * (1.0 - u / r) : 0.0;
}

// Freeverb-style reverb: eight damped combs into four allpasses per channel.
class Reverb {
 public:
  Reverb(double rate, double room, double damp, int spread = 23) {
    static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAll[4] = {556, 441, 341, 225};
    double scale = rate / 44100.0;
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < 8; ++i)
        combs_[c][i].resize(static_cast<size_t>((kComb[i] + c * spread) * scale));
      for (int i = 0; i < 4; ++i)
        alls_[c][i].resize(static_cast<size_t>((kAll[i] + c * spread) * scale));
    }
    feedback_ = room;
    damp_ = damp;
  }
  // Processes one stereo frame in place: returns the wet signal only.
  void tick(double inL, double inR, double& outL, double& outR) {
    double in[2] = {inL, inR};
    double out[2];
    for (int c = 0; c < 2; ++c) {
      double acc = 0;
      double x = (in[0] + in[1]) * 0.015;
      for (int i = 0; i < 8; ++i) {
        auto& buf = combs_[c][i];
        size_t& p = combPos_[c][i];
        double y = buf[p];
        store_[c][i] = y * (1.0 - damp_) + store_[c][i] * damp_;
        buf[p] = x + store_[c][i] * feedback_;
        if (++p >= buf.size()) p = 0;
        acc += y;
      }
      for (int i = 0; i < 4; ++i) {
        auto& buf = alls_[c][i];
        size_t& p = allPos_[c][i];
        double b = buf[p];
        buf[p] = acc + b * 0.5;
        acc = b - acc;
        if (++p >= buf.size()) p = 0;
      }
      out[c] = 3.0 * acc;  // Freeverb's customary wet scale
    }
    outL = out[0];
    outR = out[1];
  }

 private:
  std::vector<double> combs_[2][8];
  std::vector<double> alls_[2][4];
  size_t combPos_[2][8] = {};
  size_t allPos_[2][4] = {};
  double store_[2][8] = {};
  double feedback_, damp_;
};

// Scales a buffer so that its largest magnitude sits at `db` dBFS.
inline void normalizePeak(Buffer& b, double db) {
  double peak = 0;
  for (double v : b) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  double g = dbGain(db) / peak;
  for (double& v : b) v *= g;
}

inline void normalizePeak(Buffer& l, Buffer& r, double db) {
  double peak = 0;
  for (double v : l) peak = std::max(peak, std::fabs(v));
  for (double v : r) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  double g = dbGain(db) / peak;
  for (double& v : l) v *= g;
  for (double& v : r) v *= g;
}

// Writes 16-bit PCM stereo; throws std::runtime_error when the file cannot be written.
void writeWave(const std::string& path, const Buffer& left, const Buffer& right, int rate);

}  // namespace vh::audio
