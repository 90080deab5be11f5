#include "state/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace vh {

namespace {

// What reading and writing say alike of a path that leads nowhere usable; nullptr for the rest.
const char* pathFailure(int e) {
  switch (e) {
    case EISDIR:
      return "it is a folder";
    case ENOTDIR:
      return "one of the folders on its path is a file";
    case ELOOP:
      return "its chain of links goes round in a circle or is too long";
    case ENAMETOOLONG:
      return "its name is too long";
    default:
      return nullptr;
  }
}

// Why a file can't be read, in the words of the message that names it ("... could not be loaded
// from <file>: there is no such file").
std::string readFailure(int e) {
  if (const char* why = pathFailure(e)) return why;
  switch (e) {
    case ENOENT:
      return "there is no such file";
    case EACCES:
    case EPERM:
      return "you don't have permission to read it";
    default:
      return std::string("it can't be read (") + std::strerror(e) + ")";
  }
}

// The same for writing ("... could not be saved as <file>: the disk is full").
std::string writeFailure(int e) {
  if (const char* why = pathFailure(e)) return why;
  switch (e) {
    case ENOENT:
      return "its folder doesn't exist";
    case EACCES:
    case EPERM:
      return "you don't have permission to write in its folder";
    case EROFS:
      return "its folder is on a disk that can't be written to";
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your share of the disk is used up";
    default:
      return std::string("it can't be written (") + std::strerror(e) + ")";
  }
}

// Closes on every path out, so an early return can't leak the descriptor.
struct Fd {
  int fd = -1;
  Fd() = default;
  Fd(Fd&& o) noexcept : fd(o.release()) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

bool writeAll(int fd, std::string_view data, int& err) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A name beside the target that no one else uses; a hidden file, so a crash between creating and
// renaming it leaves nothing in the way of the player's own files.
Fd createTemporaryBeside(const std::filesystem::path& target, std::string& tempPath, int& err) {
  static unsigned counter = 0;
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  const std::string base = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        "." + base + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    tempPath = (dir / name).string();
    Fd f;
    f.fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd >= 0) return f;
    if (errno != EEXIST) {
      err = errno;
      return Fd{};
    }
  }
  err = EEXIST;
  return Fd{};
}

// The file a save to `path` must replace: symbolic links are followed to the file they name, which
// need not exist yet, so a link the player made stays a link. A chain longer than the system itself
// follows is refused (err = ELOOP).
bool followLinks(const std::string& path, std::filesystem::path& target, int& err) {
  constexpr int kMaxLinks = 40;
  std::filesystem::path p(path);
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = p;
      return true;
    }
    if (hop == kMaxLinks) break;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) {
      err = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    const std::filesystem::path next(std::string(buf, static_cast<std::size_t>(n)));
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  err = ELOOP;
  return false;
}

void syncFolder(const std::filesystem::path& target) {
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  Fd d;
  d.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d.fd >= 0) ::fsync(d.fd);  // the rename is done; this only hastens it to the disk
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  if (path.empty()) {
    error = "no file name was given";
    return false;
  }
  std::filesystem::path target;
  int err = 0;
  if (!followLinks(path, target, err)) {
    error = writeFailure(err);
    return false;
  }
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    // Renaming over a folder fails anyway; over a device or pipe it would replace the node itself.
    error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not an ordinary file";
    return false;
  }
  // The rename needs only the folder's permission, so it would replace a file the player has
  // marked read-only, or someone else's file. Ask as the system would for the player's own
  // (effective) ids: root may write anything, and access lists count.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
    error = "the file is write-protected";
    return false;
  }

  std::string tempPath;
  Fd f = createTemporaryBeside(target, tempPath, err);
  if (f.fd < 0) {
    error = writeFailure(err);
    return false;
  }
  auto fail = [&](int e) {
    if (f.fd >= 0) ::close(f.release());
    ::unlink(tempPath.c_str());
    error = writeFailure(e);
    return false;
  };
  if (exists) ::fchmod(f.fd, st.st_mode & 07777);  // keep the player's permissions; best effort
  if (!writeAll(f.fd, contents, err)) return fail(err);
  if (::fsync(f.fd) != 0) return fail(errno);
  if (::close(f.release()) != 0) return fail(errno);
  if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail(errno);
  syncFolder(target);
  return true;
}

bool readWholeFile(const std::string& path, std::size_t limit, std::string& out,
                   std::string& error) {
  Fd f;
  // Without O_NONBLOCK, opening a named pipe would wait for a writer and hang the game.
  f.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (f.fd < 0) {
    error = readFailure(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = readFailure(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = readFailure(EISDIR);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "it is not an ordinary file";
    return false;
  }
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = readFailure(errno);
      return false;
    }
    if (n == 0) break;
    if (data.size() + static_cast<std::size_t>(n) > limit) {
      error = "the file is too large to be a saved game";
      return false;
    }
    data.append(buf, static_cast<std::size_t>(n));
  }
  out = std::move(data);
  return true;
}

}  // namespace vh
