// Whole-file reading and writing for the saved games.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vh {

// Replaces the file at `path` with `contents` so that a reader only ever sees the earlier file or
// the complete new one: the text goes to a temporary file in the same folder, is flushed to disk,
// and is then renamed over the target. On failure the temporary file is removed, the target is left
// as it was, `error` says why for the player and the result is false. An existing file the caller
// has no write permission on is refused before anything is written. Symbolic links at `path` are
// followed (up to 40 of them), so the file they name is replaced, or made when it isn't there yet,
// and the links stay.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Reads a whole file of at most `limit` bytes into `out`. On failure `error` says why for the player
// and the result is false.
//
// The reasons don't name the file: the message that shows one does, in as much of its path as fits
// ("there is no such file", "the disk is full").
bool readWholeFile(const std::string& path, std::size_t limit, std::string& out,
                   std::string& error);

}  // namespace vh
