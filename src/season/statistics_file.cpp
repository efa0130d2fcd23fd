/*
 * Converts the season store to and from the byte image of the statistics file, and loads and saves
 * that file. The encoders and decoders mirror each other field by field, so both sides of a pair
 * must change together. Loading resolves the path, takes a snapshot, decodes record by record and
 * then re-encodes the store as the remembered image. Saving encodes the store once and hands the
 * bytes to the atomic writer along with the snapshot. The remembered snapshot answers whether the
 * file has changed, and the remembered image whether the store has.
 */
#include "season/statistics_file.h"

#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/posix/atomic_file.h"

namespace pylonix {

namespace {

constexpr std::size_t kNameBytes = 1 + NameField::kCapacity;
// Two names of 18 bytes each come first, which leaves 216 - 36 = 180 bytes, or 30 entries of 6.
constexpr std::size_t kGamesOffset = 2 * kNameBytes;  // 36
constexpr std::size_t kEntryBytes = 6;
// The two fields of a SeasonRecord; every other byte of it carries nothing.
constexpr std::size_t kSeasonYearOffset = 36;
constexpr std::size_t kSeasonWeekCountOffset = 39;

// Copies the full capacity whatever the length says, so characters beyond the length also survive
// a load and save.
void EncodeName(const NameField& name, std::uint8_t* out) {
  out[0] = name.length;
  std::memcpy(out + 1, name.chars, NameField::kCapacity);
}

void DecodeName(const std::uint8_t* in, NameField& name) {
  name.length = in[0];
  std::memcpy(name.chars, in + 1, NameField::kCapacity);
}

// Clears the whole record first, so the same year and week count always give the same bytes and
// images can be compared directly.
void EncodeSeasonRecord(const SeasonBlock& season, std::uint8_t* out) {
  std::memset(out, 0, kRecordBytes);
  // The year is stored low byte first whatever the host's byte order: 1994 is 0x07CA and becomes
  // CA, 07.
  const auto year = static_cast<std::uint16_t>(season.Year);
  out[kSeasonYearOffset] = static_cast<std::uint8_t>(year & 0xFF);
  out[kSeasonYearOffset + 1] = static_cast<std::uint8_t>(year >> 8);
  out[kSeasonWeekCountOffset] = static_cast<std::uint8_t>(season.week_count & 0xFF);
}

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// "PYLDATA.DAT cannot be read: Permission denied.", or where a reason leaves that too long for
// the line, the reason after the name alone ("PYLDATA.DAT: Too many levels of symbolic links."),
// so that the screen shows it whole.
std::string UnreadableLine(const std::string& name, const std::string& problem) {
  constexpr std::string_view kCannotRead = "cannot be read";
  std::string line = name + " " + problem + ".";
  // With "Too many levels of symbolic links" the full line has 62 characters, over the limit of
  // 60; without "cannot be read" it has 47. A problem that starts with other words is left at its
  // full length.
  if (line.size() > kLoadFailureWidth && problem.starts_with(kCannotRead))
    line = name + problem.substr(kCannotRead.size()) + ".";
  return line;
}

}  // namespace

void EncodeTeamRecord(const TeamRecord& team, std::uint8_t* out) {
  EncodeName(team.Nickname, out);
  EncodeName(team.Location, out + kNameBytes);
  for (int w = 0; w < kWeekSlots; ++w) {
    const WeekEntry& entry = team.Games[w];
    // The index counts from 0 here: w = 2 starts at byte 36 + 2 * 6 = 48.
    std::uint8_t* cell = out + kGamesOffset + kEntryBytes * w;
    cell[0] = entry.game_word_low;
    cell[1] = entry.game_word_high;
    cell[2] = entry.Spread;
    cell[3] = entry.PointsFor;
    cell[4] = entry.PointsAgainst;
    cell[5] = entry.spare;
  }
}

void DecodeSeasonRecord(const std::uint8_t* in, SeasonBlock& season) {
  // Going through the unsigned 16-bit type brings a negative year back unchanged: FF FF reads as
  // -1.
  season.Year = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(in[kSeasonYearOffset] | (in[kSeasonYearOffset + 1] << 8)));
  season.SetWeekCount(in[kSeasonWeekCountOffset]);
}

void DecodeTeamRecord(const std::uint8_t* in, TeamRecord& team) {
  DecodeName(in, team.Nickname);
  DecodeName(in + kNameBytes, team.Location);
  for (int w = 0; w < kWeekSlots; ++w) {
    WeekEntry& entry = team.Games[w];
    const std::uint8_t* cell = in + kGamesOffset + kEntryBytes * w;
    entry.game_word_low = cell[0];
    entry.game_word_high = cell[1];
    entry.Spread = cell[2];
    entry.PointsFor = cell[3];
    entry.PointsAgainst = cell[4];
    entry.spare = cell[5];
  }
}

StatisticsImage DatabaseImage(const SeasonDatabase& db) {
  StatisticsImage image{};
  std::uint8_t* out = image.data();
  for (int s = 1; s <= kSeasons; ++s) {
    // The pointer advances with the slot, so after the last team it already stands on the season's
    // own record. Season 2 therefore starts at byte 41 * 216 = 8856.
    for (int t = 1; t <= kTeamSlots; ++t, out += kRecordBytes) EncodeTeamRecord(db.Team(s, t), out);
    EncodeSeasonRecord(db.Season(s), out);
    out += kRecordBytes;
  }
  return image;
}

void DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes> image, SeasonDatabase& db) {
  const std::uint8_t* record = image.data();
  for (int s = 1; s <= kSeasons; ++s) {
    for (int t = 1; t <= kTeamSlots; ++t, record += kRecordBytes)
      DecodeTeamRecord(record, db.Team(s, t));
    DecodeSeasonRecord(record, db.Season(s));
    record += kRecordBytes;
  }
  // The counts are worked out from the decoded store, so this must follow the last record.
  db.CountTeams();
}

StatisticsFile::StatisticsFile(std::filesystem::path directory) : directory_(std::move(directory)) {
  ResolvePath();
}

std::filesystem::path FileInDirectory(const std::filesystem::path& directory,
                                      const char* lower_name, const char* upper_name) {
  const std::filesystem::path lower = directory / lower_name;
  const std::filesystem::path upper = directory / upper_name;
  std::error_code error;
  // The lower-case name wins when both files exist, and also when neither does. The error-code
  // overload keeps a failed lookup from throwing; it counts as not existing.
  if (!std::filesystem::exists(lower, error) && std::filesystem::exists(upper, error)) return upper;
  return lower;
}

// Runs at construction and at each load but not in a save, so a save goes to the path the last
// load settled on.
void StatisticsFile::ResolvePath() {
  path_ = FileInDirectory(directory_, "pyldata.dat", "PYLDATA.DAT");
}

bool StatisticsFile::Load(SeasonDatabase& db, const LoadProgress& progress) {
  load_failed_ = false;
  ResolvePath();
  std::vector<std::uint8_t> bytes;
  // A longer file loads as one of 164 records: its surplus is never read.
  known_ = FileSnapshot::Take(path_, &bytes, kFileBytes);
  bool failed = false;
  std::size_t offset = 0;

  // Once one read has failed, no further record is transferred.
  auto read_record = [&]() -> const std::uint8_t* {
    // The subtraction cannot wrap, because the offset moves only after a whole record was found to
    // remain. With 1000 bytes, four records (864 bytes) are read and the 136 left over fail the
    // fifth.
    if (!failed && bytes.size() - offset < kRecordBytes) failed = true;
    if (failed) return nullptr;
    offset += kRecordBytes;
    return bytes.data() + offset - kRecordBytes;
  };
  auto passed = [&](int season, int slot, bool read) {
    // The default callback is empty, and calling an empty std::function would throw.
    if (progress) progress({season, slot, read});
  };
  for (int s = 1; s <= kSeasons; ++s) {
    for (int t = 1; t <= kTeamSlots; ++t) {
      const std::uint8_t* record = read_record();
      if (record) DecodeTeamRecord(record, db.Team(s, t));
      passed(s, t, record != nullptr);
    }
    const std::uint8_t* record = read_record();
    if (record) DecodeSeasonRecord(record, db.Season(s));
    passed(s, 0, record != nullptr);
  }

  load_failed_ = failed;
  load_result_ = LoadFailure(known_, bytes.size());
  // After a failed read the counts stay, but the records read so far have replaced their slots.
  if (!load_failed_)
    db.CountTeams();
  else
    db.WorkOutEras();
  // After a failed reload the store holds what was read and what stood before; nothing of it
  // is the user's own unsaved work any more than the file is.
  image_ = DatabaseImage(db);
  return !load_failed_;
}

Result<void> LoadFailure(const FileSnapshot& found, std::size_t bytes_read) {
  const std::string name = "PYLDATA.DAT";
  // The state is judged before the size, since a byte count alone cannot tell a missing or
  // unreadable file from a short one.
  switch (found.GetState()) {
    case FileSnapshot::State::kMissing:
      return Error{ErrorKind::kNotFound, "Statistics file \"" + name + "\" not found."};
    case FileSnapshot::State::kUnreadable:
      if (!found.ShortKind().empty())
        return Error{ErrorKind::kNotRegular,
                     name + " is " + found.ShortKind() + ", not a statistics file."};
      return Error{ErrorKind::kUnreadable, UnreadableLine(name, found.Problem())};
    case FileSnapshot::State::kPresent:
      break;
  }
  if (bytes_read < kFileBytes)
    return Error{ErrorKind::kTooShort,
                 name + " is too short: " + std::to_string(bytes_read) + " bytes."};
  return {};
}

// Compares encoded bytes, so a change that was put back to its old value no longer counts.
bool StatisticsFile::HoldsUnsavedChanges(const SeasonDatabase& db) const {
  return DatabaseImage(db) != image_;
}

SaveOutcome StatisticsFile::Save(const SeasonDatabase& db, IfChangedElsewhere if_changed) {
  const auto image = DatabaseImage(db);
  // The writer follows a link to the statistics file and replaces the file where it lives.
  const FileSnapshot* unchanged_since =
      if_changed == IfChangedElsewhere::kDoNotWrite ? &known_ : nullptr;
  const WriteOutcome outcome =
      WriteFileWhole(path_, image, ExistingFile::kReplace, write_call, unchanged_since);
  switch (outcome.status) {
    case WriteOutcome::kWritten:
      // Both remembered values move only after a successful write. After a refusal or failure, the
      // next save still compares with the file as last loaded or saved.
      known_ = outcome.written;
      image_ = image;
      return {true, {}, {}};
    case WriteOutcome::kChanged:
      return {false, path_.filename().string(), outcome.reason, true};
    case WriteOutcome::kExists:
    case WriteOutcome::kFailed:
      break;
  }
  // A kind names what stands in the file's place; without one, the error number supplies the
  // reason.
  if (!outcome.kind.empty())
    return {false, path_.filename().string(), "is " + outcome.kind + ", not a regular file", false,
            true};
  return {false, path_.filename().string(), ErrnoText(outcome.error)};
}

// Tests only the year and week count of each season, not team names or scores. A season with year
// 0 must still have a week count in range.
bool BelievableSeasons(const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s) {
    const SeasonBlock& season = db.Season(s);
    const bool year = season.Year == 0 || (season.Year >= 1980 && season.Year <= 2099);
    if (!year || season.week_count < 0 || season.week_count > kWeekSlots) return false;
  }
  return true;
}

}  // namespace pylonix
