// The two pieces of music. Each is a score of bars with one chord per bar; melodies are grown from
// the chords by a few voice-leading rules (strong beats on chord tones, steps in between, a
// repeated rhythmic motif, a cadence at the end of each phrase). The score is rendered into a
// circular buffer: tails of the last bar ring on into the first, and the reverb and echo run
// round the loop, so the piece repeats without a seam.
#include "tools/audio/music.h"

#include <functional>
#include <memory>

namespace vh::audio {

namespace {

constexpr int kRate = kMusicRate;

size_t frames(double seconds) {
  return static_cast<size_t>(seconds * kRate);
}

// --- harmony ------------------------------------------------------------------------------------

struct Chord {
  int root;  // pitch class, C = 0
  int third, fifth;
  int seventh = -1;  // interval above the root, or -1
  std::vector<int> pcs() const {
    std::vector<int> v = {root % 12, (root + third) % 12, (root + fifth) % 12};
    if (seventh >= 0) v.push_back((root + seventh) % 12);
    return v;
  }
  bool has(int midi) const {
    for (int pc : pcs())
      if (((midi % 12) + 12) % 12 == pc) return true;
    return false;
  }
};

Chord minor(int root) {
  return {root, 3, 7};
}
Chord major(int root) {
  return {root, 4, 7};
}
Chord dom7(int root) {
  return {root, 4, 7, 10};
}

// Natural minor on `key`, with the leading tone raised when the chord carries it.
bool inScale(int midi, int key, const Chord& chord) {
  static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  if (chord.has(midi)) return true;
  if (chord.has(midi - 1)) return false;  // a semitone above a chord tone clashes with it
  int pc = (((midi - key) % 12) + 12) % 12;
  int leading = (key + 11) % 12;
  if (pc == 11) return chord.has(leading + 12);
  if (pc == 10 && chord.has(leading + 12)) return false;
  for (int s : kMinor)
    if (s == pc) return true;
  return false;
}

int scaleStep(int midi, int dir, int key, const Chord& chord) {
  do midi += dir;
  while (!inScale(midi, key, chord));
  return midi;
}

int nearestChordTone(double target, const Chord& chord) {
  int best = 0;
  double bestDist = 1e9;
  for (int m = static_cast<int>(target) - 7; m <= static_cast<int>(target) + 7; ++m) {
    double d = std::fabs(m - target);
    if (chord.has(m) && d < bestDist) {
      best = m;
      bestDist = d;
    }
  }
  return best;
}

// Three-note close voicing of `chord` in [lo, lo + 12) nearest to the previous one.
std::vector<int> voiceLead(const std::vector<int>& prev, const Chord& chord, int lo) {
  std::vector<int> best;
  int bestCost = 1 << 30;
  for (int b = lo; b < lo + 12; ++b) {
    if (!chord.has(b)) continue;
    std::vector<int> v = {b};
    for (int m = b + 1; v.size() < 3; ++m)
      if (chord.has(m) && (chord.seventh < 0 || (m % 12) != (chord.root + 7) % 12 || v.size() < 2))
        v.push_back(m);
    int cost = 0;
    for (size_t i = 0; i < v.size() && i < prev.size(); ++i) cost += std::abs(v[i] - prev[i]);
    if (prev.empty()) cost = std::abs(b - lo - 4);
    if (cost < bestCost) {
      bestCost = cost;
      best = v;
    }
  }
  return best;
}

struct Note {
  double beat;    // start, in beats from the start of the piece
  double length;  // in beats
  int midi;
  double velocity;
};

// Grows a melody over `chords` (one per bar) from per-bar rhythms (negative lengths are rests)
// and a contour of target pitches (one per bar, plus one for the bar after).
std::vector<Note> growMelody(const std::vector<Chord>& chords, int firstBar, int beatsPerBar,
                             const std::vector<std::vector<double>>& rhythms,
                             const std::vector<double>& contour, int key, Rng& rng) {
  std::vector<Note> out;
  int current = nearestChordTone(contour[0], chords[0]);
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const Chord& next = chords[std::min(bar + 1, chords.size() - 1)];
    int start = nearestChordTone(0.5 * current + 0.5 * contour[bar], c);
    int notes = 0;
    for (double r : rhythms[bar]) notes += r > 0;
    if (notes == 1) {
      // A bar-long note closes a phrase: it rests on the chord's root or fifth.
      Chord stable = c;
      stable.third = c.fifth;
      stable.seventh = -1;
      start = nearestChordTone(contour[bar], stable);
    }
    int goal = nearestChordTone(contour[bar + 1], next);
    const std::vector<double>& rhythm = rhythms[bar];
    double beat = static_cast<double>((firstBar + static_cast<int>(bar)) * beatsPerBar);
    int notesLeft = 0;
    for (double r : rhythm) notesLeft += r > 0;
    current = start;
    bool first = true;
    for (double r : rhythm) {
      if (r < 0) {
        beat -= r;
        continue;
      }
      if (!first) {
        // Walk toward the next bar's goal: leap when the steps would not get there, ornament
        // with a neighbour when already there.
        int dist = goal - current;
        if (dist == 0) {
          current = scaleStep(current, rng.uniform() < 0.5 ? 1 : -1, key, c);
        } else if (std::abs(dist) > 2 * notesLeft + 2 || rng.uniform() < 0.2) {
          int dir = dist > 0 ? 1 : -1;
          int m = current + dir;
          while (!c.has(m)) m += dir;
          current = m;
        } else {
          current = scaleStep(current, dist > 0 ? 1 : -1, key, c);
        }
      }
      double onBeat = std::fmod(beat, 1.0) == 0.0 ? 1.0 : 0.85;
      out.push_back({beat, r, current, onBeat * rng.range(0.85, 1.0)});
      beat += r;
      --notesLeft;
      first = false;
    }
  }
  return out;
}

// --- the mixing desk ----------------------------------------------------------------------------

struct Send {
  double gain = 1.0;
  double pan = 0.0;  // -1 left .. 1 right
  double reverb = 0.2;
  double echo = 0.0;
};

class Score {
 public:
  Score(double bpm, int beatsPerBar, int bars)
      : beat_(60.0 / bpm),
        beatsPerBar_(beatsPerBar),
        length_(frames(bars * beatsPerBar * 60.0 / bpm)) {
    for (Buffer* b : {&l_, &r_, &revL_, &revR_, &echoL_, &echoR_}) b->assign(length_, 0.0);
  }
  double beatSeconds() const { return beat_; }
  int beatsPerBar() const { return beatsPerBar_; }

  // Renders fn(t) for `seconds` from `beat` on, wrapping round the end of the piece.
  void play(double beat, double seconds, const Send& s, const std::function<double(double)>& fn) {
    size_t start = frames(beat * beat_) % length_;
    size_t n = frames(seconds);
    double gl = s.gain * std::cos((s.pan + 1) * kPi / 4);
    double gr = s.gain * std::sin((s.pan + 1) * kPi / 4);
    for (size_t i = 0; i < n; ++i) {
      double v = fn(static_cast<double>(i) / kRate);
      size_t k = (start + i) % length_;
      l_[k] += v * gl;
      r_[k] += v * gr;
      revL_[k] += v * gl * s.reverb;
      revR_[k] += v * gr * s.reverb;
      echoL_[k] += v * gl * s.echo;
      echoR_[k] += v * gr * s.echo;
    }
  }

  Stereo finish(double room, double damp, double echoBeats, double feedback, double peakDb) {
    // Ping-pong echo, summed round the loop.
    size_t d = frames(echoBeats * beat_);
    double g = 1.0;
    for (int k = 1; k <= 8; ++k, g *= feedback) {
      const Buffer& srcL = k % 2 ? echoR_ : echoL_;
      const Buffer& srcR = k % 2 ? echoL_ : echoR_;
      size_t off = (k * d) % length_;
      for (size_t i = 0; i < length_; ++i) {
        size_t j = (i + length_ - off) % length_;
        l_[i] += 0.6 * g * srcL[j];
        r_[i] += 0.6 * g * srcR[j];
        revL_[i] += 0.3 * g * srcL[j];
        revR_[i] += 0.3 * g * srcR[j];
      }
    }
    // Two laps through the reverb: the first fills it with the loop's own end.
    Reverb rv(kRate, room, damp);
    for (int lap = 0; lap < 2; ++lap) {
      for (size_t i = 0; i < length_; ++i) {
        double wl, wr;
        rv.tick(revL_[i], revR_[i], wl, wr);
        if (lap == 1) {
          l_[i] += wl;
          r_[i] += wr;
        }
      }
    }
    // Remove sub-audible rumble, then a gentle bus compressor-like saturation.
    for (Buffer* b : {&l_, &r_}) {
      Svf hp;
      hp.set(28, 0.7, kRate);
      for (int lap = 0; lap < 2; ++lap)
        for (double& v : *b) {
          double y = hp.highpass(v);
          if (lap == 1) v = y;
        }
    }
    normalizePeak(l_, r_, 0.0);
    for (Buffer* b : {&l_, &r_})
      for (double& v : *b) v = std::tanh(1.6 * v) / std::tanh(1.6);
    normalizePeak(l_, r_, peakDb);
    // Ends meet at silence, so a player that pauses between laps clicks neither.
    size_t fadeIn = frames(0.008), fadeOut = frames(0.03);
    for (size_t i = 0; i < fadeIn; ++i) {
      double u = static_cast<double>(i) / fadeIn;
      l_[i] *= u;
      r_[i] *= u;
    }
    for (size_t i = 0; i < fadeOut; ++i) {
      double u = static_cast<double>(i) / fadeOut;
      l_[length_ - 1 - i] *= u;
      r_[length_ - 1 - i] *= u;
    }
    return {std::move(l_), std::move(r_)};
  }

 private:
  double beat_;
  int beatsPerBar_;
  size_t length_;
  Buffer l_, r_, revL_, revR_, echoL_, echoR_;
};

// --- instruments --------------------------------------------------------------------------------
// Each returns the note's sound as a function of time since its start, and says how long it rings.

using Sound = std::function<double(double)>;

struct Voiced {
  Sound fn;
  double seconds;
};

// A music box / celesta: a struck tine with a few inharmonic partials.
Voiced musicBox(int midi, double vel, uint64_t seed) {
  double f = midiHz(midi);
  Rng rng(seed);
  double p1 = rng.uniform(), p2 = rng.uniform(), p3 = rng.uniform();
  return {[=](double t) {
            double a = std::min(1.0, t / 0.002);
            return vel * a *
                   (std::sin(kTwoPi * (f * t + p1)) * std::exp(-t / 1.1) +
                    0.3 * std::sin(kTwoPi * (f * 4.02 * t + p2)) * std::exp(-t / 0.25) +
                    0.12 * std::sin(kTwoPi * (f * 9.1 * t + p3)) * std::exp(-t / 0.07) +
                    0.2 * std::sin(kTwoPi * (f * 2.0 * t + p2)) * std::exp(-t / 0.5));
          },
          3.5};
}

// A deep church bell: the hum, prime, minor third, fifth and octave partials.
Voiced bell(int midi, double vel) {
  double f = midiHz(midi);
  struct P {
    double ratio, amp, tau;
  };
  static const P kParts[] = {{0.5, 0.7, 4.0},   {1.0, 0.8, 3.0},  {1.19, 0.5, 2.0},
                             {1.5, 0.3, 1.6},   {2.0, 0.45, 1.4}, {2.52, 0.2, 0.9},
                             {3.01, 0.15, 0.6}, {4.17, 0.1, 0.35}};
  return {[=](double t) {
            double v = 0;
            for (const P& p : kParts)
              v += p.amp * std::sin(kTwoPi * f * p.ratio * t) * std::exp(-t / p.tau);
            return vel * std::min(1.0, t / 0.003) * v;
          },
          6.0};
}

// An ensemble of detuned saws through a soft low-pass: strings or a synth pad.
Voiced strings(int midi, double hold, double vel, uint64_t seed, double cutoff, double attack,
               double release) {
  Rng rng(seed);
  auto osc = std::make_shared<std::vector<Osc>>();
  for (int i = 0; i < 3; ++i) osc->emplace_back(rng.uniform());
  auto lp = std::make_shared<Svf>();
  auto lfo = rng.uniform();
  double f = midiHz(midi);
  return {[=](double t) {
            double vib = 1 + 0.003 * std::sin(kTwoPi * (4.8 * t + lfo));
            double v = (*osc)[0].saw(f * vib * 0.9965, kRate) + (*osc)[1].saw(f * vib, kRate) +
                       (*osc)[2].saw(f * vib * 1.0035, kRate);
            double env = adsr(t, hold, attack, 0.3, 0.85, release);
            lp->set(cutoff * (0.6 + 0.4 * env), 0.7, kRate);
            return vel * env * lp->lowpass(v) / 3;
          },
          hold + release};
}

// A plucked string (Karplus-Strong): the harp of the title music.
Voiced pluck(int midi, double vel, uint64_t seed, double brightness) {
  double f = midiHz(midi);
  size_t n = static_cast<size_t>(kRate / f);
  auto line = std::make_shared<std::vector<double>>(n);
  Rng rng(seed);
  double prev = 0;
  for (double& v : *line) {
    double x = rng.bipolar();
    v = prev = prev + brightness * (x - prev);
  }
  auto pos = std::make_shared<size_t>(0);
  auto last = std::make_shared<double>(0);
  return {[=](double) {
            double v = (*line)[*pos];
            size_t nx = (*pos + 1) % n;
            double avg = 0.5 * (v + (*line)[nx]) * 0.996;
            (*line)[*pos] = avg;
            *pos = nx;
            *last = v;
            return vel * v;
          },
          3.0};
}

// A formant choir voice ("ooh" to "aah").
Voiced choir(int midi, double hold, double vel, uint64_t seed, double openness) {
  double f = midiHz(midi);
  Rng rng(seed);
  auto osc = std::make_shared<Osc>(rng.uniform());
  auto f1 = std::make_shared<Svf>(), f2 = std::make_shared<Svf>(), f3 = std::make_shared<Svf>();
  double ph = rng.uniform();
  // "oo" formants opening toward "ah".
  double F1 = 320 + 380 * openness, F2 = 800 + 300 * openness, F3 = 2300 + 150 * openness;
  f1->set(F1, 6, kRate);
  f2->set(F2, 8, kRate);
  f3->set(F3, 10, kRate);
  return {[=](double t) {
            double vib = 1 + 0.006 * std::sin(kTwoPi * (5.2 * t + ph)) * std::min(1.0, t / 0.8);
            double src = osc->saw(f * vib, kRate);
            double v =
                f1->bandpass(src) / 6 + 0.5 * f2->bandpass(src) / 8 + 0.2 * f3->bandpass(src) / 10;
            return vel * adsr(t, hold, 0.7, 0.3, 0.9, 1.2) * v;
          },
          hold + 1.2};
}

// A brass-like lead: bright when loud, with a delayed vibrato.
Voiced brass(int midi, double hold, double vel, uint64_t seed) {
  double f = midiHz(midi);
  Rng rng(seed);
  auto a = std::make_shared<Osc>(rng.uniform()), b = std::make_shared<Osc>(rng.uniform());
  auto lp = std::make_shared<Svf>();
  return {[=](double t) {
            double vib =
                1 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
            double env = adsr(t, hold, 0.04, 0.25, 0.7, 0.18);
            double bite = std::exp(-t / 0.12);
            lp->set(500 + 2600 * env * vel + 1500 * bite, 1.1, kRate);
            double v = a->saw(f * vib, kRate) + b->saw(f * vib * 1.004, kRate) * 0.8;
            return vel * env * lp->lowpass(v) * 0.6;
          },
          hold + 0.2};
}

// A bass: saw and square an octave apart, a plucky filter and a little drive.
Voiced bass(int midi, double hold, double vel, uint64_t seed, double bright, double attack) {
  double f = midiHz(midi);
  Rng rng(seed);
  auto a = std::make_shared<Osc>(rng.uniform()), b = std::make_shared<Osc>(rng.uniform());
  auto lp = std::make_shared<Svf>();
  return {[=](double t) {
            double env = adsr(t, hold, attack, 0.2, 0.8, 0.08);
            lp->set(140 + bright * std::exp(-t / 0.09) + 200 * env, 1.3, kRate);
            double v = a->saw(f, kRate) * 0.7 + b->square(f * 0.5, kRate) * 0.5;
            return vel * env * std::tanh(1.5 * lp->lowpass(v));
          },
          hold + 0.1};
}

Voiced kick(double vel) {
  auto phase = std::make_shared<double>(0);
  return {[=](double t) {
            double hz = 45 + 110 * std::exp(-t / 0.03);
            *phase += hz / kRate;
            double click = std::exp(-t / 0.002) * 0.4;
            return vel * (std::sin(kTwoPi * *phase) * std::exp(-t / 0.18) + click);
          },
          0.6};
}

Voiced snare(double vel, uint64_t seed) {
  auto rng = std::make_shared<Rng>(seed);
  auto bp = std::make_shared<Svf>();
  bp->set(2800, 0.8, kRate);
  return {[=](double t) {
            double body = std::sin(kTwoPi * 185 * t) * std::exp(-t / 0.05);
            double rattle = bp->bandpass(rng->bipolar()) * std::exp(-t / 0.09) * 1.6;
            return vel * (0.6 * body + rattle);
          },
          0.4};
}

Voiced hat(double vel, uint64_t seed, double tau) {
  auto rng = std::make_shared<Rng>(seed);
  auto hp = std::make_shared<Svf>();
  hp->set(7500, 0.8, kRate);
  return {[=](double t) { return vel * hp->highpass(rng->bipolar()) * std::exp(-t / tau); },
          tau * 7};
}

Voiced crash(double vel, uint64_t seed) {
  auto rng = std::make_shared<Rng>(seed);
  auto hp = std::make_shared<Svf>();
  hp->set(4500, 0.6, kRate);
  return {[=](double t) {
            double ring = std::sin(kTwoPi * 3310 * t) * 0.15 + std::sin(kTwoPi * 5270 * t) * 0.1;
            return vel * (hp->highpass(rng->bipolar()) + ring) * std::exp(-t / 0.9) *
                   std::min(1.0, t / 0.002);
          },
          3.0};
}

// A big low drum: a struck skin, long and dark.
Voiced taiko(double vel, double hz, uint64_t seed) {
  auto phase = std::make_shared<double>(0);
  auto rng = std::make_shared<Rng>(seed);
  auto lp = std::make_shared<Svf>();
  lp->set(500, 0.7, kRate);
  return {[=](double t) {
            double f = hz * (1 + 0.5 * std::exp(-t / 0.04));
            *phase += f / kRate;
            double skin = std::sin(kTwoPi * *phase) * std::exp(-t / 0.35);
            double slap = lp->lowpass(rng->bipolar()) * std::exp(-t / 0.03) * 2;
            return vel * (skin + slap);
          },
          1.8};
}

// Wind: band-passed noise whose swell is periodic in the loop length.
void addWind(Score& s, double totalBeats, double level, int gusts, uint64_t seed) {
  auto rng = std::make_shared<Rng>(seed);
  auto bp = std::make_shared<Svf>();
  double seconds = totalBeats * s.beatSeconds();
  s.play(0, seconds, {level, 0.0, 0.5, 0.0}, [=](double t) {
    double u = t / seconds;
    double swell = std::sin(kPi * gusts * u);
    swell *= swell;
    bp->set(350 + 500 * swell + 120 * std::sin(kTwoPi * 0.37 * t), 2.5, kRate);
    return swell * bp->bandpass(rng->bipolar());
  });
}

void play(Score& s, double beat, const Send& send, const Voiced& v) {
  s.play(beat, v.seconds, send, v.fn);
}

// --- the title music ----------------------------------------------------------------------------

}  // namespace

Stereo composeTitleMusic() {
  // D minor, 3/4 at 80 beats a minute: 32 bars, 72 seconds.
  const int key = 2;  // D
  const int bpb = 3;
  Score s(80, bpb, 32);
  const Chord Dm = minor(2), Bb = major(10), Gm = minor(7), A = major(9), F = major(5),
              Eb = major(3), A7 = dom7(9);
  const std::vector<Chord> intro = {Dm, Dm, Bb, A};
  const std::vector<Chord> verse = {Dm, Bb, Gm, A, Dm, F, Gm, A7};
  const std::vector<Chord> bridge = {Bb, F, Gm, Dm, Eb, Bb, Gm, A};
  const std::vector<Chord> outro = {Dm, Bb, Gm, A7};
  std::vector<Chord> bars;
  for (const auto* part : {&intro, &verse, &bridge, &verse, &outro})
    bars.insert(bars.end(), part->begin(), part->end());

  Rng rng(1001);
  // Strings and cellos throughout, the harp from the verse on, the choir in the second half.
  std::vector<int> voicing;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const Chord& c = bars[bar];
    double beat = static_cast<double>(bar * bpb);
    double hold = bpb * s.beatSeconds();
    voicing = voiceLead(voicing, c, 55);
    double loud = bar < 4 ? 0.6 : (bar >= 12 && bar < 28 ? 1.0 : 0.8);
    for (size_t i = 0; i < voicing.size(); ++i)
      play(s, beat, {0.16 * loud, -0.5 + 0.5 * static_cast<double>(i), 0.5, 0},
           strings(voicing[i], hold, 1.0, rng.next(), 1300, 0.7, 1.3));
    int root = 36 + (c.root + 12 - 0) % 12;
    if (root > 43) root -= 12;
    play(s, beat, {0.28, 0, 0.3, 0}, bass(root + 12, hold, 0.9, rng.next(), 300, 0.25));
    // Harp arpeggio in quavers.
    if (bar >= 4 && bar < 30) {
      std::vector<int> arp = {root + 12,           root + 12 + c.fifth, root + 24,
                              root + 24 + c.third, root + 24 + c.fifth, root + 24};
      for (int q = 0; q < 6; ++q)
        play(s, beat + 0.5 * q, {0.22 * (q == 0 ? 1.0 : 0.75), 0.35, 0.45, 0.08},
             pluck(arp[q], 1.0, rng.next(), 0.35));
    }
    if (bar >= 12 && bar < 28) {
      double open = bar < 20 ? 0.0 : 0.8;
      for (size_t i = 0; i < voicing.size(); ++i)
        play(s, beat, {0.25, 0.6 - 0.6 * static_cast<double>(i), 0.7, 0},
             choir(voicing[i] + 12, hold, 1.0, rng.next(), open));
    }
    // A bell tolls at the start of each section, drums mark the bridge.
    if (bar % 4 == 0 && (bar < 4 || bar >= 28 || bar % 8 == 4))
      play(s, beat, {0.18, -0.2, 0.6, 0}, bell(50, 1.0));
    if (bar >= 12 && bar < 28) {
      play(s, beat, {0.35, 0.1, 0.4, 0}, taiko(1.0, 55, rng.next()));
      if (bar % 2 == 1) play(s, beat + 2.5, {0.2, -0.1, 0.4, 0}, taiko(0.7, 62, rng.next()));
    }
  }
  addWind(s, 32.0 * bpb, 0.25, 4, 1002);

  // The lullaby: an eight-bar phrase heard in the verse and again, an octave lower, with the
  // music box and a choir, in the last verse; the bridge answers it with its own phrase.
  const std::vector<std::vector<double>> verseRhythm = {
      {1.5, 0.5, 1}, {2, 1},    {1.5, 0.5, 1},    {3},
      {1.5, 0.5, 1}, {1, 1, 1}, {1, 0.5, 0.5, 1}, {2, -1}};
  const std::vector<double> verseContour = {74, 72, 70, 69, 74, 77, 74, 69, 74};
  Rng mel(1003);
  auto verseMelody = growMelody(verse, 0, bpb, verseRhythm, verseContour, key, mel);
  const std::vector<std::vector<double>> bridgeRhythm = {{2, 1}, {1, 1, 1}, {2, 1},        {3},
                                                         {2, 1}, {1, 1, 1}, {1.5, 0.5, 1}, {3}};
  const std::vector<double> bridgeContour = {70, 72, 74, 69, 67, 70, 74, 73, 74};
  Rng mel2(1004);
  auto bridgeMelody = growMelody(bridge, 0, bpb, bridgeRhythm, bridgeContour, key, mel2);
  for (const Note& n : verseMelody) {
    double first = n.beat + 4 * bpb, last = n.beat + 20 * bpb;
    play(s, first, {0.3, 0.15, 0.45, 0.35}, musicBox(n.midi + 12, n.velocity, rng.next()));
    play(s, last, {0.26, 0.15, 0.45, 0.3}, musicBox(n.midi + 12, n.velocity, rng.next()));
    play(s, last, {0.3, -0.3, 0.6, 0},
         choir(n.midi, n.length * s.beatSeconds(), n.velocity, rng.next(), 0.6));
  }
  for (const Note& n : bridgeMelody)
    play(s, n.beat + 12 * bpb, {0.2, 0.0, 0.6, 0.2},
         strings(n.midi, n.length * s.beatSeconds() * 0.95, n.velocity, rng.next(), 2200, 0.12,
                 0.5));
  return s.finish(0.88, 0.35, 1.5, 0.45, -3.0);
}

// --- the game music -----------------------------------------------------------------------------

Stereo composeGameMusic() {
  // E minor, 4/4 at 126 beats a minute: 40 bars, about 76 seconds.
  const int key = 4;  // E
  const int bpb = 4;
  Score s(126, bpb, 40);
  const Chord Em = minor(4), C = major(0), Am = minor(9), B = major(11), B7 = dom7(11),
              D = major(2), G = major(7);
  const std::vector<Chord> intro = {Em, Em, Em, Em};
  const std::vector<Chord> verse = {Em, C, Am, B, Em, C, D, B7};
  const std::vector<Chord> chorus = {Em, C, G, D, Am, C, B, B7};
  const std::vector<Chord> breakdown = {C, D, Em, Em, C, D, B, B7};
  const std::vector<Chord> outro = {Em, C, Am, B7};
  std::vector<Chord> bars;
  std::vector<char> part;
  for (auto [p, chords] : {std::pair{'i', &intro},
                           {'v', &verse},
                           {'c', &chorus},
                           {'b', &breakdown},
                           {'c', &chorus},
                           {'o', &outro}}) {
    bars.insert(bars.end(), chords->begin(), chords->end());
    part.insert(part.end(), chords->size(), p);
  }
  Rng rng(2001);
  const double beatSec = s.beatSeconds();
  std::vector<int> voicing;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const Chord& c = bars[bar];
    const char p = part[bar];
    const double beat = static_cast<double>(bar * bpb);
    const bool lastOfPart =
        bar + 1 == bars.size() || part[bar + 1] != p || bar % 8 == 3 + 4 * (p == 'i');
    int root = 28 + (c.root + 12 - 4) % 12;  // from E1 upward
    // Bass ostinato in quavers, octave kicks, a walk into the next bar.
    if (p != 'b') {
      static const int kPattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};
      for (int q = 0; q < 8; ++q) {
        int m = root + 12 + kPattern[q];
        if (q == 7 && !c.has(m)) m = root + 12 + c.fifth;
        play(s, beat + 0.5 * q, {0.33 * (q % 2 ? 0.85 : 1.0), 0, 0.05, 0},
             bass(m, 0.42 * beatSec, 1.0, rng.next(), 1400, 0.004));
      }
    } else {
      play(s, beat, {0.2, 0, 0.1, 0},
           bass(root + 12, bpb * beatSec * 0.95, 1.0, rng.next(), 500, 0.05));
    }
    // Pad chords everywhere but the intro's first half.
    voicing = voiceLead(voicing, c, 52);
    if (!(p == 'i' && bar < 2)) {
      double lvl = p == 'b' ? 0.08 : (p == 'c' ? 0.11 : 0.09);
      for (size_t i = 0; i < voicing.size(); ++i)
        play(
            s, beat, {lvl, -0.5 + 0.5 * static_cast<double>(i), 0.45, 0},
            strings(voicing[i], bpb * beatSec, 1.0, rng.next(), p == 'b' ? 1100 : 1700, 0.25, 0.6));
    }
    // Staccato string ostinato in semiquavers.
    if (p == 'v' || p == 'c' || p == 'o') {
      std::vector<int> tones = {voicing[0] + 12, voicing[1] + 12, voicing[2] + 12, voicing[1] + 12};
      for (int q = 0; q < 16; ++q) {
        double accent = q % 4 == 0 ? 1.0 : (q % 2 ? 0.6 : 0.8);
        play(s, beat + 0.25 * q, {0.07 * accent, 0.45 * (q % 2 ? 1 : -1), 0.25, 0.1},
             strings(tones[q % 4], 0.09, 1.0, rng.next(), 2600, 0.004, 0.06));
      }
    }
    // Choir over the breakdown.
    if (p == 'b')
      for (size_t i = 0; i < voicing.size(); ++i)
        play(s, beat, {0.25, 0.6 - 0.6 * static_cast<double>(i), 0.7, 0},
             choir(voicing[i] + 12, bpb * beatSec, 1.0, rng.next(), 0.9));
    // Drums.
    for (int step = 0; step < 16; ++step) {
      double b = beat + 0.25 * step;
      bool fill = lastOfPart && step >= 12 && p != 'b';
      if (p == 'b') {
        if (step == 0) play(s, b, {0.45, 0, 0.2, 0}, taiko(1.0, 50, rng.next()));
        if (step == 8) play(s, b, {0.3, 0, 0.35, 0}, snare(1.0, rng.next()));
        if (step % 4 == 0) play(s, b, {0.05, 0.3, 0.1, 0}, hat(1.0, rng.next(), 0.04));
        if (bar % 8 == 7 && step >= 8)  // a snare roll builds back into the chorus
          play(s, b, {0.1 + 0.03 * (step - 8), 0, 0.3, 0}, snare(1.0, rng.next()));
        continue;
      }
      bool full = p != 'i';
      if (step == 0 || step == 8 || (full && (step == 6 || step == 10)) || (!full && step % 4 == 0))
        play(s, b, {(full ? 0.6 : 0.45) * (step % 8 == 0 ? 1.0 : 0.8), 0, 0.05, 0}, kick(1.0));
      if (full && !fill && (step == 4 || step == 12))
        play(s, b, {0.38, 0.05, 0.3, 0}, snare(1.0, rng.next()));
      if (fill) play(s, b, {0.16 + 0.05 * (step - 12), 0.05, 0.3, 0}, snare(1.0, rng.next()));
      if (!fill) {
        double v = step % 4 == 2 ? 1.0 : (step % 2 ? 0.45 : 0.7);
        if (p == 'i') v *= 0.4 + 0.15 * static_cast<double>(bar);
        play(s, b, {0.07 * v, 0.35, 0.1, 0}, hat(1.0, rng.next(), step % 8 == 6 ? 0.12 : 0.025));
      }
    }
    if ((p == 'c' || p == 'v') && bar > 0 && part[bar - 1] != p)
      play(s, beat, {0.13, -0.3, 0.3, 0}, crash(1.0, rng.next()));
  }

  // The brass theme of the chorus, and its echo an octave up the second time.
  const std::vector<std::vector<double>> rhythm = {
      {1.5, 0.5, 1, 1}, {3, -1}, {1.5, 0.5, 1, 1}, {2, 1, 1},
      {1.5, 0.5, 1, 1}, {2, 2},  {1, 1, 1, 1},     {4}};
  const std::vector<double> contour = {71, 67, 71, 74, 76, 72, 71, 71, 71};
  Rng mel(2002);
  auto theme = growMelody(chorus, 0, bpb, rhythm, contour, key, mel);
  for (int pass = 0; pass < 2; ++pass) {
    double first = pass == 0 ? 12 * bpb : 28 * bpb;
    for (const Note& n : theme) {
      play(s, n.beat + first, {0.34, 0.1, 0.35, 0.15},
           brass(n.midi, n.length * beatSec * 0.92, n.velocity, rng.next()));
      if (pass == 1)
        play(s, n.beat + first, {0.14, -0.25, 0.4, 0.2},
             brass(n.midi + 12, n.length * beatSec * 0.92, n.velocity * 0.8, rng.next()));
    }
  }
  // The verse gets a low answering line on the music box, the breakdown one on a plucked string.
  const std::vector<std::vector<double>> verseRhythm = {{2, 2}, {2, 2}, {2, 2},    {4},
                                                        {2, 2}, {2, 2}, {2, 1, 1}, {4}};
  const std::vector<double> verseContour = {64, 67, 69, 66, 67, 64, 66, 66, 64};
  Rng mel2(2003);
  auto line = growMelody(verse, 0, bpb, verseRhythm, verseContour, key, mel2);
  for (const Note& n : line)
    play(s, n.beat + 4 * bpb, {0.18, -0.2, 0.35, 0.25}, musicBox(n.midi, n.velocity, rng.next()));
  Rng mel3(2004);
  auto low =
      growMelody(breakdown, 0, bpb, verseRhythm, {71, 74, 71, 71, 72, 74, 71, 71, 71}, key, mel3);
  for (const Note& n : low)
    play(s, n.beat + 20 * bpb, {0.22, 0.2, 0.5, 0.3}, pluck(n.midi, n.velocity, rng.next(), 0.6));
  return s.finish(0.72, 0.45, 0.75, 0.35, -6.0);
}

}  // namespace vh::audio
