// The recovery file: when the program is ended with changes no save has written (a hang-up,
// SIGTERM, the end of the input, F9 in MAIN MENU after a re-entered schedule), the store is
// written whole beside the statistics file under its name with ".unsaved" (pyldata.dat.unsaved).
// The next start offers it; whatever the answer, it is then set aside under a dated name, never
// deleted.
//
// The file begins with the store's image in the statistics file's own format, so that it loads
// as a statistics file (its surplus unread). A trailer follows that says what the changes were
// made on and when: a tag, the time of the write (seconds since 1970, 64 bits), the base (the
// statistics file's image as the program last loaded or saved it) and a check sum over all
// before it. The next start compares the base with the statistics file as it is then. A file of
// the image alone is an earlier version's: it is offered, but its age cannot be checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/atomic_file.h"
#include "platform/result.h"
#include "season/season_database.h"
#include "season/statistics_file.h"

namespace pylonix {

// The trailer: tag, time, base, check sum.
inline constexpr std::size_t kRecoveryTrailerBytes = 8 + 8 + kFileBytes + 8;
inline constexpr std::size_t kRecoveryFileBytes = kFileBytes + kRecoveryTrailerBytes;

// pyldata.dat.unsaved beside `statistics_path` (the name in its folder, not a link's target).
std::filesystem::path RecoveryPath(const std::filesystem::path& statistics_path);

// Writes the store's image, its base and the time `written` to the recovery file of
// `statistics_path`: whole or not at all, the name replaced in the folder and never what a link
// there leads to. A recovery file already there that holds the same image stays as it is;
// another one (another run's, not yet offered) is set aside first. When the newest copy set
// aside holds the same image (the changes taken up at this start and left unsaved again,
// whether they were taken up as they were, whole over a newer file, or from an earlier
// version's file), that copy takes the recovery file's name back, with the base and the time
// it keeps, instead of a second one being written: the next start offers it as this one did.
// When nothing could be written, the other run's file set aside takes its name back.
// `write_call` writes the file's bytes (::write unless a test makes the write fail).
WriteOutcome WriteRecoveryFile(const std::filesystem::path& statistics_path,
                               const SeasonDatabase& db, const StatisticsImage& base,
                               std::time_t written, const WriteCall& write_call = {});

// What the start finds at the recovery file's name.
struct RecoveryFile {
  enum Status { kNone, kReadable, kDamaged };
  Status status = kNone;
  std::string problem;       // kDamaged: what is wrong with it, in words after its name
  std::string written_when;  // kReadable, kDamaged: when it was written, "21 December 2026, 06:50"
  // kReadable: the statistics file's image the changes were made on; empty for an earlier
  // version's file, which kept none.
  std::vector<std::uint8_t> base;
};

// Looks at the recovery file of `statistics_path`; when it is whole (a regular file of the
// statistics file's size, or of that and a trailer that checks out, whose seasons have
// believable years and week counts), reads its store into `db`. `db` is untouched otherwise.
RecoveryFile ReadRecoveryFile(const std::filesystem::path& statistics_path, SeasonDatabase& db);

// At the program's end: when `db` holds changes that no save has written, writes them to the
// recovery file with the file's image as last loaded or saved as their base, and returns the
// line for standard error that says where they are (or that they could not be kept, and why,
// and that an earlier recovery file still there stays). Empty when there was nothing to keep.
std::string KeepUnsavedChanges(const StatisticsFile& file, const SeasonDatabase& db);

// Renames the recovery file of `statistics_path` to a dated name beside it
// ("pyldata.dat.unsaved-2026-12-21-065012", from the time it was written, with "-2" and on when
// that is taken), never over another file. The new name's file name, or why it stays.
Result<std::string> SetRecoveryFileAside(const std::filesystem::path& statistics_path);

}  // namespace pylonix
