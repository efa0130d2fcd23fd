#include "season/recovery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <span>
#include <vector>

#include "platform/posix/file_snapshot.h"
#include "season/statistics_file.h"
#include "season/tables.h"

namespace pylonix {

namespace {

// How many dated names are tried before setting aside gives up.
constexpr int kAsideAttempts = 100;

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

std::time_t ModifiedTime(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mtim.tv_sec : std::time(nullptr);
}

std::string WrittenWhen(const std::filesystem::path& path) {
  const std::tm t = LocalTime(ModifiedTime(path));
  char text[96];
  std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", t.tm_mday,
                std::string(kMonthNames[t.tm_mon + 1]).c_str(), t.tm_year + 1900, t.tm_hour,
                t.tm_min);
  return text;
}

std::string DatedName(const std::filesystem::path& path, int attempt) {
  const std::tm t = LocalTime(ModifiedTime(path));
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  std::string name = path.filename().string();
  name.append(stamp);
  if (attempt > 1) name.append("-").append(std::to_string(attempt));
  return name;
}

// Renames `from` to `to` unless something holds that name: 0, or the errno.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a second name, then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::filesystem::path RecoveryPath(const std::filesystem::path& statistics_path) {
  std::filesystem::path path = statistics_path;
  path += ".unsaved";
  return path;
}

WriteOutcome WriteRecoveryFile(const std::filesystem::path& statistics_path,
                               const SeasonDatabase& db) {
  std::error_code ignored;
  if (std::filesystem::exists(
          std::filesystem::symlink_status(RecoveryPath(statistics_path), ignored))) {
    std::string error;
    SetRecoveryFileAside(statistics_path, error);
  }
  const auto image = DatabaseImage(db);
  return WriteFileWhole(RecoveryPath(statistics_path), image, ExistingFile::kReplaceName);
}

RecoveryFile ReadRecoveryFile(const std::filesystem::path& statistics_path, SeasonDatabase& db) {
  const std::filesystem::path path = RecoveryPath(statistics_path);
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return {};
  RecoveryFile found{RecoveryFile::kDamaged, {}, WrittenWhen(path)};
  // One byte more than a statistics file holds tells a longer file from a whole one.
  std::vector<std::uint8_t> bytes;
  const FileSnapshot file = FileSnapshot::Take(path, &bytes, kFileBytes + 1);
  if (file.state() != FileSnapshot::State::kPresent) {
    found.problem =
        file.state() == FileSnapshot::State::kMissing ? "leads to no file" : file.problem();
    return found;
  }
  if (bytes.size() != kFileBytes) {
    found.problem = "holds " + std::to_string(file.size()) + " bytes, not the " +
                    std::to_string(kFileBytes) + " of a statistics file";
    return found;
  }
  auto read = std::make_unique<SeasonDatabase>();
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(bytes.data(), kFileBytes), *read);
  if (!BelievableSeasons(*read)) {
    found.problem = "holds seasons no statistics file has";
    return found;
  }
  db = *read;
  found.status = RecoveryFile::kReadable;
  return found;
}

std::string KeepUnsavedChanges(const StatisticsFile& file, const SeasonDatabase& db) {
  if (!file.HoldsUnsavedChanges(db)) return {};
  const std::filesystem::path path = RecoveryPath(file.Path());
  const WriteOutcome outcome = WriteRecoveryFile(file.Path(), db);
  std::string note = "pylonix: ";
  if (outcome.status != WriteOutcome::kWritten)
    return note.append("the changes not saved to ")
        .append(file.Path().filename().string())
        .append(" are lost: ")
        .append(outcome.reason);
  return note.append("the changes not saved to ")
      .append(file.Path().filename().string())
      .append(" are kept in ")
      .append(path.string())
      .append("; the next start offers them");
}

std::string SetRecoveryFileAside(const std::filesystem::path& statistics_path, std::string& error) {
  const std::filesystem::path path = RecoveryPath(statistics_path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  int last = 0;
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string name = DatedName(path, attempt);
    last = RenameWithoutReplacing(path, folder / name);
    if (last == 0) return name;
    if (last != EEXIST) break;
  }
  error = std::strerror(last);
  return {};
}

}  // namespace pylonix
