// The twenty sound effects. Each one is built from a few physical ideas: a gun is a supersonic
// crack, a burst of muzzle gas and a low boom, then its mechanism; a zombie is a buzzing throat
// shaped by mouth resonances; glass and brass are sets of ringing modes. Everything is mono,
// written to both channels, and peaks at -12 dBFS so that many effects can overlap.
#include "tools/audio/effects.h"

#include <functional>
#include <tuple>
#include <utility>

namespace vh::audio {

namespace {

constexpr int kRate = 22050;
constexpr double kPeakDb = -12.0;

size_t frames(double seconds) {
  return static_cast<size_t>(seconds * kRate);
}
double timeOf(size_t i) {
  return static_cast<double>(i) / kRate;
}

// Piecewise-linear curve through (time, value) points, held flat outside them.
double curve(const std::vector<std::pair<double, double>>& pts, double t) {
  if (t <= pts.front().first) return pts.front().second;
  for (size_t i = 1; i < pts.size(); ++i) {
    if (t <= pts[i].first) {
      double u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
      return pts[i - 1].second + u * (pts[i].second - pts[i - 1].second);
    }
  }
  return pts.back().second;
}

// Adds fn(t) for t from `start` over `length` seconds.
void addOver(Buffer& b, double start, double length, const std::function<double(double)>& fn) {
  size_t s = frames(start);
  size_t e = std::min(b.size(), frames(start + length));
  for (size_t i = s; i < e; ++i) b[i] += fn(timeOf(i) - start);
}

// A short attack then exponential decay.
double decayEnv(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Smooth random wobble in -1..1, about `rate` changes per second. Each knot's value is hashed
// from its index, so the wobble can be read at any time, in any order.
class Wobble {
 public:
  Wobble(uint64_t seed, double rate) : seed_(seed), rate_(rate) {}
  double at(double t) const {
    double pos = t * rate_;
    double k = std::floor(pos);
    double u = pos - k;
    u = u * u * (3 - 2 * u);
    double a = knot(static_cast<int64_t>(k)), b = knot(static_cast<int64_t>(k) + 1);
    return a + (b - a) * u;
  }

 private:
  double knot(int64_t k) const {
    return Rng(seed_ * 0x100000001B3ull + static_cast<uint64_t>(k)).bipolar();
  }
  uint64_t seed_;
  double rate_;
};

// Gunshot: crack, muzzle blast and boom. Gains are relative; the whole file is normalised later.
struct Shot {
  double crackTau = 0.002;  // supersonic crack
  double crackGain = 0.8;
  double blastTau = 0.03;  // noisy muzzle blast
  double blastCut = 3000;  // its brightness at the start
  double blastGain = 1.0;
  double boomFrom = 160, boomTo = 60, boomTau = 0.05, boomGain = 0.8;
  double drive = 2.0;
};

void addShot(Buffer& b, double start, const Shot& p, uint64_t seed, double gain = 1.0) {
  Rng rng(seed);
  Svf crackHp, blastLp;
  crackHp.set(2500, 0.7, kRate);
  double boomPhase = 0;
  double length = 8 * std::max({p.blastTau, p.boomTau, p.crackTau});
  addOver(b, start, length, [&](double t) {
    double n = rng.bipolar();
    double crack = crackHp.highpass(n) * decayEnv(t, 0.0002, p.crackTau) * p.crackGain;
    blastLp.set(p.blastCut * (0.25 + 0.75 * std::exp(-t / (p.blastTau * 1.5))), 0.8, kRate);
    double blast = blastLp.lowpass(n) * decayEnv(t, 0.001, p.blastTau) * p.blastGain;
    double hz = p.boomTo + (p.boomFrom - p.boomTo) * std::exp(-t / 0.025);
    boomPhase += hz / kRate;
    double boom = std::sin(kTwoPi * boomPhase) * decayEnv(t, 0.001, p.boomTau) * p.boomGain;
    return gain * std::tanh(p.drive * (crack + blast + boom)) / std::tanh(p.drive);
  });
}

// Metal parts striking: a noise tick plus a few ringing modes.
void addClick(Buffer& b, double start, std::vector<double> modes, double tau, double gain,
              uint64_t seed, double tick = 0.6) {
  Rng rng(seed);
  std::vector<double> phase;
  for (size_t i = 0; i < modes.size(); ++i) phase.push_back(rng.uniform());
  Svf hp;
  hp.set(1500, 0.7, kRate);
  addOver(b, start, tau * 7 + 0.01, [&](double t) {
    double v = hp.highpass(rng.bipolar()) * decayEnv(t, 0.0001, 0.0015) * tick;
    for (size_t i = 0; i < modes.size(); ++i) {
      double f = modes[i];
      v += std::sin(kTwoPi * (f * t + phase[i])) * decayEnv(t, 0.0003, tau / (1 + 0.3 * i)) /
           (1 + 0.5 * i);
    }
    return gain * v;
  });
}

// A sliding scrape of metal on metal (a bolt or a magazine moving).
void addSlide(Buffer& b, double start, double length, double fromHz, double toHz, double gain,
              uint64_t seed) {
  Rng rng(seed);
  Svf bp;
  addOver(b, start, length, [&](double t) {
    double u = t / length;
    bp.set(fromHz + (toHz - fromHz) * u, 3.0, kRate);
    double env = std::sin(kPi * u);
    double grain = 0.6 + 0.4 * std::sin(kTwoPi * 90 * t);
    return gain * bp.bandpass(rng.bipolar()) * env * env * grain;
  });
}

// A heavy soft impact: pitched thump plus a dull noise puff.
void addThump(Buffer& b, double start, double fromHz, double toHz, double tau, double gain,
              uint64_t seed, double noise = 0.4, double noiseCut = 900) {
  Rng rng(seed);
  Svf lp;
  lp.set(noiseCut, 0.7, kRate);
  double phase = 0;
  addOver(b, start, tau * 7, [&](double t) {
    double hz = toHz + (fromHz - toHz) * std::exp(-t / (tau * 0.5));
    phase += hz / kRate;
    double env = decayEnv(t, 0.002, tau);
    return gain * env * (std::sin(kTwoPi * phase) + noise * lp.lowpass(rng.bipolar()) * 3);
  });
}

// Mixes a mono reverb tail into the buffer; `wet` is relative to the dry level.
void addRoom(Buffer& b, double wet, double room, double damp, double tail = 0) {
  b.resize(b.size() + frames(tail), 0.0);
  Reverb rv(kRate, room, damp);
  for (double& v : b) {
    double l, r;
    rv.tick(v, v, l, r);
    v += wet * 0.5 * (l + r);
  }
}

// Fades the last `seconds` to silence so that no file ends on a step.
void fadeTail(Buffer& b, double seconds) {
  size_t n = std::min(b.size(), frames(seconds));
  for (size_t i = 0; i < n; ++i) {
    double g = static_cast<double>(i) / n;
    b[b.size() - 1 - i] *= g * g;
  }
}

// Cuts what follows the last sample above -70 dB of the peak, leaving a short fade.
void trimSilence(Buffer& b) {
  double peak = 0;
  for (double v : b) peak = std::max(peak, std::fabs(v));
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < peak * dbGain(-70)) --end;
  b.resize(std::min(b.size(), end + frames(0.01)));
  fadeTail(b, 0.01);
}

// Removes the DC offset and the inaudible rumble below ~25 Hz.
void dcBlock(Buffer& b) {
  Svf hp;
  hp.set(25, 0.7, kRate);
  for (double& v : b) v = hp.highpass(v);
}

// --- voices -------------------------------------------------------------------------------------

struct Formants {
  double f1, f2, f3;
};
constexpr Formants kA{730, 1090, 2440}, kO{570, 840, 2410}, kU{300, 870, 2240}, kE{530, 1840, 2480},
    kI{300, 2200, 2950}, kUh{640, 1190, 2390};

Formants mix(Formants a, Formants b, double u) {
  return {a.f1 + (b.f1 - a.f1) * u, a.f2 + (b.f2 - a.f2) * u, a.f3 + (b.f3 - a.f3) * u};
}

struct Voice {
  std::vector<std::pair<double, double>> pitch;  // Hz over time
  std::vector<std::pair<double, double>> level;  // 0..1 over time
  std::vector<std::pair<double, double>> vowel;  // index into `vowels`, fractional
  std::vector<Formants> vowels;
  double tract = 0.85;   // formant scale: below 1 is a bigger, deeper throat
  double growl = 0.5;    // subharmonic roughness
  double breath = 0.3;   // aspiration noise
  double jitter = 0.03;  // pitch instability
  double drive = 1.5;    // vocal strain
  double gurgle = 0.0;   // wet bubbling modulation
  double vibrato = 0.0;  // depth in semitones
};

void addVoice(Buffer& b, double start, double length, const Voice& v, uint64_t seed) {
  Rng rng(seed);
  Wobble pitchWobble(seed + 1, 9), roughWobble(seed + 2, 31), gurgleWobble(seed + 3, 14);
  Svf f1, f2, f3, breathBp;
  double phase = 0, sub = 0;
  addOver(b, start, length, [&](double t) {
    double hz = curve(v.pitch, t) * (1 + v.jitter * pitchWobble.at(t)) *
                std::pow(2.0, v.vibrato * std::sin(kTwoPi * 5.5 * t) / 12.0);
    phase += hz / kRate;
    sub += hz / (2 * kRate);
    phase -= std::floor(phase);
    sub -= std::floor(sub);
    // Glottal pulse: a rounded sawtooth, richer when pushed harder.
    double pulse = 2 * phase - 1;
    pulse = pulse - pulse * pulse * pulse / 3;
    double rough = 1 + v.growl * (0.6 * std::sin(kTwoPi * sub) + 0.5 * roughWobble.at(t));
    // Breath noise bunches up just after each closure of the throat: a rasp, not a hiss.
    double rasp = 0.4 + 1.2 * std::exp(-phase * 8);
    double src = pulse * rough + v.breath * rng.bipolar() * rasp;
    double vi = curve(v.vowel, t);
    size_t k = std::min(v.vowels.size() - 1, static_cast<size_t>(vi));
    size_t k2 = std::min(v.vowels.size() - 1, k + 1);
    Formants fm = mix(v.vowels[k], v.vowels[k2], vi - std::floor(vi));
    f1.set(fm.f1 * v.tract, 5, kRate);
    f2.set(fm.f2 * v.tract, 7, kRate);
    f3.set(fm.f3 * v.tract, 9, kRate);
    // Mouth resonances at unit gain, the upper ones weaker as in a real voice.
    double out =
        5 * (f1.bandpass(src) / 5 + 0.5 * f2.bandpass(src) / 7 + 0.3 * f3.bandpass(src) / 9);
    if (v.gurgle > 0) out *= 1 - v.gurgle * (0.5 + 0.5 * gurgleWobble.at(t * 2.5));
    return std::tanh(v.drive * out * curve(v.level, t)) / std::tanh(v.drive);
  });
}

// --- the effects --------------------------------------------------------------------------------

Buffer emptyClick() {  // "out.wav": the trigger falls on an empty chamber
  Buffer b(frames(0.22));
  addClick(b, 0.000, {2300, 3900}, 0.004, 0.35, 11, 0.5);
  addClick(b, 0.030, {1700, 3100, 5300, 7400}, 0.009, 1.0, 12, 1.0);
  addThump(b, 0.030, 420, 250, 0.006, 0.25, 13, 0.2);
  addRoom(b, 0.15, 0.5, 0.5);
  return b;
}

Buffer overheat() {  // "overheat.wav": the Mini-gun's barrels spin down, hot and hissing
  Buffer b(frames(1.6));
  Osc motor, motor2;
  Svf bp, hiss;
  Rng rng(21);
  addOver(b, 0, 1.6, [&](double t) {
    double spin = std::exp(-t / 0.45);
    double hz = 40 + 220 * spin;
    bp.set(hz * 3, 2, kRate);
    double whine = bp.bandpass(motor.saw(hz, kRate)) * 0.8 + 0.3 * motor2.sine(hz * 2, kRate);
    hiss.set(5500, 0.8, kRate);
    double steam = hiss.highpass(rng.bipolar()) * 0.22 * decayEnv(t, 0.05, 0.9);
    return whine * spin * decayEnv(t, 0.01, 1.0) + steam;
  });
  // The barrel cluster clatters past its stop ever more slowly.
  double t = 0.02, gap = 0.035;
  for (int i = 0; t < 1.1; ++i, t += gap, gap *= 1.2)
    addClick(b, t, {2100, 3600, 5200}, 0.006, 0.35 * std::exp(-t / 0.7), 22 + i, 0.5);
  fadeTail(b, 0.2);
  return b;
}

Buffer pulseRifle() {  // "rifel.wav": caseless round with an electric discharge
  Buffer b(frames(0.5));
  Shot s;
  s.crackTau = 0.0025;
  s.blastTau = 0.028;
  s.blastCut = 4200;
  s.boomFrom = 180;
  s.boomTo = 70;
  s.boomTau = 0.04;
  s.boomGain = 0.7;
  addShot(b, 0, s, 31);
  Osc zap;
  Svf lp;
  addOver(b, 0.002, 0.16, [&](double t) {
    double hz = 260 + 1700 * std::exp(-t / 0.03);
    lp.set(3500, 1.2, kRate);
    return 0.35 * lp.lowpass(zap.square(hz, kRate, 0.3)) * decayEnv(t, 0.001, 0.045);
  });
  addClick(b, 0.05, {2800, 4600}, 0.008, 0.25, 32);
  addRoom(b, 0.35, 0.7, 0.4, 0.1);
  fadeTail(b, 0.1);
  return b;
}

Buffer mp5() {  // "s.wav": a light, snappy 9 mm shot with a bolt clack
  Buffer b(frames(0.35));
  Shot s;
  s.crackTau = 0.0015;
  s.blastTau = 0.02;
  s.blastCut = 3600;
  s.boomFrom = 210;
  s.boomTo = 95;
  s.boomTau = 0.025;
  s.boomGain = 0.5;
  s.drive = 2.5;
  addShot(b, 0, s, 41);
  addClick(b, 0.045, {2500, 4100, 6200}, 0.007, 0.3, 42);
  addRoom(b, 0.3, 0.6, 0.5, 0.05);
  fadeTail(b, 0.08);
  return b;
}

Buffer fleshHit() {  // "hit1.wav": a round slapping into flesh
  Buffer b(frames(0.3));
  addThump(b, 0, 140, 60, 0.035, 0.8, 51, 0.6, 1100);
  Rng rng(52);
  Svf bp;
  Wobble wet(53, 60);
  addOver(b, 0.005, 0.2, [&](double t) {
    bp.set(700 + 500 * wet.at(t * 0.3), 2.5, kRate);
    double grains = std::max(0.0, wet.at(t));
    return 1.4 * bp.bandpass(rng.bipolar()) * grains * decayEnv(t, 0.004, 0.05);
  });
  addClick(b, 0, {900, 1500}, 0.01, 0.2, 54, 0.8);
  fadeTail(b, 0.05);
  return b;
}

Buffer bodyFall(Buffer b, double at, uint64_t seed) {
  addThump(b, at, 110, 45, 0.06, 0.5, seed, 0.8, 600);
  addThump(b, at + 0.09, 90, 50, 0.04, 0.25, seed + 1, 0.8, 500);
  return b;
}

Buffer death1() {  // "DulmCreve1.wav": a short moan choking into a gurgle, then the body drops
  Buffer b(frames(1.3));
  Voice v;
  v.pitch = {{0, 130}, {0.15, 145}, {0.6, 95}, {0.85, 70}};
  v.level = {{0, 0}, {0.04, 1}, {0.45, 0.9}, {0.8, 0.35}, {0.9, 0}};
  v.vowels = {kA, kUh, kO};
  v.vowel = {{0, 0}, {0.4, 1}, {0.85, 2}};
  v.growl = 0.7;
  v.gurgle = 0.6;
  v.breath = 0.35;
  addVoice(b, 0, 0.95, v, 61);
  b = bodyFall(std::move(b), 0.9, 62);
  addRoom(b, 0.25, 0.6, 0.5);
  fadeTail(b, 0.15);
  return b;
}

Buffer death2() {  // "DulmCreve2.wav": a long falling groan
  Buffer b(frames(1.6));
  Voice v;
  v.pitch = {{0, 105}, {0.2, 118}, {0.9, 80}, {1.3, 55}};
  v.level = {{0, 0}, {0.08, 1}, {0.9, 0.8}, {1.25, 0.3}, {1.35, 0}};
  v.vowels = {kO, kA, kUh, kU};
  v.vowel = {{0, 0}, {0.25, 1}, {0.8, 2}, {1.3, 3}};
  v.tract = 0.78;
  v.growl = 0.9;
  v.breath = 0.25;
  v.drive = 2.2;
  addVoice(b, 0, 1.4, v, 71);
  addRoom(b, 0.25, 0.65, 0.5);
  fadeTail(b, 0.15);
  return b;
}

Buffer death3() {  // "DulmCreve3.wav": a wet, rasping gasp, then the body drops
  Buffer b(frames(1.2));
  Voice v;
  v.pitch = {{0, 190}, {0.1, 230}, {0.35, 160}, {0.6, 110}};
  v.level = {{0, 0}, {0.03, 1}, {0.3, 0.7}, {0.6, 0.25}, {0.65, 0}};
  v.vowels = {kE, kA, kUh};
  v.vowel = {{0, 0}, {0.2, 1}, {0.6, 2}};
  v.tract = 0.9;
  v.growl = 0.5;
  v.breath = 0.6;
  v.gurgle = 0.8;
  v.jitter = 0.06;
  addVoice(b, 0, 0.7, v, 81);
  b = bodyFall(std::move(b), 0.68, 82);
  addRoom(b, 0.25, 0.6, 0.5);
  fadeTail(b, 0.15);
  return b;
}

Buffer reload() {  // "clip.wav": magazine out, magazine in, charging handle racked
  Buffer b(frames(0.95));
  addClick(b, 0.00, {2600, 4300}, 0.006, 0.4, 91);         // release catch
  addSlide(b, 0.02, 0.12, 1800, 900, 0.5, 92);             // magazine slides out
  addSlide(b, 0.26, 0.09, 900, 1600, 0.45, 93);            // new magazine slides in
  addThump(b, 0.35, 300, 160, 0.015, 0.5, 94, 0.5, 2000);  // it seats
  addClick(b, 0.35, {1900, 3300, 5100}, 0.012, 0.8, 95);   // and latches
  addSlide(b, 0.55, 0.08, 1200, 2600, 0.5, 96);            // handle back
  addClick(b, 0.63, {2200, 3700}, 0.008, 0.5, 97);
  addThump(b, 0.72, 260, 140, 0.012, 0.5, 98, 0.5, 2500);  // slams home
  addClick(b, 0.72, {1600, 2900, 4700, 6900}, 0.014, 1.0, 99);
  addRoom(b, 0.2, 0.5, 0.5);
  fadeTail(b, 0.08);
  return b;
}

Buffer minigun() {  // "gun.wav": three rounds from the spinning barrels over a motor whine
  Buffer b(frames(0.4));
  Shot s;
  s.crackTau = 0.0015;
  s.blastTau = 0.018;
  s.blastCut = 3200;
  s.boomFrom = 150;
  s.boomTo = 70;
  s.boomTau = 0.03;
  s.boomGain = 0.7;
  s.drive = 3.0;
  for (int i = 0; i < 3; ++i) addShot(b, 0.045 * i, s, 101 + i, 1.0 - 0.15 * i);
  Osc motor;
  Svf bp;
  bp.set(650, 3, kRate);
  addOver(b, 0, 0.4, [&](double t) {
    double env = decayEnv(t, 0.01, 0.12);
    return 0.18 * env * bp.bandpass(motor.saw(215 + 10 * std::sin(kTwoPi * 22 * t), kRate));
  });
  addRoom(b, 0.3, 0.6, 0.5);
  fadeTail(b, 0.08);
  return b;
}

Buffer monster3() {  // "MONSTER3.WAV": a deep, rolling roar
  Buffer b(frames(2.0));
  Voice v;
  v.pitch = {{0, 75}, {0.4, 105}, {1.0, 95}, {1.5, 65}};
  v.level = {{0, 0}, {0.15, 0.8}, {0.5, 1}, {1.2, 0.8}, {1.6, 0}};
  v.vowels = {kO, kA, kA, kUh};
  v.vowel = {{0, 0}, {0.4, 1}, {1.0, 2}, {1.6, 3}};
  v.tract = 0.72;
  v.growl = 1.2;
  v.breath = 0.4;
  v.drive = 3.0;
  addVoice(b, 0, 1.65, v, 111);
  addRoom(b, 0.4, 0.75, 0.45);
  fadeTail(b, 0.2);
  return b;
}

Buffer monster4() {  // "MONSTER4.WAV": a shrill, tearing shriek
  Buffer b(frames(1.6));
  Voice v;
  v.pitch = {{0, 280}, {0.15, 520}, {0.6, 610}, {1.0, 420}, {1.2, 330}};
  v.level = {{0, 0}, {0.06, 1}, {0.9, 0.85}, {1.2, 0}};
  v.vowels = {kI, kE, kA};
  v.vowel = {{0, 0}, {0.3, 1}, {0.9, 2}};
  v.tract = 1.0;
  v.growl = 0.6;
  v.breath = 0.5;
  v.jitter = 0.05;
  v.drive = 4.0;
  addVoice(b, 0, 1.25, v, 121);
  addRoom(b, 0.4, 0.75, 0.45);
  fadeTail(b, 0.2);
  return b;
}

Buffer monster5() {  // "MONSTER5.WAV": a hungry, wavering howl
  Buffer b(frames(2.3));
  Voice v;
  v.pitch = {{0, 130}, {0.5, 190}, {1.2, 205}, {1.7, 120}};
  v.level = {{0, 0}, {0.3, 0.9}, {1.3, 1}, {1.85, 0}};
  v.vowels = {kU, kO, kA, kO, kU};
  v.vowel = {{0, 0}, {0.4, 1}, {0.9, 2}, {1.4, 3}, {1.85, 4}};
  v.tract = 0.8;
  v.growl = 0.45;
  v.breath = 0.3;
  v.vibrato = 0.5;
  v.drive = 2.0;
  addVoice(b, 0, 1.9, v, 131);
  addRoom(b, 0.45, 0.8, 0.45);
  fadeTail(b, 0.25);
  return b;
}

Buffer sniper() {  // "Sniper.wav": a heavy crack echoing over the town, then the bolt cycles
  Buffer b(frames(2.2));
  Shot s;
  s.crackTau = 0.004;
  s.crackGain = 1.2;
  s.blastTau = 0.06;
  s.blastCut = 2600;
  s.boomFrom = 120;
  s.boomTo = 42;
  s.boomTau = 0.12;
  s.boomGain = 1.0;
  s.drive = 2.5;
  addShot(b, 0, s, 141);
  // Echoes off distant walls: dull, late copies.
  Buffer dry = b;
  for (auto [delay, g, cut] : {std::tuple{0.23, 0.3, 1500.0}, {0.51, 0.18, 900.0}}) {
    Svf lp;
    lp.set(cut, 0.7, kRate);
    size_t off = frames(delay);
    for (size_t i = 0; i + off < b.size(); ++i) b[i + off] += g * lp.lowpass(dry[i]);
  }
  addSlide(b, 1.05, 0.1, 1400, 2400, 0.2, 142);  // bolt up and back
  addClick(b, 1.15, {2000, 3400}, 0.01, 0.25, 143);
  addSlide(b, 1.3, 0.08, 2400, 1300, 0.2, 144);  // forward and down
  addClick(b, 1.38, {1700, 2900, 4600}, 0.012, 0.35, 145);
  addRoom(b, 0.5, 0.85, 0.5);
  fadeTail(b, 0.3);
  return b;
}

Buffer shellCasing() {  // "douille3.wav": the empty brass case rings on the pavement
  Buffer b(frames(0.9));
  const std::vector<std::pair<double, double>> bounces = {{0.00, 1.0},  {0.15, 0.7},  {0.27, 0.5},
                                                          {0.36, 0.35}, {0.42, 0.25}, {0.46, 0.18},
                                                          {0.49, 0.12}};
  uint64_t seed = 151;
  for (auto [t, g] : bounces)
    addClick(b, t, {3150, 4870, 7420, 9300}, 0.06 * g + 0.02, g, seed++, 0.3);
  // A short roll to rest.
  Rng rng(160);
  Svf bp;
  bp.set(3150, 6, kRate);
  addOver(b, 0.5, 0.3, [&](double t) {
    double tick = rng.uniform() < 0.02 ? 1.0 : 0.0;
    return 0.4 * bp.bandpass(tick) * (1 - t / 0.3);
  });
  fadeTail(b, 0.1);
  return b;
}

Buffer molotov() {  // "cocktailmolotov.wav": a bottle bursts and the spirit catches fire
  Buffer b(frames(2.2));
  Rng rng(171);
  addThump(b, 0, 320, 180, 0.02, 0.5, 172, 0.6, 3000);
  // The shatter: a bright burst, then smaller shards tinkling down.
  Svf shatterHp;
  shatterHp.set(2800, 0.7, kRate);
  addOver(b, 0, 0.15, [&](double t) {
    return 0.9 * shatterHp.highpass(rng.bipolar()) * decayEnv(t, 0.0005, 0.035);
  });
  for (int i = 0; i < 30; ++i) {
    double t = 0.35 * rng.uniform() * rng.uniform();
    double f = rng.range(2500, 9500);
    addClick(b, t, {f, f * rng.range(1.3, 1.7), f * rng.range(2.1, 2.6)}, rng.range(0.006, 0.03),
             rng.range(0.15, 0.45) * (1 - 1.5 * t), 200 + i, 0.8);
  }
  // The spirit catches with a soft "whoomp" and burns on, flickering and crackling.
  Svf whoompLp, fireBp, rumbleLp, crackHp;
  Wobble flicker(173, 9), flutter(174, 23);
  crackHp.set(2500, 0.7, kRate);
  rumbleLp.set(180, 0.7, kRate);
  addOver(b, 0.1, 2.1, [&](double t) {
    double n = rng.bipolar();
    double catchUp = std::min(1.0, t / 0.18);
    whoompLp.set(150 + 1400 * catchUp, 0.8, kRate);
    double whoomp = whoompLp.lowpass(n) * catchUp * std::exp(-t / 0.25) * 1.5;
    double burn = std::min(1.0, t / 0.3) * std::exp(-t / 1.0);
    double life = 0.75 + 0.25 * flicker.at(t) + 0.1 * flutter.at(t);
    fireBp.set(500 + 250 * flicker.at(t + 7), 0.6, kRate);
    double roar = (fireBp.bandpass(n) + 1.2 * rumbleLp.lowpass(n)) * burn * life;
    double crackle = rng.uniform() < 0.012 * burn ? rng.bipolar() * 2 : 0.0;
    return whoomp + 1.8 * roar + 0.5 * crackHp.highpass(crackle);
  });
  addRoom(b, 0.3, 0.6, 0.5);
  fadeTail(b, 0.3);
  return b;
}

Buffer shotgun() {  // "Shotgun.wav": a wide, deep blast, then the pump is worked
  Buffer b(frames(1.15));
  Shot s;
  s.crackTau = 0.003;
  s.blastTau = 0.07;
  s.blastCut = 2200;
  s.blastGain = 1.3;
  s.boomFrom = 110;
  s.boomTo = 45;
  s.boomTau = 0.1;
  s.boomGain = 1.1;
  s.drive = 2.5;
  addShot(b, 0, s, 181);
  addSlide(b, 0.5, 0.09, 900, 1800, 0.45, 182);  // pump back
  addClick(b, 0.58, {1500, 2600, 4200}, 0.014, 0.7, 183);
  addThump(b, 0.58, 260, 150, 0.015, 0.3, 184, 0.5, 2000);
  addSlide(b, 0.7, 0.07, 1800, 1000, 0.45, 185);  // and forward
  addClick(b, 0.77, {1300, 2300, 3800, 5600}, 0.016, 0.9, 186);
  addThump(b, 0.77, 240, 130, 0.015, 0.35, 187, 0.5, 2000);
  addRoom(b, 0.4, 0.75, 0.5);
  fadeTail(b, 0.15);
  return b;
}

Buffer wall() {  // "wall.wav": planks hammered and a heavy block set down
  Buffer b(frames(0.9));
  const std::vector<double> wood = {190, 430, 780, 1320};
  addClick(b, 0.00, wood, 0.05, 0.9, 191, 0.8);
  addThump(b, 0.00, 260, 140, 0.03, 0.5, 192, 0.6, 1500);
  addClick(b, 0.17, {205, 455, 820, 1390}, 0.05, 0.8, 193, 0.8);
  addThump(b, 0.17, 250, 140, 0.03, 0.45, 194, 0.6, 1500);
  addThump(b, 0.36, 90, 45, 0.09, 1.1, 195, 1.0, 700);
  Rng rng(196);
  Svf bp;
  bp.set(2500, 1.5, kRate);
  addOver(b, 0.37, 0.35, [&](double t) {  // grit settling
    double grain = rng.uniform() < 0.05 ? rng.bipolar() : 0.0;
    return 0.8 * bp.bandpass(grain) * std::exp(-t / 0.1);
  });
  addRoom(b, 0.25, 0.55, 0.5);
  fadeTail(b, 0.15);
  return b;
}

Buffer beep() {  // "beep.wav": a clean interface tone
  Buffer b(frames(0.14));
  Osc o;
  addOver(b, 0, 0.14, [&](double t) {
    double env = std::min({1.0, t / 0.005, (0.12 - t) / 0.03});
    env = std::max(0.0, env);
    double x = o.sine(1046.5, kRate);
    return env * (x + 0.12 * x * x * x);
  });
  return b;
}

Buffer loser() {  // "loser.wav": the centre has fallen: a sinking brass lament over a low drum
  Buffer b(frames(3.6));
  struct Note {
    double start, length, midi;
  };
  const Note line[] = {{0.0, 0.42, 55}, {0.45, 0.42, 54}, {0.9, 0.42, 53}, {1.35, 1.7, 52}};
  uint64_t seed = 201;
  for (const Note& n : line) {
    for (double detune : {-0.08, 0.0, 0.08}) {
      Osc o(Rng(seed++).uniform());
      Svf lp;
      addOver(b, n.start, n.length + 0.4, [&](double t) {
        double env = adsr(t, n.length, 0.05, 0.2, 0.75, 0.35);
        double vib = t > 0.4 ? 0.25 * std::sin(kTwoPi * 5 * t) * std::min(1.0, (t - 0.4) / 0.4) : 0;
        double bend = n.length > 1 ? -0.5 * std::max(0.0, t - 1.0) : 0.0;
        lp.set(300 + 1600 * env, 1.0, kRate);
        return 0.25 * env * lp.lowpass(o.saw(midiHz(n.midi + detune + vib + bend), kRate));
      });
    }
  }
  // A low minor chord underneath and a drum on the last note.
  for (double m : {40.0, 47.0, 43.0}) {
    Osc o;
    addOver(b, 1.35, 2.2, [&](double t) {
      return 0.12 * adsr(t, 1.5, 0.1, 0.3, 0.8, 0.7) * o.triangle(midiHz(m), kRate);
    });
  }
  addThump(b, 1.35, 95, 48, 0.25, 1.0, 210, 0.5, 400);
  addThump(b, 0.0, 90, 50, 0.12, 0.5, 211, 0.4, 400);
  addRoom(b, 0.4, 0.8, 0.5);
  fadeTail(b, 0.4);
  return b;
}

}  // namespace

std::vector<Effect> makeEffects() {
  std::vector<std::pair<std::string, Buffer>> raw;
  raw.emplace_back("out.wav", emptyClick());
  raw.emplace_back("overheat.wav", overheat());
  raw.emplace_back("rifel.wav", pulseRifle());
  raw.emplace_back("s.wav", mp5());
  raw.emplace_back("hit1.wav", fleshHit());
  raw.emplace_back("DulmCreve1.wav", death1());
  raw.emplace_back("DulmCreve2.wav", death2());
  raw.emplace_back("DulmCreve3.wav", death3());
  raw.emplace_back("clip.wav", reload());
  raw.emplace_back("gun.wav", minigun());
  raw.emplace_back("MONSTER3.WAV", monster3());
  raw.emplace_back("MONSTER4.WAV", monster4());
  raw.emplace_back("MONSTER5.WAV", monster5());
  raw.emplace_back("Sniper.wav", sniper());
  raw.emplace_back("douille3.wav", shellCasing());
  raw.emplace_back("cocktailmolotov.wav", molotov());
  raw.emplace_back("Shotgun.wav", shotgun());
  raw.emplace_back("wall.wav", wall());
  raw.emplace_back("beep.wav", beep());
  raw.emplace_back("loser.wav", loser());
  std::vector<Effect> out;
  for (auto& [name, b] : raw) {
    dcBlock(b);
    trimSilence(b);
    // A pure tone sounds louder than a noisy burst of the same peak, and the beep answers every
    // panel click: it sits a little lower.
    normalizePeak(b, name == "beep.wav" ? kPeakDb - 2 : kPeakDb);
    out.push_back({name, std::move(b), kRate});
  }
  return out;
}

}  // namespace vh::audio
