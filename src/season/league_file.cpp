/*
 * Saves a season store as one file image and loads such a file back. Loading reads the whole image
 * into memory first, so a file that cannot be opened or is too short leaves the store untouched.
 */
#include "season/league_file.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

#include "season/statistics_file.h"

namespace pylonix {

WriteOutcome WriteLeagueFile(const std::filesystem::path& path, const SeasonDatabase& db,
                             ExistingFile existing, const FileSnapshot* unchanged_since) {
  const auto image = DatabaseImage(db);
  return WriteFileWhole(path, image, existing, {}, unchanged_since);
}

bool ReadLeagueFile(const std::filesystem::path& path, SeasonDatabase& db, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  std::vector<std::uint8_t> image(kFileBytes);
  in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (static_cast<std::size_t>(in.gcount()) != kFileBytes) {
    error = path.string() + " is not a statistics file: " + std::to_string(in.gcount()) +
            " bytes, where one has " + std::to_string(kFileBytes);
    return false;
  }
  const std::uint8_t* record = image.data();
  for (int s = 1; s <= kSeasons; ++s) {
    // A season is its team records followed by one season record. The loop header moves `record`
    // on, so it already points at the season record when the loop ends.
    for (int t = 1; t <= kTeamSlots; ++t, record += kRecordBytes)
      DecodeTeamRecord(record, db.Team(s, t));
    DecodeSeasonRecord(record, db.Season(s));
    record += kRecordBytes;
  }
  // Counted last, once every record is decoded.
  db.CountTeams();
  return true;
}

}  // namespace pylonix
