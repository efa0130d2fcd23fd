/*
 * Checks the week screen from the choice and order of its games to the drawn rows, the spread
 * cells and the highlighted fields. Tests put games and scores into the fixture's database, then
 * either collect the games alone or build the whole grid in one of its modes, and compare rows and
 * attributes read back from the console. Game n of the list is drawn on screen row n + 3, with the
 * header on row 1 and the keys on row 25.
 */
#include "widgets/week_grid.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "results/grid_fixture.h"

namespace pylonix {
namespace {

// An 80-column row with texts placed at 1-based columns.
std::string Row(std::initializer_list<std::pair<int, std::string>> parts) {
  // Parts are laid down in order, so a later one overwrites an earlier one. A text must end by
  // column 80, or the row grows and can no longer match.
  std::string row(80, ' ');
  for (const auto& [column, text] : parts) row.replace(column - 1, text.size(), text);
  return row;
}

// Lists the visitors' slots in grid order, which is enough to check sorting. Games are numbered
// from 1, not 0.
std::vector<int> Visitors(const WeekGames& games) {
  std::vector<int> visitors;
  for (int i = 1; i <= games.count; ++i) visitors.push_back(games.Visitor(i));
  return visitors;
}

class WeekGrid : public testing::GridFixture {};

TEST_F(WeekGrid, GamesByDateThursdayFirstAndOneDateInVisitorOrder) {
  Schedule(4, 1, 5, 1, 9, 7);  // Sunday
  Schedule(4, 1, 2, 6, 9, 7);  // Sunday, a lower visitor number
  Schedule(4, 1, 7, 8, 9, 8);  // Monday
  Schedule(4, 1, 3, 4, 9, 4);  // Thursday before the Sunday
  const WeekGames games = BuildWeekGrid(con_, db_, 4, 1, GridMode::kResults);
  EXPECT_EQ(Visitors(games), (std::vector<int>{3, 2, 5, 7}));
  EXPECT_EQ(con_.RowText(4),
            Row({{3, "Thu  Sep   4"}, {22, "Town 3"}, {45, "at"}, {51, "Town 4"}}));
  EXPECT_EQ(con_.RowText(5),
            Row({{3, "Sun  Sep   7"}, {22, "Town 2"}, {45, "at"}, {51, "Town 6"}}));
  EXPECT_EQ(con_.RowText(6),
            Row({{3, "Sun  Sep   7"}, {22, "Town 5"}, {45, "at"}, {51, "Town 1"}}));
  EXPECT_EQ(con_.RowText(7),
            Row({{3, "Mon  Sep   8"}, {22, "Town 7"}, {45, "at"}, {51, "Town 8"}}));
  EXPECT_EQ(con_.RowText(8), std::string(80, ' '));
}

TEST_F(WeekGrid, MonthsAfterNewYearSortAfterDecember) {
  Schedule(4, 16, 1, 2, 13, 4);
  Schedule(4, 16, 3, 4, 12, 29);
  Schedule(4, 16, 5, 6, 15, 0);
  Schedule(4, 16, 7, 8, 12, 28);
  // The stored month is compared before the day, so 13 follows 12, and month 15 comes last even
  // with day 0.
  EXPECT_EQ(Visitors(CollectWeekGames(db_, 4, 16)), (std::vector<int>{7, 3, 1, 5}));
}

TEST_F(WeekGrid, BrokenGamesAndTheTwentyGameLimit) {
  Schedule(4, 2, 1, 2, 9, 14);
  db_.Entry(4, 2, 2).SetAway(true);  // both entries say away: listed twice
  Schedule(4, 2, 3, 4, 9, 14);
  db_.Entry(4, 3, 2).SetAway(false);  // both say home: not listed
  EXPECT_EQ(Visitors(CollectWeekGames(db_, 4, 2)), (std::vector<int>{1, 2}));

  AddSeason(3, 1985, 16, 25);
  // Slot t plays on day 26 - t: slot 25 on the 1st, slot 6 on the 20th. The 20 earliest dates are
  // kept, so slots 1 to 5 drop out although they have the lowest numbers.
  for (int t = 1; t <= 25; ++t) Schedule(3, 1, t, 0, 9, 26 - t);  // later slots play earlier
  const WeekGames games = BuildWeekGrid(con_, db_, 3, 1, GridMode::kResults);
  std::vector<int> expected;
  for (int t = 25; t >= 6; --t) expected.push_back(t);
  EXPECT_EQ(Visitors(games), expected);
  // Game 20 lands on row 23. The comparison ends at column 30, so the home side, which has
  // opponent 0 here, is left out.
  EXPECT_EQ(Cols(23, 1, 30), Row({{3, "Fri  Sep  20"}, {22, "Town 6"}}).substr(0, 30));
  EXPECT_EQ(con_.RowText(24), std::string(80, ' '));
}

TEST_F(WeekGrid, HeaderAndFooterPerMode) {
  AddSeason(2, 1984, 16, 8);
  const std::string header = Row({{29, "Year : 1986  Week :  3"}});
  const std::string keys = "F1 :         F2 :         F3 :         F4 :";
  const std::string years[] = {"NO YEAR", "1984", "NO YEAR", "1986"};
  // The keys go in first and the years over their blanks; the other order would wipe the years.
  // The eight blanks that open each tail hold the year after F4, which starts at column 47.
  auto footer = [&](const std::string& tail) {
    return Row({{3, keys + tail}, {8, years[0]}, {21, years[1]}, {34, years[2]}, {47, years[3]}});
  };

  BuildWeekGrid(con_, db_, 4, 3, GridMode::kReview);
  EXPECT_EQ(con_.RowText(1), header);
  EXPECT_EQ(con_.RowText(25), footer("        F9 : EXIT"));
  EXPECT_EQ(con_.RowText(24), std::string(80, ' '));
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(con_.AttrAt(1, column), column >= 28 && column <= 51 ? Highlight() : Normal());

  BuildWeekGrid(con_, db_, 4, 3, GridMode::kResults);
  EXPECT_EQ(con_.RowText(1), header);
  EXPECT_EQ(con_.RowText(25), footer("        F5 : SAVE    F9 : EXIT"));
  EXPECT_EQ(con_.RowText(24), std::string(80, ' '));
  // The review just drawn had highlighted this cell, so this also shows that the next build resets
  // it.
  EXPECT_EQ(con_.AttrAt(1, 30), Normal());

  BuildWeekGrid(con_, db_, 4, 3, GridMode::kSpreads);
  EXPECT_EQ(con_.RowText(25), footer("        F5 : SAVE    F9 : EXIT"));
  EXPECT_EQ(con_.RowText(24),
            Row({{14, "Left or Right arrows point to favorite, F7 & F8 for \xAB"}}));
}

TEST_F(WeekGrid, ReviewLinesShowRecordsAndScores) {
  Schedule(4, 3, 1, 2, 9, 21);
  // Sets one team's entry only; the opponent's keeps its own scores, so the two sides of a game
  // need not agree.
  const auto result = [&](int team, int week, int points_for, int points_against) {
    db_.Entry(4, team, week).PointsFor = static_cast<std::uint8_t>(points_for);
    db_.Entry(4, team, week).PointsAgainst = static_cast<std::uint8_t>(points_against);
  };
  result(1, 1, 24, 17);
  result(1, 2, 10, 20);
  result(1, 3, 7, 3);
  result(1, 4, 30, 0);  // after the week shown: not counted
  result(2, 1, 14, 14);
  result(2, 2, 99, 100);  // one score missing: not counted
  result(2, 3, 3, 7);
  // Records read wins, losses, ties and include the week shown. Town 1 wins 24-17, loses 10-20 and
  // wins 7-3, giving 2-1-0; Town 2 ties 14-14 and loses 3-7, giving 0-1-1.
  BuildWeekGrid(con_, db_, 4, 3, GridMode::kReview);
  EXPECT_EQ(con_.RowText(4), Row({{3, "Sun  Sep  21"},
                                  {17, "Town 1"},
                                  {32, "( 2- 1- 0)  7  at  Town 2"},
                                  {66, "( 0- 1- 1)  3"}}));

  // With one score unset, week 3 drops out of the record, which falls from 2-1-0 to 1-1-0, and the
  // score cell goes blank.
  db_.Entry(4, 1, 3).PointsFor = kScoreUnset;
  BuildWeekGrid(con_, db_, 4, 3, GridMode::kReview);
  EXPECT_EQ(Cols(4, 32, 44), "( 1- 1- 0)   ");
}

TEST_F(WeekGrid, SpreadLinesShowTheCellOnTheVisitorSideOnly) {
  Schedule(4, 1, 1, 2, 9, 7);
  db_.Team(4, 2).Location.Set("L.A.");
  db_.Team(4, 2).Nickname.Set("Raiders");
  db_.Entry(4, 1, 1).Spread = 0x83;
  db_.Entry(4, 2, 1).Spread = 0x03;
  BuildWeekGrid(con_, db_, 4, 1, GridMode::kSpreads);
  EXPECT_EQ(
      con_.RowText(4),
      Row({{3, "Sun  Sep   7"}, {22, "Town 1"}, {39, "<=   3"}, {54, "at"}, {60, "L.A. Raiders"}}));
}

TEST_F(WeekGrid, SpreadCellForEachKindOfSpread) {
  const std::string half = "\xAB";
  struct Case {
    std::uint8_t spread;
    std::string cell;
  };
  // The low six bits are the points, 0x40 adds the half and 0x80 turns the arrow left. So 0xC7 is
  // 0x80 + 0x40 + 7, shown as 7 and a half with "<=". Points of 63 leave the number blank, as in
  // 0xBF, and zero points are written only when there is no half.
  const Case cases[] = {
      {63, "         =>"},
      {0x03,
       "    "
       " 3"
       " "
       "  "
       "=>"},
      {0x83, "<=   3     "},
      {0x0A,
       "    "
       "10"
       " "
       "  "
       "=>"},
      {0x43, "     3" + half + "  =>"},
      {0xC7, "<=   7" + half + "    "},
      {0x40, "      " + half + "  =>"},
      {0xC0, "<=    " + half + "    "},
      {0x00,
       "    "
       " 0"
       " "
       "  "
       "=>"},
      {0xBF, "<=         "},
  };
  for (const Case& c : cases) {
    con_.MoveTo(10, 5);
    DrawSpreadCell(con_, c.spread);
    // The spread is widened to int because a failure message would otherwise print the byte as a
    // character.
    EXPECT_EQ(Cols(10, 5, 15), c.cell.substr(0, 11)) << int{c.spread};
    EXPECT_EQ(con_.CursorColumn(), 16);
  }
}

TEST_F(WeekGrid, MarkedCellsPerLayout) {
  struct Case {
    GridMode mode;
    int row;
    GridSide side;
    int screen_row, first, last;
  };
  // Row 0 means the header, where the side makes no difference. In the spread layout the mark runs
  // from 38 to 50, one column beyond each end of the 11-cell spread that starts at 39.
  const Case cases[] = {
      {GridMode::kResults, 0, GridSide::kHome, 1, 28, 51},
      {GridMode::kResults, 2, GridSide::kVisitor, 5, 38, 41},
      {GridMode::kResults, 20, GridSide::kHome, 23, 67, 70},
      {GridMode::kSpreads, 1, GridSide::kHome, 4, 38, 50},
      {GridMode::kSpreads, 0, GridSide::kVisitor, 1, 28, 51},
  };
  for (const Case& c : cases) {
    con_.ClearScreen();
    MarkGridCell(con_, c.mode, c.row, c.side, true);
    // The whole screen is scanned, so a mark that spills into another row or column fails too.
    for (int r = 1; r <= 25; ++r)
      for (int column = 1; column <= 80; ++column) {
        const bool inside = r == c.screen_row && column >= c.first && column <= c.last;
        ASSERT_EQ(con_.AttrAt(r, column), inside ? Highlight() : Normal())
            << "row " << c.row << " at " << r << "," << column;
      }
    MarkGridCell(con_, c.mode, c.row, c.side, false);
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(con_.AttrAt(c.screen_row, column), Normal());
  }
}

}  // namespace
}  // namespace pylonix
