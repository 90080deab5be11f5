// The music: one stream for the whole program, shared by the title window's and the main window's
// music controls, each driven like a media player by a file name and command texts. Only the
// control that opened the stream last owns it; the other's commands change nothing. Only a natural
// end of playback raises the owner's finished notice, never a stop or close of our own.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "state/gamestate.h"

namespace vh {

// The player under the stream. `setEndHandler`'s function may be called on any thread, also from
// inside halt() or closeFile(); the stream tells the natural ends from the rest.
class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  virtual bool openFile(const std::string& path) = 0;
  virtual void closeFile() = 0;
  virtual bool start() = 0;  // plays the open file from its beginning
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void halt() = 0;  // stops; the next start begins anew
  virtual void setEndHandler(std::function<void()> onEnd) = 0;
};

// Hands work to the window thread: post() from any thread, run() on the window thread (a timer
// polls it). Any other "run this on the window thread" function does as well.
class TaskQueue {
 public:
  void post(std::function<void()> task);
  // Runs the tasks posted so far; returns how many ran.
  int run();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

class MusicControl;

class MusicStream {
 public:
  using Post = std::function<void(std::function<void()>)>;

  // Relative file names are found in `folder`. `post` hands the finished notice from the player's
  // thread to the window thread; it must be safe to call from any thread.
  MusicStream(MusicBackend& backend, std::string folder, Post post);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  const MusicControl* owner() const { return owner_; }

 private:
  friend class MusicControl;
  enum class State { Closed, AtStart, Paused, Playing, AtEnd };

  void open(MusicControl* control, const std::string& name);
  void close(MusicControl* control);
  void play(MusicControl* control);
  void stop(MusicControl* control);
  void prev(MusicControl* control);
  void release(MusicControl* control);
  void ended(std::uint64_t serial);
  void postEnd();

  MusicBackend& backend_;
  std::string folder_;
  Post post_;
  MusicControl* owner_ = nullptr;
  State state_ = State::Closed;
  // Changes whenever the stream stops or replaces the playback itself; a notice taken under an
  // older value ended a playback we had already stopped.
  std::atomic<std::uint64_t> serial_{0};
  std::shared_ptr<MusicStream*> alive_;
};

// One window's music control.
class MusicControl {
 public:
  explicit MusicControl(MusicStream& stream) : stream_(stream) {}
  ~MusicControl();
  MusicControl(const MusicControl&) = delete;
  MusicControl& operator=(const MusicControl&) = delete;

  void setFileName(std::string name) { fileName_ = std::move(name); }
  const std::string& fileName() const { return fileName_; }

  // "open", "close", "play", "stop" and "prev" in any case; other texts do nothing. "stop" keeps
  // the position, "prev" goes back to the beginning.
  void command(std::string_view text);

  bool ownsStream() const { return stream_.owner() == this; }

  // The finished notice, raised on the window thread after the playback reached its end.
  std::function<void()> onFinished;

 private:
  MusicStream& stream_;
  std::string fileName_;
};

// The switch "Enable game music" as the music rules see it.
enum class CheckState { Unticked = 0, Ticked = 1, Grey = 2 };

// The main window's game music: started with every new game, looping while switched on.
class GameMusic {
 public:
  // `hold` waits that many seconds while the window keeps processing events.
  GameMusic(MusicControl& mm, std::function<void(double)> hold);

  // The new game's music, whatever the switch says.
  void start();
  // Click of the music switch.
  void check1Click(CheckState value);
  // The control's finished notice.
  void playbackFinished();

  Whole musicoff = 0;

 private:
  MusicControl& mm_;
  std::function<void(double)> hold_;
};

// The title window's music: always loops.
class TitleMusic {
 public:
  TitleMusic(MusicControl& mm, std::function<void(double)> hold);

  void startmusic();
  void playbackFinished();

 private:
  MusicControl& mm_;
  std::function<void(double)> hold_;
};

}  // namespace vh
