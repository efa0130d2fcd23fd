// The upcoming-games screen on a small league of three seasons: a whole game screen cell by
// cell, and the keys that step through games, seasons and weeks.
#include "analysis/upcoming_screen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_screens.h"
#include "analysis/upcoming_fixture.h"
#include "app/context.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;
using testing::ScriptExhausted;

// An 80-column row with each text placed at its column, later texts over earlier ones.
std::string Row(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(80, ' ');
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}

const std::string kBlank(80, ' ');

// Slots 1 "North Carolina" and 2 "South Carolina" meet twice in 1984, once in 1985 and once in
// 1986 before their Monday game of week 4; slots 3..6 play too in 1985 and 1986 (in 1984 they
// are reserved). 1983 has no season. Every game before week 4 of 1986 has its result, so the
// screen opens there.
class UpcomingScreen : public ::testing::Test {
 protected:
  UpcomingScreen() : con_(platform_), file_("/nonexistent") {
    league_.Season(2, 1984, 2);
    league_.Season(3, 1985, 4);
    league_.Season(4, 1986, 4);
    for (int s = 2; s <= 4; ++s) {
      league_.Club(s, 1, "North Carolina", "Pines");
      league_.Club(s, 2, "South Carolina", "Palms");
      league_.Club(s, 3, "Ohio", "Rivers", s == 2 ? kDivisionReserved : 2);
      league_.Club(s, 4, "N.Y.", "Towers", s == 2 ? kDivisionReserved : 2);
      league_.Club(s, 5, "Utah", "Peaks", s == 2 ? kDivisionReserved : 3);
      league_.Club(s, 6, "Iowa", "Corn", s == 2 ? kDivisionReserved : 3);
    }
    league_.Game(2, 1, 9, 2, 2, 1, 21, 28);
    league_.Game(2, 2, 9, 9, 1, 2, 0, 3);

    league_.Game(3, 1, 9, 8, 2, 1, 14, 21);
    league_.Game(3, 1, 9, 8, 3, 4, 10, 20);
    league_.Game(3, 1, 9, 8, 5, 6, 3, 3);
    league_.Game(3, 2, 9, 15, 1, 3, 24, 17);
    league_.Game(3, 2, 9, 15, 2, 4, 13, 10);
    league_.Game(3, 2, 9, 15, 6, 5, 0, 35);
    league_.Game(3, 3, 9, 22, 4, 1, 27, 6);
    league_.Game(3, 3, 9, 22, 3, 2, 30, 31);
    league_.Game(3, 3, 9, 22, 5, 6, 14, 16);
    league_.Game(3, 4, 9, 29, 3, 1, 13, 10);
    league_.Game(3, 4, 9, 29, 4, 2, 7, 21);
    league_.Game(3, 4, 9, 29, 6, 5, 9, 12);

    league_.Game(4, 1, 9, 7, 1, 4, 20, 20, Dog(3));
    league_.Game(4, 1, 9, 7, 2, 3, 3, 9);
    league_.Game(4, 1, 9, 7, 5, 6, 28, 7);
    league_.Game(4, 2, 9, 14, 1, 2, 17, 24, Dog(7));
    league_.Game(4, 2, 9, 14, 3, 5, 10, 13);
    league_.Game(4, 2, 9, 14, 6, 4, 21, 0);
    league_.Game(4, 3, 9, 21, 3, 1, 3, 35);
    league_.Game(4, 3, 9, 21, 4, 2, 17, 14);
    league_.Game(4, 3, 9, 21, 6, 5, 20, 20);
    league_.Game(4, 4, 9, 29, 1, 2);  // Monday
    league_.Game(4, 4, 9, 28, 4, 3);  // Sunday
    league_.Game(4, 4, 9, 25, 6, 5);  // Thursday
  }

  // Runs the screen on the scripted keys; true when it left by itself (F9).
  bool Run() {
    Context ctx{con_, league_.db, file_, tables_, {}};
    try {
      UpcomingGames(ctx);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  testing::UpcomingLeague league_;
  testing::ScriptedPlatform platform_;
  Console con_;
  StatisticsFile file_;
  StartupTables tables_;
};

TEST_F(UpcomingScreen, ShowsAGameWithFormMeetingsAndCommonOpponents) {
  platform_.F(6);  // from the first game back to the last: Monday's
  EXPECT_FALSE(Run());
  const std::string carolina_n = "North Carolina ";
  const std::string carolina_s = "South Carolina ";
  const std::string expected[25] = {
      Row({{29, "Year : 1986  Week :  4"}}),
      Row({{36, "Mon Sep 29"}}),
      Row({{5, carolina_n}, {20, "( 1- 1- 1)"}, {45, "at  " + carolina_s}, {64, "( 1- 2- 0)"}}),
      Row({{5, "away ( 0- 1- 1)  spread ( 1- 0- 1)"}, {45, "home ( 1- 1- 0)  spread ( 0- 0- 1)"}}),
      kBlank,
      Row({{35, "RECENT MATCHUPS"}}),
      kBlank,
      Row({{4, "1986 Sun Sep 14"},
           {24, "1985 Sun Sep  8"},
           {44, "1984 Sun Sep  9"},
           {64, "1984 Sun Sep  2"}}),
      Row({{4, carolina_n},
           {18, "17"},
           {21, "at"},
           {24, carolina_n},
           {38, "21"},
           {44, carolina_n},
           {58, " 0"},
           {61, "at"},
           {64, carolina_n},
           {78, "28"}}),
      Row({{1, "at"},
           {4, carolina_s},
           {18, "24"},
           {24, carolina_s},
           {38, "14"},
           {41, "at"},
           {44, carolina_s},
           {58, " 3"},
           {64, carolina_s},
           {78, "21"}}),
      kBlank,
      Row({{35, "COMMON OPPONENTS"}}),
      kBlank,
      // The names are cut back where the first result of each side begins.
      Row({{1, "1986 Ohio"}, {20, ": North Carolin W 35- 3"}, {52, "South Carolin L  3- 9"}}),
      Row({{1, "1986 N.Y. Towers"},
           {20, ": North Carolin T 20-20"},
           {52, "South Carolin L 14-17"}}),
      Row({{1, "1985 Ohio"},
           {20, ": North Carolin W 24-17 L 10-13"},
           {52, "South Carolin W 31-30"}}),
      Row({{1, "1985 N.Y. Towers"},
           {20, ": North Carolin L  6-27"},
           {52, "South Carolin W 13-10 W 21- 7"}}),
      kBlank,
      kBlank,
      kBlank,
      kBlank,
      kBlank,
      kBlank,
      kBlank,
      Row({{1, "F1 :"},
           {6, "NO YEAR"},
           {14, "F2 :"},
           {19, "1984"},
           {27, "F3 :"},
           {32, "1985"},
           {40, "F4 :"},
           {45, "1986"},
           {50, "F5 : NEXT  F6 : PREV  F9 : EXIT"}}),
  };
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(con_.RowText(row), expected[row - 1]) << "row " << row;
  for (int column = 1; column <= 80; ++column) {
    const bool title = column >= 28 && column <= 51;
    EXPECT_EQ(con_.AttrAt(1, column), title ? con_.colours.Highlight : con_.colours.Normal)
        << "column " << column;
  }
  EXPECT_EQ(platform_.CursorRow(), 1);  // waiting in the week field
  EXPECT_EQ(platform_.CursorColumn(), 50);
}

// A game with a total shows the visitor's spread cell and the total on the date's row; without
// a total (or with one on one side only) the row holds the date alone, spread or not.
TEST_F(UpcomingScreen, AGameWithATotalShowsItsSpreadAndTotalBesideTheDate) {
  const std::string half(1, static_cast<char>(171));
  const struct {
    const char* what;
    std::uint8_t visitor_spread;
    int visitor_code, home_code;
    std::string row;
  } cases[] = {
      {"the visitor favoured by 3 and a half, 41 and a half", Fav(3, true), 44, 44,
       Row({{23, "<=   3" + half}, {36, "Mon Sep 29"}, {48, "O/U 41" + half}})},
      {"the home team favoured by 10, 38", Dog(10), 37, 37,
       Row({{23, "    10   =>"}, {36, "Mon Sep 29"}, {48, "O/U 38 "}})},
      {"a pick'em, 82 and a half", Dog(0), kLastTotalCode, kLastTotalCode,
       Row({{23, "     0   =>"}, {36, "Mon Sep 29"}, {48, "O/U 82" + half}})},
      {"no spread, 20", kSpreadUnset, kFirstTotalCode, kFirstTotalCode,
       Row({{36, "Mon Sep 29"}, {48, "O/U 20 "}})},
      {"a total on one side only", Fav(3, true), 44, kTotalNone, Row({{36, "Mon Sep 29"}})},
      {"two totals that differ", Fav(3, true), 44, 45, Row({{36, "Mon Sep 29"}})},
  };
  for (const auto& c : cases) {
    league_.Game(4, 4, 9, 29, 1, 2, kScoreUnset, kScoreUnset, c.visitor_spread);
    league_.db.Entry(4, 1, 4).SetTotalCode(c.visitor_code);
    league_.db.Entry(4, 2, 4).SetTotalCode(c.home_code);
    platform_.F(6);
    EXPECT_FALSE(Run());
    EXPECT_EQ(con_.RowText(2), c.row) << c.what;
    EXPECT_EQ(con_.RowText(1), Row({{29, "Year : 1986  Week :  4"}})) << c.what;
    EXPECT_EQ(con_.RowText(3).substr(0, 19), Row({{5, "North Carolina "}}).substr(0, 19));
  }
}

TEST_F(UpcomingScreen, KeysStepThroughGamesSeasonsAndWeeks) {
  const std::string n_carolina = "North Carolina ";
  const std::string s_carolina = "South Carolina ";
  constexpr int kScan = 1000;
  const struct Case {
    const char* name;
    // Function keys 1..9, -c for the ordinary character c, kScan + s for the scan code s.
    std::vector<int> keys;
    std::string header;   // year and week
    std::string date;     // row 2 from column 36
    std::string visitor;  // row 3 from column 5
    std::string home;     // row 3 from column 49
  } cases[] = {
      {"the first game: Thursday's", {}, "1986  Week :  4", "Thu Sep 25", "Iowa ", "Utah "},
      {"F5: Sunday's", {5}, "1986  Week :  4", "Sun Sep 28", "N.Y. Towers", "Ohio "},
      {"F5 twice: Monday's", {5, 5}, "1986  Week :  4", "Mon Sep 29", n_carolina, s_carolina},
      {"F5 past the last game", {5, 5, 5}, "1986  Week :  4", "Thu Sep 25", "Iowa ", "Utah "},
      {"F6 twice", {6, 6}, "1986  Week :  4", "Sun Sep 28", "N.Y. Towers", "Ohio "},
      {"a typed week keeps the game number",
       {6, -'2', -'\r'},
       "1986  Week :  2",
       "Sun Sep 14",
       "Iowa ",
       "N.Y. Towers"},
      {"digits before a function key do not count",
       {-'2', 5},
       "1986  Week :  4",
       "Sun Sep 28",
       "N.Y. Towers",
       "Ohio "},
      {"F3 keeps the week and the game", {6, 3}, "1985  Week :  4", "Sun Sep 29", "Iowa ", "Utah "},
      {"F1: a season without a year",
       {6, 1},
       "1986  Week :  4",
       "Mon Sep 29",
       n_carolina,
       s_carolina},
      {"F7, F8 and arrows",
       {6, 7, 8, kScan + key::kUp, kScan + key::kLeft},
       "1986  Week :  4",
       "Mon Sep 29",
       n_carolina,
       s_carolina},
      {"a game number beyond the week's games shows the first",
       {6, 2, -'1', -'\r'},
       "1984  Week :  1",
       "Sun Sep  2",
       s_carolina,
       n_carolina},
      {"F5 in a week of one game",
       {6, 2, -'1', -'\r', 5},
       "1984  Week :  1",
       "Sun Sep  2",
       s_carolina,
       n_carolina},
      {"the first game is now the one shown",
       {6, 2, -'1', -'\r', 3, 5},
       "1985  Week :  1",
       "Sun Sep  8",
       "Ohio ",
       "N.Y. Towers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_ = testing::ScriptedPlatform();
    for (int key : c.keys)
      if (key >= kScan)
        platform_.Press(static_cast<std::uint8_t>(key - kScan));
      else if (key > 0)
        platform_.F(key);
      else
        platform_.Type(std::string(1, static_cast<char>(-key)));
    EXPECT_FALSE(Run());
    EXPECT_EQ(con_.RowText(1).substr(35, 15), c.header);
    EXPECT_EQ(con_.RowText(2).substr(35, 10), c.date);
    EXPECT_EQ(con_.RowText(3).substr(4, c.visitor.size()), c.visitor);
    EXPECT_EQ(con_.RowText(3).substr(44, 4 + c.home.size()), "at  " + c.home);
  }
}

TEST_F(UpcomingScreen, AWeekTheSeasonDoesNotHoldShowsOnlyTheHeaderAndKeys) {
  platform_.F(2);  // 1984 has two weeks; week 4 stays typed in the header
  EXPECT_FALSE(Run());
  EXPECT_EQ(con_.RowText(1), Row({{29, "Year : 1984  Week :  4"}}));
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(con_.RowText(row), kBlank) << "row " << row;
  EXPECT_EQ(con_.RowText(25).substr(0, 9), "F1 : NO Y");
}

TEST_F(UpcomingScreen, NoCommonOpponents) {
  platform_.F(2).Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(con_.RowText(12), Row({{35, "COMMON OPPONENTS"}}));
  EXPECT_EQ(con_.RowText(14), Row({{1, "No common opponents found."}}));
  EXPECT_EQ(con_.RowText(15), kBlank);
  // Week 2 of 1984: one meeting before it, with the visitor of that week at home.
  EXPECT_EQ(con_.RowText(8), Row({{4, "1984 Sun Sep  2"}}));
  EXPECT_EQ(con_.RowText(9), Row({{1, "at"}, {4, "North Carolina "}, {18, "28"}}));
}

TEST_F(UpcomingScreen, F9Leaves) {
  platform_.F(5).F(9);
  EXPECT_TRUE(Run());
}

// A week whose visitors have no game to show: no team away, or a visitor without an opponent.
TEST(UpcomingWeek, WithoutAGameOnlyTheHeaderAndKeysAreShown) {
  testing::UpcomingLeague league;
  league.Season(4, 1986, 2);
  league.Club(4, 1, "Town", "Club");
  league.Club(4, 2, "City", "Club");
  league.Side(4, 1, 9, 7, 1, 2, false, 10, 3);
  league.Side(4, 1, 9, 7, 2, 1, false, 3, 10);
  league.Side(4, 2, 9, 14, 1, 0, true, kScoreUnset, kScoreUnset);
  for (int week : {1, 2}) {
    SCOPED_TRACE("week " + std::to_string(week));
    testing::ScriptedPlatform platform;
    Console con(platform);
    GameLineLayout layout;
    EXPECT_EQ(DrawUpcomingWeek(con, league.db, layout, 4, week, 1).games, week == 1 ? 0 : 1);
    EXPECT_EQ(con.RowText(1).substr(28, 22), "Year : 1986  Week :  " + std::to_string(week));
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(con.RowText(row), kBlank) << "row " << row;
    EXPECT_EQ(con.RowText(25).substr(44, 4), "1986");
    // A game number beyond the week's one game shows the first; a week without games gives the
    // number back for the next week typed.
    EXPECT_EQ(DrawUpcomingWeek(con, league.db, layout, 4, week, 3).game, week == 1 ? 3 : 1);
  }
}

}  // namespace
}  // namespace pylonix
