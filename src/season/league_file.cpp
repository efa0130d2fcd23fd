#include "season/league_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "season/statistics_file.h"

namespace pylonix {

namespace {

WriteOutcome Failed(const std::string& what, int error) {
  return {WriteOutcome::kFailed, what + ": " + std::strerror(error)};
}

// The temporary file beside the target; removed again unless it took the target's name.
class TemporaryFile {
 public:
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!path.empty()) ::unlink(path.c_str());
  }
  int Close() {
    const int result = ::close(fd);
    fd = -1;
    return result;
  }
  std::filesystem::path path;
  int fd = -1;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WriteOutcome WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            ExistingFile existing) {
  if (existing == ExistingFile::kKeep && Exists(path)) return {WriteOutcome::kExists, ""};
  if (!path.has_filename()) return {WriteOutcome::kFailed, "names a folder, not a file"};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";

  TemporaryFile temp;
  for (int attempt = 0; temp.fd < 0; ++attempt) {
    temp.path = folder / ("." + path.filename().string() + ".new-" + std::to_string(::getpid()) +
                          "-" + std::to_string(attempt));
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd < 0 && (errno != EEXIST || attempt >= 99)) {
      const int error = errno;
      temp.path.clear();
      return Failed("cannot create a file in " + folder.string(), error);
    }
  }
  if (!WriteAll(temp.fd, bytes)) return Failed("cannot write " + temp.path.string(), errno);
  if (::fsync(temp.fd) != 0) return Failed("cannot sync " + temp.path.string(), errno);
  if (temp.Close() != 0) return Failed("cannot close " + temp.path.string(), errno);

  if (existing == ExistingFile::kReplace) {
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed("cannot rename", errno);
    temp.path.clear();
  } else if (::link(temp.path.c_str(), path.c_str()) != 0) {
    // The link gives the name only when nothing holds it yet; a file system without links
    // gets the name by renaming after a last look.
    const int error = errno;
    if (error == EEXIST) return {WriteOutcome::kExists, ""};
    if (error != EPERM && error != EOPNOTSUPP) return Failed("cannot name the file", error);
    if (Exists(path)) return {WriteOutcome::kExists, ""};
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed("cannot rename", errno);
    temp.path.clear();
  }
  SyncFolder(folder);
  return {WriteOutcome::kWritten, ""};
}

WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing) {
  const auto image = DatabaseImage(db);
  return WriteFileWhole(path, image, existing);
}

}  // namespace pylonix
