/*
 * Builds the golden fixtures in memory and hands them out as the bytes of a statistics file.
 * Fixture looks a name up among the finished images and calls Build on a miss; Build makes a
 * database, alters it for some names and encodes it through Image. Imports depend on Tables, which
 * reads the two CSV files once or records why it could not, so that reason has to be checked
 * before Import runs. RunUpdate shares Import but keeps no result.
 */
#include "golden/golden_fixtures.h"

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "league/csv_table.h"
#include "league/demo_league.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "season/statistics_file.h"
#include "support/test_data.h"

namespace pylonix::golden {

namespace {

std::string Image(const SeasonDatabase& db) {
  const auto image = DatabaseImage(db);
  return std::string(image.begin(), image.end());
}

std::unique_ptr<SeasonDatabase> Demo() {
  auto db = std::make_unique<SeasonDatabase>();
  BuildDemoLeague(*db);
  return db;
}

// Season 4 gets the odd slots and the older seasons the even ones, so the two writes never meet.
// Index 3, code 9, goes to season 4 slot 7 and to season 3 % 3 + 1 = 1 slot 8; the 13 codes reach
// up to slot 26.
void DamageDivisions(SeasonDatabase& db) {
  constexpr int kCodes = static_cast<int>(std::size(kDamagedCodes));
  for (int i = 0; i < kCodes; ++i) {
    const auto code = static_cast<std::uint8_t>(kDamagedCodes[i]);
    db.Team(4, 2 * i + 1).SetDivision(code);
    db.Team(i % 3 + 1, 2 * i + 2).SetDivision(code);
  }
}

// Bits 1..7 of every spare byte from a fixed Mersenne twister (its output is the same
// everywhere); bit 0 stays a bye mark where no opponent is named and is cleared where one is.
// Where both entries of a game would carry the same bits 1..7, the team's side flips bit 1.
void FillSpareBytes(SeasonDatabase& db) {
  std::mt19937 random(1998);
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) {
        WeekEntry& entry = db.Entry(s, t, w);
        // One number is drawn per entry, bye or not: a skipped draw or another loop order would
        // shift the later bytes and with them the goldens.
        const auto bits = static_cast<std::uint8_t>(random() & 0xFE);
        entry.spare =
            entry.Opponent() != 0 ? bits : static_cast<std::uint8_t>(bits | (entry.spare & 1));
      }
  // A second pass, because both sides of a game need their random bits before they can be
  // compared.
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) {
        WeekEntry& entry = db.Entry(s, t, w);
        const int o = entry.Opponent();
        if (o == 0 || db.Entry(s, o, w).Opponent() != t) continue;
        // With 0x5a on both sides this one becomes 0x58; when the loop reaches the opponent the
        // two already differ, so nothing is flipped back.
        if ((entry.spare >> 1) == (db.Entry(s, o, w).spare >> 1)) entry.spare ^= 2;
      }
}

// Bit 0 of the spare byte (the bye mark) alone, as every import and update writes it today: the
// goldens of imported files hold no other bit, whatever the scores file's other columns carry.
void KeepByeMarksAlone(SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) db.Entry(s, t, w).spare &= 1;
}

// Either both tables are set and the reason is empty, or neither is set and the reason is filled.
struct DataTables {
  std::optional<league::CsvTable> scores, teams;
  std::string missing;
};

const DataTables& Tables() {
  static const DataTables kTables = [] {
    DataTables read;
    auto scores = league::ReadCsvFile(testing::TestDataFile(testing::kScoresFile));
    auto teams = league::ReadCsvFile(testing::TestDataFile(testing::kTeamsFile));
    if (scores && teams) {
      read.scores = std::move(scores).Value();
      read.teams = std::move(teams).Value();
    } else {
      read.missing = "no scores data in " + testing::TestDataFolder().string() + ": " +
                     (scores ? teams : scores).Message();
    }
    return read;
  }();
  return kTables;
}

// Dereferences both tables, so the caller must first have found the reason in Tables empty. For
// 1991 the years are 1991 to 1994, and 1994 is season 4.
std::unique_ptr<SeasonDatabase> Import(int first_year) {
  const league::ImportResult result =
      league::ImportLeague(*Tables().scores, &*Tables().teams,
                           {{first_year, first_year + 1, first_year + 2, first_year + 3}});
  if (!result.Ok())
    throw std::runtime_error("the import of " + std::to_string(first_year) + " failed");
  auto db = std::make_unique<SeasonDatabase>(*result.db);
  KeepByeMarksAlone(*db);
  return db;
}

FixtureImage Imported(int first_year) {
  if (!Tables().missing.empty()) return {"", Tables().missing};
  return {Image(*Import(first_year)), ""};
}

FixtureImage Build(std::string_view name) {
  if (name == "fresh") {
    auto db = std::make_unique<SeasonDatabase>();
    BuildFreshLeague(*db);
    return {Image(*db), ""};
  }
  if (name == "demo") return {Image(*Demo()), ""};
  if (name == "damaged") {
    auto db = Demo();
    DamageDivisions(*db);
    return {Image(*db), ""};
  }
  if (name == "spare") {
    auto db = Demo();
    FillSpareBytes(*db);
    return {Image(*db), ""};
  }
  if (name == "import-1983") return Imported(1983);
  if (name == "import-1991") return Imported(1991);
  if (name == "import-1998") return Imported(1998);
  throw std::invalid_argument("no fixture " + std::string(name));
}

}  // namespace

UpdateRun RunUpdate(bool overwrite) {
  if (!Tables().missing.empty()) return {"", "", Tables().missing};
  auto db = Import(1991);
  for (int t = 1; t <= db->TeamCount(4); ++t)
    for (int w = 9; w <= db->WeekCount(4); ++w) {
      WeekEntry& entry = db->Entry(4, t, w);
      entry.PointsFor = kScoreUnset;
      entry.PointsAgainst = kScoreUnset;
      entry.Spread = kSpreadUnset;
    }
  // One side of one 1993 game with another score and spread: a conflict.
  for (int t = 1; t <= db->TeamCount(3); ++t)
    if (db->Entry(3, t, 5).HasResult()) {
      db->Entry(3, t, 5).PointsFor = 99;
      db->Entry(3, t, 5).Spread = 1;
      break;
    }
  UpdateRun run;
  // Taken after the edits above, so that comparing it with the later image shows the update's work
  // alone.
  run.before = Image(*db);
  league::UpdateLeague(*db, *Tables().scores, &*Tables().teams, {overwrite});
  KeepByeMarksAlone(*db);
  run.after = Image(*db);
  return run;
}

// The reference stays good for the rest of the run, since a std::map does not move its elements on
// insertion. An unknown name throws in Build before anything is stored.
const FixtureImage& Fixture(std::string_view name) {
  static std::map<std::string, FixtureImage, std::less<>> built;
  auto found = built.find(name);
  if (found == built.end()) found = built.emplace(std::string(name), Build(name)).first;
  return found->second;
}

}  // namespace pylonix::golden
