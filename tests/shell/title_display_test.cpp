/*
 * Drives the title display on a scripted platform and reads the characters and attributes back
 * from the console. A number sequence picks the banner cells that advance at each loading step, so
 * a test can replay it from the same starting state and know what each cell should show. The tests
 * that draw call the opening first, because it resets both the sequence and the cells; loading
 * steps, the text panel and the closing build on that.
 */
#include "shell/title_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace pylonix {
namespace {

// The order of the members matters: each is built from a reference to the one above it.
struct TitleTest : ::testing::Test {
  testing::ScriptedPlatform platform;
  Console con{platform};
  TitleDisplay title{con};
};

// Each opening starts the display's own sequence again from one half, and every value it gives
// lies in 0..n - 1.
TEST_F(TitleTest, EachOpeningStartsTheSequenceFromOneHalf) {
  for (int n : {123, 150, 7, 1}) {
    title.TitleOpening();
    EXPECT_EQ(title.State(), 0.5f);
    for (int i = 0; i < 3000; ++i) {
      const int got = title.TitleRandom(n);
      ASSERT_GE(got, 0) << "n " << n << " call " << i;
      ASSERT_LT(got, n) << "n " << n << " call " << i;
    }
  }
  // The loop has just drawn 3000 values, so getting 79 again shows that nothing of the old state
  // survives an opening.
  title.TitleOpening();
  EXPECT_EQ(title.TitleRandom(1000), 79);
  // The state keeps the sign of the logarithm, about -0.693; the value drawn comes from its
  // magnitude. It must be read before the next draw, which replaces it.
  EXPECT_EQ(title.State(), static_cast<float>(std::log(0.5)));
  EXPECT_EQ(title.TitleRandom(123), 12);
}

// The first calls from the opening state, worked out by hand for the first four: ln 0.5 gives
// 0.693147, 3000 times that is 2079.44, so 79 thousandths; ln 0.693147 gives 99 thousandths ...
TEST(TitleRandomValues, TheFirstCallsFromOneHalf) {
  struct Case {
    int n;
    std::vector<int> values;
  };
  // The path of the state does not depend on n, which only scales the same fraction: the first
  // draw is .079, giving 79 of 1000, 9 of 123 (9.7 cut down), 11 of 150 and 0 of 7.
  const Case cases[] = {
      {1000, {79, 99, 11, 11, 786, 165, 630, 829}},
      {123, {9, 12, 1, 1, 96, 20, 77, 101, 59, 13, 6, 17}},
      {150, {11, 14, 1, 1, 117, 24, 94, 124, 72, 16, 7, 21}},
      {7, {0, 0, 0, 0, 5, 1, 4, 5, 3, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new state for each n, as every draw changes it through the reference.
    float state = 0.5f;
    std::vector<int> got;
    for (std::size_t i = 0; i < c.values.size(); ++i) got.push_back(TitleRandom(state, c.n));
    EXPECT_EQ(got, c.values) << "n " << c.n;
  }
}

TEST_F(TitleTest, AStateOfZeroStartsTheSequenceAgain) {
  float fresh = 0.5f;
  const int first = TitleRandom(fresh, 1000);
  const int second = TitleRandom(fresh, 1000);
  float zero = 0.0f;
  EXPECT_EQ(TitleRandom(zero, 1000), first);
  EXPECT_EQ(zero, static_cast<float>(std::log(0.5)));
  // From 1 the logarithm is 0; the call after that restarts rather than taking ln 0.
  float one = 1.0f;
  EXPECT_EQ(TitleRandom(one, 1000), 0);
  EXPECT_EQ(one, 0.0f);
  EXPECT_EQ(TitleRandom(one, 1000), first);
  EXPECT_EQ(TitleRandom(one, 1000), second);
}

TEST_F(TitleTest, OpeningHidesTheDotsAndListsThemColumnByColumn) {
  title.TitleOpening();
  ASSERT_EQ(title.CellCount(), 123);
  int b = 1;
  for (int column = 8; column <= 77; ++column)
    for (int row = 7; row <= 14; ++row) {
      // The pattern is 64 characters wide, for columns 8 to 71. The column test comes first so
      // that columns 72 to 77 never index past it; they must be blank.
      const bool dot = column <= 71 && kBannerPattern[row - 7][column - 8] == '.';
      EXPECT_EQ(con.CharAt(row, column), dot ? 0 : ' ') << row << "," << column;
      if (!dot) continue;
      // Cells are numbered from 1. The assertion stops the test before a cell beyond the count is
      // asked for.
      ASSERT_LE(b, title.CellCount());
      EXPECT_EQ(title.Cell(b).column, column);
      EXPECT_EQ(title.Cell(b).row, row);
      EXPECT_EQ(title.Cell(b).Stage, 0);
      ++b;
    }
  // b has moved one past the last of the 123 cells.
  EXPECT_EQ(b, 124);
  EXPECT_EQ(title.Cell(1).column, 9);
  EXPECT_EQ(title.Cell(1).row, 7);
  EXPECT_GT(platform.PresentCount(), 0);  // the first frame goes out at once
}

TEST_F(TitleTest, EachPickMovesACellOneStageUpToTheSun) {
  title.TitleOpening();
  // One extra entry, so that the cell numbers 1 to 123 can index it directly.
  std::vector<int> picks(title.CellCount() + 1, 0);
  // Follows the display's own state draw for draw. This works only because the opening leaves the
  // state at one half and a step draws exactly ten times.
  float reference = 0.5f;
  for (int step = 0; step < 45; ++step) {
    title.TitleLoadingStep();
    for (int i = 0; i < 10; ++i) ++picks[TitleRandom(reference, title.CellCount()) + 1];
  }
  const std::uint8_t glyphs[] = {0, 250, 7, 42, 15};
  int picked_five_times = 0;
  for (int b = 1; b <= title.CellCount(); ++b) {
    // A cell picked more than four times stays at the last stage.
    const int stage = std::min(picks[b], 4);
    picked_five_times += picks[b] >= 5;
    EXPECT_EQ(title.Cell(b).Stage, stage) << b;
    EXPECT_EQ(con.CharAt(title.Cell(b).row, title.Cell(b).column), glyphs[stage]) << b;
  }
  // Makes sure the 450 picks really include a cell that went past the cap; otherwise the limit of
  // 4 would go untested.
  EXPECT_GT(picked_five_times, 0);
  EXPECT_EQ(con.AttrAt(7, 9), con.colours.Normal);
}

TEST_F(TitleTest, ClosingCompletesTheBannerAndThePanelSitsBelowIt) {
  title.TitleOpening();
  // Three steps make 30 picks, far too few to bring 123 cells through four stages, so the full
  // banner below must come from the closing.
  for (int step = 0; step < 3; ++step) title.TitleLoadingStep();
  title.TitleTextPanel();
  title.TitleClosing(15);
  const std::vector<std::string> banner = {
      " ######   #     #  #         #####   #     #  #######  #     #  ",
      " #     #   #   #   #        #     #  ##    #     #      #   #   ",
      " #     #    # #    #        #     #  # #   #     #       # #    ",
      " #     #     #     #        #     #  #  #  #     #        #     ",
      " ######      #     #        #     #  #   # #     #        #     ",
      " #           #     #        #     #  #    ##     #       # #    ",
      " #           #     #        #     #  #     #     #      #   #   ",
      " #           #     #######   #####   #     #  #######  #     #  ",
  };
  for (int i = 0; i < 8; ++i) {
    // 7 blanks, 64 pattern characters and 9 blanks make up the 80 columns.
    std::string expected = std::string(7, ' ') + banner[i] + std::string(9, ' ');
    for (char& c : expected)
      if (c == '#') c = '\x0F';
    EXPECT_EQ(con.RowText(7 + i), expected) << "row " << 7 + i;
  }
  const std::vector<std::string> panel = {
      "             T h e   F o o t b a l l   P r o g r a m      ",
      "",
      "",
      "             Copyright (c) the makers of Pylonix.         ",
      "             Licensed to one football follower.           ",
      "             Version 2.10                                 ",
      "",
      ""};
  for (int i = 0; i < 8; ++i) {
    std::string expected = std::string(7, ' ') + panel[i];
    expected.resize(80, ' ');
    EXPECT_EQ(con.RowText(16 + i), expected) << "row " << 16 + i;
  }
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(con.AttrAt(row, column), 14);
}

// Following the load, the display takes one step per team record position, read or not, and
// none for a season's own record; the panel comes with the 45th step, at season 2, slot 5.
TEST_F(TitleTest, FollowingTheLoadStepsOnTeamRecordsAndShowsThePanelAfterThe45th) {
  // A second display, stepped by hand, serves as the reference. Equal states after each record
  // mean an equal number of steps.
  testing::ScriptedPlatform other_platform;
  Console other_con{other_platform};
  TitleDisplay stepped{other_con};
  title.TitleOpening();
  stepped.TitleOpening();
  int steps = 0;
  for (int season = 1; season <= 4; ++season)
    for (int slot = 1; slot <= 41; ++slot) {
      // Slot 41 stands for the season's own record, which is passed on as slot 0 and must leave
      // the state alone.
      const bool team = slot <= 40;
      title.FollowLoad({season, team ? slot : 0, season == 1});
      if (team) {
        stepped.TitleLoadingStep();
        ++steps;
      }
      EXPECT_EQ(title.State(), stepped.State()) << season << "," << slot;
      // Season 1 gives 40 steps, so the 45th falls on slot 5 of season 2. From then on the panel
      // must stay.
      const bool panel = season > 2 || (season == 2 && slot >= 5);
      EXPECT_EQ(con.RowText(16).substr(20, 5), panel ? "T h e" : "     ") << season << "," << slot;
    }
  EXPECT_EQ(steps, 160);
  // Only the banner rows are compared, because the reference display is never given a panel.
  for (int row = 7; row <= 14; ++row) EXPECT_EQ(con.RowText(row), other_con.RowText(row)) << row;
}

}  // namespace
}  // namespace pylonix
