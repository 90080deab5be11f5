#include "state/savefile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "state/files.h"
#include "state/numbers.h"

namespace vh {

namespace {

constexpr Whole kAnyLo = std::numeric_limits<Whole>::min();
constexpr Whole kAnyHi = std::numeric_limits<Whole>::max();

// What a file may hold. A loaded game goes on from whatever the file says, so every value that the
// rules later count with, loop over or look up is kept where that stays defined, finite and quick.
// Quantities get bounds far beyond play: a hundred waves played with unlimited money reach a small
// part of every bound. Codes, table numbers and facings keep to what they can mean.

// The base health at wave w of a game played from wave 1 (wave w adds floor(w / 2)).
constexpr std::int64_t baseHpAtWave(std::int64_t w) {
  return 4 + w * w / 4;
}

// The highest wave, kMaxSavedWave. A wave start adds half the new wave to the base health, so from
// wave 1's 4, wave w has 4 + floor(w * w / 4): 2,025,000,004 there. A game loaded at these bounds
// can still start some 2,600 waves before its base health would no longer fit 32 bits; a game
// played from wave 1 needs some 62 days without a pause to get there. (A wave start stops spawning
// once the zombie table is full, so a high wave costs no more time than a low one.)
//
// Each wave sets its counts per gate to the wave plus at most 16 and adds 1 to the speed ...
constexpr Whole kMaxZombiesPerGate = kMaxSavedWave + 16;
constexpr Whole kMaxZombieSpeed = kMaxSavedWave + 4;
// ... and the wave's half to the base health.
constexpr Whole kMaxZombieBaseHp = static_cast<Whole>(baseHpAtWave(kMaxSavedWave));
static_assert(baseHpAtWave(kMaxSavedWave + 2600) <= std::numeric_limits<Whole>::max());
// Seconds until the next wave: play starts it at 60.
constexpr Whole kMaxCountdown = 86400;
// Money and every other real amount (crippling, burning, rounds, reload and cooldown ticks,
// damage, a gun's value): sums of them stay exact to far more than the four decimals money keeps.
constexpr double kMaxAmount = 1e9;
// A tough zombie enters with twice the base health.
constexpr double kMaxZombieHp = 2.0 * kMaxZombieBaseHp;
// Map positions, target points and distances: the map is 3400 x 3000 and zombies enter from at
// most 1050 pixels outside it.
constexpr Whole kFar = 1000000;
// Walls: each purchase adds 60 to a wall's hit points, which must never overflow.
constexpr Whole kMaxWallHp = 1000000000;
// Facings: zombies turn in whole steps through 0..35; a unit's turn keeps its facing in
// -0.5..35.5, and its wanted facing lies above -1 and below 36 (a look-around from a facing such
// as 35.4 wraps to -0.6).
constexpr Whole kLastFacing = 35;
constexpr double kUnitFacingLo = -1;
constexpr double kUnitFacingHi = 36;
constexpr Whole kLastWaypoint = 27;  // route stages: 0 the gate, 1..27 the waypoints
constexpr Whole kLastUnitPose = 2;   // 0 idle, 1 walking, 2 fired
constexpr Whole kLastSheet = 37;     // a unit's picture in the sprite-sheet array
constexpr Whole kLastGunType = 5;
constexpr Whole kLastGunMode = 3;

// A real save is a few hundred kilobytes; anything far beyond that is not one of ours, and reading
// it whole must not exhaust memory.
constexpr std::size_t kMaxSaveFileBytes = 64u << 20;

std::string wholeText(long long v) {
  std::array<char, 24> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  (void)ec;
  return std::string(buf.data(), end);
}

// A number as a sentence gives it, its thousands apart: "90,000".
std::string proseNumber(double x) {
  if (x != std::trunc(x) || std::fabs(x) >= 1e15) return numberText(x);
  const std::string digits = wholeText(static_cast<long long>(std::fabs(x)));
  std::string out = x < 0 ? "-" : "";
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return out;
}

// What a field is to the player, for the messages that name one: "the health of zombie 12", "the
// ammunition of the left-hand gun on place 149". Rows of a table say whose value they hold.
std::string fieldPhrase(std::string_view name, int index) {
  enum class Of { game, zombie, unit, gun, wall };
  struct Field {
    std::string_view name;
    const char* what;
    Of of;
  };
  static constexpr Field kFields[] = {
      {"tickcount", "the tick within the current second", Of::game},
      {"wavecountdown", "the seconds until the next wave", Of::game},
      {"money", "the money", Of::game},
      {"wave", "the wave", Of::game},
      {"normalcount", "the number of normal zombies per gate", Of::game},
      {"fastcount", "the number of fast zombies per gate", Of::game},
      {"toughcount", "the number of tough zombies per gate", Of::game},
      {"zombiespeed", "the zombies' speed", Of::game},
      {"zombiebasehp", "the zombies' base health", Of::game},
      {"zombiecount", "the number of zombies", Of::game},
      {"integrity value", "the check value", Of::game},
      {"zombietype", "the kind", Of::zombie},
      {"zombiex", "the position", Of::zombie},
      {"zombiey", "the position", Of::zombie},
      {"zombiegox", "the destination", Of::zombie},
      {"zombiegoy", "the destination", Of::zombie},
      {"zombiestep", "the walking step", Of::zombie},
      {"zombiefacing", "the facing", Of::zombie},
      {"zombiewantfacing", "the target facing", Of::zombie},
      {"zombiestage", "the stage on its route", Of::zombie},
      {"zombielaststage", "the last stage on its route", Of::zombie},
      {"zombiehp", "the health", Of::zombie},
      {"zombiecripple", "the crippling", Of::zombie},
      {"zombieburn", "the burning", Of::zombie},
      {"unitname", "the name", Of::unit},
      {"unitx", "the position", Of::unit},
      {"unity", "the position", Of::unit},
      {"unitfacing", "the facing", Of::unit},
      {"unitwantfacing", "the target facing", Of::unit},
      {"unitpose", "the pose", Of::unit},
      {"unitstep", "the walking step", Of::unit},
      {"unitspare", "the spare value", Of::unit},
      {"unitsheet", "the picture", Of::unit},
      {"rightgun", "the right hand's gun number", Of::unit},
      {"leftgun", "the left hand's gun number", Of::unit},
      {"unittarget", "the target", Of::unit},
      {"targetdist", "the distance to the target", Of::unit},
      {"guntype", "the type", Of::gun},
      {"gunmode", "the firing mode", Of::gun},
      {"gunammo", "the ammunition", Of::gun},
      {"gunclip", "the clip size", Of::gun},
      {"gunreload", "the reload time", Of::gun},
      {"gundamage", "the damage", Of::gun},
      {"gunvalue", "the value", Of::gun},
      {"guncooldown", "the cooldown", Of::gun},
      {"wallhp", "the hit points", Of::wall},
  };
  for (const Field& f : kFields) {
    if (f.name != name) continue;
    std::string s = f.what;
    switch (f.of) {
      case Of::game:
        break;
      case Of::zombie:
        s += " of zombie " + wholeText(index);
        break;
      case Of::unit:
        s += " of the unit on place " + wholeText(index);
        break;
      case Of::gun:
        s +=
            index % 2 == 1 ? " of the right-hand gun on place " : " of the left-hand gun on place ";
        s += wholeText((index + 1) / 2);
        break;
      case Of::wall:
        s += " of wall " + wholeText(index);
        break;
    }
    return s;
  }
  return std::string(name);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Walks the file's layout in line order, handing every saved field to the visitor together with
// the values it may hold. The writer and the reader share this one walk, so they can't disagree on
// the order. A visitor that has failed ignores every later call.
template <class State, class Visitor>
void walkSaveFile(State& st, Visitor& v) {
  v.whole("tickcount", 0, st.tickcount, 0, 19);
  v.whole("wavecountdown", 0, st.wavecountdown, 0, kMaxCountdown);
  v.real("money", 0, st.money, -kMaxAmount, kMaxAmount);
  v.whole("wave", 0, st.wave, 0, kMaxSavedWave);
  v.whole("normalcount", 0, st.normalcount, 0, kMaxZombiesPerGate);
  v.whole("fastcount", 0, st.fastcount, 0, kMaxZombiesPerGate);
  v.whole("toughcount", 0, st.toughcount, 0, kMaxZombiesPerGate);
  v.whole("zombiespeed", 0, st.zombiespeed, 0, kMaxZombieSpeed);
  v.whole("zombiebasehp", 0, st.zombiebasehp, 0, kMaxZombieBaseHp);
  v.whole("zombiecount", 0, st.zombiecount, 0, kMaxZombies);
  // The tick divides by the base health whenever a zombie exists.
  v.require(st.zombiecount == 0 || st.zombiebasehp >= 1, "zombiecount", 0,
            "is above 0 while the zombies' base health is below 1");

  // Every slot, in use or not: a spawn or a later zombie count may bring any of them into play.
  for (int z = 1; z <= kMaxZombies; ++z) {
    v.whole("zombietype", z, st.zombietype[z], -1, 3);
    v.real("zombiex", z, st.zombiex[z], -kFar, kFar);
    v.real("zombiey", z, st.zombiey[z], -kFar, kFar);
    v.whole("zombiegox", z, st.zombiegox[z], -kFar, kFar);
    v.whole("zombiegoy", z, st.zombiegoy[z], -kFar, kFar);
    v.walkPhase("zombiestep", z, st.zombiestep[z]);
    v.whole("zombiefacing", z, st.zombiefacing[z], 0, kLastFacing);
    v.whole("zombiewantfacing", z, st.zombiewantfacing[z], 0, kLastFacing);
    v.whole("zombiestage", z, st.zombiestage[z], 0, kLastWaypoint);
    v.whole("zombielaststage", z, st.zombielaststage[z], 0, kLastWaypoint);
    v.real("zombiehp", z, st.zombiehp[z], -kMaxZombieHp, kMaxZombieHp);
    v.real("zombiecripple", z, st.zombiecripple[z], -kMaxAmount, kMaxAmount);
    v.real("zombieburn", z, st.zombieburn[z], -kMaxAmount, kMaxAmount);
  }

  v.integrity(st);

  for (int n = 1; n <= kNodes; ++n) {
    v.text("unitname", n, st.unitname[n]);
    v.whole("unitx", n, st.unitx[n], -kFar, kFar);
    v.whole("unity", n, st.unity[n], -kFar, kFar);
    v.real("unitfacing", n, st.unitfacing[n], kUnitFacingLo, kUnitFacingHi);
    v.real("unitwantfacing", n, st.unitwantfacing[n], kUnitFacingLo, kUnitFacingHi);
    v.whole("unitpose", n, st.unitpose[n], 0, kLastUnitPose);
    v.walkPhase("unitstep", n, st.unitstep[n]);
    v.whole("unitspare", n, st.unitspare[n]);  // nothing reads it
    v.whole("unitsheet", n, st.unitsheet[n], 0, kLastSheet);
    v.whole("rightgun", n, st.rightgun[n], 2 * n - 1, 2 * n - 1);
    v.whole("leftgun", n, st.leftgun[n], 2 * n, 2 * n);
    v.whole("unittarget", n, st.unittarget[n], 0, kMaxZombies);
    v.whole("targetdist", n, st.targetdist[n], 0, kFar);
  }

  for (int g = 1; g <= kGuns; ++g) {
    const bool rightHand = g % 2 == 1;
    v.whole("guntype", g, st.guntype[g], 0, kLastGunType);
    // The sniper sprite exists only for the left hand, the shotgun only for the right.
    if (rightHand)
      v.require(st.guntype[g] != 4, "guntype", g,
                "is a Sniper rifle, which only a left hand holds");
    else
      v.require(st.guntype[g] != 5, "guntype", g, "is a Shotgun, which only a right hand holds");
    v.whole("gunmode", g, st.gunmode[g], 0, kLastGunMode);
    v.real("gunammo", g, st.gunammo[g], -kMaxAmount, kMaxAmount);
    v.real("gunclip", g, st.gunclip[g], -kMaxAmount, kMaxAmount);
    v.real("gunreload", g, st.gunreload[g], -kMaxAmount, kMaxAmount);
    v.real("gundamage", g, st.gundamage[g], -kMaxAmount, kMaxAmount);
    v.real("gunvalue", g, st.gunvalue[g], -kMaxAmount, kMaxAmount);
    v.real("guncooldown", g, st.guncooldown[g], -kMaxAmount, kMaxAmount);
  }

  for (int w = 1; w <= kWalls; ++w) v.whole("wallhp", w, st.wallhp[w], 0, kMaxWallHp);

  v.end();
}

// Walk-cycle counters index an eight-phase table.
constexpr double kWalkPhases = 8;
bool walkPhaseInRange(double x) {
  return x >= 0 && x < kWalkPhases;
}

// Messages for the player. A writer's reason is a whole sentence ("The game can't be saved with
// the money above 1,000,000,000."); a reader's says which line holds what ("line 10 (the number of
// zombies) holds a number above 400, the highest it may hold"), for the caller to put after the
// file's name. `what` texts of require, text and the like fit both.
class Writer {
 public:
  Writer() { out_.reserve(256 * 1024); }

  void whole(const char* name, int index, Whole v, Whole lo = kAnyLo, Whole hi = kAnyHi) {
    if (failed()) return;
    if (v < lo || v > hi) return outside(name, index, v, lo, hi);
    line(wholeText(v));
  }
  void real(const char* name, int index, double v, double lo, double hi) {
    if (failed()) return;
    const auto text = saveNumberText(v);
    if (!text) return fail(name, index, "is not a finite number");
    if (v < lo || v > hi) return outside(name, index, v, lo, hi);
    line(*text);
  }
  void walkPhase(const char* name, int index, double v) {
    if (failed()) return;
    if (std::isfinite(v) && v >= kWalkPhases) {
      reason_ = "The game can't be saved with " + fieldPhrase(name, index) + " at " +
                proseNumber(kWalkPhases) + " or above.";
      return;
    }
    real(name, index, v, 0, kWalkPhases);
  }
  void text(const char* name, int index, const std::string& v) {
    if (failed()) return;
    if (v.find_first_of("\r\n") != std::string::npos)
      return fail(name, index, "holds a line break");
    line(v);
  }
  void require(bool ok, const char* name, int index, const char* what) {
    if (!failed() && !ok) fail(name, index, what);
  }
  void integrity(const GameState& st) {
    if (failed()) return;
    const auto value = integrityValue(st.zombiecount, st.wavecountdown, st.money, st.wave);
    const auto text = value ? saveNumberText(*value) : std::nullopt;
    if (!text) {
      // The sum changes with the countdown, so a second's play is enough.
      reason_ = st.zombiecount == 0
                    ? "The game can't be saved while no zombie is in play."
                    : "The game can't be saved at this moment: the seconds until the next wave, "
                      "the money and the wave add up to 0. Play on for a second and save again.";
      return;
    }
    line(*text);
  }
  void end() {}

  bool failed() const { return !reason_.empty(); }
  std::string& output() { return out_; }
  std::string& reason() { return reason_; }

 private:
  void line(std::string_view s) {
    out_ += s;
    out_ += "\r\n";
  }
  void fail(const char* name, int index, const std::string& what) {
    reason_ = "The game can't be saved: " + fieldPhrase(name, index) + " " + what + ".";
  }
  void outside(const char* name, int index, double v, double lo, double hi) {
    if (std::string_view(name) == "wave" && v > hi) {
      reason_ = "The game can't be saved past wave " + proseNumber(hi) + ".";
      return;
    }
    reason_ = "The game can't be saved with " + fieldPhrase(name, index);
    if (lo == hi)
      reason_ += " other than " + proseNumber(lo) + ".";
    else
      reason_ += (v > hi ? " above " + proseNumber(hi) : " below " + proseNumber(lo)) + ".";
  }

  std::string out_;
  std::string reason_;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void whole(const char* name, int index, Whole& out, Whole lo = kAnyLo, Whole hi = kAnyHi) {
    if (failed()) return;
    const auto v = number(name, index);
    if (!v) return;
    if (*v != std::trunc(*v)) return fail(name, index, "should hold a whole number");
    // The bounds lie within 32 bits, so a value between them fits.
    if (*v < lo || *v > hi) return outside(name, index, *v, lo, hi);
    out = static_cast<Whole>(*v);
  }
  void real(const char* name, int index, double& out, double lo, double hi) {
    if (failed()) return;
    const auto v = number(name, index);
    if (!v) return;
    if (!(*v >= lo && *v <= hi)) return outside(name, index, *v, lo, hi);
    out = *v;
  }
  void walkPhase(const char* name, int index, double& out) {
    if (failed()) return;
    const auto v = number(name, index);
    if (!v) return;
    if (*v >= kWalkPhases) {
      return fail(name, index,
                  "holds a number of " + proseNumber(kWalkPhases) +
                      " or more, where it must be below " + proseNumber(kWalkPhases));
    }
    if (!walkPhaseInRange(*v)) return outside(name, index, *v, 0, kWalkPhases);
    out = *v;
  }
  void text(const char* name, int index, std::string& out) {
    if (failed()) return;
    auto s = nextLine();
    if (!s) return;
    while (!s->empty() && isBlank(s->front())) s->remove_prefix(1);
    while (!s->empty() && isBlank(s->back())) s->remove_suffix(1);
    // A lone carriage return would turn into a line break the next time the game is saved.
    if (s->find('\r') != std::string_view::npos) return fail(name, index, "holds a line break");
    out.assign(s->data(), s->size());
  }
  void require(bool ok, const char* name, int index, const char* what) {
    if (!failed() && !ok) fail(name, index, what);
  }
  void integrity(const GameState& st) {
    if (failed()) return;
    const auto read = number("integrity value", 0);
    if (!read) return;
    const auto want = integrityValue(st.zombiecount, st.wavecountdown, st.money, st.wave);
    if (!want) {
      status_ = LoadStatus::unreadable;
      reason_ = st.zombiecount == 0
                    ? "it has no zombie in play (line 10), which every saved game has"
                    : "its seconds until the next wave, money and wave (lines 2 to 4) add up to 0, "
                      "which they never do in a saved game";
    } else if (*read != *want) {
      // Only a file that reads completely is taken for an edited one: a file cut short or damaged
      // further on is damage, whatever its integrity line says.
      mismatch_ =
          "line " + wholeText(line_) + " (the check value) doesn't match the lines before it";
    }
  }
  void end() {
    if (failed()) return;
    // Editors may leave blank lines at the end; anything else is not ours.
    while (auto s = nextLine(false)) {
      for (char c : *s)
        if (!isBlank(c)) {
          status_ = LoadStatus::unreadable;
          reason_ = "the file goes on after line " + wholeText(kSaveFileLines) +
                    ", where a saved game ends";
          return;
        }
    }
    if (!mismatch_.empty()) {
      status_ = LoadStatus::tampered;
      reason_ = std::move(mismatch_);
    }
  }

  bool failed() const { return status_ != LoadStatus::ok; }
  LoadStatus status() const { return status_; }
  std::string& reason() { return reason_; }

 private:
  // The next line without its line end (LF or CRLF); a file that ends early is a failure when
  // `required`.
  std::optional<std::string_view> nextLine(bool required = true) {
    if (pos_ >= text_.size()) {
      if (required) {
        status_ = LoadStatus::unreadable;
        reason_ = line_ == 0 ? "the file is empty"
                             : "the file ends early, after line " + wholeText(line_) + " of " +
                                   wholeText(kSaveFileLines);
      }
      return std::nullopt;
    }
    ++line_;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view s = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
  }

  std::optional<double> number(const char* name, int index) {
    const auto s = nextLine();
    if (!s) return std::nullopt;
    const auto v = readSaveNumber(*s);
    if (!v) fail(name, index, "should hold a number");
    return v;
  }

  void fail(const char* name, int index, const std::string& what) {
    status_ = LoadStatus::unreadable;
    reason_ = "line " + wholeText(line_) + " (" + fieldPhrase(name, index) + ") " + what;
  }
  void outside(const char* name, int index, double v, double lo, double hi) {
    if (lo == hi) return fail(name, index, "should hold " + proseNumber(lo));
    fail(name, index,
         v > hi ? "holds a number above " + proseNumber(hi) + ", the highest it may hold"
                : "holds a number below " + proseNumber(lo) + ", the lowest it may hold");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
  LoadStatus status_ = LoadStatus::ok;
  std::string reason_;
  std::string mismatch_;  // the integrity value's, when every later line has read
};

// Lists what each line may hold, in the walk's order.
class Describer {
 public:
  void whole(const char* name, int, Whole, Whole lo = kAnyLo, Whole hi = kAnyHi) {
    lines_.push_back({SaveLine::Kind::whole, double(lo), double(hi), name});
  }
  void real(const char* name, int, double, double lo, double hi) {
    lines_.push_back({SaveLine::Kind::real, lo, hi, name});
  }
  void walkPhase(const char* name, int, double) {
    lines_.push_back({SaveLine::Kind::phase, 0, kWalkPhases, name});
  }
  void text(const char* name, int, const std::string&) {
    lines_.push_back({SaveLine::Kind::name, 0, 0, name});
  }
  void require(bool, const char*, int, const char*) {}
  void integrity(const GameState&) {
    lines_.push_back({SaveLine::Kind::integrity, 0, 0, "integrity value"});
  }
  void end() {}

  std::vector<SaveLine>& lines() { return lines_; }

 private:
  std::vector<SaveLine> lines_;
};

}  // namespace

std::vector<SaveLine> saveFileLines() {
  const GameState st;
  Describer d;
  walkSaveFile(st, d);
  return std::move(d.lines());
}

std::optional<double> integrityValue(Whole zombiecount, Whole wavecountdown, double money,
                                     Whole wave) {
  const double sum = static_cast<double>(wavecountdown) + money + static_cast<double>(wave);
  if (zombiecount == 0 || sum == 0 || !std::isfinite(sum)) return std::nullopt;
  const double value = kIntegrityM * (intPart(kIntegrityA / static_cast<double>(zombiecount)) +
                                      intPart(kIntegrityB / sum));
  if (!std::isfinite(value)) return std::nullopt;
  return value == 0 ? 0.0 : value;
}

SaveText writeSaveText(const GameState& st) {
  SaveText result;
  Writer w;
  walkSaveFile(st, w);
  if (w.failed())
    result.reason = std::move(w.reason());
  else
    result.text = std::move(w.output());
  return result;
}

SaveOutcome saveGameToFile(const GameState& st, const std::string& path) {
  SaveText text = writeSaveText(st);
  if (!text.ok()) return {SaveStatus::refused, std::move(text.reason)};
  std::string error;
  if (!writeFileAtomically(path, text.text, error)) return {SaveStatus::failed, std::move(error)};
  return {SaveStatus::ok, {}};
}

LoadOutcome readSaveText(std::string_view text, const GameState& current) {
  LoadOutcome result;
  GameState candidate = current;
  Reader r(text);
  walkSaveFile(candidate, r);
  result.status = r.status();
  if (r.failed())
    result.reason = std::move(r.reason());
  else
    result.state.emplace(std::move(candidate));
  return result;
}

LoadOutcome loadGameFromFile(const std::string& path, const GameState& current) {
  std::string text, error;
  if (!readWholeFile(path, kMaxSaveFileBytes, text, error))
    return {LoadStatus::unreadable, std::move(error), std::nullopt};
  return readSaveText(text, current);
}

}  // namespace vh
