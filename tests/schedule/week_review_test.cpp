/*
 * Feeds scripted keys to the week review and compares the screen it leaves with expected text. A
 * test first fills the store, then queues its keys, then runs the review until the script is used
 * up, and only then reads the cells. The first tests use a small made-up league with hand-picked
 * scores; the last one uses real seasons and recounts the records from the game list, so that
 * screen and expectation come by separate ways.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "schedule/schedule_fixture.h"
#include "schedule/schedule_screens.h"
#include "support/real_seasons.h"
#include "widgets/team_names.h"

namespace pylonix {
namespace {

using testing::ScheduleFixture;

// Cuts as well as fills: a text longer than the width loses its end.
std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  return padded;
}

// 1985 in season 3 with 10 weeks, every game played; 1986 in season 4 with 16 weeks, none
// played yet; four clubs each.
class WeekReview : public ScheduleFixture {
 protected:
  WeekReview() {
    FreshSeason(3, 1985, 10, 4);
    FreshSeason(4, 1986, 16, 4);
    // The seasons must be set up first, since the loop bound is read from the store: 10 weeks,
    // then 16. Each week gets the same date, which is why week 2 is still expected to show Sep 7.
    for (const int s : {3, 4})
      for (int w = 1; w <= db_.WeekCount(s); ++w) {
        Schedule(s, w, 1, 2, 9, 7);
        Schedule(s, w, 3, 4, 9, 7);
      }
    CompleteSeason(3);
  }
  // The home club is looked up through the visitor's entry, so the game must be scheduled
  // beforehand. Both sides are written in mirror image: 3 and 20 for the visitor become 20 and 3
  // for the home club.
  void Score(int season, int week, int visitor, int visitor_points, int home_points) {
    const int home = db_.Entry(season, visitor, week).Opponent();
    db_.Entry(season, visitor, week).PointsFor = static_cast<std::uint8_t>(visitor_points);
    db_.Entry(season, visitor, week).PointsAgainst = static_cast<std::uint8_t>(home_points);
    db_.Entry(season, home, week).PointsFor = static_cast<std::uint8_t>(home_points);
    db_.Entry(season, home, week).PointsAgainst = static_cast<std::uint8_t>(visitor_points);
  }
  // True when the review was still asking for keys at the end of the script, false when it
  // returned by itself.
  bool Reviews() { return RunsOutOfKeys(ReviewByWeek); }
  std::string Header() const { return Cols(1, 29, 50); }
};

TEST_F(WeekReview, OpensOnTheLastWeekOfACompleteSeasonBeforeAnUnplayedOne) {
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Header(), "Year : 1985  Week : 10");
  // The title bar is highlighted, columns 28..51.
  EXPECT_EQ(con_.AttrAt(1, 27), Normal());
  for (int c = 28; c <= 51; ++c) EXPECT_EQ(con_.AttrAt(1, c), Highlight()) << c;
  EXPECT_EQ(con_.AttrAt(1, 52), Normal());
  EXPECT_EQ(con_.RowText(25),
            Padded("  F1 : NO YEAR F2 : NO YEAR F3 : 1985    F4 : 1986   F9 : EXIT", 80));
}

TEST_F(WeekReview, EachGameWithBothRecordsUpToTheWeekAndItsScores) {
  Score(4, 1, 1, 24, 17);
  Score(4, 1, 3, 10, 10);
  Score(4, 2, 1, 3, 20);
  Score(4, 2, 3, 31, 7);
  // Stored before week 2 is reviewed, so a count running past the chosen week would show Town 1 at
  // 1-2-0 instead of 1-1-0.
  Score(4, 3, 1, 13, 14);  // week 3 of team 3 has no result yet
  platform_.F(4).Type("2\r");
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Header(), "Year : 1986  Week :  2");
  const std::string date = "  Sun  Sep   7  ";
  EXPECT_EQ(con_.RowText(4), date + Padded("Town 1", 15) + "( 1- 1- 0)  3  at  " +
                                 Padded("Town 2", 15) + "( 1- 1- 0) 20  ");
  EXPECT_EQ(con_.RowText(5), date + Padded("Town 3", 15) + "( 1- 0- 1) 31  at  " +
                                 Padded("Town 4", 15) + "( 0- 1- 1)  7  ");
  EXPECT_EQ(con_.RowText(6), std::string(80, ' '));

  platform_.F(4).Type("3\r");
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Cols(4, 32, 44), "( 1- 2- 0) 13");
  EXPECT_EQ(Cols(5, 32, 44), "( 1- 0- 1)   ");  // no result: blank score, record unchanged
}

TEST_F(WeekReview, AWeekWithoutGamesShowsHeaderAndFooterOnly) {
  // The opponents stay in place; with no side marked away, no row is expected.
  for (int t = 1; t <= 4; ++t) db_.Entry(4, t, 5).SetAway(false);
  platform_.F(4).Type("5\r");
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Header(), "Year : 1986  Week :  5");
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(con_.RowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(Cols(25, 3, 19), "F1 : NO YEAR F2 :");
}

TEST_F(WeekReview, ASeasonKeyKeepsTheTypedWeekAndOtherKeysDoNothing) {
  platform_.F(4).Type("14\r").F(3);
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Header(), "Year : 1985  Week : 14");
  // In 1985 the week field takes only 1..10; F1 names no season; arrows and F5..F8 are ignored.
  platform_.Type("12\r").F(1).Press(key::kUp).Press(key::kDown).Press(key::kLeft);
  platform_.Press(key::kRight).F(5).F(6).F(7).F(8);
  ASSERT_TRUE(Reviews());
  // The second run opens afresh on week 10, not on the 14 left by the first, and the refused 12
  // leaves it there.
  EXPECT_EQ(Header(), "Year : 1985  Week : 10");
  EXPECT_EQ(con_.AttrAt(4, 39), Normal());  // no cursor cell on a game
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "pyldata.dat"));

  platform_.Type("12\r").Type("09\r");
  ASSERT_TRUE(Reviews());
  EXPECT_EQ(Header(), "Year : 1985  Week :  9");
}

TEST_F(WeekReview, F9LeavesAtOnce) {
  platform_.F(9);
  EXPECT_FALSE(Reviews());
  EXPECT_EQ(platform_.KeysLeft(), 0u);
}

// The records and scores of real weeks against a count made straight from the games file.
class RealWeekReview : public testing::RealSeasonsFixture<ScheduleFixture> {};

// One side of a game takes 15 + 10 + 1 + 2 = 28 characters, so two sides and the six of "  at  "
// fill the 62 columns 17..78.
std::string Cell(const std::string& name, int won, int lost, int tied, int points) {
  char text[64];
  std::snprintf(text, sizeof text, "%-15.15s(%2d-%2d-%2d) %2d", name.c_str(), won, lost, tied,
                points);
  return text;
}

TEST_F(RealWeekReview, RecordsAndScoresMatchAnIndependentCount) {
  db_ = seasons_.db;
  for (const auto& [season, week] : {std::pair{3, 10}, std::pair{1, 16}, std::pair{4, 1}}) {
    const int year = db_.Year(season);
    platform_.F(season).Type(std::to_string(week) + "\r");
    ASSERT_TRUE(RunsOutOfKeys(ReviewByWeek));
    std::map<std::string, std::array<int, 3>> record;  // won, lost, tied by full name
    int games = 0;
    for (const testing::RealGame& game : data_.games) {
      if (game.season_year != year || game.week > week) continue;
      auto count = [&](const std::string& team, int ours, int theirs) {
        record[team][ours > theirs ? 0 : ours < theirs ? 1 : 2] += 1;
      };
      // Each game counts once per club with the scores swapped: 20-17 adds a win to one and a loss
      // to the other.
      count(game.home, game.home_score, game.away_score);
      count(game.away, game.away_score, game.home_score);
      if (game.week == week) ++games;
    }
    int rows_found = 0;
    for (const testing::RealGame& game : data_.games) {
      if (game.season_year != year || game.week != week) continue;
      const std::string visitor = TeamDisplayName(db_, season, SlotOf(game.away));
      const std::string home = TeamDisplayName(db_, season, SlotOf(game.home));
      const auto& v = record[game.away];
      const auto& h = record[game.home];
      const std::string expected = Cell(visitor, v[0], v[1], v[2], game.away_score) + "  at  " +
                                   Cell(home, h[0], h[1], h[2], game.home_score);
      // The row order is left open: each game is looked for by its visitor's name in all rows of
      // the week.
      for (int row = 4; row < 4 + games; ++row)
        if (Cols(row, 17, 31).starts_with(visitor)) {
          EXPECT_EQ(Cols(row, 17, 78), expected) << year << " week " << week;
          ++rows_found;
        }
    }
    // A game whose row is not found fails no comparison above; only this count reveals it.
    EXPECT_EQ(rows_found, games) << year << " week " << week;
    EXPECT_EQ(con_.RowText(4 + games), std::string(80, ' '));
  }
}

}  // namespace
}  // namespace pylonix
