/*
 * Plays one music file at a time and loops it. Controls turn text commands into calls on a shared
 * MusicStream, which obeys just the control that opened the current file and tracks its state.
 * When a file ends, the notice travels from the player's thread through the post function to
 * ended, then to the control's onFinished, where GameMusic or TitleMusic rewinds and plays again.
 * A serial number, raised when a playback starts or is abandoned, makes late notices harmless.
 */
#include "sound/music.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vh {

void TaskQueue::post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

// Swapping the queue out lets the tasks run without the lock, so a task may post again without
// deadlock; what it posts waits for the next run.
int TaskQueue::run() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(tasks_);
  }
  for (auto& task : ready) task();
  return static_cast<int>(ready.size());
}

MusicStream::MusicStream(MusicBackend& backend, std::string folder, Post post)
    : backend_(backend),
      folder_(std::move(folder)),
      post_(std::move(post)),
      alive_(std::make_shared<MusicStream*>(this)) {
  // Installed once post_ and alive_ are set, since the handler uses both.
  backend_.setEndHandler([this] { postEnd(); });
}

MusicStream::~MusicStream() {
  // After this no end handler runs; notices already posted find the stream gone.
  backend_.setEndHandler(nullptr);
  if (state_ != State::Closed) backend_.closeFile();
}

// The player's thread: nothing happens here but the hand-over to the window thread.
void MusicStream::postEnd() {
  const std::uint64_t serial = serial_.load();
  std::weak_ptr<MusicStream*> alive = alive_;
  post_([alive, serial] {
    if (auto self = alive.lock()) (*self)->ended(serial);
  });
}

void MusicStream::ended(std::uint64_t serial) {
  if (serial != serial_.load() || owner_ == nullptr) return;
  // Paused is accepted because the end may be reached just before a pause, and AtEnd because play
  // posts a notice from there.
  if (state_ != State::Playing && state_ != State::Paused && state_ != State::AtEnd) return;
  // Set before the callback, whose "Prev" and "Play" act on this state.
  state_ = State::AtEnd;
  if (owner_->onFinished) owner_->onFinished();
}

void MusicStream::open(MusicControl* control, const std::string& name) {
  if (state_ != State::Closed) {
    // One stream: opening takes it from whoever had it.
    backend_.closeFile();
    ++serial_;
  }
  state_ = State::Closed;
  owner_ = nullptr;
  const std::string path = !name.empty() && name.front() == '/' ? name : folder_ + "/" + name;
  // On failure the stream stays closed without an owner, so the control's later commands do
  // nothing until it opens a file.
  if (!backend_.openFile(path)) return;
  owner_ = control;
  state_ = State::AtStart;
}

void MusicStream::close(MusicControl* control) {
  if (control != owner_) return;
  if (state_ != State::Closed) {
    backend_.closeFile();
    ++serial_;
  }
  state_ = State::Closed;
  owner_ = nullptr;
}

void MusicStream::release(MusicControl* control) {
  close(control);
}

void MusicStream::play(MusicControl* control) {
  if (control != owner_) return;
  switch (state_) {
    case State::AtStart:
      // A new playback: notices of any earlier one are void from here on.
      ++serial_;
      // A failed start leaves the state at AtStart, so the next play tries again.
      if (backend_.start()) state_ = State::Playing;
      break;
    case State::Paused:
      backend_.resume();
      state_ = State::Playing;
      break;
    case State::AtEnd:
      // Playing from the end finishes at once.
      postEnd();
      break;
    case State::Closed:
    case State::Playing:
      break;
  }
}

void MusicStream::stop(MusicControl* control) {
  // Stopping is a pause that keeps the position, so a later play resumes there.
  if (control != owner_ || state_ != State::Playing) return;
  backend_.pause();
  state_ = State::Paused;
}

void MusicStream::prev(MusicControl* control) {
  if (control != owner_) return;
  switch (state_) {
    case State::Playing:
    case State::Paused:
      backend_.halt();
      ++serial_;
      state_ = State::AtStart;
      break;
    case State::AtEnd:
      state_ = State::AtStart;
      break;
    case State::Closed:
    case State::AtStart:
      break;
  }
}

MusicControl::~MusicControl() {
  // Keeps owner_ from pointing at a destroyed control; the stream must therefore outlive its
  // controls.
  stream_.release(this);
}

void MusicControl::command(std::string_view text) {
  std::string c(text);
  std::transform(c.begin(), c.end(), c.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (c == "open") {
    stream_.open(this, fileName_);
  } else if (c == "close") {
    stream_.close(this);
  } else if (c == "play") {
    stream_.play(this);
  } else if (c == "stop") {
    stream_.stop(this);
  } else if (c == "prev") {
    stream_.prev(this);
  }
}

GameMusic::GameMusic(MusicControl& mm, std::function<void(double)> hold)
    : mm_(mm), hold_(std::move(hold)) {
  mm_.onFinished = [this] { playbackFinished(); };
}

void GameMusic::start() {
  mm_.command("stop");
  mm_.setFileName("wpnFire1.mp3");
  mm_.command("open");
  mm_.command("play");
}

void GameMusic::check1Click(CheckState value) {
  if (value == CheckState::Ticked) {
    // At the end of the file this just posts an end notice; once that is handled with musicoff at
    // 0, the music starts over.
    mm_.command("play");
    musicoff = 0;
  } else if (value == CheckState::Unticked) {
    mm_.command("stop");
    musicoff = 1;
  }
}

void GameMusic::playbackFinished() {
  if (hold_) hold_(0.1);
  if (musicoff == 0) {
    mm_.command("Stop");
    // Moves the state from AtEnd to AtStart; without it "Play" would merely post another end
    // notice. "Stop" has no effect at the end of the file.
    mm_.command("Prev");
    mm_.command("Play");
  }
}

TitleMusic::TitleMusic(MusicControl& mm, std::function<void(double)> hold)
    : mm_(mm), hold_(std::move(hold)) {
  mm_.onFinished = [this] { playbackFinished(); };
}

void TitleMusic::startmusic() {
  mm_.command("stop");
  mm_.setFileName("menu.mp3");
  mm_.command("open");
  mm_.command("play");
}

void TitleMusic::playbackFinished() {
  if (hold_) hold_(0.1);
  mm_.command("Stop");
  mm_.command("Prev");
  mm_.command("Play");
}

}  // namespace vh
