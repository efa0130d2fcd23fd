// The screen report: season headings, game lines to the column, pages of 20 lines with the
// spacebar break, the closing records, "NO MATCHES FOUND", and the key wait.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_run.h"
#include "analysis/evaluation_fixture.h"
#include "analysis/report.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;
using testing::ScriptedPlatform;
using testing::ScriptExhausted;

const std::string kHeading1986 = "---------------------------- 1986 ----------------------------";
const std::string kHeading1985 = "---------------------------- 1985 ----------------------------";
const std::string kBlankReportRow(62, ' ');

// Miami against Buffalo every week: odd weeks at home, 20-10 as a 3-point favourite (won, won
// against the spread); even weeks away, 17-20 as a 3-point underdog (lost, a push).
void MiamiAgainstBuffalo(testing::League& league, int s, int year, int weeks) {
  // The season's slot s and its year are given separately; the tests here pair slot 3 with 1985
  // and slot 4 with 1986. Miami is club 1 and Buffalo club 2, both in division 1.
  league.Season(s, year, weeks);
  league.Team(s, 1, "Miami", "Dolphins", 1);
  league.Team(s, 2, "Buffalo", "Bills", 1);
  for (int w = 1; w <= weeks; ++w) {
    if (w % 2 == 1)
      league.Game(s, w, 1, 2, 20, 10, Fav(3));
    else
      league.Game(s, w, 2, 1, 20, 17, Fav(3));
  }
}

// No season is chosen here; tests that need a certain one, or all of them, set the TIME block
// themselves.
AnalysisQuery MiamiQuery() {
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kTeamNo) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  return query;
}

// The report area's part of a screen row: columns 19..80.
std::string ReportRow(const Console& con, int row) {
  return con.RowText(row).substr(18);
}

// One run of the report with its own keyboard script and screen. The platform must be declared
// before the console, which is built on it. Keys are typed into the platform before Run, and the
// screen is read afterwards.
struct Report {
  ScriptedPlatform platform;
  Console con{platform};
  bool cut_short = false;
  bool ran_out = false;

  void Run(const testing::League& league, const AnalysisQuery& query) {
    ClearReportArea(con);
    try {
      cut_short = RunAnalysis(con, league.db, query, ReportMode::kScreen);
    } catch (const ScriptExhausted&) {
      // The script had no key left while the report was waiting for one. The screen stays as it
      // was at that moment, which is how a test looks at a page before it is turned.
      ran_out = true;
    }
  }
};

const std::string kWeek1 = "Sun Sep  7 at Miami          vs Buffalo        20-10 W Fv 3  W";
const std::string kWeek2 = "Sun Sep 14    Miami          at Buffalo        17-20 L Dg 3  T";

// The heading and 19 games make 20 lines, so the page breaks although no game is left. The closing
// line then comes on the second page below a blank row, with no heading above it.
TEST(ReportScreen, NineteenGamesFillAPageAndTheClosingLinesOpenTheNext) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 19);

  Report first;
  first.Run(league, MiamiQuery());
  ASSERT_TRUE(first.ran_out) << "the report waits at the page break";
  EXPECT_EQ(ReportRow(first.con, 3), kHeading1986);
  EXPECT_EQ(ReportRow(first.con, 4), kWeek1);
  EXPECT_EQ(ReportRow(first.con, 5), kWeek2);
  EXPECT_EQ(ReportRow(first.con, 21),
            "Sun Jan  4    Miami          at Buffalo        17-20 L Dg 3  T");
  EXPECT_EQ(ReportRow(first.con, 22),
            "Sun Jan 11 at Miami          vs Buffalo        20-10 W Fv 3  W");
  EXPECT_EQ(first.con.RowText(23).substr(18),
            "      Press spacebar for next page                            ");

  Report second;
  second.platform.Type("\r ");  // Enter does not turn the page
  second.Run(league, MiamiQuery());
  ASSERT_FALSE(second.ran_out);
  EXPECT_FALSE(second.cut_short);
  // Both keys were read: Enter was passed over, and the space turned the page.
  EXPECT_EQ(second.platform.KeysLeft(), 0u);
  EXPECT_EQ(ReportRow(second.con, 3), kBlankReportRow);
  // A tie counts as half a win: 10 wins and 9 pushes in 19 games are 14.5 / 19, or .763.
  EXPECT_EQ(ReportRow(second.con, 4),
            "record :  10-  9- 0  .526    against spread :  10-  0- 9  .763");
  for (int row = 5; row <= 23; ++row) EXPECT_EQ(ReportRow(second.con, row), kBlankReportRow) << row;
}

// Page one takes the heading and weeks 1 to 19. Weeks 20 and 21 follow on page two, where the
// repeated heading is the report's 21st line.
TEST(ReportScreen, TheTwentyFirstLineOpensPageTwoWithTheHeadingRepeated) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 21);
  Report report;
  report.platform.Type(" ");
  report.Run(league, MiamiQuery());
  ASSERT_FALSE(report.ran_out);
  EXPECT_FALSE(report.cut_short);
  EXPECT_EQ(ReportRow(report.con, 3), kHeading1986);
  EXPECT_EQ(ReportRow(report.con, 4),
            "Sun Jan 18    Miami          at Buffalo        17-20 L Dg 3  T");
  EXPECT_EQ(ReportRow(report.con, 5),
            "Sun Jan 25 at Miami          vs Buffalo        20-10 W Fv 3  W");
  EXPECT_EQ(ReportRow(report.con, 6), kBlankReportRow);
  EXPECT_EQ(ReportRow(report.con, 7),
            "record :  11- 10- 0  .524    against spread :  11-  0-10  .762");
  EXPECT_EQ(ReportRow(report.con, 23), kBlankReportRow) << "the prompt is cleared with the page";
}

// The 1985 heading and 18 games take 19 lines, so the 1986 heading falls on the 20th, in row 22.
// It must appear again on the next page, or the 1986 games there would stand without a season.
TEST(ReportScreen, ASeasonHeadingOnTheLastLineIsRepeatedAtTheTopOfTheNextPage) {
  testing::League league;
  MiamiAgainstBuffalo(league, 3, 1985, 18);
  MiamiAgainstBuffalo(league, 4, 1986, 2);
  AnalysisQuery query = MiamiQuery();
  query(kTimeBlock, kEveryYear) = 1;

  Report first;
  first.Run(league, query);
  ASSERT_TRUE(first.ran_out);
  EXPECT_EQ(ReportRow(first.con, 3), kHeading1985);
  EXPECT_EQ(ReportRow(first.con, 4),
            "Sat Sep  7 at Miami          vs Buffalo        20-10 W Fv 3  W");
  EXPECT_EQ(ReportRow(first.con, 21),
            "Sat Jan  4    Miami          at Buffalo        17-20 L Dg 3  T");
  EXPECT_EQ(ReportRow(first.con, 22), kHeading1986);

  Report second;
  second.platform.Type(" ");
  second.Run(league, query);
  ASSERT_FALSE(second.ran_out);
  EXPECT_EQ(ReportRow(second.con, 3), kHeading1986);
  EXPECT_EQ(ReportRow(second.con, 4), kWeek1);
  EXPECT_EQ(ReportRow(second.con, 5), kWeek2);
  // One record covers both seasons: 9-9 from 1985 and 1-1 from 1986.
  EXPECT_EQ(ReportRow(second.con, 7),
            "record :  10- 10- 0  .500    against spread :  10-  0-10  .750");
}

TEST(ReportScreen, F9AtAPageBreakCutsTheRunShortWithoutClosingLines) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 25);
  Report report;
  // F1 is ignored at the page break and F9 ends the run. The space behind them must stay unread,
  // which shows that no further key was waited for.
  report.platform.F(1).F(9).Type(" ");
  report.Run(league, MiamiQuery());
  ASSERT_FALSE(report.ran_out);
  EXPECT_TRUE(report.cut_short);
  EXPECT_EQ(report.platform.KeysLeft(), 1u) << "the run returns at once";
  // F9 also leaves the report area blank, prompt included.
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(ReportRow(report.con, row), kBlankReportRow) << row;
}

TEST(ReportScreen, NoMatchingGameSaysSo) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 3);
  AnalysisQuery query = MiamiQuery();
  // Both clubs are in division 1, so no opponent fits division 4. The "all teams" mark set by
  // MiamiQuery has to be taken back for the division to decide.
  query(kOpponentBlock, kDivisionNo) = 4;
  query(kOpponentBlock, kAllTeams) = 0;
  Report report;
  report.Run(league, query);
  EXPECT_FALSE(report.cut_short);
  EXPECT_EQ(ReportRow(report.con, 3),
            "      NO MATCHES FOUND                                        ");
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(ReportRow(report.con, row), kBlankReportRow) << row;
}

TEST(ReportScreen, GameLinesShowWhatTheEntryHoldsAndLaterFieldsOverwriteLongNames) {
  testing::League league;
  league.Season(4, 1986, 6);
  league.Team(4, 1, "Kansas City Metro", "Chiefs", 3);
  league.Team(4, 2, "N.Y.", "Giants", 4);
  league.Team(4, 3, "L.A.", "Raiders", 3);
  // The scores and the line are given from the home club's side, and each game shows up twice
  // below, once under either club. The last argument, where present, moves the game from Sunday by
  // that many days.
  league.Game(4, 1, 1, 2, 100, 100, Fav(6, true));     // no result yet
  league.Game(4, 2, 2, 1, 9, 7);                       // no spread
  league.Game(4, 3, 3, 1, 100, 100, kSpreadUnset, 1);  // neither, on a Monday
  // A pick'em reads "Fv 0" on both sides, and with a scoreless tie both results are T.
  league.Game(4, 4, 1, 3, 0, 0, Dog(0));               // pick'em, scoreless tie
  // Los Angeles gets half a point and wins by 3: 6 + 1 = 7 half points, a W, against -7 and an L
  // for New York. As the whole points are 0, both sides show "Fv".
  league.Game(4, 5, 3, 2, 6, 3, Dog(0, true));         // half a point, Los Angeles' side
  league.Game(4, 6, 2, 3, 14, 13, Fav(1), -1);         // Saturday
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  // Weeks 1 to 6, packed as the first week times 32 plus the last.
  query(kTimeBlock, kWeekRange) = 1 * 32 + 6;
  Report report;
  report.Run(league, query);
  ASSERT_FALSE(report.ran_out);
  const std::string half(1, static_cast<char>(171));
  // The name has 15 columns before "vs" or "at", and the opponent 15 before the score, so "Kansas
  // City Metro" is cut to "Kansas City Met". Where no score is printed, the opponent's name stands
  // in full.
  const std::string expected[] = {
      kHeading1986,
      // Slot 1 by week: the long location loses its tail to "vs"/"at" and to the score.
      "Sun Sep  7 at Kansas City Metvs N.Y. Giants            Fv 6" + half,
      "Sun Sep 14    Kansas City Metat N.Y. Giants     7- 9 L",
      "Mon Sep 22    Kansas City Metat L.A. Raiders",
      "Sun Sep 28 at Kansas City Metvs L.A. Raiders    0- 0 T Fv 0  T",
      // Slot 2.
      "Sun Sep  7    N.Y. Giants    at Kansas City Metro      Dg 6" + half,
      "Sun Sep 14 at N.Y. Giants    vs Kansas City Met 9- 7 W",
      "Sun Oct  5    N.Y. Giants    at L.A. Raiders    3- 6 L Fv 0" + half + " L",
      "Sat Oct 11 at N.Y. Giants    vs L.A. Raiders   14-13 W Fv 1  T",
      // Slot 3.
      "Mon Sep 22 at L.A. Raiders   vs Kansas City Metro",
      "Sun Sep 28    L.A. Raiders   at Kansas City Met 0- 0 T Fv 0  T",
      "Sun Oct  5 at L.A. Raiders   vs N.Y. Giants     6- 3 W Fv 0" + half + " W",
      "Sat Oct 11    L.A. Raiders   at N.Y. Giants    13-14 L Dg 1  T",
  };
  // The heading and twelve game lines, four for each club, fill rows 3 to 15; row 16 is blank and
  // the record stands in row 17.
  for (int i = 0; i < 13; ++i) {
    std::string want = expected[i];
    want.resize(62, ' ');
    EXPECT_EQ(ReportRow(report.con, 3 + i), want) << "row " << 3 + i;
  }
  // Four games have a score, which gives eight results. Only three of them also have a line, so
  // the record against the spread counts six; the unplayed games count in neither.
  EXPECT_EQ(ReportRow(report.con, 17),
            "record :   3-  3- 2  .500    against spread :   1-  1- 4  .500");
}

// Totals on Miami's games: 29 and a half in odd weeks (its 30 points at home go over), 37 in
// even weeks (the 37 points at Buffalo are a push).
void TotalsOnMiamisGames(testing::League& league, int s, int weeks) {
  // Totals are handed over in half points, so 59 is 29 and a half and 74 is 37.
  for (int w = 1; w <= weeks; ++w) league.Total(s, w, 1, w % 2 == 1 ? 59 : 74);
}

// With this indent the over/under counts stand right below those against the spread: 33 + 13
// columns here, 9 + 16 + 21 in the record line.
const std::string kOverUnderIndent(33, ' ');  // "over/under : " from column 52

// The first three weeks give one result of each kind: 30 points on 29 and a half are over, 37 on
// 37 a push, 30 on 31 under. The heading, four games and a blank put the record in row 9 and the
// over/under line in row 10.
TEST(ReportScreen, GamesWithATotalAddTheOverUnderLineUnderTheRecordLine) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 4);
  TotalsOnMiamisGames(league, 4, 2);
  league.Total(4, 3, 1, 62);  // 30 points on 31: under
  // Week 4 is entered again without a result, so it still has a game line but counts in none of
  // the three records.
  league.Game(4, 4, 2, 1, 100, 100, Fav(3));
  league.Total(4, 4, 1, 80);  // not played yet: not counted
  Report report;
  report.Run(league, MiamiQuery());
  ASSERT_FALSE(report.ran_out);
  EXPECT_EQ(ReportRow(report.con, 4), kWeek1) << "game lines do not change";
  EXPECT_EQ(ReportRow(report.con, 8), kBlankReportRow);
  EXPECT_EQ(ReportRow(report.con, 9),
            "record :   2-  1- 0  .667    against spread :   2-  0- 1  .833");
  EXPECT_EQ(ReportRow(report.con, 10), kOverUnderIndent + "over/under :   1-  1- 1  .500");
  EXPECT_EQ(ReportRow(report.con, 11), kBlankReportRow);
}

// A total counts only if both sides' entries hold it and the game has been played. Week 1 fails
// the first condition and week 2 the second, so nothing is left to count and the over/under line
// is left out.
TEST(ReportScreen, TotalsWithoutAPlayedGameOrOnOneSideOnlyAddNoLine) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 2);
  league.db.Entry(4, 1, 1).SetTotalCode(TotalCodeOf(74));  // Miami's side only
  league.Game(4, 2, 2, 1, 100, 100, Fav(3));
  league.Total(4, 2, 1, 74);
  Report report;
  report.Run(league, MiamiQuery());
  EXPECT_EQ(ReportRow(report.con, 7),
            "record :   1-  0- 0 1.000    against spread :   1-  0- 0 1.000");
  for (int row = 8; row <= 23; ++row) EXPECT_EQ(ReportRow(report.con, row), kBlankReportRow) << row;
}

// The heading and 18 games end in row 21. A blank and the record line just fit into rows 22 and
// 23, but a blank and two closing lines need three rows. So the same games need a page break once
// they have totals.
TEST(ReportScreen, EighteenGamesWithTotalsPutTheClosingLinesOnAFreshPage) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 18);
  const std::string record = "record :   9-  9- 0  .500    against spread :   9-  0- 9  .750";

  // Without a total the record line stands on row 23 of the first page, as ever.
  Report plain;
  plain.Run(league, MiamiQuery());
  // No key was typed, so this also shows that the report ended without a page break.
  ASSERT_FALSE(plain.ran_out);
  EXPECT_EQ(ReportRow(plain.con, 22), kBlankReportRow);
  EXPECT_EQ(ReportRow(plain.con, 23), record);

  // The nine odd weeks go over and the nine even weeks are pushes, so the over/under record is the
  // same as the one against the spread.
  TotalsOnMiamisGames(league, 4, 18);
  Report first;
  first.Run(league, MiamiQuery());
  ASSERT_TRUE(first.ran_out) << "the page breaks before the closing lines";
  EXPECT_EQ(ReportRow(first.con, 21),
            "Sun Jan  4    Miami          at Buffalo        17-20 L Dg 3  T");
  EXPECT_EQ(ReportRow(first.con, 22), kBlankReportRow);
  EXPECT_EQ(first.con.RowText(23).substr(18),
            "      Press spacebar for next page                            ");

  Report second;
  second.platform.Type(" ");
  second.Run(league, MiamiQuery());
  ASSERT_FALSE(second.ran_out);
  EXPECT_FALSE(second.cut_short);
  EXPECT_EQ(ReportRow(second.con, 3), kBlankReportRow);
  EXPECT_EQ(ReportRow(second.con, 4), record);
  EXPECT_EQ(ReportRow(second.con, 5), kOverUnderIndent + "over/under :   9-  0- 9  .750");
  for (int row = 6; row <= 23; ++row) EXPECT_EQ(ReportRow(second.con, row), kBlankReportRow) << row;

  // This break comes after the last game, yet F9 must still cut the run short and keep the closing
  // lines off the screen.
  Report stopped;
  stopped.platform.F(9).Type(" ");
  stopped.Run(league, MiamiQuery());
  ASSERT_FALSE(stopped.ran_out);
  EXPECT_TRUE(stopped.cut_short);
  EXPECT_EQ(stopped.platform.KeysLeft(), 1u);
  for (int row = 3; row <= 23; ++row)
    EXPECT_EQ(ReportRow(stopped.con, row), kBlankReportRow) << "no closing lines: row " << row;
}

// The 20th line has already broken the page, so the two closing lines find room on the new one.
// One space must be enough; a second break would leave the run waiting.
TEST(ReportScreen, NineteenGamesWithTotalsCloseOnRowsFourAndFiveOfTheNextPage) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 19);
  TotalsOnMiamisGames(league, 4, 19);
  Report report;
  report.platform.Type(" ");
  report.Run(league, MiamiQuery());
  ASSERT_FALSE(report.ran_out);
  EXPECT_EQ(report.platform.KeysLeft(), 0u) << "one page break only";
  EXPECT_EQ(ReportRow(report.con, 3), kBlankReportRow);
  EXPECT_EQ(ReportRow(report.con, 4),
            "record :  10-  9- 0  .526    against spread :  10-  0- 9  .763");
  EXPECT_EQ(ReportRow(report.con, 5), kOverUnderIndent + "over/under :  10-  0- 9  .763");
}

TEST(ReportScreen, NoMatchingGameStaysAloneWithTotalsInTheStore) {
  testing::League league;
  MiamiAgainstBuffalo(league, 4, 1986, 3);
  TotalsOnMiamisGames(league, 4, 3);
  AnalysisQuery query = MiamiQuery();
  // The third season is 1985, and only 1986 is filled in. With no match there is neither a record
  // nor an over/under line, whatever totals are stored.
  query(kTimeBlock, kSeasonChosen3) = 1;
  Report report;
  report.Run(league, query);
  EXPECT_EQ(ReportRow(report.con, 3),
            "      NO MATCHES FOUND                                        ");
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(ReportRow(report.con, row), kBlankReportRow) << row;
}

// One key script for WaitKey, with the value it must return and the number of keys it must leave
// unread. The keys left show which key ended the wait.
struct WaitCase {
  WaitFor mode;
  const char* keys;  // s space, e Enter, 9 F9, 0 F10, x the letter x
  bool result;
  std::size_t keys_left;
};

const char* Named(WaitFor key) {
  return key == WaitFor::kSpace ? "space" : "Enter";
}

TEST(ReportScreen, WaitKeyEndsOnItsKeyOrF9AndIgnoresEverythingWhileTheScreenIsHidden) {
  constexpr WaitFor kSpace = WaitFor::kSpace;
  constexpr WaitFor kEnter = WaitFor::kEnter;
  const WaitCase cases[] = {
      {kSpace, "s", false, 0}, {kSpace, "es", false, 0},    {kSpace, "xs", false, 0},
      {kSpace, "9s", true, 1}, {kEnter, "e", false, 0},     {kEnter, "se", false, 0},
      {kEnter, "9e", true, 1}, {kSpace, "0s90s", false, 0}, {kEnter, "0e0e", false, 0},
  };
  for (const WaitCase& c : cases) {
    ScriptedPlatform platform;
    for (const char* k = c.keys; *k != '\0'; ++k) {
      if (*k == 's') platform.Type(" ");
      if (*k == 'e') platform.Enter();
      if (*k == '9') platform.F(9);
      if (*k == '0') platform.F(10);
      if (*k == 'x') platform.Type("x");
    }
    Console con(platform);
    bool result = false;
    try {
      result = WaitKey(con, c.mode);
    } catch (const ScriptExhausted&) {
      // Reported without stopping the test, so that the remaining cases still run.
      ADD_FAILURE() << "the wait did not end: mode " << Named(c.mode) << " keys " << c.keys;
      continue;
    }
    EXPECT_EQ(result, c.result) << "mode " << Named(c.mode) << " keys " << c.keys;
    EXPECT_EQ(platform.KeysLeft(), c.keys_left) << "mode " << Named(c.mode) << " keys " << c.keys;
    // Holds for the F10 cases too: the wait must not end with the screen still hidden.
    EXPECT_TRUE(con.ScreenVisible());
  }
}

}  // namespace
}  // namespace pylonix
