/*
 * Checks the text that half-point values and query blocks turn into on the console. The table
 * tests set query items directly and call the drawing functions on a fresh console, so no key
 * handling is involved. The last test reaches the same text by typing letters into the fixture's
 * screen. The table tests compare whole 80-column rows through Padded, so a stray character
 * further right fails too.
 */
#include <functional>
#include <string>
#include <vector>

#include "analysis/block_description.h"
#include "analysis/selection_fixture.h"
#include "widgets/spread_cells.h"

namespace pylonix::selection_test {
namespace {

struct HalfPointsCase {
  int value;
  const char* shown;
};

TEST(SelectionHalfPoints, WholePointsInTwoCellsThenTheHalfSign) {
  // A value is the whole points plus 64 for a half: 3 + 64 = 67 shows as 3 and the half sign. 64
  // alone leaves both digit cells blank, while 0 and kZeroBound print a plain 0.
  const HalfPointsCase cases[] = {{0, " 0 "},         {64, "  \xAB"},     {3, " 3 "},
                                  {3 + 64, " 3\xAB"}, {10, "10 "},        {50 + 64, "50\xAB"},
                                  {63, "63 "},        {kZeroBound, " 0 "}};
  for (const HalfPointsCase& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    con.MoveTo(1, 1);
    WriteHalfPoints(con, c.value);
    EXPECT_EQ(con.RowText(1), Padded(c.shown)) << c.value;
    // Padded supplies trailing blanks, so the row text can't tell whether a blank third cell was
    // written; the cursor position can.
    EXPECT_EQ(con.CursorColumn(), 4);
  }
}

// A query built by `set` on top of the screen's empty one, and the description rows of `block`
// (its title row + 1 onwards) as whole screen rows.
struct DescriptionCase {
  int block;
  std::function<void(AnalysisQuery&)> set;
  std::vector<std::string> rows;
};

AnalysisQuery EmptyQuery() {
  AnalysisQuery query;
  query.Clear();
  return query;
}

TEST(SelectionDescription, EachBlockIsDescribedOnItsOwnRows) {
  const DescriptionCase cases[] = {
      {kTeamBlock,
       [](AnalysisQuery& q) {
         q(1, kTeamNo) = 2;
         q(1, kHomeOnly) = 1;
         q(1, kDogMoreThan) = 3 + 64;
         q(1, kFavMoreThan) = 64;
         q(1, kFavLessThan) = 7;
       },
       {"N.Y. Jets(H)", "Dog. MT  3\xAB", "Fav. LT  7  MT   \xAB"}},
      {kTeamBlock, [](AnalysisQuery& q) { q(1, kTeamNo) = 1; }, {"Miami ", "", ""}},
      {kTeamBlock,
       [](AnalysisQuery& q) {
         q(1, kAllTeams) = 1;
         q(1, kDogLessThan) = 0;
         q(1, kDogMoreThan) = 10;
       },
       {"All Teams", "Dog. LT  0  MT 10", ""}},
      {kOpponentBlock,
       [](AnalysisQuery& q) {
         q(2, kConferenceNo) = 2;
         q(2, kAwayOnly) = 1;
         q(2, kFavLessThan) = 10;
         q(2, kFavMoreThan) = 3 + 64;
       },
       {"NFC        (A)", "Fav. LT 10  MT  3\xAB", ""}},
      {kOpponentBlock, [](AnalysisQuery& q) { q(2, kDivisionNo) = 5; }, {"NFC Central", "", ""}},
      {kOpponentBlock, [](AnalysisQuery& q) { q(2, kConferenceNo) = 1; }, {"AFC", "", ""}},
      {kTimeBlock,
       [](AnalysisQuery& q) {
         // Assignment order doesn't matter: the years come out by season number. Season 1 has year
         // 0, printed right-aligned in four cells.
         q(3, kSeasonChosen4) = 1;
         q(3, kSeasonChosen1) = 1;
         q(3, kSeasonChosen2) = 1;
         // Low week times 32 plus high week: 9 * 32 + 12 = 300, which splits back into 9 and
         // remainder 12.
         q(3, kWeekRange) = 9 * 32 + 12;
         q(3, kWeekAfterEvent) = 1;
       },
       {"   0 1984 1986", "Weeks  9 - 12", "Week after event"}},
      {kTimeBlock,
       [](AnalysisQuery& q) {
         q(3, kEveryYear) = 1;
         q(3, kEveryWeek) = 1;
         q(3, kWeekOfEvent) = 1;
       },
       {"Every year", "Every week", "Week of event"}},
      {kTimeBlock, [](AnalysisQuery& q) { q(3, kWeekOfEvent) = 1; }, {"", "Week of event", ""}},
      {kEventBlock,
       [](AnalysisQuery& q) {
         // In this block 0 means no bound, so a bound of zero points is stored as kZeroBound and
         // shown as 0. Losing has no bound here and takes no row, which moves Win up to the
         // second.
         q(4, kScoreLessThan) = kZeroBound;
         q(4, kWinLessThan) = 3;
         q(4, kGameDay) = 7;
       },
       {"Score LT  0", "Win   LT  3", "Saturday game", ""}},
      {kEventBlock,
       [](AnalysisQuery& q) {
         q(4, kScoreMoreThan) = 20;
         q(4, kScoreLessThan) = 10;
         q(4, kLoseMoreThan) = 3;
         q(4, kWinMoreThan) = 63;
         q(4, kTotalMoreThan) = 99;
         q(4, kTotalLessThan) = kZeroBound;
         q(4, kGameDay) = 1;
       },
       {"Score LT 10  MT 20", "Lose  MT  3", "Win   MT 63", "Sunday game MT 99"}},
      {kEventBlock,
       [](AnalysisQuery& q) { q(4, kTotalLessThan) = 45; },
       {"Total LT 45", "", "", ""}},
  };
  SeasonDatabase db;
  FillLeague(db);
  for (const DescriptionCase& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    AnalysisQuery query = EmptyQuery();
    c.set(query);
    DescribeBlock(con, db, query, c.block);
    const int base = kBlockTitleRows[c.block];
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(con.RowText(base + 1 + static_cast<int>(i)), Padded(c.rows[i]))
          << "block " << c.block << " row " << base + 1 + i;
  }
}

TEST(SelectionDescription, ClearsColumns1To20OfTheBlockRowsFirst) {
  // Five cells longer than the cleared width, so the x's left in columns 21 to 25 show where
  // clearing stops.
  const std::string mark(25, 'x');
  SeasonDatabase db;
  FillLeague(db);
  for (int block = kTeamBlock; block <= kEventBlock; ++block) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    for (int row = 1; row <= 25; ++row) {
      con.MoveTo(row, 1);
      con.WriteName(mark);
    }
    DescribeBlock(con, db, EmptyQuery(), block);
    const int base = kBlockTitleRows[block];
    // The event block has four description rows, 20 to 23; the other blocks have three.
    const int last = block == kEventBlock ? base + 4 : base + 3;
    for (int row = 1; row <= 25; ++row) {
      const bool cleared = row > base && row <= last;
      EXPECT_EQ(con.RowText(row), Padded(cleared ? std::string(20, ' ') + "xxxxx" : mark))
          << "block " << block << " row " << row;
    }
  }
}

TEST_F(SelectionTest, EveryChangeRedrawsTheBlockDescription) {
  // D then B picks 1985 and the season without a year. With no F9 in the script, the run ends
  // inside the key loop and leaves the screen as last drawn.
  EXPECT_FALSE(RunKeys("{F1}G3{F7}{F3}DB{F4}B0\r"));
  EXPECT_EQ(con_.RowText(5).substr(0, 19), "Dog. MT  3\xAB        ");
  EXPECT_EQ(con_.RowText(14).substr(0, 19), "   0 1985          ");
  EXPECT_EQ(con_.RowText(20).substr(0, 19), "Score LT  0        ");
  EXPECT_FALSE(RunKeys("{F1}G3{F7}G"));
  EXPECT_EQ(con_.RowText(5).substr(0, 19), std::string(19, ' '));
}

}  // namespace
}  // namespace pylonix::selection_test
