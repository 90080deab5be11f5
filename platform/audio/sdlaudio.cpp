#include "platform/audio/sdlaudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <utility>

namespace vh {

namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 2;
// Short enough that a shot is heard with its muzzle flash.
constexpr int kChunkSamples = 512;

// SDL_mixer calls its music hook as a plain function, on the audio thread; the handler it reaches
// is swapped under this lock, so no call runs into a handler that is being taken away.
std::mutex& hookMutex() {
  static std::mutex m;
  return m;
}
std::function<void()>& hookHandler() {
  static std::function<void()> h;
  return h;
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open() {
  if (open_) return true;
  // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events that nobody reads
  // (Qt runs the windows), so the game could not be stopped from outside.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The exact format the effects were made for; SDL converts for the hardware.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The music is MP3; without the decoder the music simply doesn't open.
  Mix_Init(MIX_INIT_MP3);
  open_ = true;
  return true;
}

SdlEffects::~SdlEffects() {
  if (device_.isOpen()) Mix_HaltChannel(-1);
  for (const auto& [path, c] : files_) Mix_FreeChunk(c);
}

bool SdlEffects::openDevice() {
  return device_.open();
}

Mix_Chunk* SdlEffects::chunk(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(chunks_.size())) return nullptr;
  return chunks_[entry];
}

bool SdlEffects::loadWave(int entry, const std::string& path) {
  if (!device_.isOpen() || entry < 0) return false;
  Mix_Chunk*& c = files_[path];
  if (!c) c = Mix_LoadWAV(path.c_str());
  if (!c) {
    files_.erase(path);
    return false;
  }
  if (entry >= static_cast<int>(chunks_.size())) chunks_.resize(entry + 1, nullptr);
  if (chunks_[entry]) Mix_HaltChannel(entry);
  chunks_[entry] = c;
  // Every buffer has a channel of its own; the mixer starts with only eight, and playing on a
  // channel beyond those fails without a word.
  if (Mix_AllocateChannels(-1) < static_cast<int>(chunks_.size())) {
    Mix_AllocateChannels(static_cast<int>(chunks_.size()));
  }
  return true;
}

bool SdlEffects::play(int entry, bool fromStart, bool looping) {
  Mix_Chunk* c = chunk(entry);
  if (!c) return false;
  if (!fromStart && Mix_Playing(entry) && Mix_Paused(entry)) {
    Mix_Resume(entry);
    return true;
  }
  // A paused buffer whose sound had already ended starts over, like a fresh one.
  return Mix_PlayChannel(entry, c, looping ? -1 : 0) == entry;
}

bool SdlEffects::stop(int entry, bool rewind) {
  if (!chunk(entry)) return false;
  if (rewind) {
    Mix_HaltChannel(entry);
  } else {
    Mix_Pause(entry);
  }
  return true;
}

bool SdlEffects::isPlaying(int entry) const {
  if (!chunk(entry)) return false;
  return Mix_Playing(entry) && !Mix_Paused(entry);
}

SdlMusic::SdlMusic(SdlAudioDevice& device) : device_(device) {
  Mix_HookMusicFinished(&SdlMusic::endHook);
}

SdlMusic::~SdlMusic() {
  setEndHandler(nullptr);
  closeFile();
  Mix_HookMusicFinished(nullptr);
}

void SdlMusic::endHook() {
  std::lock_guard<std::mutex> lock(hookMutex());
  if (hookHandler()) hookHandler()();
}

void SdlMusic::setEndHandler(std::function<void()> onEnd) {
  std::lock_guard<std::mutex> lock(hookMutex());
  hookHandler() = std::move(onEnd);
}

bool SdlMusic::openFile(const std::string& path) {
  closeFile();
  if (!device_.isOpen()) return false;
  music_ = Mix_LoadMUS(path.c_str());
  return music_ != nullptr;
}

void SdlMusic::closeFile() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

bool SdlMusic::start() {
  if (!music_) return false;
  return Mix_PlayMusic(music_, 0) == 0;
}

void SdlMusic::pause() {
  if (music_) Mix_PauseMusic();
}

void SdlMusic::resume() {
  if (music_) Mix_ResumeMusic();
}

void SdlMusic::halt() {
  if (music_) Mix_HaltMusic();
}

bool SdlMusic::isPlaying() const {
  return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

double SdlMusic::duration() const {
  return music_ ? Mix_MusicDuration(music_) : -1;
}

bool SdlMusic::seek(double seconds) {
  return music_ && Mix_SetMusicPosition(seconds) == 0;
}

}  // namespace vh
