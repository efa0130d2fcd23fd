// The statistics file pyldata.dat: 164 records of 216 bytes, read whole into the store at
// start-up and on a reload, written whole on a save.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/posix/atomic_file.h"
#include "platform/posix/file_snapshot.h"
#include "platform/result.h"
#include "season/season_database.h"

namespace pylonix {

inline constexpr std::size_t kRecordBytes = 216;
inline constexpr int kFileRecords = kSeasons * (kTeamSlots + 1);  // 164
inline constexpr std::size_t kFileBytes = kFileRecords * kRecordBytes;

// The file's 35,424 bytes, as the store's image.
using StatisticsImage = std::array<std::uint8_t, kFileBytes>;

// How a save went: on failure the file's name and the reason in words. changed_elsewhere:
// another program changed the file since it was last loaded or saved here, so nothing was
// written and the caller asks whether to replace it.
// refused: the writer found something there that is not a regular file, and `reason` says
// what, in words that follow the file's name ("is a named pipe (FIFO), not a regular file").
struct SaveOutcome {
  bool saved = false;
  std::string file_name;
  std::string reason;
  bool changed_elsewhere = false;
  bool refused = false;
};

// Whether a save may replace a file that another program has changed.
enum class IfChangedElsewhere { kDoNotWrite, kReplace };

// One of the file's 164 record positions as the load passes it, in file order: season 1..4,
// slot 1..40 for a team record or 0 for the season's own record after its teams, and whether
// the record was read (after a short read no later record is).
struct RecordPosition {
  int season = 0;
  int slot = 0;
  bool read = false;
};
using LoadProgress = std::function<void(const RecordPosition&)>;

class StatisticsFile {
 public:
  // Looks for pyldata.dat in `directory`, or PYLDATA.DAT when only that exists.
  explicit StatisticsFile(std::filesystem::path directory = ".");

  // The file the last load read (and the next save writes).
  const std::filesystem::path& Path() const { return path_; }

  // Reads the whole file into `db`; false (and LoadFailed()) when it was not read completely.
  // Nothing is shown here: `progress` hears of every record position, read or not, and the
  // caller tells the user of a failure (app/database_file.h). The file as it was read is
  // remembered for the next save.
  bool Load(SeasonDatabase& db, const LoadProgress& progress = {});
  bool LoadFailed() const { return load_failed_; }
  // After a failed load, why it failed (LoadFailure below); done after one that read it whole.
  const Result<void>& LoadResult() const { return load_result_; }

  // Replaces the file with the store's image, unless another program has changed it since the
  // last load or save here and `if_changed` says not to write then (changed_elsewhere). On
  // failure the previous file stays whole and the outcome says why; nothing is shown. After a
  // save the file as written is remembered.
  SaveOutcome Save(const SeasonDatabase& db,
                   IfChangedElsewhere if_changed = IfChangedElsewhere::kDoNotWrite);

  // True when `db` differs from what the file held when it was last loaded or saved here: the
  // store holds changes that no save has written (whatever the screens' flags say).
  bool HoldsUnsavedChanges(const SeasonDatabase& db) const;
  // The store's image as the last load left it (whatever it read) or the last save wrote it:
  // what the recovery file keeps as the base of the changes it holds.
  const StatisticsImage& Image() const { return image_; }

  // The write a save makes into its temporary file: ::write unless replaced (a test makes a
  // save fail half way through this way). Returns the bytes written, or -1 with errno set.
  WriteCall write_call;

 private:
  void ResolvePath();

  std::filesystem::path directory_;
  std::filesystem::path path_;
  bool load_failed_ = false;
  Result<void> load_result_;
  FileSnapshot known_;  // the file as last loaded or saved
  // The store's image just after the last load (whatever it read) or save here.
  StatisticsImage image_{};
};

// `lower_name` in `directory`, or `upper_name` when only that exists (files copied from DOS
// carry upper-case names).
std::filesystem::path FileInDirectory(const std::filesystem::path& directory,
                                      const char* lower_name, const char* upper_name);

// Why a statistics file that `found` describes cannot be loaded, `bytes_read` of it read: no
// file there (kNotFound, with the line the program has always shown), a folder, a pipe or a
// device (kNotRegular), a file shorter than 35,424 bytes (kTooShort), or one the system would
// not read (kUnreadable). The line names the file as that one does, whatever its name:
// "PYLDATA.DAT is a pipe, not a statistics file.", "PYLDATA.DAT is too short: 1000 bytes.",
// "PYLDATA.DAT cannot be read: Permission denied.", and keeps within kLoadFailureWidth
// characters ("PYLDATA.DAT: Too many levels of symbolic links."). Done when the file can be
// loaded whole.
Result<void> LoadFailure(const FileSnapshot& found, std::size_t bytes_read);
// The longest line LoadFailure gives: what the start-up's screen has from column 21 on.
inline constexpr std::size_t kLoadFailureWidth = 60;

// The file's image of the store.
StatisticsImage DatabaseImage(const SeasonDatabase& db);

// The store from the file's image (every record as it stands), with its team counts.
void DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes> image, SeasonDatabase& db);

// One TeamRecord to and from its 216 bytes in the file.
void EncodeTeamRecord(const TeamRecord& team, std::uint8_t* out);
void DecodeTeamRecord(const std::uint8_t* in, TeamRecord& team);
// A SeasonRecord's Year and WeekCount into the season.
void DecodeSeasonRecord(const std::uint8_t* in, SeasonBlock& season);

// Whether every season of `db` is one the program could have written: no year, or one the year
// field takes, and no more weeks than a team record holds. What the recovery reader, the
// export and the analysis ask of a file before they believe it.
bool BelievableSeasons(const SeasonDatabase& db);

}  // namespace pylonix
