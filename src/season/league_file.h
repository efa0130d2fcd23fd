// Writing a new statistics file for the companion programs: whole or not at all, and never
// over a file that is already there unless the caller says so.
#pragma once

#include <filesystem>

#include "platform/posix/atomic_file.h"
#include "season/season_database.h"

namespace pylonix {

// The statistics file image of `db`, written by WriteFileWhole. A writer of a file it read
// passes the snapshot it took before reading (FileSnapshot::Take) with kReplace: the file is
// then replaced only while no other program has changed it since, else kChanged.
WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing, const FileSnapshot* unchanged_since = nullptr);

}  // namespace pylonix
