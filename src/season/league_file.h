// Writing a new statistics file for the companion programs: whole or not at all, and never
// over a file that is already there unless the caller says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "season/season_database.h"

namespace pylonix {

enum class ExistingFile { kKeep, kReplace };

struct WriteOutcome {
  enum Status { kWritten, kExists, kFailed };
  Status status = kFailed;
  std::string reason;  // why nothing was written (kFailed)
};

// Writes `bytes` to `path`: they go to a temporary file beside it, are synced to the disk and
// only then take the name, so a failure at any point leaves no half-written file behind. With
// kKeep a file already at `path` stays as it is and the outcome is kExists.
WriteOutcome WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            ExistingFile existing);

// The statistics file image of `db`, written as above.
WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing);

}  // namespace pylonix
