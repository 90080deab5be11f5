#include "sound/music.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recording.h"

namespace vh {
namespace {

using testing::RecordingMusic;
using Log = std::vector<std::string>;

class MusicTest : public ::testing::Test {
 protected:
  // The window thread's turn: run what the player handed over.
  int deliver() { return queue.run(); }

  RecordingMusic backend;
  TaskQueue queue;
  MusicStream stream{backend, "/opt/game", [this](std::function<void()> t) { queue.post(t); }};
  MusicControl gameMM{stream};
  MusicControl titleMM{stream};
  std::vector<double> holds;
  std::function<void()> duringHold;
  std::function<void(double)> hold = [this](double s) {
    holds.push_back(s);
    if (duringHold) duringHold();
  };
  GameMusic game{gameMM, hold};
  TitleMusic title{titleMM, hold};
};

TEST_F(MusicTest, GameMusicLoopsAfterAPause) {
  game.start();
  EXPECT_EQ(backend.take(), (Log{"open /opt/game/wpnFire1.mp3", "start"}));
  backend.naturalEnd();
  EXPECT_EQ(backend.take(), Log{});  // nothing happens on the player's thread
  EXPECT_EQ(deliver(), 1);
  EXPECT_EQ(holds, std::vector<double>{0.1});
  EXPECT_EQ(backend.take(), (Log{"start"}));  // back to the beginning, then play
  backend.naturalEnd();
  deliver();
  EXPECT_EQ(backend.take(), (Log{"start"}));
}

TEST_F(MusicTest, SwitchStopsAndResumes) {
  game.start();
  backend.take();
  // Off, on and off again: every click counts, not only the first of each kind.
  struct Step {
    CheckState box;
    Whole musicoff;
    Log player;
  } steps[] = {
      {CheckState::Unticked, 1, {"pause"}}, {CheckState::Grey, 1, {}},
      {CheckState::Ticked, 0, {"resume"}},  {CheckState::Unticked, 1, {"pause"}},
      {CheckState::Ticked, 0, {"resume"}},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("click " + std::to_string(++n));
    game.check1Click(s.box);
    EXPECT_EQ(game.musicoff, s.musicoff);
    EXPECT_EQ(backend.take(), s.player);
  }
  backend.naturalEnd();
  deliver();
  EXPECT_EQ(backend.take(), (Log{"start"}));
  // The track that started over is switched off like the first.
  game.check1Click(CheckState::Unticked);
  EXPECT_EQ(backend.take(), (Log{"pause"}));
}

TEST_F(MusicTest, SwitchedOffMusicPlaysOnceAndTickingRestartsIt) {
  game.musicoff = 1;  // switched off in an earlier game
  game.start();       // the set-up starts it anyway
  EXPECT_EQ(backend.take(), (Log{"open /opt/game/wpnFire1.mp3", "start"}));
  backend.naturalEnd();
  deliver();
  EXPECT_EQ(holds.size(), 1u);
  EXPECT_EQ(backend.take(), Log{});
  // Playing from the end finishes at once, so the loop takes over again.
  game.check1Click(CheckState::Ticked);
  EXPECT_EQ(backend.take(), Log{});
  EXPECT_EQ(deliver(), 1);
  EXPECT_EQ(backend.take(), (Log{"start"}));
}

TEST_F(MusicTest, EndNoticeAfterUntickingDoesNotRestart) {
  game.start();
  backend.naturalEnd();  // the end races the click: it is handed over after the click ran
  game.check1Click(CheckState::Unticked);
  backend.take();
  deliver();
  EXPECT_EQ(backend.take(), Log{});
  // Switching on again plays the rest, which is nothing: the loop restarts.
  game.check1Click(CheckState::Ticked);
  deliver();
  EXPECT_EQ(backend.take(), (Log{"start"}));
}

TEST_F(MusicTest, OwnStopsAndClosesRaiseNoNotice) {
  int notices = 0;
  gameMM.onFinished = [&] { ++notices; };
  game.start();
  gameMM.command("Stop");
  gameMM.command("Prev");  // halts the player, whose hook fires
  gameMM.command("Play");
  gameMM.command("close");
  deliver();
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(backend.take(),
            (Log{"open /opt/game/wpnFire1.mp3", "start", "pause", "halt", "start", "close"}));
  EXPECT_EQ(stream.owner(), nullptr);
}

TEST_F(MusicTest, EndOvertakenByARestartIsVoid) {
  int notices = 0;
  titleMM.onFinished = [&] { ++notices; };
  title.startmusic();
  backend.naturalEnd();
  title.startmusic();  // reopened before the notice arrived
  deliver();
  EXPECT_EQ(notices, 0);
  backend.naturalEnd();
  deliver();
  EXPECT_EQ(notices, 1);
}

TEST_F(MusicTest, OnlyTheOwnerDrivesTheStream) {
  title.startmusic();
  EXPECT_TRUE(titleMM.ownsStream());
  backend.take();
  // The title's notice waits out its pause while the player starts a game.
  duringHold = [&] {
    duringHold = nullptr;
    titleMM.command("close");
    game.start();
  };
  backend.naturalEnd();
  deliver();
  EXPECT_TRUE(gameMM.ownsStream());
  EXPECT_FALSE(titleMM.ownsStream());
  // The title's restart after its pause found the stream gone and changed nothing.
  EXPECT_EQ(backend.take(), (Log{"close", "open /opt/game/wpnFire1.mp3", "start"}));

  titleMM.command("stop");
  titleMM.command("Prev");
  titleMM.command("close");
  EXPECT_EQ(backend.take(), Log{});

  // Opening takes the stream from its owner.
  title.startmusic();
  EXPECT_EQ(backend.take(), (Log{"close", "open /opt/game/menu.mp3", "start"}));
  gameMM.command("play");
  gameMM.command("close");
  EXPECT_EQ(backend.take(), Log{});
  EXPECT_TRUE(titleMM.ownsStream());
}

TEST_F(MusicTest, TitleMusicAlwaysLoops) {
  title.startmusic();
  for (int i = 0; i < 3; ++i) {
    backend.naturalEnd();
    deliver();
  }
  EXPECT_EQ(holds.size(), 3u);
  EXPECT_EQ(backend.take(), (Log{"open /opt/game/menu.mp3", "start", "start", "start", "start"}));
}

TEST_F(MusicTest, CommandsIgnoreCaseAndUnknownTexts) {
  gameMM.setFileName("/abs/tune.mp3");
  gameMM.command("OPEN");
  gameMM.command("seek");
  gameMM.command("pLaY");
  gameMM.command("");
  EXPECT_EQ(backend.take(), (Log{"open /abs/tune.mp3", "start"}));
}

TEST_F(MusicTest, AMissingFileStaysSilent) {
  backend.badFiles = {"/opt/game/wpnFire1.mp3"};
  game.start();
  game.check1Click(CheckState::Ticked);
  EXPECT_EQ(backend.take(), (Log{"open /opt/game/wpnFire1.mp3"}));
  EXPECT_EQ(stream.owner(), nullptr);
}

TEST(MusicStreamLife, NoticeAfterTheStreamIsGoneIsDropped) {
  RecordingMusic backend;
  TaskQueue queue;
  int notices = 0;
  {
    MusicStream stream{backend, "/m", [&](std::function<void()> t) { queue.post(t); }};
    MusicControl mm{stream};
    mm.onFinished = [&] { ++notices; };
    mm.setFileName("a.mp3");
    mm.command("open");
    mm.command("play");
    backend.naturalEnd();
  }
  EXPECT_EQ(backend.handler, nullptr);
  EXPECT_EQ(queue.run(), 1);
  EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace vh
