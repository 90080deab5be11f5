// Arbitrary bytes into the save-file reader, and whatever it accepts into a running game.
//
// Most mutations are libFuzzer's own, byte by byte. Those almost never turn exactly one line into a
// value just at or past one of its bounds, where the writer and the reader are most likely to
// disagree, so part of the time the harness does that itself: one whole line becomes a value at,
// just inside or just past one of the bounds the file's layout gives for it.
//
// Before reading, the harness writes on the integrity line the value that the header calls for, as
// someone editing a file by hand would, so that changed values get past that check. Whatever loads
// must save again and read back as the same state (a file the game loads must never become one it
// can't write or reload), and must then play on as a loaded game does once resumed: ticks, and a
// wave start among them, under the sanitizers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/game.h"
#include "simulation/heroes.h"
#include "simulation/waves.h"
#include "state/numbers.h"
#include "state/savefile.h"
#include "tests/support/headless.h"

namespace {

using vh::Whole;

constexpr int kTicks = 300;
constexpr int kWaveStartTick = 100;

// A whole number on a line, as the reader would take it, or nothing.
std::optional<Whole> wholeOn(std::string_view line) {
  const auto v = vh::readSaveNumber(line);
  if (!v || !(*v >= -2147483648.0 && *v <= 2147483647.0) || *v != std::trunc(*v))
    return std::nullopt;
  return static_cast<Whole>(*v);
}

// Puts the integrity value of the header's values on its line; leaves the text alone when there is
// no such line or the header gives no value.
void recomputeIntegrity(std::string& text) {
  // Where each of the first lines starts and ends (without its line end), as the reader splits.
  std::size_t start[vh::kSaveIntegrityLine + 1] = {};
  std::size_t end[vh::kSaveIntegrityLine + 1] = {};
  std::size_t pos = 0;
  for (int line = 1; line <= vh::kSaveIntegrityLine; ++line) {
    if (pos >= text.size()) return;
    std::size_t e = text.find('\n', pos);
    if (e == std::string::npos) e = text.size();
    start[line] = pos;
    end[line] = e > pos && text[e - 1] == '\r' ? e - 1 : e;
    pos = e + 1;
  }
  const auto line = [&](int n) {
    return std::string_view(text).substr(start[n], end[n] - start[n]);
  };
  const auto countdown = wholeOn(line(2));
  const auto money = vh::readSaveNumber(line(3));
  const auto wave = wholeOn(line(4));
  const auto zombies = wholeOn(line(10));
  if (!countdown || !money || !wave || !zombies) return;
  const auto value = vh::integrityValue(*zombies, *countdown, *money, *wave);
  if (!value) return;
  const auto written = vh::saveNumberText(*value);
  if (!written) return;
  const int n = vh::kSaveIntegrityLine;
  text.replace(start[n], end[n] - start[n], *written);
}

// The state a load from the title window replaces: a fresh game on a fixed seed.
const vh::GameState& freshState() {
  static const vh::GameState state = [] {
    vh::Game g;
    vh::simtest::TimerControls ctl;
    vh::simtest::startHeadlessGame(g, ctl, 1);
    return g.st;
  }();
  return state;
}

// What a load does to the game, then the player resumes it.
void playOn(const vh::GameState& loaded) {
  vh::Game g;
  vh::simtest::TimerControls ctl;
  vh::simtest::startHeadlessGame(g, ctl, 1);
  g.st = loaded;
  ctl.setInterval("Timer2", 0);
  vh::calcbonuses(g);
  ctl.setInterval("Timer1", 50);
  vh::simtest::VirtualClock clock(g, ctl);
  for (int t = 0; t < kTicks; ++t) {
    // A wave start whatever the loaded countdown says; the clock brings the ones it calls for.
    if (t == kWaveStartTick) vh::timer2Tick(g);
    clock.step();
  }
}

// Values at, just inside and just past a bound, for a line of the given kind. `outward` is -1 at a
// lower bound and +1 at an upper one.
std::vector<double> valuesAround(double bound, double outward, vh::SaveLine::Kind kind) {
  std::vector<double> out = {bound, bound + outward, bound - outward};
  if (kind != vh::SaveLine::Kind::whole) {
    const double away = outward * std::numeric_limits<double>::infinity();
    out.push_back(std::nextafter(bound, away));
    out.push_back(std::nextafter(bound, -away));
    for (double d : {0.5, 0.1, 1e-6}) {
      out.push_back(bound + outward * d);
      out.push_back(bound - outward * d);
    }
  }
  return out;
}

// The numeric lines of the file, grouped by field: a field with one line (the wave) is tried as
// often as one with 400 (a zombie's health).
std::vector<std::vector<std::size_t>> numericLinesByField(const std::vector<vh::SaveLine>& layout) {
  std::map<std::string, std::vector<std::size_t>> byName;
  for (std::size_t k = 0; k < layout.size(); ++k) {
    const vh::SaveLine::Kind kind = layout[k].kind;
    if (kind != vh::SaveLine::Kind::name && kind != vh::SaveLine::Kind::integrity)
      byName[layout[k].field].push_back(k);
  }
  std::vector<std::vector<std::size_t>> out;
  for (auto& [name, lines] : byName) out.push_back(std::move(lines));
  return out;
}

// Replaces one whole numeric line of a file that has every line; false when the text has too few
// lines or the result would not fit.
bool mutateOneLineAtABound(std::string& text, std::size_t maxSize, std::minstd_rand& gen) {
  static const std::vector<vh::SaveLine> layout = vh::saveFileLines();
  static const std::vector<std::vector<std::size_t>> fields = numericLinesByField(layout);
  std::vector<std::size_t> starts;
  starts.reserve(layout.size());
  for (std::size_t pos = 0; pos < text.size() && starts.size() < layout.size();) {
    starts.push_back(pos);
    const std::size_t e = text.find('\n', pos);
    pos = e == std::string::npos ? text.size() : e + 1;
  }
  if (starts.size() < layout.size()) return false;
  const std::vector<std::size_t>& field = fields[gen() % fields.size()];
  const std::size_t k = field[gen() % field.size()];
  const vh::SaveLine& line = layout[k];
  const bool upper = gen() % 2;
  const auto values = valuesAround(upper ? line.hi : line.lo, upper ? 1 : -1, line.kind);
  const auto written = vh::saveNumberText(values[gen() % values.size()]);
  if (!written) return false;
  std::size_t end = text.find('\n', starts[k]);
  if (end == std::string::npos) end = text.size();
  if (end > starts[k] && text[end - 1] == '\r') --end;
  if (text.size() - (end - starts[k]) + written->size() > maxSize) return false;
  text.replace(starts[k], end - starts[k], *written);
  return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand gen(seed);
  // One in four: a file that loads is played on for 300 ticks, which costs a hundred times a run
  // that is refused early, and line mutations mostly leave files that load. More of them would
  // find a disagreement at a bound in fewer runs but no sooner.
  if (gen() % 4 == 0) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (mutateOneLineAtABound(text, maxSize, gen)) {
      std::memcpy(data, text.data(), text.size());
      return text.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  recomputeIntegrity(text);
  const vh::GameState& current = freshState();
  const vh::LoadOutcome first = vh::readSaveText(text, current);
  if (!first.ok()) return 0;
  const vh::SaveText again = vh::writeSaveText(*first.state);
  if (!again.ok()) std::abort();
  const vh::LoadOutcome second = vh::readSaveText(again.text, current);
  if (!second.ok() || !(*second.state == *first.state)) std::abort();
  playOn(*first.state);
  return 0;
}
