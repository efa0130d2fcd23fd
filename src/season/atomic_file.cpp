#include "season/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pylonix {

namespace {

WriteOutcome Failed(const std::string& what, int error) {
  return {WriteOutcome::kFailed, error, what + ": " + std::strerror(error)};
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

// Creates a fresh file beside `target` with the permissions a new file gets here.
int CreateBeside(const std::filesystem::path& folder, const std::filesystem::path& target,
                 TemporaryFile& temp) {
  for (int attempt = 0;; ++attempt) {
    temp.path = folder / ("." + target.filename().string() + ".new-" + std::to_string(::getpid()) +
                          "-" + std::to_string(attempt));
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd >= 0) return 0;
    const int error = errno;
    if (error != EEXIST || attempt >= 99) {
      temp.path.clear();
      return error;
    }
  }
}

// 0 when all of `bytes` went out, else the errno of the write that failed.
int WriteAll(int fd, std::span<const std::uint8_t> bytes, const WriteCall& write_call) {
  while (!bytes.empty()) {
    const long n = write_call ? write_call(fd, bytes.data(), bytes.size())
                              : static_cast<long>(::write(fd, bytes.data(), bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return 0;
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
                            ExistingFile existing, const WriteCall& write_call) {
  if (existing == ExistingFile::kKeep && Exists(path)) return {WriteOutcome::kExists, 0, ""};
  if (!path.has_filename()) return {WriteOutcome::kFailed, EISDIR, "names a folder, not a file"};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";

  TemporaryFile temp;
  if (const int error = CreateBeside(folder, path, temp))
    return Failed("cannot create a file in " + folder.string(), error);
  // A replacement keeps the permissions of the file it replaces.
  struct stat old_status {};
  if (existing == ExistingFile::kReplace && ::stat(path.c_str(), &old_status) == 0 &&
      ::fchmod(temp.fd, old_status.st_mode & 07777) != 0)
    return Failed("cannot set the permissions of " + temp.path.string(), errno);
  if (const int error = WriteAll(temp.fd, bytes, write_call))
    return Failed("cannot write " + temp.path.string(), error);
  if (::fsync(temp.fd) != 0) return Failed("cannot sync " + temp.path.string(), errno);
  if (temp.Close() != 0) return Failed("cannot close " + temp.path.string(), errno);

  if (existing == ExistingFile::kReplace) {
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed("cannot rename", errno);
    temp.path.clear();
  } else if (::link(temp.path.c_str(), path.c_str()) != 0) {
    // The link gives the name only when nothing holds it yet; a file system without links
    // gets the name by renaming after a last look.
    const int error = errno;
    if (error == EEXIST) return {WriteOutcome::kExists, 0, ""};
    if (error != EPERM && error != EOPNOTSUPP) return Failed("cannot name the file", error);
    if (Exists(path)) return {WriteOutcome::kExists, 0, ""};
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed("cannot rename", errno);
    temp.path.clear();
  }
  // Makes the new name itself durable; the data is already safe if this fails.
  SyncFolder(folder);
  return {WriteOutcome::kWritten, 0, ""};
}

}  // namespace pylonix
