#include "league/league_file.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "season/statistics_file.h"

namespace pylonix {

WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing, const FileSnapshot* unchanged_since) {
  const auto image = DatabaseImage(db);
  return WriteFileWhole(path, image, existing, {}, unchanged_since);
}

bool ReadLeagueFile(const std::filesystem::path& path, SeasonDatabase& db, std::string& error,
                    FileSnapshot* read) {
  std::vector<std::uint8_t> image;
  const FileSnapshot snapshot = FileSnapshot::Take(path, &image, kFileBytes);
  if (read) *read = snapshot;
  switch (snapshot.state()) {
    case FileSnapshot::State::kMissing:
      error = "cannot read " + path.string() + ": " + std::generic_category().message(ENOENT);
      return false;
    case FileSnapshot::State::kUnreadable:
      error = path.string() + " " + snapshot.problem();
      return false;
    case FileSnapshot::State::kPresent:
      break;
  }
  if (image.size() != kFileBytes) {
    error = path.string() + " is not a statistics file: " + std::to_string(image.size()) +
            " bytes, where one has " + std::to_string(kFileBytes);
    return false;
  }
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(image.data(), kFileBytes), db);
  return true;
}

}  // namespace pylonix
