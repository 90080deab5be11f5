/*
 * Checks how a sound pool loads buffers into numbered entries and picks one to sound, with a
 * recording backend in place of an audio device. A typical test loads entries, calls play, pause
 * or stop, then compares the backend's log and the status text left on the entries. That status
 * steers the choice: a play call scans its range for an entry not marked "playing", and if there
 * is none it restarts the first and blanks the status of the one after it. Taking the log empties
 * it, so set-up calls must be taken before the part under test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "recording.h"
#include "sound/dsound.h"

namespace vh {
namespace {

using testing::RecordingEffects;
using Log = std::vector<std::string>;

class PoolTest : public ::testing::Test {
 protected:
  // A pool of `n` loaded entries, the calls of the loading forgotten.
  void loadEntries(int n) {
    ASSERT_TRUE(pool.dsinit());
    for (int i = 0; i < n; ++i) ASSERT_EQ(pool.dsload("sounds/x.wav"), i);
    backend.take();
  }
  const std::string& status(int i) const { return pool.soundpool()[i].status; }

  // Declared before the pool, which is built on it and goes on calling it: members are constructed
  // in this order and destroyed in reverse.
  RecordingEffects backend;
  SoundPool pool{backend, "/game"};
};

TEST_F(PoolTest, InitLeavesOneFreeEntryAndFailsWithoutDevice) {
  ASSERT_TRUE(pool.dsinit());
  // The first load fills this free entry instead of adding one, which is why loads number from 0.
  ASSERT_EQ(pool.soundpool().size(), 1u);
  EXPECT_TRUE(pool.soundpool()[0].isfree);
  EXPECT_EQ(status(0), "empty");

  RecordingEffects dead;
  dead.deviceWorks = false;
  SoundPool silent(dead, "/game");
  EXPECT_FALSE(silent.dsinit());
  EXPECT_STREQ(kSoundInitFailure, "Unable to initialize DirectSound.");
}

TEST_F(PoolTest, LoadsNumberEntriesInCallOrderFromTheProgramFolder) {
  ASSERT_TRUE(pool.dsinit());
  EXPECT_EQ(pool.dsload("sounds/out.wav"), 0);
  EXPECT_EQ(pool.dsload("sounds/beep.wav"), 1);
  // The same file loaded again gets an entry of its own, so a sound can overlap itself.
  EXPECT_EQ(pool.dsload("sounds/beep.wav"), 2);
  EXPECT_EQ(backend.take(), (Log{"load 0 /game/sounds/out.wav", "load 1 /game/sounds/beep.wav",
                                 "load 2 /game/sounds/beep.wav"}));
  const SoundBuffer& e = pool.soundpool()[1];
  EXPECT_FALSE(e.isfree);
  EXPECT_EQ(e.status, "Stopped");
  EXPECT_EQ(e.filename, "sounds/beep.wav");
  EXPECT_TRUE(e.fromfile);
  EXPECT_FALSE(e.looping);

  backend.badFiles = {"/game/sounds/none.wav"};
  EXPECT_EQ(pool.dsload("sounds/none.wav"), std::nullopt);
}

// Each flag of a load lands in its own field of the entry, and a looping buffer plays looped. The
// game's own loads leave every flag but the file's off, so each row turns on one other.
TEST_F(PoolTest, LoadKeepsEachFlagAndALoopingBufferLoops) {
  ASSERT_TRUE(pool.dsinit());
  // Starts from the default flags, so fromfile stays on in these rows; the resource row below
  // turns it off.
  auto only = [](bool LoadFlags::*flag) {
    LoadFlags f;
    f.*flag = true;
    return f;
  };
  LoadFlags resource;
  resource.fromfile = false;
  resource.fromresource = true;
  const LoadFlags rows[] = {
      LoadFlags{},
      only(&LoadFlags::wantnotify),
      only(&LoadFlags::wantfrequency),
      only(&LoadFlags::wantpan),
      only(&LoadFlags::wantvolume),
      only(&LoadFlags::looping),
      resource,
  };
  for (const LoadFlags& f : rows) pool.dsload("sounds/x.wav", f);
  ASSERT_EQ(pool.soundpool().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    const SoundBuffer& e = pool.soundpool()[i];
    const LoadFlags& f = rows[i];
    EXPECT_EQ(e.fromfile, f.fromfile);
    EXPECT_EQ(e.fromresource, f.fromresource);
    EXPECT_EQ(e.wantnotify, f.wantnotify);
    EXPECT_EQ(e.wantfrequency, f.wantfrequency);
    EXPECT_EQ(e.wantpan, f.wantpan);
    EXPECT_EQ(e.wantvolume, f.wantvolume);
    EXPECT_EQ(e.looping, f.looping);
  }
  backend.take();
  // Entry 4 has the volume flag and entry 5 the looping one. The second call finds 4 playing and
  // moves on to 5.
  pool.dsplay(4, 5);
  pool.dsplay(4, 5);
  EXPECT_EQ(backend.take(), (Log{"play 4 start", "play 5 start loop"}));
}

struct PlayCase {
  const char* name;
  int entries;
  int first;
  int last;
  int calls;
  Log played;                                         // the device calls of all the calls, in order
  std::vector<std::pair<int, std::string>> statuses;  // afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlayCase. Failures then show the case's name.
void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaySequence : public PoolTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaySequence, TakesFreeBuffersThenRestartsTheFirst) {
  const PlayCase& c = GetParam();
  loadEntries(c.entries);
  for (int i = 0; i < c.calls; ++i) pool.dsplay(c.first, c.last);
  EXPECT_EQ(backend.take(), c.played);
  for (const auto& [entry, want] : c.statuses) EXPECT_EQ(status(entry), want) << "entry " << entry;
}

// In the first row, calls one and two take entries 0 and 1. Call three finds both playing,
// restarts 0 and blanks 1, so call four takes 1 and call five restarts 0 again. The blanking
// ignores the range's end: a range of 57 alone blanks 58, while 60, the last of 61 entries, has
// nothing after it. The row names become part of the test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PlaySequence,
    ::testing::Values(
        PlayCase{"TwoBuffersAlternateOnceUsedUp",
                 61,
                 0,
                 1,
                 5,
                 {"play 0 start", "play 1 start", "play 0 start", "play 1 start", "play 0 start"},
                 {{0, "playing"}, {1, ""}}},
        PlayCase{"OneBufferRangeMarksTheNextEntry",
                 61,
                 57,
                 57,
                 2,
                 {"play 57 start", "play 57 start"},
                 {{57, "playing"}, {58, ""}}},
        PlayCase{"LastEntryOfThePoolHasNoNextToMark",
                 61,
                 60,
                 60,
                 2,
                 {"play 60 start", "play 60 start"},
                 {{60, "playing"}}},
        // The seventh shot of a seven-buffer range used it up; from then on the range's second
        // buffer takes every other shot, and no other effect's buffer is touched.
        PlayCase{"SevenBuffersThenFirstAndSecondAlternate",
                 61,
                 4,
                 10,
                 10,
                 {"play 4 start", "play 5 start", "play 6 start", "play 7 start", "play 8 start",
                  "play 9 start", "play 10 start", "play 4 start", "play 5 start", "play 4 start"},
                 {{0, "Stopped"}, {3, "Stopped"}, {4, "playing"}, {5, ""}, {6, "playing"}}},
        PlayCase{"RangeStartingAtNineStaysInside",
                 61,
                 9,
                 10,
                 3,
                 {"play 9 start", "play 10 start", "play 9 start"},
                 {{5, "Stopped"}, {10, ""}}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(PoolTest, UsedUpRangeLeavesTheEffectBeforeItPlaying) {
  loadEntries(61);
  pool.dsplay(0, 1);
  pool.dsplay(0, 1);
  // Seven calls use up entries 4 to 10; the eighth restarts 4 and blanks 5, leaving entries 0 and
  // 1 alone.
  for (int i = 0; i < 8; ++i) pool.dsplay(4, 10);
  EXPECT_EQ(status(0), "playing");
  EXPECT_EQ(status(1), "playing");
  backend.take();
  // Both buffers of the first effect still sound: the next call restarts its first one.
  pool.dsplay(0, 1);
  EXPECT_EQ(backend.take(), (Log{"play 0 start"}));
  EXPECT_EQ(status(1), "");
}

TEST_F(PoolTest, PausedResumesStoppedStartsOver) {
  loadEntries(3);
  pool.dsplay(1, 2);
  pool.dspause(1);
  EXPECT_EQ(status(1), "paused");
  // A paused entry does not count as playing, so the scan takes 1 again and never reaches 2.
  pool.dsplay(1, 2);
  pool.dsstop(1);
  // Lower case here, while a freshly loaded entry reads "Stopped"; the comparison is exact.
  EXPECT_EQ(status(1), "stopped");
  pool.dsplay(1, 2);
  EXPECT_EQ(backend.take(),
            (Log{"play 1 start", "stop 1 keep", "play 1 resume", "stop 1 rewind", "play 1 start"}));
  EXPECT_EQ(status(1), "playing");
}

TEST_F(PoolTest, FreeEntriesAndBadIndicesPlayNothing) {
  ASSERT_TRUE(pool.dsinit());
  pool.dsplay(0, 0);  // entry 0 before any load
  pool.dsstop(0);
  pool.dspause(0);
  EXPECT_EQ(status(0), "empty");
  ASSERT_EQ(pool.dsload("sounds/x.wav"), 0);
  ASSERT_EQ(pool.dsload("sounds/x.wav"), 1);
  backend.take();
  pool.dsplay(5, 6);
  // Index -1 ends the scan at once, although entry 0 is loaded and could play.
  pool.dsplay(-1, 0);
  pool.dsstop(7);
  pool.dspause(-2);
  EXPECT_EQ(backend.take(), Log{});
  // The scan stops at the first index outside the pool, not before an entry it can take.
  pool.dsplay(1, 3);
  // Entry 1 is now playing and index 2 lies outside the two-entry pool, so the scan ends without
  // restarting anything.
  pool.dsplay(1, 3);
  EXPECT_EQ(backend.take(), (Log{"play 1 start"}));
}

TEST_F(PoolTest, FailedPlayLeavesTheStatus) {
  loadEntries(2);
  backend.playFails = true;
  pool.dsplay(0, 1);
  EXPECT_EQ(status(0), "Stopped");
  backend.playFails = false;
  pool.dsplay(0, 1);
  // The failed call is not logged. Had it marked entry 0 as playing, this second call would have
  // taken entry 1.
  EXPECT_EQ(backend.take(), (Log{"play 0 start"}));
}

}  // namespace
}  // namespace vh
