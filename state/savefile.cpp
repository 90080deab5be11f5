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

// A real save is a few hundred kilobytes; anything far beyond that is not one of ours, and reading
// it whole must not exhaust memory.
constexpr std::size_t kMaxSaveFileBytes = 64u << 20;

std::string wholeText(long long v) {
  std::array<char, 24> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  (void)ec;
  return std::string(buf.data(), end);
}

std::string fieldName(const char* name, int index) {
  std::string s = name;
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "[" + std::string.
  if (index > 0) {
    s += '[';
    s += wholeText(index);
    s += ']';
  }
  return s;
}

std::string rangeText(Whole lo, Whole hi) {
  return wholeText(lo) + ".." + wholeText(hi);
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
  v.whole("wavecountdown", 0, st.wavecountdown);
  v.real("money", 0, st.money);
  v.whole("wave", 0, st.wave, 0, kAnyHi);
  v.whole("normalcount", 0, st.normalcount);
  v.whole("fastcount", 0, st.fastcount);
  v.whole("toughcount", 0, st.toughcount);
  v.whole("zombiespeed", 0, st.zombiespeed);
  v.whole("zombiebasehp", 0, st.zombiebasehp);
  v.whole("zombiecount", 0, st.zombiecount, 0, kMaxZombies);
  // The tick divides by the base health whenever a zombie exists.
  v.require(st.zombiecount == 0 || st.zombiebasehp >= 1, "zombiebasehp", 0,
            "is below 1 while zombies are in use");

  for (int z = 1; z <= kMaxZombies; ++z) {
    v.whole("zombietype", z, st.zombietype[z], -1, 3);
    v.real("zombiex", z, st.zombiex[z]);
    v.real("zombiey", z, st.zombiey[z]);
    v.whole("zombiegox", z, st.zombiegox[z]);
    v.whole("zombiegoy", z, st.zombiegoy[z]);
    v.walkPhase("zombiestep", z, st.zombiestep[z]);
    v.whole("zombiefacing", z, st.zombiefacing[z]);
    v.whole("zombiewantfacing", z, st.zombiewantfacing[z]);
    v.whole("zombiestage", z, st.zombiestage[z]);
    v.whole("zombielaststage", z, st.zombielaststage[z]);
    v.real("zombiehp", z, st.zombiehp[z]);
    v.real("zombiecripple", z, st.zombiecripple[z]);
    v.real("zombieburn", z, st.zombieburn[z]);
  }

  v.integrity(st);

  for (int n = 1; n <= kNodes; ++n) {
    v.text("unitname", n, st.unitname[n]);
    v.whole("unitx", n, st.unitx[n]);
    v.whole("unity", n, st.unity[n]);
    v.real("unitfacing", n, st.unitfacing[n]);
    v.real("unitwantfacing", n, st.unitwantfacing[n]);
    v.whole("unitpose", n, st.unitpose[n]);
    v.walkPhase("unitstep", n, st.unitstep[n]);
    v.whole("unitspare", n, st.unitspare[n]);
    v.whole("unitsheet", n, st.unitsheet[n], 0, 37);
    v.whole("rightgun", n, st.rightgun[n], 2 * n - 1, 2 * n - 1);
    v.whole("leftgun", n, st.leftgun[n], 2 * n, 2 * n);
    v.whole("unittarget", n, st.unittarget[n], 0, kMaxZombies);
    v.whole("targetdist", n, st.targetdist[n]);
  }

  for (int g = 1; g <= kGuns; ++g) {
    const bool rightHand = g % 2 == 1;
    v.whole("guntype", g, st.guntype[g], 0, 5);
    // The sniper sprite exists only for the left hand, the shotgun only for the right.
    if (rightHand)
      v.require(st.guntype[g] != 4, "guntype", g, "is a Sniper in a right hand");
    else
      v.require(st.guntype[g] != 5, "guntype", g, "is a Shotgun in a left hand");
    v.whole("gunmode", g, st.gunmode[g], 0, 3);
    v.real("gunammo", g, st.gunammo[g]);
    v.real("gunclip", g, st.gunclip[g]);
    v.real("gunreload", g, st.gunreload[g]);
    v.real("gundamage", g, st.gundamage[g]);
    v.real("gunvalue", g, st.gunvalue[g]);
    v.real("guncooldown", g, st.guncooldown[g]);
  }

  for (int w = 1; w <= kWalls; ++w) v.whole("wallhp", w, st.wallhp[w]);

  v.end();
}

// Walk-cycle counters index an eight-phase table.
bool walkPhaseInRange(double x) {
  return x >= 0 && x < 8;
}

class Writer {
 public:
  Writer() { out_.reserve(256 * 1024); }

  void whole(const char* name, int index, Whole v, Whole lo = kAnyLo, Whole hi = kAnyHi) {
    if (failed()) return;
    if (v < lo || v > hi) return fail(name, index, "is outside " + rangeText(lo, hi));
    line(wholeText(v));
  }
  void real(const char* name, int index, double v) {
    if (failed()) return;
    const auto text = saveNumberText(v);
    if (!text) return fail(name, index, "is not a finite number");
    line(*text);
  }
  void walkPhase(const char* name, int index, double v) {
    if (failed()) return;
    if (std::isfinite(v) && !walkPhaseInRange(v)) return fail(name, index, "is outside [0, 8)");
    real(name, index, v);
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
      reason_ = "cannot save: the integrity value can't be formed";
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
    reason_ = "cannot save: " + fieldName(name, index) + " " + what;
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
    if (*v != std::trunc(*v)) return fail(name, index, "is not a whole number");
    if (*v < kAnyLo || *v > kAnyHi) return fail(name, index, "does not fit 32 bits");
    const Whole w = static_cast<Whole>(*v);
    if (w < lo || w > hi) return fail(name, index, "is outside " + rangeText(lo, hi));
    out = w;
  }
  void real(const char* name, int index, double& out) {
    if (failed()) return;
    if (const auto v = number(name, index)) out = *v;
  }
  void walkPhase(const char* name, int index, double& out) {
    if (failed()) return;
    const auto v = number(name, index);
    if (!v) return;
    if (!walkPhaseInRange(*v)) return fail(name, index, "is outside [0, 8)");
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
      reason_ = "line " + wholeText(line_) + ": the integrity value can't be formed";
    } else if (*read != *want) {
      status_ = LoadStatus::tampered;
      reason_ = "line " + wholeText(line_) + ": the integrity value does not match";
    }
  }
  void end() {
    if (failed()) return;
    // Editors may leave blank lines at the end; anything else is not ours.
    while (auto s = nextLine(false)) {
      for (char c : *s)
        if (!isBlank(c)) {
          status_ = LoadStatus::unreadable;
          reason_ = "line " + wholeText(line_) + ": text after the last wall";
          return;
        }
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
        reason_ =
            "the file ends after line " + wholeText(line_) + " of " + wholeText(kSaveFileLines);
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
    if (!v) fail(name, index, "is not a number");
    return v;
  }

  void fail(const char* name, int index, const std::string& what) {
    status_ = LoadStatus::unreadable;
    reason_ = "line " + wholeText(line_) + ": " + fieldName(name, index) + " " + what;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
  LoadStatus status_ = LoadStatus::ok;
  std::string reason_;
};

}  // namespace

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
  if (!integrityValue(st.zombiecount, st.wavecountdown, st.money, st.wave)) {
    result.reason = st.zombiecount == 0
                        ? "cannot save before the first wave"
                        : "cannot save: wavecountdown + money + wave gives no integrity value";
    return result;
  }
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
