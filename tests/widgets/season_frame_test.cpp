// The week screens' header and season key line, drawn at the columns a screen asks for.
#include "widgets/season_frame.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pylonix {
namespace {

struct SeasonFrameTest : ::testing::Test {
  SeasonFrameTest() : con(platform) {
    db.Season(1).Year = 1983;
    db.Season(3).Year = -2;  // only a damaged file holds a year below 1
    db.Season(4).Year = 1986;
  }
  testing::ScriptedPlatform platform;
  Console con;
  SeasonDatabase db;
};

// Each year stands after its key's label, over the blanks; the screen's own keys follow the
// season keys' line at once.
TEST_F(SeasonFrameTest, KeyLineWritesEachYearAfterItsKey) {
  WriteSeasonKeyLine(con, db, 1, "     F5 : NEXT  F6 : PREV  F9 : EXIT");
  EXPECT_EQ(con.RowText(25),
            "F1 : 1983    F2 : NO YEAR F3 : NO YEAR F4 : 1986 F5 : NEXT  F6 : PREV  F9 : EXIT");
}

TEST_F(SeasonFrameTest, HeaderHighlightsTheTitleOnlyWhenAsked) {
  WriteYearWeekHeader(con, 1986, 7, false);
  EXPECT_EQ(con.RowText(1).substr(27, 25), " Year : 1986  Week :  7  ");
  EXPECT_EQ(con.AttrAt(1, 30), con.AttrAt(2, 30));
  WriteYearWeekHeader(con, 1986, 7, true);
  EXPECT_EQ(con.AttrAt(1, 28), static_cast<std::uint8_t>(con.colours.Highlight));
  EXPECT_EQ(con.AttrAt(1, 51), static_cast<std::uint8_t>(con.colours.Highlight));
  EXPECT_NE(con.AttrAt(1, 52), static_cast<std::uint8_t>(con.colours.Highlight));
}

}  // namespace
}  // namespace pylonix
