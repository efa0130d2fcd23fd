#include "platform/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pylonix {

namespace {

// The step that failed, the file it concerns and the error in words. Callers pass errno
// straight in: nothing that could change it runs before it is read.
WriteOutcome Failed(int error, const char* what, const std::filesystem::path& file = {}) {
  // Appended piece by piece: GCC 12 sees a false overlap in "literal" + std::string&& when
  // optimising (-Wrestrict, its bug 105329).
  std::string reason = what;
  if (!file.empty()) reason.append(" ").append(file.string());
  reason.append(": ").append(std::strerror(error));
  return {WriteOutcome::kFailed, error, reason};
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
    std::string name = ".";
    name.append(target.filename().string()).append(".new-").append(std::to_string(::getpid()));
    name.append("-").append(std::to_string(attempt));
    temp.path = folder / name;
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
                            ExistingFile existing, const WriteCall& write_call,
                            const FileSnapshot* unchanged_since) {
  if (existing == ExistingFile::kKeep && Exists(path)) return {WriteOutcome::kExists, 0, ""};
  if (!path.has_filename()) return {WriteOutcome::kFailed, EISDIR, "names a folder, not a file"};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";

  // A file the user may not write is not replaced either, as truncating it in place would fail.
  if (existing == ExistingFile::kReplace &&
      ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return Failed(errno, "cannot write", path);

  TemporaryFile temp;
  if (const int error = CreateBeside(folder, path, temp))
    return Failed(error, "cannot create a file in", folder);
  // A replacement keeps the permissions of the file it replaces.
  struct stat old_status {};
  if (existing == ExistingFile::kReplace && ::stat(path.c_str(), &old_status) == 0 &&
      ::fchmod(temp.fd, old_status.st_mode & 07777) != 0)
    return Failed(errno, "cannot set the permissions of", temp.path);
  if (const int error = WriteAll(temp.fd, bytes, write_call))
    return Failed(error, "cannot write", temp.path);
  if (::fsync(temp.fd) != 0) return Failed(errno, "cannot sync", temp.path);
  // The name does not change the file, so this describes the target once it takes the name.
  const FileSnapshot written = FileSnapshot::OfOpenFile(temp.fd, bytes);
  if (temp.Close() != 0) return Failed(errno, "cannot close", temp.path);

  if (existing == ExistingFile::kReplace) {
    if (unchanged_since && !unchanged_since->Unchanged(path))
      return {WriteOutcome::kChanged, 0, "changed by another program since it was read", {}};
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed(errno, "cannot rename");
    temp.path.clear();
  } else if (::link(temp.path.c_str(), path.c_str()) != 0) {
    // The link gives the name only when nothing holds it yet; a file system without links
    // gets the name by renaming after a last look.
    const int error = errno;
    if (error == EEXIST) return {WriteOutcome::kExists, 0, ""};
    if (error != EPERM && error != EOPNOTSUPP) return Failed(error, "cannot name the file");
    if (Exists(path)) return {WriteOutcome::kExists, 0, ""};
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed(errno, "cannot rename");
    temp.path.clear();
  }
  // Makes the new name itself durable; the data is already safe if this fails.
  SyncFolder(folder);
  return {WriteOutcome::kWritten, 0, "", written};
}

}  // namespace pylonix
