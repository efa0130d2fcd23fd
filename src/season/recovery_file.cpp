#include "season/recovery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/posix/file_snapshot.h"
#include "season/statistics_file.h"
#include "season/tables.h"

namespace pylonix {

namespace {

// How many dated names are tried before setting aside gives up.
constexpr int kAsideAttempts = 100;

// Where the trailer's parts begin.
constexpr std::string_view kTrailerTag = "PYLBASE1";
constexpr std::size_t kTagAt = kFileBytes;
constexpr std::size_t kTimeAt = kTagAt + 8;
constexpr std::size_t kBaseAt = kTimeAt + 8;
constexpr std::size_t kCheckAt = kBaseAt + kFileBytes;
static_assert(kCheckAt + 8 == kRecoveryFileBytes);

// FNV-1a over the bytes: a check sum that stays the same from one build to the next.
std::uint64_t CheckSum(std::span<const std::uint8_t> bytes) {
  std::uint64_t sum = 0xcbf29ce484222325ULL;
  for (const std::uint8_t byte : bytes) sum = (sum ^ byte) * 0x100000001b3ULL;
  return sum;
}

void PutWord(std::uint8_t* out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetWord(const std::uint8_t* in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

// On the stack: keeping the changes when memory has run out asks the heap for no more.
using RecoveryImage = std::array<std::uint8_t, kRecoveryFileBytes>;

RecoveryImage RecoveryBytes(const SeasonDatabase& db, const StatisticsImage& base,
                            std::time_t written) {
  RecoveryImage bytes{};
  const StatisticsImage image = DatabaseImage(db);
  std::copy(image.begin(), image.end(), bytes.begin());
  std::copy(kTrailerTag.begin(), kTrailerTag.end(), bytes.begin() + kTagAt);
  PutWord(bytes.data() + kTimeAt, static_cast<std::uint64_t>(static_cast<std::int64_t>(written)));
  std::copy(base.begin(), base.end(), bytes.begin() + kBaseAt);
  PutWord(bytes.data() + kCheckAt, CheckSum(std::span(bytes).first(kCheckAt)));
  return bytes;
}

// Whether `bytes` are a recovery file with a trailer that checks out.
bool HasSoundTrailer(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() == kRecoveryFileBytes &&
         std::equal(kTrailerTag.begin(), kTrailerTag.end(), bytes.begin() + kTagAt) &&
         GetWord(bytes.data() + kCheckAt) == CheckSum(std::span(bytes).first(kCheckAt));
}

// The time of the write that a sound trailer of `bytes` records.
std::time_t TrailerTime(const std::vector<std::uint8_t>& bytes) {
  return static_cast<std::time_t>(static_cast<std::int64_t>(GetWord(bytes.data() + kTimeAt)));
}

// A recovery file as it lies in the folder: its bytes (up to one more than a whole one holds,
// so that a longer file shows) and what the snapshot found.
struct KeptBytes {
  FileSnapshot file;
  std::vector<std::uint8_t> bytes;
};

KeptBytes ReadKept(const std::filesystem::path& path) {
  KeptBytes kept;
  kept.file = FileSnapshot::Take(path, &kept.bytes, kRecoveryFileBytes + 1);
  return kept;
}

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

// lstat gives the time of the name itself, so a link yields its own time and not its target's. If
// it fails, the current time stands in and a dated name can still be formed.
std::time_t ModifiedTime(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mtim.tv_sec : std::time(nullptr);
}

// When the file at `path` was written: the time its trailer records, else its own.
std::time_t WrittenTime(const std::filesystem::path& path) {
  const KeptBytes kept = ReadKept(path);
  if (kept.file.GetState() == FileSnapshot::State::kPresent && HasSoundTrailer(kept.bytes))
    return TrailerTime(kept.bytes);
  return ModifiedTime(path);
}

std::string InWords(std::time_t when) {
  const std::tm t = LocalTime(when);
  char text[96];
  std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", t.tm_mday,
                std::string(kMonthNames[t.tm_mon + 1]).c_str(), t.tm_year + 1900, t.tm_hour,
                t.tm_min);
  return text;
}

std::string DatedName(const std::filesystem::path& path, std::time_t when, int attempt) {
  const std::tm t = LocalTime(when);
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
  // The kernel checks and renames in one step, so a file created at `to` in the meantime is not
  // overwritten.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL and ENOSYS mean the flag or the call is not supported here. Other errors, EEXIST among
  // them, go back to the caller, whose loop depends on EEXIST.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a second name, then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  // link also fails with EEXIST on a taken name, so the fallback replaces nothing either. If
  // unlink fails, both names lead to the same file.
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

// The copy set aside last beside the recovery file `path` (its status changed last, as the
// rename that set it aside changes it): a regular file under a dated name.
std::optional<std::filesystem::path> NewestSetAside(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string prefix = path.filename().string() + "-";
  std::optional<std::filesystem::path> newest;
  timespec newest_change{};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.path().filename().string().starts_with(prefix)) continue;
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    const timespec changed = status.st_ctim;
    if (!newest || changed.tv_sec > newest_change.tv_sec ||
        (changed.tv_sec == newest_change.tv_sec && changed.tv_nsec > newest_change.tv_nsec)) {
      newest = entry.path();
      newest_change = changed;
    }
  }
  return newest;
}

// Whether the recovery file at `path` is whole (an earlier version's or one whose trailer checks
// out) and holds the store's image of `bytes`, whatever base and time it keeps.
bool HoldsTheSameImage(const std::filesystem::path& path, const RecoveryImage& bytes) {
  const KeptBytes kept = ReadKept(path);
  return kept.file.GetState() == FileSnapshot::State::kPresent &&
         (kept.bytes.size() == kFileBytes || HasSoundTrailer(kept.bytes)) &&
         std::equal(bytes.begin(), bytes.begin() + kFileBytes, kept.bytes.begin());
}

}  // namespace

std::filesystem::path RecoveryPath(const std::filesystem::path& statistics_path) {
  std::filesystem::path path = statistics_path;
  // += appends to the file name itself; /= would make ".unsaved" an entry in a folder.
  path += ".unsaved";
  return path;
}

WriteOutcome WriteRecoveryFile(const std::filesystem::path& statistics_path,
                               const SeasonDatabase& db, const StatisticsImage& base,
                               std::time_t written, const WriteCall& write_call) {
  const std::filesystem::path path = RecoveryPath(statistics_path);
  const RecoveryImage bytes = RecoveryBytes(db, base, written);
  WriteOutcome kept;
  kept.status = WriteOutcome::kWritten;
  std::error_code ignored;
  const std::filesystem::file_status there = std::filesystem::symlink_status(path, ignored);
  // Looking at the files there takes memory; without it, the changes are written all the same.
  try {
    // The recovery file there already holds these changes (taken up at this start, it could not
    // be set aside): it stays as it is.
    if (std::filesystem::is_regular_file(there) && HoldsTheSameImage(path, bytes)) return kept;
  } catch (const std::bad_alloc&) {
  }
  std::optional<std::filesystem::path> other;
  if (std::filesystem::exists(there)) {
    const Result<std::string> aside = SetRecoveryFileAside(statistics_path);
    if (aside) other = path.parent_path() / *aside;
  }
  std::optional<std::filesystem::path> copy;
  try {
    copy = NewestSetAside(path);
    if (copy && !HoldsTheSameImage(*copy, bytes)) copy.reset();
  } catch (const std::bad_alloc&) {
    copy.reset();
  }
  if (copy && RenameWithoutReplacing(*copy, path) == 0) return kept;
  const WriteOutcome outcome = WriteFileWhole(path, bytes, ExistingFile::kReplaceName, write_call);
  // Nothing written: the other run's file takes its name back, to be offered at the next start.
  if (outcome.status != WriteOutcome::kWritten && other)
    static_cast<void>(RenameWithoutReplacing(*other, path));
  return outcome;
}

RecoveryFile ReadRecoveryFile(const std::filesystem::path& statistics_path, SeasonDatabase& db) {
  const std::filesystem::path path = RecoveryPath(statistics_path);
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return {};
  RecoveryFile found{RecoveryFile::kDamaged, {}, InWords(ModifiedTime(path)), {}};
  const KeptBytes kept = ReadKept(path);
  const std::vector<std::uint8_t>& bytes = kept.bytes;
  if (kept.file.GetState() != FileSnapshot::State::kPresent) {
    found.problem = kept.file.GetState() == FileSnapshot::State::kMissing ? "leads to no file"
                                                                          : kept.file.Problem();
    return found;
  }
  if (bytes.size() != kFileBytes && bytes.size() != kRecoveryFileBytes) {
    found.problem = "holds " + std::to_string(kept.file.Size()) + " bytes, not the " +
                    std::to_string(kFileBytes) + " of a statistics file";
    return found;
  }
  if (bytes.size() == kRecoveryFileBytes && !HasSoundTrailer(bytes)) {
    found.problem = "fails its own check";
    return found;
  }
  auto read = std::make_unique<SeasonDatabase>();
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(bytes.data(), kFileBytes), *read);
  auto base = std::make_unique<SeasonDatabase>();
  if (bytes.size() == kRecoveryFileBytes)
    DecodeDatabaseImage(
        std::span<const std::uint8_t, kFileBytes>(bytes.data() + kBaseAt, kFileBytes), *base);
  if (!BelievableSeasons(*read) || !BelievableSeasons(*base)) {
    found.problem = "holds seasons no statistics file has";
    return found;
  }
  db = *read;
  found.status = RecoveryFile::kReadable;
  if (bytes.size() == kRecoveryFileBytes) {
    found.written_when = InWords(TrailerTime(bytes));
    found.base.assign(bytes.begin() + kBaseAt, bytes.begin() + kCheckAt);
  }
  return found;
}

std::string KeepUnsavedChanges(const StatisticsFile& file, const SeasonDatabase& db) {
  if (!file.HoldsUnsavedChanges(db)) return {};
  const std::filesystem::path path = RecoveryPath(file.Path());
  const WriteOutcome outcome = WriteRecoveryFile(file.Path(), db, file.Image(), std::time(nullptr));
  std::string note = "pylonix: ";
  if (outcome.status != WriteOutcome::kWritten) {
    note.append("the changes not saved to ")
        .append(file.Path().filename().string())
        .append(" are lost: ")
        .append(outcome.reason);
    // A recovery file that could not be set aside (taken up in a folder that cannot be written)
    // is still there with what it held.
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
      note.append("; the earlier ones in ")
          .append(path.string())
          .append(" stay, and the next start offers them");
    return note;
  }
  return note.append("the changes not saved to ")
      .append(file.Path().filename().string())
      .append(" are kept in ")
      .append(path.string())
      .append("; the next start offers them");
}

Result<std::string> SetRecoveryFileAside(const std::filesystem::path& statistics_path) {
  const std::filesystem::path path = RecoveryPath(statistics_path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::time_t written = WrittenTime(path);
  int last = 0;
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string name = DatedName(path, written, attempt);
    last = RenameWithoutReplacing(path, folder / name);
    if (last == 0) return name;
    if (last != EEXIST) break;
  }
  return Error{ErrorKind::kUnwritable, std::strerror(last)};
}

}  // namespace pylonix
