/*
 * Turns a season store into a file image for the whole-file writer and, the other way, decodes a
 * file into the store once it is known to be present, readable and long enough. The snapshot taken
 * in reading is what a later write is given, to tie the replacement to the file as it was read.
 */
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

Result<void> ReadLeagueFile(const std::filesystem::path& path, SeasonDatabase& db,
                            FileSnapshot* read) {
  std::vector<std::uint8_t> image;
  const FileSnapshot snapshot = FileSnapshot::Take(path, &image, kFileBytes);
  // Handed over before the state is looked at, so a caller gets it on the error paths too.
  if (read) *read = snapshot;
  switch (snapshot.GetState()) {
    case FileSnapshot::State::kMissing:
      return Error{ErrorKind::kNotFound,
                   "cannot read " + path.string() + ": " + std::generic_category().message(ENOENT)};
    case FileSnapshot::State::kUnreadable:
      return Error{snapshot.Kind().empty() ? ErrorKind::kUnreadable : ErrorKind::kNotRegular,
                   path.string() + " " + snapshot.Problem()};
    case FileSnapshot::State::kPresent:
      break;
  }
  // The read stops at kFileBytes, so another size means a shorter file. The fixed-size span below
  // depends on this check.
  if (image.size() != kFileBytes)
    return Error{ErrorKind::kTooShort,
                 path.string() + " is not a statistics file: " + std::to_string(image.size()) +
                     " bytes, where one has " + std::to_string(kFileBytes)};
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(image.data(), kFileBytes), db);
  return {};
}

}  // namespace pylonix
