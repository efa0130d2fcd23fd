/*
 * Exercises the analysis screen as a whole, along with its key reader, title highlight and save
 * area. Most tests use the fixture's screen, whose report callback records the mode and writes
 * placeholder rows; AnalysisScreenRun starts the real report over a single game instead. When a
 * script runs out, the console keeps its state, so a test can look at a prompt or a waiting report
 * from outside. Running the same keys plus an answer then shows what is restored afterwards.
 */
#include <string>

#include "analysis/analysis_run.h"
#include "analysis/analysis_screen.h"
#include "analysis/analysis_screens.h"
#include "analysis/selection_fixture.h"
#include "app/context.h"
#include "season/statistics_file.h"
#include "season/tables.h"

namespace pylonix::selection_test {
namespace {

const std::string kRule(80, '\xCD');
// Already 80 characters long, so it compares with RowText without padding. Later tests use it as
// the sign that the option lists are back.
const std::string kTeamTitleRow =
    "TEAM SELECTION      A) Team           E) Home     G) Underdog by more than x    ";

TEST_F(SelectionTest, EnteringDrawsTheWholeScreen) {
  EXPECT_FALSE(RunKeys(""));
  // Entry 0 is a filler that lets the index equal the screen row. Season 1 has year 0, which the
  // option list shows as NO YEAR.
  const std::string rows[26] = {
      "",
      "                                Pylonix Analysis",
      kRule,
      kTeamTitleRow,
      "                    B) Division       F) Away     H) Underdog by less than x",
      "                    C) Conference                 I) Favorite by more than x",
      "                    D) All Teams                  J) Favorite by less than x",
      kRule,
      "OPPONENT SELECTION  A) Team           E) Home     G) Underdog by more than x",
      "                    B) Division       F) Away     H) Underdog by less than x",
      "                    C) Conference                 I) Favorite by more than x",
      "                    D) All Teams                  J) Favorite by less than x",
      kRule,
      "TIME SELECTION      A) Every year     F) Every week",
      "                    B) NO YEAR        G) Weeks x - y",
      "                    C) 1984           H) Week of event",
      "                    D) 1985           I) Week after event",
      "                    E) 1986",
      kRule,
      "EVENT SELECTION     A) Scoring more than x pts.   F) Winning by less than x pts.",
      "                    B) Scoring less than x pts.   G) Total of more than x pts.",
      "                    C) Losing by more than x pts. H) Total of less than x pts.",
      "                    D) Losing by less than x pts. I) Day of week game",
      "                    E) Winning by more than x pts.",
      kRule,
      "F1 : TEAM  F2 : OPPONENT  F3 : TIME  F4 : EVENT  F5 : START F6 : PRINT F9 : EXIT",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(con_.RowText(row), Padded(rows[row])) << row;
  EXPECT_EQ(con_.HardwareCursorRow(), 24);
  EXPECT_EQ(con_.HardwareCursorColumn(), 1);
}

TEST_F(SelectionTest, TheKeyLoopPutsTheCursorBackAtRow24AfterAPrompt) {
  EXPECT_FALSE(RunKeys("A2"));
  EXPECT_EQ(con_.HardwareCursorRow(), 4);  // inside the team prompt's field
  EXPECT_FALSE(RunKeys("A2\r"));
  EXPECT_EQ(con_.HardwareCursorRow(), 24);
  EXPECT_EQ(con_.HardwareCursorColumn(), 1);
}

TEST_F(SelectionTest, EveryEntryStartsFromTheEmptyQuery) {
  // This run changes three blocks and leaves with block 4 current. The next one enters and leaves
  // at once, so any value still found would be left over from here.
  ASSERT_TRUE(RunKeys("D{F3}A{F4}A5\r{F9}"));
  ASSERT_TRUE(RunKeys("{F9}"));
  for (int block = 1; block <= 4; ++block)
    for (int item = 1; item <= 20; ++item) {
      const bool spread = block <= 2 && item >= kDogMoreThan && item <= kFavLessThan;
      EXPECT_EQ(screen_.Query()(block, item), spread ? kBoundUnset : 0) << block << "," << item;
    }
  EXPECT_EQ(screen_.CurrentBlock(), kTeamBlock);
}

TEST_F(SelectionTest, F9LeavesAndLeavesLaterKeysUnread) {
  EXPECT_TRUE(RunKeys("{F9}ab"));
  EXPECT_EQ(platform_.KeysLeft(), 2u);
}

struct BlockCase {
  const char* keys;
  int block;
};

TEST_F(SelectionTest, BlockKeysMoveTheHighlightWithWrapAround) {
  const BlockCase cases[] = {{"", 1},           {"{F2}", 2},         {"{F3}", 3},
                             {"{F4}", 4},       {"{Up}", 4},         {"{Down}", 2},
                             {"{F4}{Down}", 1}, {"{F3}{Up}{Up}", 1}, {"{F2}{F1}", 1}};
  const int title_rows[] = {3, 8, 13, 19};
  for (const BlockCase& c : cases) {
    EXPECT_FALSE(RunKeys(c.keys));
    EXPECT_EQ(screen_.CurrentBlock(), c.block) << c.keys;
    for (int b = 1; b <= 4; ++b) {
      const int expected = b == c.block ? con_.colours.Highlight : con_.colours.Normal;
      for (int column = 1; column <= 18; ++column)
        EXPECT_EQ(con_.AttrAt(title_rows[b - 1], column), expected) << c.keys << " " << b;
      // Column 19 lies just past the title, so the highlight must not reach it.
      EXPECT_EQ(con_.AttrAt(title_rows[b - 1], 19), con_.colours.Normal);
    }
  }
}

TEST(SelectionHighlight, PaintsOnlyAttributes) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  con.MoveTo(8, 1);
  con.WriteText("OPPONENT SELECTION");
  // Row 3 stands for a title painted earlier. Highlighting block 2 must also set it back to
  // Normal, because the function isn't told which block was current before.
  con.PaintCells(3, 1, 18, 99);
  HighlightBlock(con, kOpponentBlock);
  EXPECT_EQ(con.RowText(8), Padded("OPPONENT SELECTION"));
  EXPECT_EQ(con.AttrAt(3, 1), con.colours.Normal);
  EXPECT_EQ(con.AttrAt(8, 18), con.colours.Highlight);
  EXPECT_EQ(con.AttrAt(8, 19), con.colours.Normal);
}

struct SelectionKeyCase {
  const char* keys;
  int code;
};

TEST(SelectionKeys, LettersFunctionKeysAndArrowsAreReadOthersIgnored) {
  // Letters give 1 to 10 in either case, and function keys give 100 plus their number. Keys
  // without a meaning here are skipped until one counts: in the fifth case k, K, 1, Enter, z and
  // the blank all pass before a returns 1. Between two F10 presses even F9 is swallowed.
  const SelectionKeyCase cases[] = {
      {"a", 1},
      {"A", 1},
      {"j", 10},
      {"J", 10},
      {"kK1\rz a", 1},
      {"{F1}", 101},
      {"{F6}", 106},
      {"{F9}", 109},
      {"{F7}{F8}c", 3},
      {"{Left}{Right}{Up}", selection_key::kUp},
      {"{Down}", selection_key::kDown},
      {"{F10}ab{F9}{F10}E", 5},
  };
  for (const SelectionKeyCase& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    platform.Script(c.keys);
    EXPECT_EQ(ReadSelectionKey(con), c.code) << c.keys;
    EXPECT_TRUE(con.ScreenVisible()) << c.keys;
  }
}

TEST(SelectionKeys, F10HidesTheScreenUntilF10Again) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  con.PaintCells(5, 1, 80, 27);
  platform.Script("{F10}a{F5}");
  // The letter and F5 are swallowed while the screen is hidden, so the call finds no key to return
  // and the script runs out.
  EXPECT_THROW(ReadSelectionKey(con), testing::ScriptExhausted);
  EXPECT_FALSE(con.ScreenVisible());
  EXPECT_EQ(con.AttrAt(5, 1), 0);
  // The hidden state belongs to the console, not to one call: a new call needs a single F10 to
  // bring the picture and its attributes back.
  platform.Script("{F10}");
  EXPECT_THROW(ReadSelectionKey(con), testing::ScriptExhausted);
  EXPECT_TRUE(con.ScreenVisible());
  EXPECT_EQ(con.AttrAt(5, 1), 27);
}

TEST(SelectionRightSave, RestoresCharactersOfColumns19To80AndNoAttribute) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  // Neighbouring columns get different letters, so a restore shifted sideways by a column would
  // show. Column 19 holds t, and column 26 starts again at a.
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) con.SetChar(row, column, 'a' + column % 26);
  RightSave save{};
  SaveRight(con, save);
  for (int row = 1; row <= 25; ++row) {
    con.MoveTo(row, 1);
    con.WriteBlanks(80);
    // Painted after the save, with the row number as attribute. These values must still be there
    // after the restore, which brings back characters alone.
    con.PaintCells(row, 1, 80, static_cast<std::uint8_t>(row));
  }
  RestoreRight(con, save);
  for (int row = 1; row <= 25; ++row) {
    std::string expected(18, ' ');
    for (int column = 19; column <= 80; ++column) expected += static_cast<char>('a' + column % 26);
    EXPECT_EQ(con.RowText(row), expected) << row;
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(con.AttrAt(row, column), row);
  }
}

TEST_F(SelectionTest, StartShowsTheReportUntilEnterThenRestoresTheOptionLists) {
  // The blank, the letter and the second F5 are dropped by the wait. Had the key loop read that
  // F5, a second mode would have been recorded.
  EXPECT_FALSE(RunKeys("{F5} a{F5}"));  // only Enter (or F9) ends the wait
  EXPECT_EQ(run_modes_, std::vector<ReportMode>{ReportMode::kScreen});
  EXPECT_EQ(con_.RowText(3), Padded("TEAM SELECTION    report line"));
  // The callback writes rows 3 to 22, so blanks in row 23 come from the screen's own clearing
  // before the report.
  EXPECT_EQ(con_.RowText(23).substr(18), std::string(62, ' '));  // the report area was cleared
  EXPECT_FALSE(RunKeys("{F5}\r"));
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
  EXPECT_EQ(con_.RowText(23).substr(20, 30), "E) Winning by more than x pts.");
}

TEST_F(SelectionTest, F9EndsTheWaitAfterAReportButNotTheScreen) {
  EXPECT_FALSE(RunKeys("{F5}{F9}"));
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
  EXPECT_FALSE(RunKeys("{F5}{F9}A"));  // the key loop reads on: A opens the team prompt
  EXPECT_EQ(con_.RowText(4).substr(0, 11), "Team # ?   ");
}

TEST_F(SelectionTest, PrintAndACutShortStartRestoreWithoutWaiting) {
  EXPECT_FALSE(RunKeys("{F6}"));
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
  // The callback now reports a cut-short run, so F5 restores the lists without a key press. The
  // recorded modes add up over both runs, which gives the printed one first.
  run_cut_short_ = true;
  EXPECT_FALSE(RunKeys("{F5}"));
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
  EXPECT_EQ(run_modes_, (std::vector<ReportMode>{ReportMode::kPrinted, ReportMode::kScreen}));
}

// The screen as the menu starts it: the real report run over one game of 1986, Miami at home
// to the Jets.
class AnalysisScreenRun : public ::testing::Test {
 protected:
  AnalysisScreenRun() {
    FillLeague(db_);
    WeekEntry& miami = db_.Entry(4, 1, 1);
    miami.SetOpponent(2);
    miami.SetMonth(9);
    miami.SetDay(7);
    miami.Spread = 0x80 | 3;
    miami.PointsFor = 21;
    miami.PointsAgainst = 14;
    WeekEntry& jets = db_.Entry(4, 2, 1);
    // A game is stored once for each side. The copy carries over the month and day; opponent,
    // venue, spread and points are then set from the Jets' side.
    jets = miami;
    jets.SetOpponent(1);
    jets.SetAway(true);
    jets.Spread = 3;
    jets.PointsFor = 14;
    jets.PointsAgainst = 21;
  }

  bool RunKeys(std::string_view keys) {
    return RunScript(platform_, keys, [this] { AnalysisScreen(ctx_); });
  }

  testing::ScriptedPlatform platform_;
  Console con_{platform_};
  SeasonDatabase db_;
  StatisticsFile file_{"/nonexistent"};
  StartupTables tables_;
  // Members are initialised in the order of declaration, so the context must stay below the
  // objects it is built from.
  Context ctx_{con_, db_, file_, tables_, {}};
};

TEST_F(AnalysisScreenRun, StartReportsTheMatchingGameAndEnterBringsTheOptionsBack) {
  // 28 + 6 + 28 = 62 characters, the full width of columns 19 to 80.
  const std::string heading = std::string(28, '-') + " 1986 " + std::string(28, '-');
  EXPECT_FALSE(RunKeys("A1\r{F2}D{F5}"));
  EXPECT_EQ(con_.RowText(3).substr(18), heading);
  EXPECT_EQ(con_.RowText(4).substr(18, 22), "Sun Sep  7 at Miami   ");
  EXPECT_TRUE(RunKeys("A1\r{F2}D{F5}\r{F9}"));
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
  EXPECT_EQ(con_.RowText(4).substr(0, 34), "Miami               B) Division   ");
}

TEST_F(AnalysisScreenRun, PrintCarriesTheBlockDescriptionsIntoTheHeader) {
  // The final F9 leaves the screen, which shows that printing doesn't wait: a wait would have
  // taken that F9 and the script would have run out.
  EXPECT_TRUE(RunKeys("A1\r{F2}D{F3}H{F6}{F9}"));
  EXPECT_NE(platform_.printed.find(Padded("TEAM SELECTION      OPPONENT SELECTION  TIME SELECTION"
                                          "      EVENT SELECTION")),
            std::string::npos);
  EXPECT_NE(platform_.printed.find(Padded("Miami               All Teams           ")),
            std::string::npos);
  // Each block has 20 columns in the header, so 40 blanks put this text under the time title. It
  // stands on the second description row because no season was chosen for the first.
  EXPECT_NE(platform_.printed.find(Padded("                                        Week of event")),
            std::string::npos);
  EXPECT_EQ(con_.RowText(3), kTeamTitleRow);
}

}  // namespace
}  // namespace pylonix::selection_test
