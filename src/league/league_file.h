// The statistics file for the companion programs: read whole, and written whole or not at all,
// never over a file that is already there unless the caller says so.
#pragma once

#include <filesystem>
#include <string>

#include "platform/posix/atomic_file.h"
#include "platform/result.h"
#include "season/season_database.h"

namespace pylonix {

// The statistics file image of `db`, written by WriteFileWhole. A writer of a file it read
// passes the snapshot it took before reading (FileSnapshot::Take) with kReplace: the file is
// then replaced only while no other program has changed it since, else kChanged.
WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing, const FileSnapshot* unchanged_since = nullptr);

// Reads the statistics file at `path` into `db` and derives the team counts. An error, with
// the reason, when there is none, it is not a regular file, cannot be read or holds fewer than
// its 164 records; `db` is then unchanged. Only the 164 records are read, however long the file.
// The file is opened once: `read`, when given, describes it as it was read, for a writer that
// must not replace a file changed since (WriteLeagueFile).
Result<void> ReadLeagueFile(const std::filesystem::path& path, SeasonDatabase& db,
                            FileSnapshot* read = nullptr);

}  // namespace pylonix
