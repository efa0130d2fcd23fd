// Real NFL seasons 1983..1986 for tests: the regular-season games of those years in the scores
// extract of the test data folder, read as they are, and a store built from them the way the
// program's own screens would have filled it (both sides of every game, spreads mirrored with
// the favourite bit on one side, a pick'em stored as the home team's).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "season/season_database.h"
#include "support/test_data.h"

namespace pylonix::testing {

// One regular-season row of 1983..1986 of the scores extract.
struct RealGame {
  int season_year = 0;  // the year the season began
  int week = 0;
  int year = 0;  // the game's date
  int month = 0;
  int day = 0;
  std::string home;  // full team names as in the file
  std::string away;
  int home_score = 0;
  int away_score = 0;
  std::string favourite_id;  // a team_id, or "PICK"
  double spread = 0;         // the favourite's line, 0 or negative: -3.5 gives 3 and a half
};

// One row of nfl-teams.csv.
struct RealTeam {
  std::string name;
  std::string nickname;
  std::string id;
  std::string division;  // the division of the years before 2002, e.g. "AFC East"
};

struct RealData {
  std::vector<RealGame> games;
  std::vector<RealTeam> teams;
};

// Reads both files from `directory`, the games of 1983..1986 alone; nullopt when either is
// missing or a row does not parse.
std::optional<RealData> ReadRealData(const std::filesystem::path& directory);

// The games of the test data folder; nullopt when its files are missing or damaged.
inline std::optional<RealData> ReadTestRealData() {
  return ReadRealData(TestDataFolder());
}

struct RealSeasons {
  SeasonDatabase db;
  // club_ids[slot - 1] is the team_id of that slot; the same club keeps its slot every season.
  std::vector<std::string> club_ids;

  int SlotOfId(const std::string& id) const;
  // The slot of a full team name as the games file spells it, 0 when unknown.
  int SlotOfName(const RealData& data, const std::string& name) const;
};

// Seasons 1..4 hold 1983..1986 with all 16 weeks, results and spreads entered. Slots follow the
// first appearance of each playing club in the teams file; slots after the clubs are
// "NO_TEAM". On a row it cannot place, `error` says which and the store is incomplete.
RealSeasons BuildRealSeasons(const RealData& data, std::string& error);

// A fixture holding the games of the test data folder and the four seasons built from them, on
// top of any other fixture; without the files the test fails (a derived SetUp checks
// HasFatalFailure()).
template <class Base = ::testing::Test>
class RealSeasonsFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    auto loaded = ReadTestRealData();
    ASSERT_TRUE(loaded) << "no real seasons in " << TestDataFolder().string() << " (" << kScoresFile
                        << " and " << kTeamsFile << " missing or damaged)";
    data_ = std::move(*loaded);
    std::string error;
    seasons_ = BuildRealSeasons(data_, error);
    ASSERT_EQ(error, "");
  }

  int SlotOf(const std::string& name) const { return seasons_.SlotOfName(data_, name); }

  RealData data_;
  RealSeasons seasons_;
};
using RealSeasonsTest = RealSeasonsFixture<>;

}  // namespace pylonix::testing
