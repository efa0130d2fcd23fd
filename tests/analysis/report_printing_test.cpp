// The printed report: the header built from the selection column of the screen, 80-character
// report lines, one job per run, and what an absent, timing-out or refusing printer does.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_run.h"
#include "analysis/evaluation_fixture.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Fav;
using testing::ScriptedPlatform;

const std::string kHalf(1, static_cast<char>(171));

// The text in a field of `width` characters, blanks behind.
std::string Field(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A printed 80-character line with its carriage return and line feed.
std::string Padded(const std::string& text) {
  return Field(text, 80) + "\r\n";
}

// The left column of the analysis screen as the selection screen leaves it: rules, the four
// block titles, and descriptions (one of them running past column 18), on a cleared screen.
void DrawSelectionColumn(Console& con) {
  con.ClearScreen();
  for (int row : {2, 7, 12, 18, 24}) con.HLine(1, row, 1, 80);
  const std::pair<int, std::string> texts[] = {
      {3, "TEAM SELECTION"},     {4, "Kansas City Metro (H)"}, {5, "Dog. MT  3" + kHalf},
      {8, "OPPONENT SELECTION"}, {9, "All Teams   "},          {13, "TIME SELECTION"},
      {14, "Every year"},        {15, "Weeks  1 - 16"},        {19, "EVENT SELECTION"},
      {20, "Score MT 20 "},      {23, "Sunday game"},
  };
  for (const auto& [row, text] : texts) {
    con.MoveTo(row, 1);
    con.WriteName(text);
  }
}

const std::string kHeaderTop =
    "\r\n"
    "                     P y l o n i x   A n a l y s i s \r\n"
    "\r\n" +
    Padded("TEAM SELECTION      OPPONENT SELECTION  TIME SELECTION      EVENT SELECTION") +
    Padded("Kansas City Metro   All Teams           Every year          Score MT 20") +
    Padded(Field("Dog. MT  3" + kHalf, 40) + "Weeks  1 - 16");
// The fourth lines are all blank and not printed; the fifth holds the rules (as blanks) and
// the last EVENT line.
const std::string kHeaderBottom =
    Padded("                                                            Sunday game") +
    Padded(std::string(77, '-'));
const std::string kHeader = kHeaderTop + kHeaderBottom;

// Miami's 1986 so far: two wins as a favourite, one game not played yet.
testing::League MiamiSoFar() {
  testing::League league;
  league.Season(4, 1986, 3);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  league.Team(4, 2, "Buffalo", "Bills", 1);
  league.Game(4, 1, 1, 2, 24, 10, Fav(3));
  league.Game(4, 2, 2, 1, 13, 30, Fav(2, true) ^ 0x80);
  league.Game(4, 3, 1, 2, 100, 100, Fav(7));
  return league;
}

const std::string kMiamiLines =
    Padded("---------------------------- 1986 ----------------------------") +
    Padded("Sun Sep  7 at Miami          vs Buffalo        24-10 W Fv 3  W") +
    Padded("Sun Sep 14    Miami          at Buffalo        30-13 W Fv 2" + kHalf + " W") +
    Padded("Sun Sep 21 at Miami          vs Buffalo                Fv 7") + "\r\n" +
    Padded("record :   2-  0- 0 1.000    against spread :   2-  0- 0 1.000");

AnalysisQuery MiamiQuery() {
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kTeamNo) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  return query;
}

struct PrintedRun {
  ScriptedPlatform platform;
  Console con{platform};
  bool cut_short = false;

  void Run(const testing::League& league, const AnalysisQuery& query) {
    DrawSelectionColumn(con);
    Print(league, query);
  }
  // The run on the screen as it stands.
  void Print(const testing::League& league, const AnalysisQuery& query) {
    ClearReportArea(con);
    cut_short = RunAnalysis(con, league.db, query, ReportMode::kPrinted);
  }
  std::string ReportRow(int row) const { return con.RowText(row).substr(18); }
};

const std::string kOffLineRow = "      Printer is off-line                                     ";
const std::string kBlankReportRow(62, ' ');

TEST(ReportPrinting, APrintedReportIsTheHeaderAndEightyCharacterLinesInOneJob) {
  PrintedRun run;
  run.Run(MiamiSoFar(), MiamiQuery());
  EXPECT_FALSE(run.cut_short);
  EXPECT_EQ(run.platform.printed, kHeader + kMiamiLines);
  EXPECT_EQ(run.platform.jobs_ended, 1);
  EXPECT_TRUE(run.platform.sleeps.empty());
  EXPECT_EQ(run.ReportRow(3), kBlankReportRow) << "each line is blanked once printed";
}

TEST(ReportPrinting, TheOverUnderLineIsPrintedAfterTheRecordLine) {
  testing::League league = MiamiSoFar();
  league.Total(4, 1, 1, 82);  // 34 points on 41: under
  league.Total(4, 2, 1, 86);  // 43 on 43: a push
  league.Total(4, 3, 1, 80);  // not played
  PrintedRun run;
  run.Run(league, MiamiQuery());
  EXPECT_FALSE(run.cut_short);
  EXPECT_EQ(run.platform.printed,
            kHeader + kMiamiLines + Padded(std::string(33, ' ') + "over/under :   0-  1- 1  .250"));
  EXPECT_EQ(run.platform.jobs_ended, 1);
  EXPECT_EQ(run.ReportRow(3), kBlankReportRow);
}

TEST(ReportPrinting, AHeaderLineOfEmptyCellsIsPrintedAsBlanks) {
  PrintedRun run;
  DrawSelectionColumn(run.con);
  // Row 16, the TIME block's fourth line, holds empty cells (code 0) in columns 1..18: that
  // header line is not all blanks, and its empty cells go out as blanks.
  for (int column = 1; column <= 18; ++column) run.con.SetChar(16, column, 0);
  run.Print(MiamiSoFar(), MiamiQuery());
  EXPECT_EQ(run.platform.printed, kHeaderTop + Padded("") + kHeaderBottom + kMiamiLines);
}

TEST(ReportPrinting, WithoutAMatchTheHeaderIsFollowedByNoMatchesFound) {
  PrintedRun run;
  AnalysisQuery query = MiamiQuery();
  query(kTimeBlock, kSeasonChosen3) = 1;
  run.Run(MiamiSoFar(), query);
  EXPECT_FALSE(run.cut_short);
  EXPECT_EQ(run.platform.printed, kHeader + "  NO MATCHES FOUND\r\n");
  EXPECT_EQ(run.platform.jobs_ended, 1);
  EXPECT_EQ(run.ReportRow(3), "      NO MATCHES FOUND                                        ");
}

// No printer, or a printer that refuses the job at its end: the screen says it is off line
// and pauses three seconds; without a printer nothing is sent.
TEST(ReportPrinting, NoPrinterOrARefusedJobIsReportedAsOffLineWithAPause) {
  const struct {
    const char* what;
    bool present;
    bool refuses;
    std::string printed;
    int jobs_ended;
  } cases[] = {
      {"no printer", false, false, "", 0},
      {"the job refused", true, true, kHeader + kMiamiLines, 1},
  };
  for (const auto& c : cases) {
    PrintedRun run;
    run.platform.printer_present = c.present;
    run.platform.end_job_fails = c.refuses;
    run.Run(MiamiSoFar(), MiamiQuery());
    EXPECT_TRUE(run.cut_short) << c.what;
    EXPECT_EQ(run.platform.printed, c.printed) << c.what;
    EXPECT_EQ(run.platform.jobs_ended, c.jobs_ended) << c.what;
    EXPECT_EQ(run.ReportRow(3), kOffLineRow) << c.what;
    EXPECT_EQ(run.platform.sleeps, std::vector<int>{3000}) << c.what;
  }
}

// A printer that keeps the program waiting at the end of the job, as a stuck print spooler
// does: the report's message row during the wait and once it is over.
struct WaitingPrinter : ScriptedPlatform {
  std::string during, after;
  bool EndPrintJob() override {
    TellPrinterWait(true);
    during = Row(3).substr(18);
    TellPrinterWait(false);
    after = Row(3).substr(18);
    return ScriptedPlatform::EndPrintJob();
  }
};

// While the printer keeps the program waiting, row 3 says so from column 25 and how to stop it;
// when the wait ends the row is as before, and a job that failed then says it is off line.
TEST(ReportPrinting, AWaitForThePrinterIsShownUntilItEnds) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "printed");
    WaitingPrinter platform;
    platform.end_job_fails = refused;
    Console con(platform);
    DrawSelectionColumn(con);
    ClearReportArea(con);
    EXPECT_EQ(RunAnalysis(con, MiamiSoFar().db, MiamiQuery(), ReportMode::kPrinted), refused);
    EXPECT_EQ(platform.during, Field("      Waiting for the print spooler (F9 cancels)", 62));
    EXPECT_EQ(platform.after, kBlankReportRow);
    EXPECT_EQ(con.RowText(3).substr(18), refused ? kOffLineRow : kBlankReportRow);
  }
}

TEST(ReportPrinting, APrinterThatTimesOutStopsThePrintingAndTheRun) {
  const std::string full = kHeader + kMiamiLines;
  for (const std::size_t accepted :
       {std::size_t{10}, kHeader.size() - 1, kHeader.size() + 100, full.size() - 3}) {
    PrintedRun run;
    run.platform.printer_timeout_after = static_cast<int>(accepted);
    run.Run(MiamiSoFar(), MiamiQuery());
    EXPECT_TRUE(run.cut_short) << accepted;
    EXPECT_EQ(run.platform.printed, full.substr(0, accepted)) << accepted;
    EXPECT_EQ(run.platform.jobs_ended, 1) << "what was printed is handed over: " << accepted;
    EXPECT_EQ(run.ReportRow(3), kOffLineRow) << accepted;
    EXPECT_EQ(run.platform.sleeps, std::vector<int>{3000}) << accepted;
  }
}

}  // namespace
}  // namespace pylonix
