#include "season/league_file.h"

#include "season/statistics_file.h"

namespace pylonix {

WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing, const FileSnapshot* unchanged_since) {
  const auto image = DatabaseImage(db);
  return WriteFileWhole(path, image, existing, {}, unchanged_since);
}

}  // namespace pylonix
