// A piece of a test run as an ordinary player. Root may write anything, so where the tests run as
// root (as CI does) a refused write can't happen in the test's own process: the piece runs in a
// child process that has given up root for an unprivileged user and group.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace vh::testing {

// Who the piece runs as: nobody and nogroup (65534) under root, else the caller's own user and
// group. Files and folders the test prepares for the player belong to them.
uid_t playerUid();
gid_t playerGid();

struct PlayerRun {
  bool ran = false;          // the piece ran to its end; `text` is what it returned
  bool unavailable = false;  // the player can't be made here; `text` says why (a reason to skip)
  std::string text;          // otherwise: how the child process ended
};

// Runs `piece` in a child process (a copy of this one) as the player. What it changes in memory
// stays in the child; what it changes on disk shows. The piece must not use test assertions: it
// hands back a text for the caller to check.
PlayerRun runAsPlayer(const std::function<std::string()>& piece);

}  // namespace vh::testing
