// The evaluation on the real 1983-1986 seasons, checked against counts made straight from the
// games file: which side is the favourite, the line in half points, the weekday from the
// standard calendar, and the previous week looked up among the file's rows.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/analysis_run.h"
#include "analysis/evaluation.h"
#include "analysis/evaluation_fixture.h"
#include "analysis/real_games.h"
#include "support/real_seasons.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::FormattedRecord;
using testing::PreviousGame;
using testing::RealData;
using testing::RealGame;
using testing::RealSeasons;
using testing::RealTeam;
using testing::Side;
using testing::TeamOf;

// Each test builds one record twice and compares the two: once by looping over the rows of data_
// with plain conditions, once by giving a query to the evaluation. Add fills the first, the second
// is copied out of the evaluation's own records, and ExpectSame sets them side by side. A loop and
// its query must describe the same games, so a change to one needs the same change to the other.
struct Tally {
  int games = 0;
  int su[3] = {0, 0, 0};   // won, lost, tied
  int ats[3] = {0, 0, 0};  // won, lost, tied

  // Only the sign of each margin picks the counter, so whole points serve as well as half points:
  // a 24-17 win gives 7 and adds to su[0].
  void Add(int margin_in_half_points_su, int margin_in_half_points_ats) {
    ++games;
    ++su[margin_in_half_points_su > 0 ? 0 : margin_in_half_points_su < 0 ? 1 : 2];
    ++ats[margin_in_half_points_ats > 0 ? 0 : margin_in_half_points_ats < 0 ? 1 : 2];
  }
};

class EvaluationReal : public testing::RealSeasonsTest {
 protected:
  Tally Evaluated(const AnalysisQuery& query) const {
    Tally tally;
    AnalysisRecords records;
    for (const MatchedGame& game : EvaluateQuery(query, seasons_.db)) {
      ++tally.games;
      records.Count(seasons_.db, game);
    }
    const WinLossTie& su = records.straight_up;
    const WinLossTie& ats = records.against_spread;
    // Same order as the counters in Add, since ExpectSame compares index by index.
    tally.su[0] = su.won, tally.su[1] = su.lost, tally.su[2] = su.tied;
    tally.ats[0] = ats.won, tally.ats[1] = ats.lost, tally.ats[2] = ats.tied;
    return tally;
  }
};

void ExpectSame(const Tally& evaluated, const Tally& counted) {
  EXPECT_EQ(evaluated.games, counted.games);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(evaluated.su[i], counted.su[i]) << "straight up " << i;
    EXPECT_EQ(evaluated.ats[i], counted.ats[i]) << "against the spread " << i;
  }
}

TEST_F(EvaluationReal, OneClubInEveryYearReportsTheRecordsCountedFromTheFile) {
  const std::string club = "Miami Dolphins";
  Tally counted;
  for (const RealGame& game : data_.games)
    for (bool home : {true, false}) {
      const Side side{&game, home};
      if (side.Name() == club) counted.Add(side.Own() - side.Other(), side.AtsMargin(data_));
    }
  ASSERT_EQ(counted.games, 64);

  AnalysisQuery query = testing::EmptyQuery();
  // One slot number serves all four seasons, so the club must hold the same slot in each of them.
  query(kTeamBlock, kTeamNo) = static_cast<std::int16_t>(SlotOf(club));
  query(kOpponentBlock, kAllTeams) = 1;
  query(kTimeBlock, kEveryYear) = 1;
  ExpectSame(Evaluated(query), counted);

  // The report's closing line. Four seasons of 16 games under their headings, each page opening
  // with its season's heading: 20, 20, 20 and 11 lines, then the empty line and the records.
  testing::ScriptedPlatform platform;
  // One key for each of the three page changes: 64 games, 4 season headings and 3 headings
  // repeated at page tops make 71 lines, which is 20 + 20 + 20 + 11.
  platform.Type("   ");
  Console con(platform);
  ClearReportArea(con);
  EXPECT_FALSE(RunAnalysis(con, seasons_.db, query, ReportMode::kScreen));
  EXPECT_EQ(platform.KeysLeft(), 0u);
  // The last page opens on row 3 with the heading, has the ten remaining games on rows 4 to 13 and
  // leaves row 14 empty, which brings the records to row 15.
  EXPECT_EQ(con.RowText(3).substr(18),
            "---------------------------- 1986 ----------------------------");
  EXPECT_EQ(con.RowText(15).substr(18), "record : " + FormattedRecord(counted.su) +
                                            "    against spread : " + FormattedRecord(counted.ats));
}

TEST_F(EvaluationReal, AfcUnderdogsOnTheRoadAgainstTheNfcAfterABeatingMatchTheFile) {
  Tally counted;
  for (const RealGame& game : data_.games) {
    if (game.season_year != 1984 && game.season_year != 1986) continue;
    const Side side{&game, false};
    const std::string own = TeamOf(data_, side.Name()).division;
    const std::string other = TeamOf(data_, side.OpponentName()).division;
    if (own.rfind("AFC", 0) != 0 || other.rfind("NFC", 0) != 0) continue;
    // The line is positive for an underdog, so 6 halves are 3 points; 2 and a half points are 5
    // halves and drop out.
    if (side.LineInHalves(data_) < 6) continue;  // an underdog by 3 or more
    const RealGame* previous = PreviousGame(data_, game, side.Name());
    if (previous == nullptr) continue;
    // The club may have been home or away in its previous game, so its side is found again by
    // name.
    const Side before{previous, previous->home == side.Name()};
    if (before.Other() - before.Own() < 7) continue;  // lost by 7 or more
    counted.Add(side.Own() - side.Other(), side.AtsMargin(data_));
  }
  // Two empty tallies would compare equal, so the test needs at least one game.
  ASSERT_GT(counted.games, 0);

  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kConferenceNo) = 1;
  query(kTeamBlock, kAwayOnly) = 1;
  query(kTeamBlock, kDogMoreThan) = 3;
  query(kOpponentBlock, kConferenceNo) = 2;
  query(kTimeBlock, kSeasonChosen2) = 1;
  query(kTimeBlock, kSeasonChosen4) = 1;
  query(kTimeBlock, kWeekAfterEvent) = 1;
  query(kEventBlock, kLoseMoreThan) = 7;
  ExpectSame(Evaluated(query), counted);
}

TEST_F(EvaluationReal, HighScoringMondayGamesMatchTheFileOnBothSides) {
  using namespace std::chrono;
  Tally counted;
  for (const RealGame& game : data_.games) {
    const year_month_day date{year{game.year}, month{static_cast<unsigned>(game.month)},
                              day{static_cast<unsigned>(game.day)}};
    if (weekday{sys_days{date}} != Monday || game.home_score + game.away_score < 50) continue;
    // With all teams in both blocks a game matches once per side, so a 31-24 Monday game adds one
    // win and one loss.
    for (bool home : {true, false}) {
      const Side side{&game, home};
      counted.Add(side.Own() - side.Other(), side.AtsMargin(data_));
    }
  }
  ASSERT_GT(counted.games, 0);

  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  query(kTimeBlock, kWeekOfEvent) = 1;
  query(kEventBlock, kTotalMoreThan) = 50;
  query(kEventBlock, kGameDay) = 2;
  ExpectSame(Evaluated(query), counted);
}

}  // namespace
}  // namespace pylonix
