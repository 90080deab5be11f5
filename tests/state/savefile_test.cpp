/*
 * Checks that a game state survives being written as text and read back, that damaged or altered
 * text is refused with an exact reason, and that the same holds for files on disk. awkwardState
 * supplies a full, valid state, savedText turns it into text, and splitCrlf and joinLines let a
 * test change single lines. loadInto then reads the result into a runningGame, which must stay
 * untouched unless the load succeeds. The line helpers turn a table row and field into a line
 * number, so they must change along with the layout. The disk tests each work in a fresh folder.
 */
#include "state/savefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "simulation/heroes.h"
#include "simulation/waves.h"
#include "state/files.h"
#include "state/numbers.h"
#include "tests/support/asplayer.h"
#include "tests/support/headless.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// Where each field stands in the file (k counts the row's fields from 1).
int zombieLine(int z, int k) {
  return 10 + 13 * (z - 1) + k;
}
int nodeLine(int n, int k) {
  return kSaveIntegrityLine + 13 * (n - 1) + k;
}
// Guns take 8 lines each and follow the last unit's last line: gun 2, field 1 is 7148 + 8 + 1 =
// 7157.
int gunLine(int g, int k) {
  return nodeLine(kNodes, 13) + 8 * (g - 1) + k;
}
int wallLine(int w) {
  return gunLine(kGuns, 8) + w;
}

// A game in the middle of wave 12 with every slot used and values chosen to trip a sloppy codec:
// fractions that don't print short, negative burn, -0, empty and hero names.
GameState awkwardState() {
  // Every value must stay inside what a file may hold, since the tests save this state first and
  // then spoil one thing at a time. The header has to allow an integrity value as well: the zombie
  // count is above 0, and 37 + 97.1234 + 12 is not 0.
  GameState st;
  st.tickcount = 19;
  st.wavecountdown = 37;
  st.money = 97.1234;
  st.wave = 12;
  st.normalcount = 5;
  st.fastcount = 3;
  st.toughcount = 2;
  st.zombiespeed = 4;
  st.zombiebasehp = 30;
  st.zombiecount = kMaxZombies;
  for (int z = 1; z <= kMaxZombies; ++z) {
    // The remainders here and below run through the small ranges: kinds from -1 to 3, facings from
    // 0 to 35, stages from 0 to 27, and steps up to 7.5, just under the limit of 8.
    st.zombietype[z] = z % 5 - 1;
    st.zombiex[z] = z * 7.25 + 0.1;
    st.zombiey[z] = 3000 - z / 3.0;
    st.zombiegox[z] = 1700 + z;
    st.zombiegoy[z] = -z;
    st.zombiestep[z] = (z % 16) * 0.5;
    st.zombiefacing[z] = z % 36;
    st.zombiewantfacing[z] = (z * 7) % 36;
    st.zombiestage[z] = z % 28;
    st.zombielaststage[z] = z % 27;
    st.zombiehp[z] = z * 1.1 - 50;
    st.zombiecripple[z] = z * 0.05;
    st.zombieburn[z] = z % 2 ? 0.3 - 0.35 : 0;  // slightly negative between two ticks
  }
  st.zombiehp[kMaxZombies] = 7.199999999999999;
  // The smallest double above 0. Written without an exponent it takes hundreds of digits, so it
  // tests very long number lines as well as exactness.
  st.zombiex[kMaxZombies] = 5e-324;
  st.zombieburn[kMaxZombies] = -0.0;

  const char* names[] = {"", "Dulm", "Merrowitz", "Moltov", "Caltrops", "Tarn"};
  for (int n = 1; n <= kNodes; ++n) {
    // n % 6 picks the name, so every sixth unit has an empty one. Unit 1 is "Dulm" and unit 2
    // "Merrowitz"; AcceptsWhatTheFormatAllows replaces both.
    st.unitname[n] = names[n % 6];
    st.unitx[n] = 100 + 20 * n;
    st.unity[n] = 2900 - 19 * n;
    // Unit facings may run from -1 to 36 and hold fractions, unlike a zombie's facing, which must
    // be whole.
    st.unitfacing[n] = n % 2 ? 35.4999 : -0.5;
    st.unitwantfacing[n] = 7.199999999999999 + n % 28;
    st.unitpose[n] = n % 3 == 0 ? 2 : 0;
    st.unitstep[n] = n % 2 ? 0 : 7.5;
    st.unitspare[n] = n == 77 ? -3 : 0;
    st.unitsheet[n] = n % 38;
    // Each unit has two guns with fixed numbers: unit 5 has 9 on the right and 10 on the left. A
    // file with other numbers is refused, so odd gun numbers are right-hand guns and even ones
    // left-hand guns.
    st.rightgun[n] = 2 * n - 1;
    st.leftgun[n] = 2 * n;
    st.unittarget[n] = n == kNodes ? kMaxZombies : n % 7;
    st.targetdist[n] = 13 * n;
  }
  for (int g = 1; g <= kGuns; ++g) {
    // Right-hand guns (odd) skip type 4 and left-hand guns (even) skip type 5, because the format
    // refuses a Sniper rifle in the right hand and a Shotgun in the left. Gun 9, for example,
    // takes entry 4 of the list, which is type 5.
    st.guntype[g] = g % 2 ? std::array{0, 1, 2, 3, 5}[g % 5] : g % 5;
    st.gunmode[g] = g % 4;
    st.gunammo[g] = 150 * 1.2000000000000002 - g;
    st.gunclip[g] = 180.00000000000003;
    st.gunreload[g] = g % 3 ? 0 : 33.6;
    st.gundamage[g] = 0.1 + 0.2;
    st.gunvalue[g] = 11.25 + g;
    st.guncooldown[g] = 20 * 1.2000000000000002 - 1;
  }
  // Wall 1 gets 0 and wall 2 gets 60. AcceptsWhatTheFormatAllows relies on both when it writes
  // them as "-0" and "6e1".
  for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = 60 * (w - 1);
  st.wallhp[kWalls] = 1000000000;  // the most a file may hold

  // The fields from here on aren't in the file. herobonuses and viewstate differ from those in
  // runningGame, so a load that failed to keep the running game's values would show.
  st.gameversion = "1.0";
  st.herobonuses.moneyfactor = 2;
  st.viewstate.viewx = 1060;
  st.viewstate.selnode = 4;
  return st;
}

// What a load must leave of the running game: its unsaved fields.
GameState runningGame() {
  // The money and zombie count differ from awkwardState's, so a load that left either of them out
  // would fail the comparison.
  GameState st;
  st.gameversion = "1.0";
  st.herobonuses.moneyfactor = 1;
  st.herobonuses.ammofactor = 1;
  st.viewstate = {123.5, 456, 7, 3, 1, 2};
  st.money = 3;
  st.zombiecount = 9;
  return st;
}

// The saved fields of `saved` with the unsaved fields of `running`.
GameState loadedFrom(const GameState& saved, const GameState& running) {
  // Starts from the saved state and swaps in what a file doesn't hold. A further unsaved field has
  // to be added here too, or the comparisons after a load fail as soon as its values differ.
  GameState want = saved;
  want.gameversion = running.gameversion;
  want.herobonuses = running.herobonuses;
  want.viewstate = running.viewstate;
  return want;
}

// Splits only at "\r\n", so a lone "\r" or "\n" stays inside its line, where a test can find it. A
// closing "\r\n" adds no empty entry: "a\r\nb\r\n" and "a\r\nb" both give two lines.
std::vector<std::string> splitCrlf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// The last line gets a line end as well; tests that need a file without one cut two characters off
// afterwards.
std::string joinLines(const std::vector<std::string>& lines, const char* eol = "\r\n") {
  std::string text;
  for (const auto& l : lines) text += l + eol;
  return text;
}

// EXPECT is used because gtest's ASSERT macros only work in functions that return void. A refused
// state therefore fails the test but still returns its text, which is empty.
std::string savedText(const GameState& st) {
  const SaveText saved = writeSaveText(st);
  EXPECT_TRUE(saved.ok()) << saved.reason;
  return saved.text;
}

// The caller's side of a load: commit only a whole, checked state.
LoadOutcome loadInto(GameState& st, std::string_view text) {
  // readSaveText is given the running game because the loaded state takes its unsaved fields from
  // there. The new state arrives in out.state, so a failed load leaves st alone.
  LoadOutcome out = readSaveText(text, st);
  if (out.ok()) st = *out.state;
  return out;
}

TEST(SaveFile, RoundTripRestoresEverySavedFieldExactly) {
  const GameState saved = awkwardState();
  const std::string text = savedText(saved);

  GameState st = runningGame();
  const GameState running = st;
  const LoadOutcome out = loadInto(st, text);
  ASSERT_TRUE(out.ok()) << out.reason;
  // The comparison has to treat 0 and -0 as equal: zombieburn[400] is -0 in the saved state and
  // comes back from the file as 0.
  EXPECT_TRUE(st == loadedFrom(saved, running));
  // Bit for bit: writing the loaded game gives the same file.
  EXPECT_EQ(savedText(st), text);
  EXPECT_EQ(st.zombiex[kMaxZombies], 5e-324);
  EXPECT_EQ(st.zombiehp[kMaxZombies], 7.199999999999999);
}

// Every field of the header and of the first row of each table holds its own value, so a swapped
// pair of fields shows up as a wrong line.
TEST(SaveFile, LineLayout) {
  GameState st = awkwardState();
  st.zombiecount = 399;
  st.zombiebasehp = 31;
  int next = 100;
  // Hands out the next number from a shared counter, so no two fields marked in these loops get
  // the same value: the first list takes 100 to 106, and the doubles after it 107.5 to 119.5.
  auto mark = [&](auto& field) { field = next++; };
  for (auto* f : {&st.zombietype[1], &st.zombiegox[1], &st.zombiegoy[1], &st.zombiefacing[1],
                  &st.zombiewantfacing[1], &st.zombiestage[1], &st.zombielaststage[1]})
    mark(*f);
  st.zombietype[1] = 3;
  // The doubles need a loop of their own because a braced list of pointers must have one type. The
  // added half also catches a real field that is written as a whole number.
  for (auto* f :
       {&st.zombiex[1], &st.zombiey[1], &st.zombiehp[1], &st.zombiecripple[1], &st.zombieburn[1],
        &st.unitfacing[1], &st.unitwantfacing[1], &st.gunammo[1], &st.gunclip[1], &st.gunreload[1],
        &st.gundamage[1], &st.gunvalue[1], &st.guncooldown[1]})
    *f = next++ + 0.5;
  st.zombiestep[1] = 6.5;
  st.unitstep[1] = 7.5;
  for (auto* f : {&st.unitx[1], &st.unity[1], &st.unitpose[1], &st.unitspare[1], &st.unitsheet[1],
                  &st.unittarget[1], &st.targetdist[1]})
    mark(*f);
  // The mark left 124 here, but a picture number may be 37 at most.
  st.unitsheet[1] = 37;
  st.unittarget[1] = 399;
  // Facings, stages and poses have small ranges of their own.
  st.zombiefacing[1] = 31;
  st.zombiewantfacing[1] = 32;
  st.zombiestage[1] = 25;
  st.zombielaststage[1] = 26;
  st.unitfacing[1] = 33.5;
  st.unitwantfacing[1] = 34.5;
  st.unitpose[1] = 0;
  st.guntype[1] = 5;
  st.gunmode[1] = 3;
  // Some last rows get known values too, because the blocks compared below reach across the joints
  // between the tables.
  st.zombieburn[kMaxZombies] = -0.25;
  st.unitname[1] = "Caltrops";
  st.targetdist[kNodes] = 1937;
  st.guncooldown[kGuns] = 23;
  for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = 1000 + w;
  const std::string text = savedText(st);

  const std::vector<std::string> lines = splitCrlf(text);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSaveFileLines));
  EXPECT_EQ(text.size() - text.rfind("\r\n"), 2u) << "the last line ends with CRLF too";
  for (const auto& l : lines) ASSERT_EQ(l.find_first_of("\r\n"), std::string::npos);
  // Worked out from the changed header, since the zombie count is one of the four inputs. The
  // IntegrityValue test checks the function itself.
  const std::string integrity =
      *saveNumberText(*integrityValue(st.zombiecount, st.wavecountdown, st.money, st.wave));
  const std::vector<std::string> want[] = {
      // lines 1..10: tickcount .. zombiecount
      {"19", "37", "97.1234", "12", "5", "3", "2", "4", "31", "399"},
      // lines 11..23: zombie slot 1, zombietype .. zombieburn
      {"3", "107.5", "108.5", "101", "102", "6.5", "31", "32", "25", "26", "109.5", "110.5",
       "111.5"},
      // lines 5210..5225: zombieburn[400], the integrity value, node 1 unitname .. targetdist
      {"-0.25", integrity, "Caltrops", "120", "121", "33.5", "34.5", "0", "7.5", "123", "37", "1",
       "2", "399", "126"},
      // lines 7148..7156: targetdist[149], gun 1 guntype .. guncooldown
      {"1937", "5", "3", "114.5", "115.5", "116.5", "117.5", "118.5", "119.5"},
      // lines 9532..9544: guncooldown[298], wallhp[1..12]
      {"23", "1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010", "1011",
       "1012"},
  };
  const int firstLine[] = {1, 11, 5210, 7148, 9532};
  // The block count of 5 must match both want and firstLine. The later blocks span the end of one
  // table and the start of the next, where a row of the wrong length would show.
  for (int block = 0; block < 5; ++block) {
    for (std::size_t i = 0; i < want[block].size(); ++i) {
      const int line = firstLine[block] + static_cast<int>(i);
      EXPECT_EQ(lines[line - 1], want[block][i]) << "line " << line;
    }
  }
  EXPECT_EQ(zombieLine(kMaxZombies, 13), 5210);
  EXPECT_EQ(gunLine(1, 1), 7149);
  EXPECT_EQ(wallLine(kWalls), kSaveFileLines);
}

// The layout that tools build files from lists every line in the order the file has them.
TEST(SaveFile, LayoutListsEveryLineWithWhatItMayHold) {
  const std::vector<SaveLine> layout = saveFileLines();
  ASSERT_EQ(layout.size(), static_cast<std::size_t>(kSaveFileLines));
  auto at = [&](int line) { return layout[static_cast<std::size_t>(line - 1)]; };
  for (int line = 1; line <= kSaveFileLines; ++line) {
    // Names are the first of each unit's 13 lines, so their distance from the integrity line
    // leaves remainder 1. The last condition is needed because the first gun line fits the pattern
    // too: 7149 - 5211 = 1938 = 149 * 13 + 1.
    const bool name = line > kSaveIntegrityLine && (line - kSaveIntegrityLine) % 13 == 1 &&
                      line < gunLine(1, 1);
    EXPECT_EQ(at(line).kind == SaveLine::Kind::name, name) << line;
    EXPECT_EQ(at(line).kind == SaveLine::Kind::integrity, line == kSaveIntegrityLine) << line;
  }
  struct Case {
    int line;
    SaveLine::Kind kind;
    double lo, hi;
  } cases[] = {
      {1, SaveLine::Kind::whole, 0, 19},
      {4, SaveLine::Kind::whole, 0, kMaxSavedWave},
      {zombieLine(1, 6), SaveLine::Kind::phase, 0, 8},
      {zombieLine(kMaxZombies, 13), SaveLine::Kind::real, -1e9, 1e9},
      {nodeLine(kNodes, 4), SaveLine::Kind::real, -1, 36},
      {gunLine(kGuns, 1), SaveLine::Kind::whole, 0, 5},
      {wallLine(kWalls), SaveLine::Kind::whole, 0, 1e9},
  };
  // In a phase line the upper bound of 8 is itself not allowed: the tests load a step of 7.5 but
  // refuse 8. The other kinds of line may hold both of their bounds.
  for (const Case& c : cases) {
    EXPECT_EQ(at(c.line).kind, c.kind) << c.line;
    EXPECT_EQ(at(c.line).lo, c.lo) << c.line;
    EXPECT_EQ(at(c.line).hi, c.hi) << c.line;
  }
}

TEST(SaveFile, IntegrityValue) {
  // The first part depends on the zombie count alone: 1 gives 32749, 3 gives 10916 (32749 / 3 =
  // 10916.33) and 400 gives 81 (81.87). The second depends on the sum of countdown, money and
  // wave, and for positive sums it grows as the sum shrinks: 155 gives 177 and 0.5 gives 54958.
  struct Case {
    Whole zombiecount, wavecountdown;
    double money;
    Whole wave;
    std::optional<double> want;
  } cases[] = {
      {1, 60, 95, 0, 7.0 * (32749 + 177)},
      {400, 0, 0.5, 0, 7.0 * (81 + 54958)},
      {3, 0, -7, 0, 7.0 * (10916 - 3926)},  // the floor, not a cut toward zero
      {0, 60, 95, 1, std::nullopt},         // before the first wave
      {5, 5, -5, 0, std::nullopt},          // the sum is 0
      {5, 0, 5e-324, 0, std::nullopt},      // the quotient overflows
      {5, 0, std::numeric_limits<double>::infinity(), 0, std::nullopt},
      {5, 0, std::numeric_limits<double>::quiet_NaN(), 0, std::nullopt},
  };
  // The optional is compared whole, so a case with nullopt demands that no value exists, not that
  // it is 0.
  for (const auto& c : cases) {
    EXPECT_EQ(integrityValue(c.zombiecount, c.wavecountdown, c.money, c.wave), c.want)
        << c.zombiecount << " " << c.wavecountdown << " " << c.money << " " << c.wave;
  }
}

// Each case replaces one line with an unusual but permitted text or value, and the load must
// accept it.
TEST(SaveFile, AcceptsWhatTheFormatAllows) {
  const GameState saved = awkwardState();
  const std::vector<std::string> lines = splitCrlf(savedText(saved));
  struct Case {
    const char* what;
    int line;
    std::string text;
    void (*expect)(GameState&);  // the same change made to the saved state
  } cases[] = {
      {"blanks around a number", 1, " \t19 ", [](GameState&) {}},
      {"empty number line", zombieLine(1, 12), "", [](GameState& s) { s.zombiecripple[1] = 0; }},
      {"blank name", nodeLine(1, 1), "  ", [](GameState& s) { s.unitname[1] = ""; }},
      {"blanks around a name", nodeLine(2, 1), " Dulm\t",
       [](GameState& s) { s.unitname[2] = "Dulm"; }},
      {"exponent in a whole field", wallLine(2), "6e1", [](GameState& s) { s.wallhp[2] = 60; }},
      {"-0 in a whole field", wallLine(1), "-0", [](GameState&) {}},
      {"integrity in another notation", kSaveIntegrityLine, lines[kSaveIntegrityLine - 1] + ".0e0",
       [](GameState&) {}},
      {"header value outside the integrity", 1, "0", [](GameState& s) { s.tickcount = 0; }},
  };
  for (const auto& c : cases) {
    auto edited = lines;
    GameState want = saved;
    edited[c.line - 1] = c.text;
    // Makes the same change directly in the state, so the reader's result is compared with
    // something the reader did not produce.
    c.expect(want);
    GameState st = runningGame();
    const LoadOutcome out = loadInto(st, joinLines(edited));
    ASSERT_TRUE(out.ok()) << c.what << ": " << out.reason;
    EXPECT_TRUE(st == loadedFrom(want, runningGame())) << c.what;
  }
}

TEST(SaveFile, ReadsLineFeedsAloneAndTrailingBlankLines) {
  const GameState saved = awkwardState();
  const std::vector<std::string> lines = splitCrlf(savedText(saved));
  const GameState want = loadedFrom(saved, runningGame());
  // The three texts have "\n" alone as line end, an empty and a blank line after the last wall,
  // and a last line without its line end. Other text after the last wall is refused, as the next
  // test shows.
  for (const std::string& text : {joinLines(lines, "\n"), joinLines(lines) + "\r\n \r\n",
                                  joinLines(lines).substr(0, joinLines(lines).size() - 2)}) {
    GameState st = runningGame();
    const LoadOutcome out = loadInto(st, text);
    ASSERT_TRUE(out.ok()) << out.reason;
    EXPECT_TRUE(st == want);
  }
}

// Every case must leave the running game exactly as it was and say where the file went wrong.
TEST(SaveFile, RejectsDamagedFilesAndValuesOutsideTheTables) {
  const std::vector<std::string> lines = splitCrlf(savedText(awkwardState()));
  constexpr const char* kCut = nullptr;  // the file ends before this line
  struct Case {
    int line;
    const char* text;
    const char* reason;
  } cases[] = {
      {1, kCut, "the file is empty"},
      {kSaveIntegrityLine, kCut, "the file ends early, after line 5210 of 9544"},
      {kSaveFileLines, kCut, "the file ends early, after line 9543 of 9544"},
      {kSaveFileLines + 1, "0", "the file goes on after line 9544, where a saved game ends"},
      {3, "ninety-five", "line 3 (the money) should hold a number"},
      {gunLine(kGuns, 8), "x",
       "line 9532 (the cooldown of the left-hand gun on place 149) should hold a number"},
      {kSaveIntegrityLine, "secret", "line 5211 (the check value) should hold a number"},
      {1, "20",
       "line 1 (the tick within the current second) holds a number above 19, the highest it may "
       "hold"},
      {1, "-1",
       "line 1 (the tick within the current second) holds a number below 0, the lowest it may "
       "hold"},
      {4, "-1", "line 4 (the wave) holds a number below 0, the lowest it may hold"},
      {9, "0",
       "line 10 (the number of zombies) is above 0 while the zombies' base health is below 1"},
      {10, "401",
       "line 10 (the number of zombies) holds a number above 400, the highest it may hold"},
      {10, "-1", "line 10 (the number of zombies) holds a number below 0, the lowest it may hold"},
      {10, "0", "it has no zombie in play (line 10), which every saved game has"},
      {3, "-49",
       "its seconds until the next wave, money and wave (lines 2 to 4) add up to 0, which they "
       "never do in a saved game"},  // 37 - 49 + 12 = 0
      {zombieLine(kMaxZombies, 1), "-2",
       "line 5198 (the kind of zombie 400) holds a number below -1, the lowest it may hold"},
      {zombieLine(1, 1), "4",
       "line 11 (the kind of zombie 1) holds a number above 3, the highest it may hold"},
      {zombieLine(1, 6), "-0.5",
       "line 16 (the walking step of zombie 1) holds a number below 0, the lowest it may hold"},
      {zombieLine(1, 6), "8",
       "line 16 (the walking step of zombie 1) holds a number of 8 or more, where it must be below "
       "8"},
      {zombieLine(3, 7), "1.5", "line 43 (the facing of zombie 3) should hold a whole number"},
      {nodeLine(kNodes, 7), "8",
       "line 7142 (the walking step of the unit on place 149) holds a number of 8 or more, where "
       "it must be below 8"},
      {nodeLine(1, 9), "38",
       "line 5220 (the picture of the unit on place 1) holds a number above 37, the highest it may "
       "hold"},
      {nodeLine(1, 9), "-1",
       "line 5220 (the picture of the unit on place 1) holds a number below 0, the lowest it may "
       "hold"},
      {nodeLine(5, 10), "10",
       "line 5273 (the right hand's gun number of the unit on place 5) should hold 9"},
      {nodeLine(5, 11), "9",
       "line 5274 (the left hand's gun number of the unit on place 5) should hold 10"},
      {nodeLine(kNodes, 12), "401",
       "line 7147 (the target of the unit on place 149) holds a number above 400, the highest it "
       "may hold"},
      {nodeLine(1, 12), "-1",
       "line 5223 (the target of the unit on place 1) holds a number below 0, the lowest it may "
       "hold"},
      {nodeLine(1, 1), "Du\rlm", "line 5212 (the name of the unit on place 1) holds a line break"},
      {nodeLine(2, 2), "-2147483649",
       "line 5226 (the position of the unit on place 2) holds a number below -1,000,000, the "
       "lowest it may hold"},
      {gunLine(1, 1), "6",
       "line 7149 (the type of the right-hand gun on place 1) holds a number above 5, the highest "
       "it may hold"},
      {gunLine(2, 1), "-1",
       "line 7157 (the type of the left-hand gun on place 1) holds a number below 0, the lowest it "
       "may hold"},
      {gunLine(1, 1), "4",
       "line 7149 (the type of the right-hand gun on place 1) is a Sniper rifle, which only a left "
       "hand holds"},
      {gunLine(kGuns, 1), "5",
       "line 9525 (the type of the left-hand gun on place 149) is a Shotgun, which only a right "
       "hand holds"},
      {gunLine(2, 2), "4",
       "line 7158 (the firing mode of the left-hand gun on place 1) holds a number above 3, the "
       "highest it may hold"},
      {gunLine(2, 2), "-1",
       "line 7158 (the firing mode of the left-hand gun on place 1) holds a number below 0, the "
       "lowest it may hold"},
      {gunLine(3, 3), "1e400",
       "line 7167 (the ammunition of the right-hand gun on place 2) should hold a number"},
      {wallLine(kWalls), "60.5",
       "line 9544 (the hit points of wall 12) should hold a whole number"},
      {wallLine(1), "2147483648",
       "line 9533 (the hit points of wall 1) holds a number above 1,000,000,000, the highest it "
       "may hold"},
  };
  for (const auto& c : cases) {
    auto edited = lines;
    if (c.text == kCut)
      edited.resize(c.line - 1);
    else if (c.line > kSaveFileLines)
      edited.push_back(c.text);
    else
      edited[c.line - 1] = c.text;
    GameState st = runningGame();
    const LoadOutcome out = loadInto(st, joinLines(edited));
    EXPECT_EQ(out.status, LoadStatus::unreadable) << c.reason;
    EXPECT_FALSE(out.state) << c.reason;
    EXPECT_EQ(out.reason, c.reason);
    EXPECT_TRUE(st == runningGame()) << c.reason;
  }
}

// Each changed header value is well formed and in range, so only its mismatch with the integrity
// value gives the edit away. The status must then be tampered, which keeps an edited file apart
// from a damaged one.
TEST(SaveFile, ChangedIntegrityOrHeaderIsTampering) {
  const GameState saved = awkwardState();
  const std::vector<std::string> lines = splitCrlf(savedText(saved));
  const std::string integrity = lines[kSaveIntegrityLine - 1];
  struct Case {
    const char* what;
    int line;
    std::string text;
  } cases[] = {
      {"integrity + 7", kSaveIntegrityLine, std::to_string(std::stol(integrity) + 7)},
      {"integrity empty", kSaveIntegrityLine, ""},
      {"integrity with a fraction", kSaveIntegrityLine, integrity + ".5"},
      {"more money", 3, "9997.1234"},
      {"fewer zombies", 10, "1"},
      {"earlier wave", 4, "2"},
      {"longer countdown", 2, "1000"},
  };
  // Adding 7 keeps the integrity value a multiple of 7, so the reader has to compare the whole
  // value. An empty integrity line reads as 0 and fails the same comparison.
  for (const auto& c : cases) {
    auto edited = lines;
    edited[c.line - 1] = c.text;
    GameState st = runningGame();
    const LoadOutcome out = loadInto(st, joinLines(edited));
    EXPECT_EQ(out.status, LoadStatus::tampered) << c.what << ": " << out.reason;
    EXPECT_FALSE(out.state) << c.what;
    EXPECT_TRUE(st == runningGame()) << c.what;
  }
}

// Whatever its integrity line says, a file that ends early or fails to read further on is damaged,
// not edited: it is refused like any unreadable file, and the program goes on.
TEST(SaveFile, DamageAroundTheIntegrityLineIsNotTampering) {
  GameState saved = awkwardState();
  saved.unitname[1] = "";  // an empty line, which reads as 0 where a number belongs
  const std::vector<std::string> lines = splitCrlf(savedText(saved));
  const std::string integrity = lines[kSaveIntegrityLine - 1];
  const std::string wrong = std::to_string(std::stol(integrity) + 7);
  // The first case below cuts off the last digit, and at least one must remain for the line to
  // hold a number.
  ASSERT_GE(integrity.size(), 2u);

  using Edit = void (*)(std::vector<std::string>&, const std::string&, const std::string&);
  struct Case {
    const char* what;
    Edit edit;
    bool lineEnd;  // the last line keeps its line end
    const char* reason;
  } cases[] = {
      {"cut short inside the integrity line",
       [](auto& ls, auto& full, auto&) {
         // The integrity line becomes the last line and then loses a digit, as if writing had
         // stopped in the middle of it.
         ls.resize(kSaveIntegrityLine);
         ls.back() = full.substr(0, full.size() - 1);
       },
       false, "the file ends early, after line 5211 of 9544"},
      {"cut short right after a wrong integrity line",
       [](auto& ls, auto&, auto& bad) {
         ls[kSaveIntegrityLine - 1] = bad;
         ls.resize(kSaveIntegrityLine + 3);
       },
       true, "the file ends early, after line 5214 of 9544"},
      {"the line before the integrity line missing",
       [](auto& ls, auto&, auto&) { ls.erase(ls.begin() + (kSaveIntegrityLine - 2)); }, true,
       "line 5214 (the position of the unit on place 1) should hold a whole number"},
      {"a wrong integrity line and a wall out of range",
       [](auto& ls, auto&, auto& bad) {
         ls[kSaveIntegrityLine - 1] = bad;
         ls[wallLine(kWalls) - 1] = "-1";
       },
       true,
       "line 9544 (the hit points of wall 12) holds a number below 0, the lowest it may hold"},
      {"a wrong integrity line and text after the last wall",
       [](auto& ls, auto&, auto& bad) {
         ls[kSaveIntegrityLine - 1] = bad;
         ls.push_back("60");
       },
       true, "the file goes on after line 9544, where a saved game ends"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto edited = lines;
    c.edit(edited, integrity, wrong);
    std::string text = joinLines(edited);
    // joinLines closed the last line, so its two characters "\r\n" come off again and the text
    // stops in the middle of a line.
    if (!c.lineEnd) text.resize(text.size() - 2);
    GameState st = runningGame();
    const LoadOutcome out = loadInto(st, text);
    EXPECT_EQ(out.status, LoadStatus::unreadable) << out.reason;
    EXPECT_EQ(out.reason, c.reason);
    EXPECT_FALSE(out.state);
    EXPECT_TRUE(st == runningGame());
  }
}

// The writer has to apply the reader's limits, so that a state no load would accept is refused at
// the time of saving. Each case spoils one field of awkwardState and expects a reason that fits
// it.
TEST(SaveFile, RefusesStatesItCouldNotReadBack) {
  struct Case {
    const char* reason;
    void (*change)(GameState&);
  } cases[] = {
      {"The game can't be saved while no zombie is in play.",
       [](GameState& s) { s.zombiecount = 0; }},
      {"The game can't be saved at this moment: the seconds until the next wave, the money and "
       "the wave add up to 0. Play on for a second and save again.",
       [](GameState& s) { s.money = -49; }},
      {"The game can't be saved: the money is not a finite number.",
       [](GameState& s) { s.money = std::numeric_limits<double>::quiet_NaN(); }},
      {"The game can't be saved: the ammunition of the left-hand gun on place 149 is not a finite "
       "number.",
       [](GameState& s) { s.gunammo[kGuns] = std::numeric_limits<double>::infinity(); }},
      {"The game can't be saved: the health of zombie 400 is not a finite number.",
       [](GameState& s) { s.zombiehp[kMaxZombies] = std::numeric_limits<double>::quiet_NaN(); }},
      {"The game can't be saved with the walking step of zombie 400 at 8 or above.",
       [](GameState& s) { s.zombiestep[400] = 8; }},
      {"The game can't be saved with the walking step of the unit on place 1 below 0.",
       [](GameState& s) { s.unitstep[1] = -0.5; }},
      {"The game can't be saved: the name of the unit on place 149 holds a line break.",
       [](GameState& s) { s.unitname[kNodes] = "Du\nlm"; }},
      {"The game can't be saved: the type of the right-hand gun on place 1 is a Sniper rifle, "
       "which only a left hand holds.",
       [](GameState& s) { s.guntype[1] = 4; }},
      {"The game can't be saved: the type of the left-hand gun on place 149 is a Shotgun, which "
       "only a right hand holds.",
       [](GameState& s) { s.guntype[kGuns] = 5; }},
      {"The game can't be saved with the right hand's gun number of the unit on place 3 other "
       "than 5.",
       [](GameState& s) { s.rightgun[3] = 0; }},
      {"The game can't be saved with the number of zombies above 400.",
       [](GameState& s) { s.zombiecount = 401; }},
      {"The game can't be saved: the number of zombies is above 0 while the zombies' base health "
       "is below 1.",
       [](GameState& s) { s.zombiebasehp = 0; }},
      {"The game can't be saved past wave 90,000.", [](GameState& s) { s.wave = 90001; }},
      {"The game can't be saved with the wave below 0.", [](GameState& s) { s.wave = -1; }},
      {"The game can't be saved with the money above 1,000,000,000.",
       [](GameState& s) { s.money = 1000000000.5; }},
      {"The game can't be saved with the hit points of wall 12 below 0.",
       [](GameState& s) { s.wallhp[kWalls] = -1; }},
  };
  for (const auto& c : cases) {
    GameState st = awkwardState();
    c.change(st);
    const SaveText saved = writeSaveText(st);
    EXPECT_FALSE(saved.ok()) << c.reason;
    EXPECT_EQ(saved.reason, c.reason);
    // An empty text keeps a caller from storing part of a refused game.
    EXPECT_TRUE(saved.text.empty());
  }
  // -0 is written as 0, never as "-0".
  GameState st = awkwardState();
  st.money = -0.0;
  st.wavecountdown = 1;
  EXPECT_EQ(splitCrlf(savedText(st))[2], "0");
}

// Loading whatever a damaged file holds never crashes, and whatever it accepts can be saved again
// and reads back the same.
TEST(SaveFile, DamagedFilesNeverBreakTheReader) {
  const std::vector<std::string> lines = splitCrlf(savedText(awkwardState()));
  const char* junk[] = {"",   "-1",         "1e999", "0.5", "abc", "401", "4",  "5", "8",
                        "-0", "2147483648", "Dulm",  " \t", "\r",  "7e0", "-2", ".", "1e-400"};
  // The fixed seed gives the same edits on every run, so a failure can be repeated.
  std::mt19937 gen(2718);
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    auto edited = lines;
    const int edits = 1 + static_cast<int>(gen() % 3);
    for (int e = 0; e < edits; ++e) {
      // Taken from the current size, because an earlier edit in the same round may have added or
      // removed a line.
      const std::size_t at = gen() % edited.size();
      // On average a quarter of the edits remove a line and a quarter insert one, which shifts all
      // the lines after it. The other half overwrite a line in place.
      switch (gen() % 4) {
        case 0:
          edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 1:
          edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(at),
                        junk[gen() % std::size(junk)]);
          break;
        default:
          edited[at] = junk[gen() % std::size(junk)];
          break;
      }
    }
    const LoadOutcome out =
        readSaveText(joinLines(edited, gen() % 2 ? "\r\n" : "\n"), runningGame());
    // The state must be present exactly when the load succeeded, because loadInto dereferences it
    // after checking ok() alone.
    EXPECT_EQ(out.ok(), out.state.has_value());
    if (!out.ok()) {
      EXPECT_FALSE(out.reason.empty());
      continue;
    }
    ++loaded;
    // A state the reader accepted must pass the writer's limits and load again unchanged. This
    // finds values that one side allows and the other refuses.
    const SaveText again = writeSaveText(*out.state);
    ASSERT_TRUE(again.ok()) << again.reason;
    const LoadOutcome back = readSaveText(again.text, runningGame());
    ASSERT_TRUE(back.ok()) << back.reason;
    EXPECT_TRUE(*back.state == *out.state);
  }
  // Without this check the test would pass even if every round were refused and the second save
  // never ran.
  EXPECT_GT(loaded, 0);
}

// A hand-edited file with its integrity value worked out again for the edited header.
std::string withIntegrity(const std::vector<std::string>& lines) {
  auto edited = lines;
  const auto value = [&](int line) { return *readSaveNumber(lines[line - 1]); };
  const auto whole = [&](int line) { return static_cast<Whole>(value(line)); };
  // A header with no zombies or with a sum of 0 has no integrity value; the line then stays as it
  // was.
  if (const auto v = integrityValue(whole(10), whole(2), value(3), whole(4)))
    edited[kSaveIntegrityLine - 1] = *saveNumberText(*v);
  return joinLines(edited);
}

// Each forged value loads at the edge of what a file may hold; one step beyond, the file is refused
// and the running game stays as it was.
TEST(SaveFile, ForgedValuesLoadUpToTheirBoundsAndNoFurther) {
  const std::vector<std::string> lines = splitCrlf(savedText(awkwardState()));
  // Several bounds line up with the highest wave, 90000: the counts per gate end at 90000 + 16 and
  // the speed at 90000 + 4. A zombie's health ends at twice the highest base health: 2 *
  // 2025000004 = 4050000008.
  struct Case {
    int line;
    const char* field;  // as the refusal names it
    const char* atBound;
    const char* beyond;
  } cases[] = {
      {2, "the seconds until the next wave", "86400", "86401"},
      {2, "the seconds until the next wave", "0", "-1"},
      {3, "the money", "1000000000", "1000000000.01"},
      {3, "the money", "-1000000000", "-1e12"},
      {4, "the wave", "90000", "90001"},
      {4, "the wave", "0", "1000000"},
      {4, "the wave", "90000", "2147483647"},
      {5, "the number of normal zombies per gate", "90016", "90017"},
      {6, "the number of fast zombies per gate", "0", "-1"},
      {7, "the number of tough zombies per gate", "90016", "2147483647"},
      {8, "the zombies' speed", "90004", "90005"},
      {8, "the zombies' speed", "0", "-1"},
      {9, "the zombies' base health", "2025000004", "2025000005"},
      {zombieLine(1, 2), "the position of zombie 1", "-1000000", "-1000000.5"},
      {zombieLine(2, 3), "the position of zombie 2", "1000000", "1000000.5"},
      {zombieLine(3, 4), "the destination of zombie 3", "1000000", "1000001"},
      {zombieLine(4, 5), "the destination of zombie 4", "-1000000", "-1000001"},
      {zombieLine(5, 7), "the facing of zombie 5", "35", "36"},
      {zombieLine(6, 7), "the facing of zombie 6", "0", "-1"},
      {zombieLine(7, 8), "the target facing of zombie 7", "35", "-40"},
      {zombieLine(8, 9), "the stage on its route of zombie 8", "27", "28"},
      {zombieLine(9, 10), "the last stage on its route of zombie 9", "0", "-1"},
      {zombieLine(10, 11), "the health of zombie 10", "-4050000008", "-4050000008.5"},
      {zombieLine(kMaxZombies, 11), "the health of zombie 400", "4050000008", "4050000009"},
      {zombieLine(11, 12), "the crippling of zombie 11", "1000000000", "1000000000.5"},
      {zombieLine(kMaxZombies, 13), "the burning of zombie 400", "1000000000", "1e10"},
      {nodeLine(1, 2), "the position of the unit on place 1", "1000000", "1000001"},
      {nodeLine(2, 3), "the position of the unit on place 2", "-1000000", "-1000001"},
      {nodeLine(3, 4), "the facing of the unit on place 3", "-1", "-1.00001"},
      {nodeLine(4, 5), "the target facing of the unit on place 4", "36", "36.00001"},
      {nodeLine(8, 5), "the target facing of the unit on place 8", "-0.6", "-1.5"},
      {nodeLine(5, 6), "the pose of the unit on place 5", "2", "3"},
      {nodeLine(6, 6), "the pose of the unit on place 6", "0", "-1"},
      {nodeLine(kNodes, 13), "the distance to the target of the unit on place 149", "1000000",
       "1000001"},
      {nodeLine(7, 13), "the distance to the target of the unit on place 7", "0", "-1"},
      {gunLine(1, 3), "the ammunition of the right-hand gun on place 1", "1000000000",
       "1000000000.5"},
      {gunLine(2, 4), "the clip size of the left-hand gun on place 1", "-1000000000",
       "-1000000000.5"},
      {gunLine(3, 5), "the reload time of the right-hand gun on place 2", "1000000000",
       "1000000000.5"},
      {gunLine(4, 6), "the damage of the left-hand gun on place 2", "-1000000000", "-1000000000.5"},
      {gunLine(5, 7), "the value of the right-hand gun on place 3", "1000000000", "1000000000.5"},
      {gunLine(kGuns, 8), "the cooldown of the left-hand gun on place 149", "-1000000000",
       "-1e300"},
      {wallLine(1), "the hit points of wall 1", "1000000000", "1000000001"},
      {wallLine(kWalls), "the hit points of wall 12", "0", "-1"},
  };
  for (const auto& c : cases) {
    auto edited = lines;
    edited[c.line - 1] = c.atBound;
    GameState st = runningGame();
    // Working the integrity value out again gets edits to the countdown, money and wave past the
    // tampering check, so that the bounds alone decide.
    const LoadOutcome at = loadInto(st, withIntegrity(edited));
    ASSERT_TRUE(at.ok()) << c.field << " = " << c.atBound << ": " << at.reason;
    // It saves again as it was read.
    EXPECT_EQ(readSaveNumber(splitCrlf(savedText(st))[c.line - 1]), readSaveNumber(c.atBound))
        << c.field;

    edited[c.line - 1] = c.beyond;
    // The load at the bound replaced st, so it is set back before it can be compared with
    // runningGame again.
    st = runningGame();
    const LoadOutcome out = loadInto(st, withIntegrity(edited));
    EXPECT_EQ(out.status, LoadStatus::unreadable) << c.field << " = " << c.beyond;
    const std::string reason =
        "line " + std::to_string(c.line) + " (" + c.field + ") holds a number ";
    // rfind with start 0 can only match at the very beginning, so this checks the prefix. Whether
    // the reason says above or below, and which bound it names, is left open.
    EXPECT_EQ(out.reason.rfind(reason, 0), 0u) << out.reason;
    EXPECT_TRUE(st == runningGame()) << c.field << " = " << c.beyond;
  }
}

// A file with values at the corners of what may load goes on as a game: its wave start and the
// ticks that follow stay defined, which the sanitizer build checks. (How long such a wave start
// takes is measured in the benchmarks.)
TEST(SaveFile, AGameLoadedAtTheBoundsPlaysOn) {
  GameState corner = awkwardState();
  // The countdown can be 0 because the money and the wave keep the sum above 0, as an integrity
  // value needs.
  corner.wavecountdown = 0;
  corner.money = 1e9;
  corner.wave = 90000;
  corner.normalcount = corner.fastcount = corner.toughcount = 90016;
  corner.zombiespeed = 90004;
  corner.zombiebasehp = 2025000004;
  for (int z = 1; z <= kMaxZombies; ++z) {
    const double side = z % 2 ? 1 : -1;
    // On the outer ring, which the standing walls keep them on: the game goes on.
    corner.zombielaststage[z] = 1 + z % 16;
    // One stage ahead of the last one, wrapping round after 16: zombie 1 has last stage 2 and
    // stage 3, zombie 15 has 16 and 1.
    corner.zombiestage[z] = 1 + (z + 1) % 16;
    // Remainders 0 to 4 each give 50 zombies one kind of extreme value, so that one extreme
    // doesn't hide another. The other 150 keep these fields from awkwardState.
    switch (z % 8) {
      case 0:
        corner.zombiex[z] = corner.zombiey[z] = side * 1e6;
        break;
      case 1:
        corner.zombiegox[z] = corner.zombiegoy[z] = static_cast<Whole>(side * 1e6);
        break;
      case 2:
        corner.zombiehp[z] = side * 4050000008;
        break;
      case 3:
        corner.zombiecripple[z] = side * 1e9;
        break;
      case 4:
        corner.zombieburn[z] = side * 1e9;
        break;
      default:
        break;
    }
  }
  for (int n = 1; n <= kNodes; ++n) {
    // Facings alternate by 2 and target facings by 3, so all four pairings of the bounds occur:
    // unit 1 has -1 and 36, unit 6 has 36 and -1.
    corner.unitfacing[n] = n % 2 ? -1 : 36;
    corner.unitwantfacing[n] = n % 3 ? 36 : -1;
    corner.targetdist[n] = n % 2 ? 1000000 : 0;
  }
  for (int g = 1; g <= kGuns; ++g) {
    const double side = g % 2 ? 1 : -1;
    corner.gunammo[g] = corner.gunclip[g] = 1e9;
    corner.gundamage[g] = side * 1e9;
    corner.gunvalue[g] = 1e9;
    // Reload times vary by 4 and cooldowns by 3, so all four pairings occur: gun 12 has 1e9 with
    // 0, gun 4 has 1e9 with -1e9.
    corner.gunreload[g] = g % 4 ? -1e9 : 1e9;
    corner.guncooldown[g] = g % 3 ? -1e9 : 0;
  }
  for (int w = 1; w <= kWalls; ++w) corner.wallhp[w] = 1000000000;

  Game g;
  simtest::TimerControls ctl;
  simtest::startHeadlessGame(g, ctl, 5);
  // Going through the text instead of assigning the state also proves that the corner values can
  // be written and read back.
  const LoadOutcome out = loadInto(g.st, savedText(corner));
  ASSERT_TRUE(out.ok()) << out.reason;
  ctl.setInterval("Timer2", 0);
  // A load keeps the running game's herobonuses, so at this point they are still those from before
  // the load.
  calcbonuses(g);

  // Called directly, without the clock. It takes the game to wave 90001, one past the highest a
  // file may hold, so play goes on in a state that could not be saved.
  timer2Tick(g);
  EXPECT_EQ(g.st.wave, 90001);
  // The base health grows by half the new wave, cut to a whole number (90001 / 2 gives 45000), and
  // the total stays below 2^31. The count of normal zombies is not added to the loaded 90016 but
  // set anew, to the wave plus 2.
  EXPECT_EQ(g.st.zombiebasehp, 2025000004 + 45000);
  EXPECT_EQ(g.st.normalcount, 90001 + 2);

  simtest::VirtualClock clock(g, ctl);
  int ticks = 0;
  // Each step that runs its tick adds one, so a game that ended early would leave the total below
  // 300.
  for (int t = 0; t < 300; ++t) ticks += clock.step();
  EXPECT_EQ(ticks, 300) << "the game was lost";
  EXPECT_TRUE(std::isfinite(g.st.money));
  // A double that overflows turns into infinity or NaN without stopping the program, so the
  // results have to be checked for it.
  for (int z = 1; z <= kMaxZombies; ++z) {
    ASSERT_TRUE(std::isfinite(g.st.zombiehp[z]) && std::isfinite(g.st.zombiex[z])) << z;
  }
}

// Gives each test a folder of its own and helpers to fill and inspect it. After a save the tests
// also count the folder's entries, because a temporary file left behind would show up there.
class SaveFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folder apart from those of test programs running
    // at the same time.
    dir_ = fs::temp_directory_path() /
           ("vh-save-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that broke off may have left a folder with this name, and the entry counts only hold
    // if the test starts with an empty one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  // Binary mode keeps every "\r\n" as it is on disk. A file that can't be opened gives an empty
  // string.
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void put(const std::string& p, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file when put returns. Writing over an existing file keeps its owner and mode.
    std::ofstream(p, std::ios::binary) << text;
  }
  // Counts what lies directly in the folder, hidden files included, but not what is inside
  // subfolders.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

TEST_F(SaveFileOnDisk, SaveReplacesTheFileAndLoadReadsItBack) {
  const std::string file = path("game.sav");
  put(file, "an older save");
  ::chmod(file.c_str(), 0640);
  const GameState saved = awkwardState();

  const SaveOutcome s = saveGameToFile(saved, file);
  ASSERT_TRUE(s.ok()) << s.reason;
  EXPECT_EQ(contents(file), savedText(saved));
  EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The saved file must keep the mode of the one it replaced. The mask drops the file type bits
  // that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  const LoadOutcome out = loadGameFromFile(file, runningGame());
  ASSERT_TRUE(out.ok()) << out.reason;
  EXPECT_TRUE(*out.state == loadedFrom(saved, runningGame()));
}

// A refused state must not touch the disk: the older file keeps its text, and a save under a new
// name creates nothing, so the folder still has one entry.
TEST_F(SaveFileOnDisk, ASaveThatCannotBeMadeLeavesTheEarlierFile) {
  const std::string file = path("game.sav");
  put(file, "an older save");
  GameState st = awkwardState();
  st.zombiecount = 0;
  const SaveOutcome s = saveGameToFile(st, file);
  EXPECT_EQ(s.status, SaveStatus::refused);
  EXPECT_EQ(s.reason, "The game can't be saved while no zombie is in play.");
  EXPECT_EQ(contents(file), "an older save");
  EXPECT_FALSE(saveGameToFile(st, path("new.sav")).ok());
  EXPECT_EQ(entries(), 1u);
}

// Every save here has a valid state, so the path alone makes it fail. The folder must still hold
// its two entries afterwards, the subfolder and file.sav, with the older text unchanged.
TEST_F(SaveFileOnDisk, FileSystemFailuresSayWhyAndLeaveNothingBehind) {
  fs::create_directory(dir_ / "folder");
  const std::string earlier = path("file.sav");
  put(earlier, "an older save");
  // 304 characters, more than common file systems allow in one name.
  const std::string longName = std::string(300, 'n') + ".sav";
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {path("missing/game.sav"), "its folder doesn't exist"},
      {path("folder"), "it is a folder"},
      {"/dev/null", "it is not an ordinary file"},
      {path("file.sav/game.sav"), "one of the folders on its path is a file"},
      {path(longName.c_str()), "its name is too long"},
      {"", "no file name was given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const SaveOutcome s = saveGameToFile(awkwardState(), c.path);
    EXPECT_EQ(s.status, SaveStatus::failed);
    EXPECT_EQ(s.reason, c.reason);
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(contents(earlier), "an older save");
  }
}

TEST_F(SaveFileOnDisk, FilesThePlayerMayNotWriteAreLeftAsTheyWere) {
  // The folder is the player's, so the rename alone would replace any file in it; whether the file
  // may be written is decided as the system decides it for the player: owner, group and the rest.
  struct Case {
    const char* name;
    bool playersOwn;  // else root's
    mode_t mode;
    bool writable;
  } cases[] = {
      {"the player's own, read-only", true, 0444, false},
      {"the player's own", true, 0644, true},
      {"another user's", false, 0644, false},
      {"another user's, writable by all", false, 0666, true},
  };
  // The folder goes to the player so that only the file's own owner and mode can stand in the way
  // of a save.
  ASSERT_EQ(::chown(dir_.c_str(), testing::playerUid(), testing::playerGid()), 0);
  const std::string file = path("game.sav");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.playersOwn && ::geteuid() != 0) continue;  // only root can give a file away
    put(file, "an older save");
    // A file that root creates stays root's unless it is handed over here, and the two cases of
    // another user's file rely on that.
    if (c.playersOwn) {
      ASSERT_EQ(::chown(file.c_str(), testing::playerUid(), testing::playerGid()), 0);
    }
    // Set explicitly, because the mode a new file starts with depends on the umask.
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);

    // Root passes permission checks that stop other users, so the save has to run as the player.
    // Success and failure are folded into one string, which comes back as run.text.
    const testing::PlayerRun run = testing::runAsPlayer([&] {
      const SaveOutcome s = saveGameToFile(awkwardState(), file);
      return s.ok() ? std::string("saved") : "failed: " + s.reason;
    });
    if (run.unavailable) GTEST_SKIP() << run.text;
    ASSERT_TRUE(run.ran) << run.text;
    if (c.writable) {
      EXPECT_EQ(run.text, "saved");
      // EXPECT_TRUE around the comparison keeps thousands of lines of save text out of a failure
      // message.
      EXPECT_TRUE(contents(file) == savedText(awkwardState())) << "the file was not replaced";
    } else {
      EXPECT_EQ(run.text, "failed: the file is write-protected");
      EXPECT_TRUE(contents(file) == "an older save") << "the file was replaced";
    }
    EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
    // put would keep the owner and mode of a file that is still there, so each case has to start
    // without one.
    fs::remove(file);
  }
}

// A save through a symbolic link writes the file it names, there already or not, and the link stays.
TEST_F(SaveFileOnDisk, SavingThroughALinkWritesTheLinkedFile) {
  fs::create_directory(dir_ / "saves");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it names
    const char* written;  // the file the save must write, or null when it must fail
    bool existing;
  } cases[] = {
      {"a link to a file", {{"link.sav", path("real.sav")}}, "real.sav", true},
      {"a link to a file not yet there", {{"link.sav", path("real.sav")}}, "real.sav", false},
      {"a relative link, read from the link's folder",
       {{"link.sav", "saves/real.sav"}},
       "saves/real.sav",
       false},
      {"a chain of links",
       {{"link.sav", "saves/two.sav"}, {"saves/two.sav", "../real.sav"}},
       "real.sav",
       false},
      {"links naming each other", {{"link.sav", "two.sav"}, {"two.sav", "link.sav"}}, nullptr,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The target is stored as given, and a relative one counts from the folder the link is in:
    // saves/two.sav naming ../real.sav means real.sav in the test folder.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, dir_ / name);
    if (c.existing) put(path(c.written), "an older save");
    const SaveOutcome s = saveGameToFile(awkwardState(), path("link.sav"));
    if (c.written) {
      ASSERT_TRUE(s.ok()) << s.reason;
      EXPECT_EQ(contents(path(c.written)), savedText(awkwardState()));
    } else {
      EXPECT_EQ(s.reason, "its chain of links goes round in a circle or is too long");
    }
    // A save that replaced the link instead of the file it names would leave an ordinary file
    // under this name.
    for (const auto& [name, to] : c.links) EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
    // Looks into subfolders as well, because the file written may lie in another folder than the
    // link. No name used in this test starts with a dot, so one that does is a leftover.
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      EXPECT_NE(e.path().filename().string()[0], '.') << "a temporary file was left behind";
    // Removes the link itself, not what it names. The next case creates link.sav again, which
    // fails if the name is still taken.
    for (const auto& [name, to] : c.links) fs::remove(dir_ / name);
    if (c.written) fs::remove(path(c.written));
  }
}

// The chain of links a save follows is bounded as the system bounds its own: 40 links.
TEST_F(SaveFileOnDisk, ALinkChainIsFollowedUpToItsBound) {
  for (const int links : {40, 41}) {
    SCOPED_TRACE(links);
    // Both rounds use the same link names, so the folder is emptied in between.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // For 40 links this makes link0 to link39, and the last one names link40, which doesn't exist
    // yet, so the save creates it there. With 41 links the chain ends at link41, which must not
    // appear.
    for (int k = 0; k < links; ++k) {
      fs::create_symlink("link" + std::to_string(k + 1), dir_ / ("link" + std::to_string(k)));
    }
    const SaveOutcome s = saveGameToFile(awkwardState(), path("link0"));
    EXPECT_EQ(s.ok(), links == 40) << s.reason;
    EXPECT_EQ(fs::exists(dir_ / ("link" + std::to_string(links))), links == 40);
  }
}

TEST_F(SaveFileOnDisk, LoadFailuresSayWhy) {
  const std::string damaged = path("short.sav");
  put(damaged, "19\r\n37\r\n");
  put(path("empty.sav"), "");
  // The link names itself, so following it would go on forever without a bound.
  fs::create_symlink("loop.sav", dir_ / "loop.sav");
  const std::string longName = std::string(300, 'n') + ".sav";
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {path("none.sav"), "there is no such file"},
      {dir_.string(), "it is a folder"},
      {"/dev/zero", "it is not an ordinary file"},
      {path("short.sav/game.sav"), "one of the folders on its path is a file"},
      {path("loop.sav"), "its chain of links goes round in a circle or is too long"},
      {path(longName.c_str()), "its name is too long"},
      {path("empty.sav"), "the file is empty"},
      {damaged, "the file ends early, after line 2 of 9544"},
  };
  // /dev/zero never ends, so the load has to turn it down for its kind and can't wait for the end
  // of its contents.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const LoadOutcome out = loadGameFromFile(c.path, runningGame());
    EXPECT_EQ(out.status, LoadStatus::unreadable);
    EXPECT_FALSE(out.state);
    EXPECT_EQ(out.reason, c.reason);
  }
  // The same reader with a small limit stands for a file far larger than any saved game.
  put(path("large.sav"), std::string(1001, '0'));
  std::string text, error;
  // The file has 1001 characters and the limit is 1000, so a single character too many must
  // already be refused.
  EXPECT_FALSE(readWholeFile(path("large.sav"), 1000, text, error));
  EXPECT_EQ(error, "the file is too large to be a saved game");
}

// What the system refuses the player, said as such.
TEST_F(SaveFileOnDisk, PermissionRefusedSaysSo) {
  fs::create_directory(dir_ / "closed");
  const std::string closed = path("closed");
  const std::string secret = path("secret.sav");
  // The contents are a valid saved game, so only the missing permission can make the load fail.
  put(secret, savedText(awkwardState()));
  for (const std::string& p : {closed, secret, dir_.string()})
    ASSERT_EQ(::chown(p.c_str(), testing::playerUid(), testing::playerGid()), 0) << p;
  // 0555 lets the player enter and list the folder but create nothing in it.
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  // Mode 0 shuts out even the file's owner, though not root, which is why the attempts below run
  // as the player.
  ASSERT_EQ(::chmod(secret.c_str(), 0), 0);

  // Both attempts share one run, and their reasons come back as one text with a line feed between
  // them.
  const testing::PlayerRun run = testing::runAsPlayer([&] {
    const SaveOutcome s = saveGameToFile(awkwardState(), closed + "/game.sav");
    const LoadOutcome l = loadGameFromFile(secret, runningGame());
    return s.reason + "\n" + l.reason;
  });
  if (run.unavailable) GTEST_SKIP() << run.text;
  ASSERT_TRUE(run.ran) << run.text;
  EXPECT_EQ(run.text,
            "you don't have permission to write in its folder\n"
            "you don't have permission to read it");
  EXPECT_TRUE(fs::is_empty(closed));
}

}  // namespace
}  // namespace vh
