/*
 * Checks how a team name is written at the cursor and how a season's teams are laid out in a
 * framed list of two columns. Each test fills its slots, changes single records where it needs to,
 * draws to a console on a scripted platform and reads the screen back as text. Expected rows are
 * built from shared frame pieces, so a check covers borders and blanks as well as names.
 */
#include "widgets/team_names.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

class TeamNames : public ::testing::Test {
 protected:
  TeamNames() : con_(platform_) {}

  // Slots 1..n named "Town k" / "Club k", NO_TEAM after them.
  void Fill(int season, int n) {
    // Every slot's names are rewritten, so a second call with a smaller n leaves none from the
    // first. The division of an unused slot stays as it was.
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      TeamRecord& team = db_.Team(season, slot);
      if (slot <= n) {
        team.Location.Set("Town " + std::to_string(slot));
        team.Nickname.Set("Club " + std::to_string(slot));
        team.SetDivision(1);
      } else {
        team.Location.Set(kNoTeam);
        team.Nickname.Set("");
      }
    }
    db_.CountTeams();
  }
  // Returns the cells from column 5 up to the cursor, so trailing blanks count. After "N.Y. Jets"
  // the cursor is at 14, and 14 - 5 = 9 characters are taken from offset 4.
  std::string Written(int season, int slot) {
    con_.ClearScreen();
    con_.MoveTo(3, 5);
    WriteTeamName(con_, db_, season, slot);
    written_to_ = con_.CursorColumn();
    return con_.RowText(3).substr(4, written_to_ - 5);
  }
  std::string Cols(int row, int first, int last) const {
    return con_.RowText(row).substr(first - 1, last - first + 1);
  }

  // The platform must be declared before the console, because members are built in this order and
  // the console is constructed from it.
  testing::ScriptedPlatform platform_;
  Console con_;
  SeasonDatabase db_;
  int written_to_ = 0;
};

TEST_F(TeamNames, OnlyTheExactTwoTeamCitiesAddTheNickname) {
  struct Case {
    const char* location;
    const char* nickname;
    const char* shown;
  };
  // A missing period, lower case or a trailing blank is no match and gives the location plus one
  // blank, so "N.Y. " ends in two blanks.
  const Case cases[] = {
      {"N.Y.", "Jets", "N.Y. Jets"}, {"L.A.", "Raiders", "L.A. Raiders"},
      {"N.Y", "Giants", "N.Y "},     {"l.a.", "Rams", "l.a. "},
      {"N.Y. ", "Giants", "N.Y.  "}, {"Chicago", "Bears", "Chicago "},
      {"", "Nobody", " "},           {"San Francisco", "49ers", "San Francisco "},
  };
  Fill(1, 2);
  for (const Case& c : cases) {
    db_.Team(1, 2).Location.Set(c.location);
    db_.Team(1, 2).Nickname.Set(c.nickname);
    EXPECT_EQ(Written(1, 2), c.shown) << c.location;
    EXPECT_EQ(written_to_, 5 + static_cast<int>(std::string(c.shown).size()));
  }
}

TEST_F(TeamNames, SlotBelowOneWritesNothing) {
  Fill(1, 2);
  for (int slot : {0, -1}) {
    EXPECT_EQ(Written(1, slot), "");
    EXPECT_EQ(written_to_, 5);
    // The whole row is checked because Written() stops at the cursor and would miss text drawn
    // beyond it.
    EXPECT_EQ(con_.RowText(3), std::string(80, ' '));
  }
}

const std::string kTop = "\xC9" + std::string(38, '\xCD') + "\xBB";
const std::string kBottom = "\xC8" + std::string(38, '\xCD') + "\xBC";
std::string Line(const std::string& inside) {
  std::string padded = inside;
  padded.resize(38, ' ');
  return "\xBA" + padded + "\xBA";
}
// A framed row with both columns: the right entry's number starts at column left + 20, and
// its blanks from column left + 18 cut the left entry after 17 cells.
std::string Line(const std::string& left_entry, const std::string& right_entry) {
  std::string inside = left_entry.substr(0, 17);
  inside.resize(19, ' ');
  return Line(inside + right_entry);
}

TEST_F(TeamNames, ListOf29TeamsClearsTheLastRightLine) {
  Fill(4, 29);
  // Stale text where the list goes, to see what the list overwrites.
  for (int row = 1; row <= 18; ++row) {
    con_.MoveTo(row, 1);
    con_.WriteName(std::string(45, '#'));
  }
  // With 29 teams the left column takes 15 and the right 14, so entries fill rows 2 to 16 and the
  // bottom border is on row 17.
  ShowTeamList(con_, db_, 4, 1, 1);
  EXPECT_EQ(Cols(1, 1, 41), kTop + "#");
  EXPECT_EQ(Cols(2, 1, 41), Line("  1 Town 1", "16 Town 16") + "#");
  EXPECT_EQ(Cols(15, 1, 41), Line(" 14 Town 14", "29 Town 29") + "#");
  // Row 16: the right column has no entry; its cells are blanked from column 20.
  EXPECT_EQ(Cols(16, 1, 41), Line(" 15 Town 15  ") + "#");
  EXPECT_EQ(Cols(17, 1, 41), kBottom + "#");
  EXPECT_EQ(Cols(18, 1, 45), std::string(45, '#'));
}

TEST_F(TeamNames, ListOf28TeamsFillsBothColumns) {
  Fill(4, 28);
  db_.Team(4, 15).Location.Set("N.Y.");
  db_.Team(4, 15).Nickname.Set("Giants");
  // 28 teams split evenly, 14 to a column, and a left edge at 41 puts the right border in column
  // 80, the last one.
  ShowTeamList(con_, db_, 4, 1, 41);
  EXPECT_EQ(Cols(1, 41, 80), kTop);
  EXPECT_EQ(Cols(2, 41, 80), Line("  1 Town 1", "15 N.Y. Giants"));
  EXPECT_EQ(Cols(15, 41, 80), Line(" 14 Town 14", "28 Town 28"));
  EXPECT_EQ(Cols(16, 41, 80), kBottom);
}

TEST_F(TeamNames, ListOfOneTeamAndOfNone) {
  Fill(2, 1);
  ShowTeamList(con_, db_, 2, 5, 1);
  EXPECT_EQ(Cols(5, 1, 40), kTop);
  EXPECT_EQ(Cols(6, 1, 40), Line("  1 Town 1"));
  EXPECT_EQ(Cols(7, 1, 40), kBottom);

  // Without this the first list's bottom border would still be on row 7, which must be blank
  // below.
  con_.ClearScreen();
  Fill(3, 0);
  ShowTeamList(con_, db_, 3, 5, 1);
  EXPECT_EQ(Cols(5, 1, 40), kTop);
  EXPECT_EQ(Cols(6, 1, 40), kBottom);
  for (int row : {4, 7}) EXPECT_EQ(con_.RowText(row), std::string(80, ' '));
}

TEST_F(TeamNames, ReservedSlotsAndLongNamesCutByTheRightColumn) {
  Fill(4, 4);
  db_.Team(4, 2).SetDivision(kDivisionReserved);  // names kept, still listed as reserved
  // Four cells of number and blank plus 13 characters make exactly 17, so this name is not cut.
  db_.Team(4, 1).Location.Set("San Francisco");
  db_.Team(4, 1).Nickname.Set("49ers");
  db_.Team(4, 3).Location.Set("L.A.");
  db_.Team(4, 3).Nickname.Set("Raiders");
  db_.Team(4, 4).SetDivision(kDivisionReserved);
  ShowTeamList(con_, db_, 4, 1, 1);
  EXPECT_EQ(Cols(2, 1, 40), Line("  1 San Francisco", " 3 L.A. Raiders"));
  EXPECT_EQ(Cols(3, 1, 40), Line("  2 reserved", " 4 reserved"));

  db_.Team(4, 1).Location.Set("Tampa Bay Buccs");  // 15 characters: the last two are cut
  ShowTeamList(con_, db_, 4, 1, 1);
  EXPECT_EQ(Cols(2, 1, 40), Line("  1 Tampa Bay Buc", " 3 L.A. Raiders"));
}

}  // namespace
}  // namespace pylonix
