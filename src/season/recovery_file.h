// The recovery file: when the program is ended with changes no save has written (a hang-up,
// SIGTERM, the end of the input, F9 in MAIN MENU after a re-entered schedule), the store is
// written whole beside the statistics file under its name with ".unsaved" (pyldata.dat.unsaved),
// in the statistics file's own format. The next start offers it; whatever the answer, it is
// then set aside under a dated name, never deleted.
#pragma once

#include <filesystem>
#include <string>

#include "platform/posix/atomic_file.h"
#include "season/season_database.h"
#include "season/statistics_file.h"

namespace pylonix {

// pyldata.dat.unsaved beside `statistics_path` (the name in its folder, not a link's target).
std::filesystem::path RecoveryPath(const std::filesystem::path& statistics_path);

// Writes the store's image to the recovery file of `statistics_path`: whole or not at all, the
// name replaced in the folder and never what a link there leads to. A recovery file already
// there (another run's, not yet offered) is set aside first.
WriteOutcome WriteRecoveryFile(const std::filesystem::path& statistics_path,
                               const SeasonDatabase& db);

// What the start finds at the recovery file's name.
struct RecoveryFile {
  enum Status { kNone, kReadable, kDamaged };
  Status status = kNone;
  std::string problem;       // kDamaged: what is wrong with it, in words after its name
  std::string written_when;  // kReadable, kDamaged: its time, "21 December 2026, 06:50"
};

// Looks at the recovery file of `statistics_path`; when it is whole (a regular file of exactly
// the statistics file's size whose seasons have believable years and week counts), reads it
// into `db`. `db` is untouched otherwise.
RecoveryFile ReadRecoveryFile(const std::filesystem::path& statistics_path, SeasonDatabase& db);

// At the program's end: when `db` holds changes that no save has written, writes them to the
// recovery file and returns the line for standard error that says where they are (or that
// they could not be kept, and why). Empty when there was nothing to keep.
std::string KeepUnsavedChanges(const StatisticsFile& file, const SeasonDatabase& db);

// Renames the recovery file of `statistics_path` to a dated name beside it
// ("pyldata.dat.unsaved-2026-12-21-065012", from its own time, with "-2" and on when that is
// taken), never over another file. The new name's file name, or empty with the reason in
// `error`.
std::string SetRecoveryFileAside(const std::filesystem::path& statistics_path, std::string& error);

}  // namespace pylonix
