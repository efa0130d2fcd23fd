#include "platform/posix/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pylonix {

namespace {

namespace fs = std::filesystem;

// How many names a writer tries for its temporary file.
constexpr int kNameAttempts = 100;

// The step that failed, the file it concerns and the error in words. Callers pass errno
// straight in: nothing that could change it runs before it is read.
// Strings are appended piece by piece: GCC 12 sees a false overlap in "literal" +
// std::string&& when optimising (-Wrestrict, its bug 105329).
WriteOutcome Failed(int error, const char* what, const fs::path& file = {}) {
  std::string reason = what;
  if (!file.empty()) reason.append(" ").append(file.string());
  reason.append(": ").append(std::strerror(error));
  return {WriteOutcome::kFailed, error, reason};
}

// A refusal said in words of its own rather than the error's.
WriteOutcome Refused(int error, const std::string& reason) {
  return {WriteOutcome::kFailed, error, reason};
}

std::string TemporaryPrefix(const fs::path& target) {
  std::string prefix = ".";
  prefix.append(target.filename().string()).append(".new-");
  return prefix;
}

std::string TemporaryName(const fs::path& target, long pid, int attempt) {
  std::string name = TemporaryPrefix(target);
  name.append(std::to_string(pid)).append("-").append(std::to_string(attempt));
  return name;
}

// The temporary file beside the target; its name (if it has one yet) is removed again unless
// it became the target's.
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
  fs::path path;
  int fd = -1;
  bool unnamed = false;
};

// Gives the temporary file the first free name of this process beside `target`: `claim` makes
// the name (0, or the errno; EEXIST when it is taken). 0, or the errno of the last try.
template <typename Claim>
int ClaimName(const fs::path& folder, const fs::path& target, TemporaryFile& temp, Claim claim) {
  for (int attempt = 0;; ++attempt) {
    const fs::path name = folder / TemporaryName(target, ::getpid(), attempt);
    const int error = claim(name);
    if (error == 0) {
      temp.path = name;
      return 0;
    }
    if (error != EEXIST || attempt + 1 >= kNameAttempts) return error;
  }
}

// Links the unnamed file `fd` under `name`, through /proc (linking by the descriptor alone
// takes rights a user does not have). 0, or the errno.
int LinkUnnamed(int fd, const fs::path& name) {
  std::string own = "/proc/self/fd/";
  own.append(std::to_string(fd));
  return ::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                         : errno;
}

// Opens the temporary file in `folder` with the permissions a new file gets here: unnamed
// when asked and the file system has such files, else under a name. 0, or the errno.
int CreateTemporary(const fs::path& folder, const fs::path& target, TemporaryFileKind kind,
                    TemporaryFile& temp) {
  // An unnamed file gets its name through /proc; where that is not mounted, a named one serves.
  if (kind == TemporaryFileKind::kUnnamed && ::access("/proc/self/fd", F_OK) == 0) {
    temp.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (temp.fd >= 0) {
      temp.unnamed = true;
      return 0;
    }
    // The refusals of a file system (or a kernel) without unnamed files.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  }
  return ClaimName(folder, target, temp, [&temp](const fs::path& name) {
    temp.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return temp.fd >= 0 ? 0 : errno;
  });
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

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// The file a replacement of `path` writes: `path` itself, or (when `follow`) the file a link
// there leads to. kWritten when that may be replaced; anything there that is not a regular
// file (or, not followed, a link) is refused.
WriteOutcome ReplacementTarget(const fs::path& path, bool follow, fs::path& target) {
  target = path;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {WriteOutcome::kWritten, 0, ""};
  if (S_ISLNK(status.st_mode) && !follow) return {WriteOutcome::kWritten, 0, ""};
  if (S_ISLNK(status.st_mode)) {
    std::error_code error;
    target = fs::canonical(path, error);
    if (error) {
      std::string reason = path.string();
      reason.append(" is a link to ").append(fs::read_symlink(path, error).string());
      return Refused(ENOENT, reason.append(", which does not exist; nothing is made through it"));
    }
    if (::lstat(target.c_str(), &status) != 0) return Failed(errno, "cannot look at", target);
  }
  if (!S_ISREG(status.st_mode)) {
    std::string reason = path.string();
    if (target != path) reason.append(" leads to ").append(target.string()).append(", which");
    reason.append(" is ").append(FileKindInWords(status.st_mode));
    reason.append(", not a regular file; only a regular file is replaced");
    WriteOutcome refusal = Refused(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, reason);
    refusal.kind = FileKindInWords(status.st_mode);
    return refusal;
  }
  return {WriteOutcome::kWritten, 0, ""};
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Puts the finished temporary file at `path` when nothing holds that name yet.
WriteOutcome NameWhenFree(TemporaryFile& temp, const fs::path& path) {
  if (temp.unnamed) {
    const int error = LinkUnnamed(temp.fd, path);
    if (error == EEXIST) return {WriteOutcome::kExists, 0, ""};
    if (error != 0) return Failed(error, "cannot name the file");
    return {WriteOutcome::kWritten, 0, ""};
  }
  if (::link(temp.path.c_str(), path.c_str()) != 0) {
    // The link gives the name only when nothing holds it yet; a file system without links
    // gets the name by renaming after a last look.
    const int error = errno;
    if (error == EEXIST) return {WriteOutcome::kExists, 0, ""};
    if (error != EPERM && error != EOPNOTSUPP) return Failed(error, "cannot name the file");
    if (Exists(path)) return {WriteOutcome::kExists, 0, ""};
    if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed(errno, "cannot rename");
    temp.path.clear();
  }
  return {WriteOutcome::kWritten, 0, ""};
}

// Puts the finished temporary file in the place of `path`, whatever is there, unless that is no
// longer the file `unchanged_since` describes.
WriteOutcome TakePlace(TemporaryFile& temp, const fs::path& folder, const fs::path& path,
                       const FileSnapshot* unchanged_since) {
  if (unchanged_since && !unchanged_since->Unchanged(path))
    return {WriteOutcome::kChanged, 0, "changed by another program since it was read", {}};
  if (temp.unnamed) {
    const int fd = temp.fd;
    if (const int error = ClaimName(folder, path, temp,
                                    [fd](const fs::path& name) { return LinkUnnamed(fd, name); }))
      return Failed(error, "cannot name a file in", folder);
  }
  if (::rename(temp.path.c_str(), path.c_str()) != 0) return Failed(errno, "cannot rename");
  temp.path.clear();
  return {WriteOutcome::kWritten, 0, ""};
}

}  // namespace

WriteOutcome WriteFileWhole(const fs::path& path, std::span<const std::uint8_t> bytes,
                            ExistingFile existing, const WriteCall& write_call,
                            const FileSnapshot* unchanged_since, TemporaryFileKind kind) {
  if (existing == ExistingFile::kKeep && Exists(path)) return {WriteOutcome::kExists, 0, ""};
  if (!path.has_filename()) return {WriteOutcome::kFailed, EISDIR, "names a folder, not a file"};
  fs::path target = path;
  const bool replace = existing != ExistingFile::kKeep;
  if (replace) {
    const WriteOutcome refusal =
        ReplacementTarget(path, existing == ExistingFile::kReplace, target);
    if (refusal.status != WriteOutcome::kWritten) return refusal;
  }
  // Not followed, a link there is only a name to replace: nothing is read from what it names.
  struct stat own {};
  const bool link_given_way = existing == ExistingFile::kReplaceName &&
                              ::lstat(target.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";

  // A file the user may not write is not replaced either, as truncating it in place would fail.
  if (replace && !link_given_way && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
      errno != ENOENT)
    return Failed(errno, "cannot write", target);

  TemporaryFile temp;
  if (const int error = CreateTemporary(folder, target, kind, temp))
    return Failed(error, "cannot create a file in", folder);
  const fs::path& shown = temp.unnamed ? folder : temp.path;
  // A replacement keeps the permissions of the file it replaces.
  struct stat old_status {};
  if (replace && !link_given_way && ::stat(target.c_str(), &old_status) == 0 &&
      ::fchmod(temp.fd, old_status.st_mode & 07777) != 0)
    return Failed(errno, "cannot set the permissions of a new file in", shown);
  if (const int error = WriteAll(temp.fd, bytes, write_call))
    return Failed(error, "cannot write a new file in", shown);
  if (::fsync(temp.fd) != 0) return Failed(errno, "cannot sync a new file in", shown);
  // The name does not change the file, so this describes the target once it takes the name.
  const FileSnapshot written = FileSnapshot::OfOpenFile(temp.fd, bytes);
  // A named file is closed before it is put in place; an unnamed one is named through its
  // descriptor first.
  if (!temp.unnamed && temp.Close() != 0) return Failed(errno, "cannot close", temp.path);

  const WriteOutcome outcome =
      replace ? TakePlace(temp, folder, target, unchanged_since) : NameWhenFree(temp, target);
  if (outcome.status != WriteOutcome::kWritten) return outcome;
  // Makes the new name itself durable; the data is already safe if this fails.
  SyncFolder(folder);
  return {WriteOutcome::kWritten, 0, "", written};
}

namespace {

// The file whose temporary file `name` is (".pyldata.dat.new-123-0" is pyldata.dat's), when it
// is spelt exactly as the writer spells one, with the writer's pid; else empty.
std::string TargetOfTemporary(const std::string& name, long& pid) {
  const std::size_t marker = name.rfind(".new-");
  if (name.size() < 2 || name[0] != '.' || marker == std::string::npos || marker < 2) return "";
  const std::string target = name.substr(1, marker - 1);
  // The pid and the attempt, in exactly the digits the writer gives them.
  char* end = nullptr;
  pid = std::strtol(name.c_str() + marker + 5, &end, 10);
  if (*end != '-') return "";
  const long attempt = std::strtol(end + 1, &end, 10);
  if (*end != '\0' || pid <= 0 || attempt < 0 || attempt >= kNameAttempts ||
      name != TemporaryName(target, pid, static_cast<int>(attempt)))
    return "";
  return target;
}

// Removes in `folder` the temporary files of dead writers of `only` (of any file when empty).
int RemoveStaleIn(const fs::path& folder, const std::string& only) {
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return 0;
  DIR* entries = ::fdopendir(folder_fd);
  if (!entries) {
    ::close(folder_fd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    long pid = 0;
    const std::string target = TargetOfTemporary(name, pid);
    if (target.empty() || (!only.empty() && target != only)) continue;
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (::fstatat(folder_fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
      continue;
    // A named temporary file that was linked to the target when its writer was killed, before
    // it took its own name away, is the target's second name: nothing of the data depends on
    // it. Any other second name is someone's link and stays.
    struct stat file {};
    const bool second_name_of_target = status.st_nlink == 2 &&
                                       ::fstatat(folder_fd, target.c_str(), &file, 0) == 0 &&
                                       file.st_dev == status.st_dev && file.st_ino == status.st_ino;
    if (status.st_nlink != 1 && !second_name_of_target) continue;
    if (::unlinkat(folder_fd, name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(entries);
  return removed;
}

// The folder a write of `path` makes its temporary file in: that of the file a link there leads
// to.
fs::path FolderOfWrite(const fs::path& path, std::string* file_name) {
  std::error_code error;
  fs::path file = fs::canonical(path, error);
  if (error) file = path;
  if (file_name) *file_name = file.filename().string();
  return file.has_parent_path() ? file.parent_path() : ".";
}

}  // namespace

int RemoveStaleTemporaries(const fs::path& path) {
  std::string name;
  const fs::path folder = FolderOfWrite(path, &name);
  return name.empty() ? 0 : RemoveStaleIn(folder, name);
}

int RemoveStaleTemporariesBeside(const fs::path& path) {
  return RemoveStaleTemporariesIn(FolderOfWrite(path, nullptr));
}

int RemoveStaleTemporariesIn(const fs::path& folder) {
  return RemoveStaleIn(folder.empty() ? fs::path(".") : folder, "");
}

}  // namespace pylonix
