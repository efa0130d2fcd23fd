// Real NFL seasons 1983..1986 for tests: the shared CSV files read as they are, and a store built
// from them the way the program's own screens would have filled it (both sides of every game,
// spreads mirrored with the favourite bit on one side, a pick'em stored as the home team's).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "season/season_database.h"

namespace pylonix::testing {

// One row of nfl-games-1983-1986.csv.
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

// Reads both files from `directory`; nullopt when either is missing or a row does not parse.
std::optional<RealData> ReadRealData(const std::filesystem::path& directory);

#ifdef PYLONIX_SHARED_DATA
// The shared data folder of the test build; nullopt when it is absent (tests then skip).
inline std::optional<RealData> ReadSharedRealData() {
  return ReadRealData(PYLONIX_SHARED_DATA);
}
#endif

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

#ifdef PYLONIX_SHARED_DATA
// A fixture holding the shared games file and the four seasons built from it, on top of any
// other fixture; a test skips without the file (a derived SetUp checks IsSkipped()).
template <class Base = ::testing::Test>
class RealSeasonsFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    auto loaded = ReadSharedRealData();
    if (!loaded)
      GTEST_SKIP() << "no real seasons in " << PYLONIX_SHARED_DATA
                   << " (the shared data folder beside the repository)";
    data = std::move(*loaded);
    std::string error;
    seasons = BuildRealSeasons(data, error);
    ASSERT_EQ(error, "");
  }

  int SlotOf(const std::string& name) const { return seasons.SlotOfName(data, name); }

  RealData data;
  RealSeasons seasons;
};
using RealSeasonsTest = RealSeasonsFixture<>;
#endif

}  // namespace pylonix::testing
