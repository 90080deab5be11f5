/*
 * Runs a function in a forked child that has dropped root and carries its text back to the parent
 * through a pipe. The child writes either the function's result or the reason it couldn't drop
 * root, and its exit status tells the two apart. The parent reads the pipe to its end, reaps the
 * child and turns the status into a PlayerRun.
 */
#include "tests/support/asplayer.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vh::testing {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Exit statuses of the child beyond the piece's own end.
constexpr int kRan = 0;
constexpr int kUnavailable = 3;

bool underRoot() {
  return ::geteuid() == 0;
}

// A write to a pipe may take just part of the text, so the loop goes on with what is left and
// retries after a signal. Any other error ends the writing.
void writeAllTo(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Gives up root for good: supplementary groups first, then the group, then the user, since each
// step needs the privilege the next one takes away.
std::string becomePlayer() {
  if (::setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
  if (::setresgid(kNogroup, kNogroup, kNogroup) != 0)
    return std::string("setresgid: ") + std::strerror(errno);
  if (::setresuid(kNobody, kNobody, kNobody) != 0)
    return std::string("setresuid: ") + std::strerror(errno);
  if (::geteuid() == 0 || ::getegid() == 0) return "still root after dropping the ids";
  return {};
}

}  // namespace

uid_t playerUid() {
  return underRoot() ? kNobody : ::geteuid();
}

gid_t playerGid() {
  return underRoot() ? kNogroup : ::getegid();
}

PlayerRun runAsPlayer(const std::function<std::string()>& piece) {
  PlayerRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.text = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    run.text = std::string("fork: ") + std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  if (child == 0) {
    ::close(fds[0]);
    // Without root there is nothing to give up: the piece runs under the caller's own ids.
    if (underRoot()) {
      const std::string whyNot = becomePlayer();
      if (!whyNot.empty()) {
        writeAllTo(fds[1], "can't run as nobody:nogroup here (" + whyNot + ")");
        ::_exit(kUnavailable);
      }
    }
    writeAllTo(fds[1], piece());
    // No exit handlers: they belong to the parent (the test framework, the leak checker).
    ::_exit(kRan);
  }
  ::close(fds[1]);
  std::string text;
  char buf[4096];
  // read reports the end once no write end is open, which is why the parent closed its own copy
  // first. Reading has to come before waitpid: a text larger than the pipe's buffer would block
  // the child in write while the parent waited for its exit.
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kRan) {
    run.ran = true;
    run.text = std::move(text);
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable) {
    run.unavailable = true;
    run.text = std::move(text);
  } else if (WIFSIGNALED(status)) {
    run.text = "the child process died of signal " + std::to_string(WTERMSIG(status));
  } else {
    run.text = "the child process ended with status " + std::to_string(WEXITSTATUS(status));
  }
  return run;
}

}  // namespace vh::testing
