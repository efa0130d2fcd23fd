// Real weeks of 1983..1986 typed on the results and spreads screens: the saved file must hold
// exactly the bytes of the store built from the games file.
#include <gtest/gtest.h>

#include <string>

#include "app/database_file.h"
#include "results/grid_fixture.h"
#include "results/results_screens.h"
#include "season/statistics_file.h"
#include "support/real_seasons.h"
#include "widgets/week_grid.h"

namespace pylonix {
namespace {

class RealWeeks : public testing::RealSeasonsFixture<testing::GridFixture> {
 protected:
  void SetUp() override {
    RealSeasonsFixture::SetUp();
    if (HasFatalFailure()) return;
    db_ = seasons_.db;
  }

  // Every team's entry of the week as a fresh season leaves it: no score, no spread.
  void EraseWeek(int season, int week) {
    for (int t = 1; t <= db_.TeamCount(season); ++t) {
      WeekEntry& entry = db_.Entry(season, t, week);
      entry.PointsFor = kScoreUnset;
      entry.PointsAgainst = kScoreUnset;
      entry.Spread = kSpreadUnset;
    }
  }

  void TypeNumber(int value) { platform_.Type(std::to_string(value)); }
};

TEST_F(RealWeeks, GridsListEveryGameOnceInDateOrder) {
  for (int season = 1; season <= 4; ++season)
    for (int week = 1; week <= 16; ++week) {
      const WeekGames games = BuildWeekGrid(con_, db_, season, week, GridMode::kResults);
      int expected = 0;
      for (const testing::RealGame& g : data_.games)
        if (g.season_year == 1982 + season && g.week == week) ++expected;
      ASSERT_EQ(games.count, expected) << season << "/" << week;
      int previous_key = 0;
      int previous_visitor = 0;
      for (int i = 1; i <= games.count; ++i) {
        const WeekEntry& visitor = db_.Entry(season, games.Visitor(i), week);
        const int key = 100 * visitor.Month() + visitor.Day();
        ASSERT_TRUE(key > previous_key ||
                    (key == previous_key && games.Visitor(i) > previous_visitor))
            << season << "/" << week << " game " << i;
        previous_key = key;
        previous_visitor = games.Visitor(i);
        // The score cells show the stored results of both sides.
        const int home = visitor.Opponent();
        ASSERT_GT(home, 0);
        ASSERT_EQ(std::stoi(Cols(3 + i, 39, 40)), visitor.PointsFor);
        ASSERT_EQ(std::stoi(Cols(3 + i, 68, 69)), db_.Entry(season, home, week).PointsFor);
      }
    }
}

TEST_F(RealWeeks, TypedScoresAndSpreadsSaveTheSameBytes) {
  const int season = 4;
  const int week = 9;
  EraseWeek(season, week);
  const WeekGames games = CollectWeekGames(seasons_.db, season, week);
  ASSERT_GE(games.count, 13);

  // Results: the week number, then visitor and home score of every game in grid order.
  platform_.Type("9\r").Press(key::kDown);
  for (int i = 1; i <= games.count; ++i) {
    const WeekEntry& visitor = seasons_.db.Entry(season, games.Visitor(i), week);
    TypeNumber(visitor.PointsFor);
    platform_.Enter();
    TypeNumber(visitor.PointsAgainst);
    platform_.Enter();
  }
  platform_.F(5).F(9);
  ASSERT_FALSE(RunsOutOfKeys(EnterResults));

  // Spreads: the favourite arrow first, then the points, ended by F7 for a half point.
  platform_.Type("9\r").Press(key::kDown);
  for (int i = 1; i <= games.count; ++i) {
    const WeekEntry& visitor = seasons_.db.Entry(season, games.Visitor(i), week);
    if (visitor.Favourite()) platform_.Press(key::kLeft);
    if (visitor.SpreadHalf()) {
      if (visitor.SpreadPoints() > 0) TypeNumber(visitor.SpreadPoints());
      platform_.F(7);
    } else {
      TypeNumber(visitor.SpreadPoints());
      platform_.Enter();
    }
  }
  platform_.F(9).Type("Y");
  ASSERT_FALSE(RunsOutOfKeys(EnterSpreads));

  SeasonDatabase saved;
  LoadDatabase(con_, file_, saved);
  ASSERT_FALSE(file_.LoadFailed());
  EXPECT_TRUE(DatabaseImage(saved) == DatabaseImage(seasons_.db));
}

}  // namespace
}  // namespace pylonix
