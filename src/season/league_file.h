// The statistics file for the companion programs: read whole, and written whole or not at all,
// never over a file that is already there unless the caller says so.
#pragma once

#include <filesystem>
#include <string>

#include "platform/posix/atomic_file.h"
#include "season/season_database.h"

namespace pylonix {

// The statistics file image of `db`, written by WriteFileWhole.
WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing);

// Reads the statistics file at `path` into `db` and derives the team counts. False, with the
// reason in `error`, when it cannot be read or holds fewer than its 164 records; `db` is then
// unchanged.
bool ReadLeagueFile(const std::filesystem::path& path, SeasonDatabase& db, std::string& error);

}  // namespace pylonix
