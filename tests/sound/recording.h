// Recording stand-ins for the sound device and the music player.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sound/dsound.h"
#include "sound/music.h"

namespace vh::testing {

// The two backends answer from plain fields that a test sets beforehand, and they write load,
// play, stop and the music calls into a log as short text lines. take() swaps the log with an
// empty one, so each call returns just what was logged since the last. The music side also keeps
// open and playing, because halting or closing must reach the end handler only when a started file
// was still playing.
class RecordingEffects : public EffectBackend {
 public:
  bool openDevice() override { return deviceWorks; }
  bool loadWave(int entry, const std::string& path) override {
    log.push_back("load " + std::to_string(entry) + " " + path);
    return !badFiles.count(path);
  }
  bool play(int entry, bool fromStart, bool looping) override {
    // A refused play leaves no line in the log, while a refused load is logged before its result
    // is known.
    if (playFails) return false;
    log.push_back("play " + std::to_string(entry) + (fromStart ? " start" : " resume") +
                  (looping ? " loop" : ""));
    return true;
  }
  bool stop(int entry, bool rewind) override {
    log.push_back("stop " + std::to_string(entry) + (rewind ? " rewind" : " keep"));
    return true;
  }
  bool isPlaying(int) const override { return false; }

  // The calls since the last take.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  bool deviceWorks = true;
  bool playFails = false;
  std::set<std::string> badFiles;
  std::vector<std::string> log;
};

// Like the real player, halting or closing a playing file calls the end handler right away.
class RecordingMusic : public MusicBackend {
 public:
  bool openFile(const std::string& path) override {
    log.push_back("open " + path);
    if (badFiles.count(path)) return false;
    open = true;
    return true;
  }
  void closeFile() override {
    log.push_back("close");
    endIfPlaying();
    open = false;
  }
  bool start() override {
    log.push_back("start");
    // Without an open file the start is still logged but fails, and a later halt then calls no
    // handler.
    playing = open;
    return open;
  }
  void pause() override { log.push_back("pause"); }
  void resume() override { log.push_back("resume"); }
  void halt() override {
    log.push_back("halt");
    endIfPlaying();
  }
  void setEndHandler(std::function<void()> onEnd) override { handler = std::move(onEnd); }

  // The file played to its end by itself.
  void naturalEnd() {
    playing = false;
    if (handler) handler();
  }

  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  bool open = false;
  bool playing = false;
  std::set<std::string> badFiles;
  std::function<void()> handler;
  std::vector<std::string> log;

 private:
  void endIfPlaying() {
    // The handler runs while playing is still true; naturalEnd clears it first.
    if (playing && handler) handler();
    playing = false;
  }
};

}  // namespace vh::testing
