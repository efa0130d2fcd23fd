#include "platform/posix/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string_view>

namespace pylonix {

namespace {

// Appends everything `fd` still holds to `bytes`; false after a read error.
bool ReadRest(int fd, std::size_t expected, std::vector<std::uint8_t>& bytes) {
  bytes.reserve(std::min<std::size_t>(expected, std::size_t{1} << 20));
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

}  // namespace

std::uint64_t DigestOf(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::hash<std::string_view>{}(text);
}

FileSnapshot FileSnapshot::Take(const std::filesystem::path& path,
                                std::vector<std::uint8_t>* bytes) {
  std::vector<std::uint8_t> own;
  std::vector<std::uint8_t>& content = bytes ? *bytes : own;
  content.clear();
  FileSnapshot snapshot;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) snapshot.state_ = State::kUnreadable;
    return snapshot;
  }
  struct stat status {};
  const bool read =
      ::fstat(fd, &status) == 0 && ReadRest(fd, static_cast<std::size_t>(status.st_size), content);
  if (read)
    snapshot = OfOpenFile(fd, content);
  else
    snapshot.state_ = State::kUnreadable;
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
  return snapshot;
}

bool FileSnapshot::operator==(const FileSnapshot& other) const {
  if (state_ != other.state_ || state_ == State::kUnreadable) return false;
  if (state_ == State::kMissing) return true;
  return device_ == other.device_ && inode_ == other.inode_ && size_ == other.size_ &&
         modified_seconds_ == other.modified_seconds_ &&
         modified_nanoseconds_ == other.modified_nanoseconds_ && digest_ == other.digest_;
}

}  // namespace pylonix
