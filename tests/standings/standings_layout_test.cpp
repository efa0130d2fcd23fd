/*
 * Checks the exact text, colours and cursor positions of the standings display. The cell writers
 * are tried on a bare Console; the other tests build a season in memory, let ShowStandings draw it
 * and read the result back as text through RowText and as attributes through AttrAt. Rows and
 * columns count from 1 in the console calls, but substr on a row counts from 0, so column 5 is
 * index 4. The expected lines follow from the games the tests enter, so a changed score or team
 * order means working them out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "standings/standings_fixture.h"
#include "standings/standings_screen.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;
using testing::SeasonFixture;

const std::string kBlankRow(80, ' ');

// Values outside 0 to 999 come out as zero instead of spilling into a fourth cell: 1000 and -1
// both give "  0" or "000".
TEST(StandingsWriters, WriteNum3WithAndWithoutLeadingBlanks) {
  const struct {
    int value;
    const char* blanked;
    const char* padded;
  } cases[] = {{0, "  0", "000"},   {7, "  7", "007"},    {70, " 70", "070"},
               {63, " 63", "063"},  {105, "105", "105"},  {667, "667", "667"},
               {999, "999", "999"}, {1000, "  0", "000"}, {-1, "  0", "000"}};
  for (const auto& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    con.MoveTo(1, 5);
    WriteNum3(con, c.value, true);
    EXPECT_EQ(con.CursorColumn(), 8);
    // Written right behind the first number without a new MoveTo, so the six cells from column 5
    // hold both forms; 7 gives "  7007".
    WriteNum3(con, c.value, false);
    EXPECT_EQ(con.RowText(1).substr(4, 6), std::string(c.blanked) + c.padded) << c.value;
  }
}

// A triple takes one digit per number, and 10 and -1, which do not fit, appear as 0. It advances
// the cursor by seven cells, from column 10 to 17; the eighth character compared is a blank left
// by ClearScreen.
TEST(StandingsWriters, WriteTripleAndMarkCells) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  con.ClearScreen();
  con.MoveTo(2, 10);
  WriteTriple(con, 3, 10, -1);
  EXPECT_EQ(con.RowText(2).substr(9, 8), "  3 0 0 ");
  EXPECT_EQ(con.CursorColumn(), 17);

  con.MoveTo(3, 10);
  con.SetChar(3, 9, 'x');
  // Marking starts one cell left of the cursor, so four cells from column 10 are columns 9 to 12.
  // Only the attribute changes: the 'x' at column 9 and the cursor position must survive.
  MarkCells(con, 4);
  for (int column = 8; column <= 14; ++column) {
    const bool marked = column >= 9 && column <= 12;
    EXPECT_EQ(con.AttrAt(3, column), marked ? con.colours.Highlight : con.colours.Normal) << column;
  }
  EXPECT_EQ(con.CharAt(3, 9), 'x');
  EXPECT_EQ(con.CursorColumn(), 10);
}

// Two weeks of season 4 (1986): an AFC East of three, an empty AFC Central and AFC West, an
// NFC East of two, an empty NFC Central and an NFC West of one team with a long name.
class StandingsLayout : public ::testing::Test {
 protected:
  // Seasons 2 and 3 only get years, for the key row; SetSeason does not switch the season in use,
  // so the teams and games below still go into season 4.
  StandingsLayout() : f_(4, 1986, 2), con_(platform_) {
    f_.SetSeason(2, 1984, 16);
    f_.SetSeason(3, 1985, 16);
    // Teams take slots in the order of these calls, and equal percentages keep slot order. Miami
    // therefore stands above the Jets, both being at .500 after two weeks.
    const int miami = f_.AddTeam("Miami", "Dolphins", 1);
    const int jets = f_.AddTeam("N.Y.", "Jets", 1);
    const int indy = f_.AddTeam("Indianapolis", "Colts", 1);
    const int dallas = f_.AddTeam("Dallas", "Cowboys", 4);
    const int giants = f_.AddTeam("N.Y.", "Giants", 4);
    const int cards = f_.AddTeam("St. Louis Big Red", "Cardinals", 6);
    // Holds a slot but belongs to none of the six divisions, so it must not turn up in any
    // expected row.
    f_.AddTeam("Reserved", "Club", kDivisionReserved);

    // The spread is the home team's: Miami, favoured by 3, wins by 7 and covers. The Jets get the
    // mirrored byte and so a loss as away underdog.
    f_.Game(1, miami, jets, 24, 17, Fav(3));
    // Without a spread a game counts in the results and points but leaves the four spread columns
    // alone.
    f_.Game(1, dallas, giants, 10, 13);
    // Scores of 100 mean no result, so Indianapolis stays at 0-0-0 after week 1 and the Cardinals
    // have only their week 2 loss.
    f_.Game(1, indy, cards, 100, 100);
    f_.Game(2, jets, indy, 31, 7, Dog(0, true));
    // Dallas gives 6 1/2 points and wins by 7, covering by half a point; a whole 7 would have been
    // a push.
    f_.Game(2, dallas, miami, 27, 20, Fav(6, true));
    f_.Game(2, giants, cards, 13, 3);
  }

  void Show(int week, StandingsView view) { ShowStandings(con_, f_.db, 4, week, view); }

  // Compares only the rows a case lists, so a case can leave out lines that another one already
  // covers.
  void ExpectRows(const std::vector<std::pair<int, std::string>>& rows) {
    for (const auto& [row, text] : rows) EXPECT_EQ(con_.RowText(row), text) << "row " << row;
  }

  // The order of these members matters: the console is built on the platform, so platform_ must be
  // declared before con_ to exist first and be destroyed last.
  SeasonFixture f_;
  testing::ScriptedPlatform platform_;
  Console con_;
};

// Row 25 in each view. F1 to F4 stand for seasons 1 to 4, and season 1, which never gets a year,
// shows NO YEAR.
const std::string kKeyRow =
    "  F1 : NO YEAR F2 : 1984    F3 : 1985    F4 : 1986   F5 : EXPAND   F9 : EXIT    ";

// Each view of a week: the compact one with both conferences side by side, each conference
// expanded with its splits, and an earlier week counting only its games.
TEST_F(StandingsLayout, Views) {
  const struct {
    const char* what;
    int week;
    StandingsView view;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"the compact view, both conferences side by side",
       2,
       StandingsView::kCompact,
       {
           {1, "                            Year : 1986  Week :  2                              "},
           {2, kBlankRow},
           {3, "                 AFC East                                NFC East               "},
           {4, "                 W  L  T  Pct.  PF  PA                   W  L  T  Pct.  PF  PA  "},
           {5, " Miami           1  1  0  .500  44  44   N.Y. Giants     2  0  0 1.000  26  13  "},
           {6, " N.Y. Jets       1  1  0  .500  48  31   Dallas          1  1  0  .500  37  33  "},
           {7, " Indianapolis    0  1  0  .000   7  31                   NFC Central            "},
           {8, "                 AFC Central                             NFC West               "},
           {9, "                 AFC West                St. Louis Big R 0  1  0  .000   3  13  "},
           {10, kBlankRow},
           {23, kBlankRow},
           {24, kBlankRow},
           {25, kKeyRow},
       }},
      {"the first conference expanded",
       2,
       StandingsView::kFirstConference,
       {
           {1, "                            Year : 1986  Week :  2                              "},
           {2, "                                        Results    Favorite (vs spread) Underdog"},
           {3, "                 AFC East               Home   Away   Home   Away   Home   Away "},
           {4, "                 W  L  T  Pct.  PF  PA  W L T  W L T  W L T  W L T  W L T  W L T"},
           {5, " Miami           1  1  0  .500  44  44  1 0 0  0 1 0  1 0 0  0 0 0  0 0 0  0 1 0"},
           {6, " N.Y. Jets       1  1  0  .500  48  31  1 0 0  0 1 0  0 0 0  0 0 0  1 0 0  0 1 0"},
           {7, " Indianapolis    0  1  0  .000   7  31  0 0 0  0 1 0  0 0 0  0 1 0  0 0 0  0 0 0"},
           {8, "                 AFC Central                                                    "},
           {9, "                 AFC West                                                       "},
           {10, kBlankRow},
           {25, kKeyRow},
       }},
      {"the second conference expanded",
       2,
       StandingsView::kSecondConference,
       {
           {2, "                                        Results    Favorite (vs spread) Underdog"},
           {3, "                 NFC East               Home   Away   Home   Away   Home   Away "},
           {4, "                 W  L  T  Pct.  PF  PA  W L T  W L T  W L T  W L T  W L T  W L T"},
           {5, " N.Y. Giants     2  0  0 1.000  26  13  1 0 0  1 0 0  0 0 0  0 0 0  0 0 0  0 0 0"},
           {6, " Dallas          1  1  0  .500  37  33  1 1 0  0 0 0  1 0 0  0 0 0  0 0 0  0 0 0"},
           {7, "                 NFC Central                                                    "},
           {8, "                 NFC West                                                       "},
           {9, " St. Louis Big R 0  1  0  .000   3  13  0 0 0  0 1 0  0 0 0  0 0 0  0 0 0  0 0 0"},
           {10, kBlankRow},
       }},
      {"an earlier week counts only its games",
       1,
       StandingsView::kCompact,
       {
           {1, "                            Year : 1986  Week :  1                              "},
           {5, " Miami           1  0  0 1.000  24  17   N.Y. Giants     1  0  0 1.000  13  10  "},
           {6, " N.Y. Jets       0  1  0  .000  17  24   Dallas          0  1  0  .000  10  13  "},
           {7, " Indianapolis    0  0  0  .000   0   0                   NFC Central            "},
           {9, "                 AFC West                St. Louis Big R 0  0  0  .000   0   0  "},
       }},
  };
  for (const auto& c : cases) {
    // Adds the case's name to failures reported from inside ExpectRows, which by itself knows only
    // the row number.
    SCOPED_TRACE(c.what);
    // Without this, text left by the preceding case could pass for output of this one, or spoil
    // the rows expected blank.
    con_.ClearScreen();
    Show(c.week, c.view);
    ExpectRows(c.rows);
  }
}

// The title's 22 characters stand in columns 29 to 50 and its bar adds a blank on either side. A
// heading's bar is 13 cells wide whatever the name, enough for "AFC Central" with a blank at each
// end, and the right conference lies 40 columns further on.
TEST_F(StandingsLayout, CompactViewHighlightsTheTitleBarAndDivisionHeadings) {
  Show(2, StandingsView::kCompact);
  const auto highlighted = [&](int row, int column) {
    return con_.AttrAt(row, column) == con_.colours.Highlight;
  };
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(highlighted(1, column), column >= 28 && column <= 51) << column;
    for (int row : {3, 8})  // AFC East / NFC East, AFC Central / NFC West
      EXPECT_EQ(highlighted(row, column),
                (column >= 17 && column <= 29) || (column >= 57 && column <= 69))
          << row << "," << column;
    EXPECT_EQ(highlighted(5, column), false) << column;
    EXPECT_EQ(highlighted(25, column), false) << column;
  }
}

// A conference of 21 members (10, 10 of 11, 1) needs 25 rows: from row 23 on every line is
// written over row 23, so the last member ends there and rows 24 and 25 keep their text.
TEST(StandingsOverflow, LinesPastRow23OverwriteRow23) {
  SeasonFixture f(4, 1986, 1);
  // Numbering from 11 keeps the names equally long. These teams take slots 1 to 10, the Central's
  // 11 to 21 and West 99 slot 22.
  for (int i = 1; i <= 10; ++i) f.AddTeam("East " + std::to_string(i + 10), "Club", 1);
  for (int i = 1; i <= 11; ++i) f.AddTeam("Centr " + std::to_string(i + 10), "Club", 2);
  f.AddTeam("West 99", "Club", 3);
  f.Side(21, 1, false, 9, 0);  // the eleventh of the AFC Central, in the tenth place, wins
  testing::ScriptedPlatform platform;
  Console con(platform);
  ShowStandings(con, f.db, 4, 1, StandingsView::kCompact);

  // Only the left 40 columns are compared, since the right half belongs to the other conference,
  // which has no teams here.
  EXPECT_EQ(con.RowText(5).substr(0, 40), " East 11         0  0  0  .000   0   0  ");
  EXPECT_EQ(con.RowText(14).substr(0, 40), " East 20         0  0  0  .000   0   0  ");
  EXPECT_EQ(con.RowText(15).substr(0, 40), "                 AFC Central            ");
  // A division holds ten, and an eleventh member takes the tenth place, so Centr 21 pushes out
  // Centr 20. Its win then ranks it first, with Centr 11 to 19 following in slot order.
  EXPECT_EQ(con.RowText(16).substr(0, 40), " Centr 21        1  0  0 1.000   9   0  ");
  EXPECT_EQ(con.RowText(17).substr(0, 40), " Centr 11        0  0  0  .000   0   0  ");
  EXPECT_EQ(con.RowText(22).substr(0, 40), " Centr 16        0  0  0  .000   0   0  ");
  // Centr 17, 18, 19, the AFC West heading and West 99 all land on row 23; the heading's
  // highlight stays under the last line.
  EXPECT_EQ(con.RowText(23).substr(0, 40), " West 99         0  0  0  .000   0   0  ");
  // Column 17 is the first cell of a heading's bar; team lines write text without resetting the
  // attribute.
  EXPECT_EQ(con.AttrAt(23, 17), con.colours.Highlight);
  EXPECT_EQ(con.RowText(24), kBlankRow);
  EXPECT_EQ(con.RowText(25).substr(0, 20), "  F1 : NO YEAR F2 : ");
}

}  // namespace
}  // namespace pylonix
