/*
 * Describes a file by reading it once and recording its identity, size, modification time and a
 * digest of the bytes read, so that two descriptions can be compared later. Take checks the path,
 * opens it, checks the descriptor again, reads the content and hands both to OfOpenFile, which
 * fills in the fields; a writer can call OfOpenFile directly with the bytes it wrote. A missing
 * file is a state of its own, while other failures give an unreadable snapshot that equals
 * nothing.
 */
#include "platform/posix/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

namespace pylonix {

namespace {

// Appends what `fd` still holds to `bytes`, up to `limit` bytes in all; false after a read
// error.
bool ReadRest(int fd, std::size_t expected, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  // The expected size is only a hint and the reservation stops at 1 MiB: a 5 MiB file reserves 1
  // MiB and grows from there, and the loop reads on to end of file whatever the hint said.
  bytes.reserve(std::min({expected, limit, std::size_t{1} << 20}));
  std::uint8_t chunk[16384];
  while (bytes.size() < limit) {
    // The last read is cut to what the limit still allows: with a limit of 20000 the requests are
    // at most 16384 and then 3616 bytes.
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return true;
}

std::string NotRegular(mode_t mode) {
  std::string problem = "is ";
  return problem.append(FileKindInWords(mode)).append(", not a regular file");
}

std::string CannotRead(int error) {
  std::string problem = "cannot be read: ";
  return problem.append(std::strerror(error));
}

}  // namespace

std::uint64_t DigestOf(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::hash<std::string_view>{}(text);
}

const char* FileKindInWords(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  // A regular file's mode would end here too, so Take rules that out with S_ISREG first.
  return "something else";
}

const char* FileKindInFewWords(unsigned mode) {
  return S_ISFIFO(mode) ? "a pipe" : FileKindInWords(mode);
}

FileSnapshot FileSnapshot::Take(const std::filesystem::path& path, std::vector<std::uint8_t>* bytes,
                                std::size_t limit) {
  std::vector<std::uint8_t> own;
  std::vector<std::uint8_t>& content = bytes ? *bytes : own;
  content.clear();
  FileSnapshot snapshot;
  snapshot.limit_ = limit;
  auto unreadable = [&snapshot](std::string problem) {
    snapshot.state_ = State::kUnreadable;
    snapshot.problem_ = std::move(problem);
    return snapshot;
  };
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // Nothing at the path, which includes a link whose target is gone, is no error: the snapshot
    // keeps its default state, kMissing.
    if (errno == ENOENT || errno == ENOTDIR) return snapshot;
    return unreadable(CannotRead(errno));
  }
  auto not_regular = [&](mode_t mode) {
    snapshot.not_regular_mode_ = mode;
    return unreadable(NotRegular(mode));
  };
  if (!S_ISREG(status.st_mode)) return not_regular(status.st_mode);
  // Without waiting, in case a named pipe took the name meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return snapshot;
    return unreadable(CannotRead(errno));
  }
  if (::fstat(fd, &status) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return unreadable(CannotRead(error));
  }
  // The name may have come to mean something else between stat and open; this check is on the file
  // actually opened.
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return not_regular(status.st_mode);
  }
  if (!ReadRest(fd, static_cast<std::size_t>(status.st_size), limit, content)) {
    const int error = errno;
    ::close(fd);
    return unreadable(CannotRead(error));
  }
  snapshot = OfOpenFile(fd, content);
  // OfOpenFile set limit_ to the number of bytes read; the caller's limit goes back in, so that
  // Unchanged reads again under the same bound.
  snapshot.limit_ = limit;
  ::close(fd);
  return snapshot;
}

FileSnapshot FileSnapshot::OfOpenFile(int fd, std::span<const std::uint8_t> bytes) {
  FileSnapshot snapshot;
  struct stat status {};
  // The status after the bytes were read or written: a rewrite meanwhile shows in it.
  if (::fstat(fd, &status) != 0) {
    snapshot.state_ = State::kUnreadable;
    return snapshot;
  }
  snapshot.state_ = State::kPresent;
  snapshot.device_ = status.st_dev;
  snapshot.inode_ = status.st_ino;
  snapshot.size_ = status.st_size;
  snapshot.modified_seconds_ = status.st_mtim.tv_sec;
  snapshot.modified_nanoseconds_ = status.st_mtim.tv_nsec;
  snapshot.digest_ = DigestOf(bytes);
  snapshot.limit_ = bytes.size();
  return snapshot;
}

std::string FileSnapshot::Kind() const {
  // Zero stands for "not refused for its type", as a mode from stat has type bits set.
  return not_regular_mode_ == 0 ? std::string() : FileKindInWords(not_regular_mode_);
}

std::string FileSnapshot::ShortKind() const {
  return not_regular_mode_ == 0 ? std::string() : FileKindInFewWords(not_regular_mode_);
}

bool FileSnapshot::operator==(const FileSnapshot& other) const {
  // An unreadable snapshot does not even equal itself, so a failed read never passes for an
  // unchanged file.
  if (state_ != other.state_ || state_ == State::kUnreadable) return false;
  if (state_ == State::kMissing) return true;
  return device_ == other.device_ && inode_ == other.inode_ && size_ == other.size_ &&
         modified_seconds_ == other.modified_seconds_ &&
         modified_nanoseconds_ == other.modified_nanoseconds_ && digest_ == other.digest_;
}

}  // namespace pylonix
