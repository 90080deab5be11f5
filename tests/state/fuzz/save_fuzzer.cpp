// Arbitrary bytes into the save-file reader. Whatever it accepts must save again and read back as
// the same state: a file the game loads must never become one it can't write or reload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vh::GameState current;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vh::LoadOutcome first = vh::readSaveText(text, current);
  if (!first.ok()) return 0;
  const vh::SaveText again = vh::writeSaveText(*first.state);
  if (!again.ok()) std::abort();
  const vh::LoadOutcome second = vh::readSaveText(again.text, current);
  if (!second.ok() || !(*second.state == *first.state)) std::abort();
  return 0;
}
