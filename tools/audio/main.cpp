// gen_audio ROOT [effects|music]: writes ROOT/assets/sounds/*.wav, ROOT/assets/menu.mp3 and
// ROOT/assets/wpnFire1.mp3. The music is encoded by the lame program, needed only here.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio/dsp.h"
#include "tools/audio/effects.h"
#include "tools/audio/music.h"

namespace fs = std::filesystem;

namespace {

// Runs a program found on PATH and blocks until it ends. No shell is involved, so spaces in paths
// need no quoting. `args` must hold at least the program name, since args[0] is read.
void run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow from `args`, which outlives them; the cast only satisfies execvp's
  // signature.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    execvp(argv[0], argv.data());
    // Reached only when execvp fails, since on success it does not return.
    std::perror(argv[0]);
    // _exit skips the stdio flush, so progress lines inherited in the parent's buffer are not
    // printed twice. The parent sees 127 as a failure and throws.
    _exit(127);
  }
  int status = 0;
  // WEXITSTATUS means something only after a normal exit, so death by a signal is tested first.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " failed (is the lame package installed?)");
}

// Constant 128 kbit/s joint stereo; lame's output depends only on its input and version.
void encodeMp3(const vh::audio::Stereo& music, const fs::path& target) {
  // For menu.mp3 this gives menu.mp3.tmp.wav, next to the target.
  fs::path tmp = target;
  tmp += ".tmp.wav";
  vh::audio::writeWave(tmp.string(), music.left, music.right, vh::audio::kMusicRate);
  try {
    run({"lame", "--quiet", "--cbr", "-b", "128", "-q", "2", "-m", "j", tmp.string(),
         target.string()});
  } catch (...) {
    fs::remove(tmp);
    throw;
  }
  fs::remove(tmp);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SOURCE_ROOT [effects|music]\n", argv[0]);
    return 2;
  }
  const fs::path assets = fs::path(argv[1]) / "assets";
  // Empty selects both effects and music.
  const std::string only = argc > 2 ? argv[2] : "";
  try {
    if (only.empty() || only == "effects") {
      fs::create_directories(assets / "sounds");
      for (const auto& e : vh::audio::makeEffects()) {
        vh::audio::writeWave((assets / "sounds" / e.name).string(), e.samples, e.samples, e.rate);
        std::printf("sounds/%s\n", e.name.c_str());
      }
    }
    if (only.empty() || only == "music") {
      encodeMp3(vh::audio::composeTitleMusic(), assets / "menu.mp3");
      std::printf("menu.mp3\n");
      encodeMp3(vh::audio::composeGameMusic(), assets / "wpnFire1.mp3");
      std::printf("wpnFire1.mp3\n");
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "gen_audio: %s\n", ex.what());
    return 1;
  }
  return 0;
}
