// The saved game: a text file of 9,544 lines, one value per line (CRLF written, CRLF or LF read),
// guarded by an integrity value over four header values.
//
// Lines 1..10 the scalars, 11..5210 the 400 zombie slots (13 lines each), 5211 the integrity value,
// 5212..7148 the 149 nodes (13 lines each), 7149..9532 the 298 gun records (8 lines each) and
// 9533..9544 the twelve walls.
//
// Reading never touches the running game: it builds a whole candidate state and hands it back only
// when every value was read and checked, so the caller commits a load in one assignment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/gamestate.h"

namespace vh {

// The integrity value's constants: M x (floor(A / zombiecount) + floor(B / (wavecountdown + money +
// wave))). Every saved file depends on them; changing one makes every earlier save read as
// tampered.
inline constexpr std::int16_t kIntegrityA = 32749;
inline constexpr std::int16_t kIntegrityB = 27479;
inline constexpr std::int16_t kIntegrityM = 7;
static_assert(kIntegrityA > 0 && kIntegrityB > 0 && kIntegrityM > 0);

inline constexpr int kSaveFileLines = 9544;
// The highest wave a file may hold (and so the highest a game can be saved at): the base health,
// which grows with the square of the wave, must keep fitting 32 bits for a long time after it.
inline constexpr Whole kMaxSavedWave = 90000;
inline constexpr int kSaveIntegrityLine = 5211;

// The integrity value of these header values, or nothing when it can't be formed: no zombie slot in
// use, the sum wavecountdown + money + wave is 0, or the result is not a finite number.
std::optional<double> integrityValue(Whole zombiecount, Whole wavecountdown, double money,
                                     Whole wave);

// --- Writing ---

enum class SaveStatus {
  ok,       // the file is complete and in place
  refused,  // this state can't be saved; nothing was written
  failed,   // the file system refused; any earlier file at the path is untouched
};

// Reasons are for the player. A refusal's is a sentence of its own ("The game can't be saved past
// wave 90,000."); a failure's follows the file's name in the caller's sentence ("... could not be
// saved as <file>: the disk is full"), and names no path.
struct SaveOutcome {
  SaveStatus status = SaveStatus::failed;
  std::string reason;  // empty when ok
  bool ok() const { return status == SaveStatus::ok; }
};

// The file's text for a state (every line ended by CRLF), or a reason why it can't be written:
// no integrity value, a non-finite number, a value its own reader would reject, a name holding a
// line break.
struct SaveText {
  std::string text;
  std::string reason;  // empty when text holds the file; else a refusal's sentence
  bool ok() const { return reason.empty(); }
};
SaveText writeSaveText(const GameState& st);

// Writes the state to `path` through a temporary file in the same folder that replaces the target
// only once it is complete and flushed to disk.
SaveOutcome saveGameToFile(const GameState& st, const std::string& path);

// --- Reading ---

enum class LoadStatus {
  ok,          // `state` holds the loaded game
  unreadable,  // not a save file of ours, or damaged; `reason` says where
  tampered,    // the file reads completely, but its integrity value does not match its header
};

// An unreadable file's reason follows the file's name in the caller's sentence ("... could not be
// loaded from <file>: the file is empty"; "line 10 (the number of zombies) holds a number above
// 400, the highest it may hold") and names no path.
struct LoadOutcome {
  LoadStatus status = LoadStatus::unreadable;
  std::string reason;              // empty when ok
  std::optional<GameState> state;  // only when ok: `current` with every saved field replaced
  bool ok() const { return status == LoadStatus::ok; }
};

// Reads a whole file's text. Fields that are not saved (gameversion, herobonuses, viewstate, entry
// 0 of every table) are copied from `current`. A value outside the bounds the game can play on
// makes the file unreadable; the writer refuses the same values.
LoadOutcome readSaveText(std::string_view text, const GameState& current);

LoadOutcome loadGameFromFile(const std::string& path, const GameState& current);

// --- The layout, for tools that make or check files ---

// What one line of the file may hold by itself. A few lines must also agree with others (the base
// health while zombies are in use, a gun that fits its hand), which the reader checks besides.
struct SaveLine {
  enum class Kind {
    name,       // a unit's name
    whole,      // a whole number in lo..hi
    real,       // a number in lo..hi
    phase,      // a number with lo <= value < hi
    integrity,  // the integrity value, which follows from the header
  };
  Kind kind = Kind::whole;
  double lo = 0;
  double hi = 0;
  const char* field = "";  // the field's name, the same on every row of a table
};

// Every line of the file, in order: kSaveFileLines of them.
std::vector<SaveLine> saveFileLines();

}  // namespace vh
