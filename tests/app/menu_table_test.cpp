// The option lists and the picker of the analysis screen, drawn from the MenuTable at their own
// places, compared row by row with the screen they make.
#include "app/menu_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace pylonix {
namespace {

// Each record's lines inside its frame corner, as the analysis screen draws them.
void DrawRecords(Console& con, int first, int last) {
  // MenuTableRecord is given the record number itself, and both ends of the range count: 9 to 15
  // draws seven records.
  for (int record = first; record <= last; ++record) {
    const MenuRecord& r = MenuTableRecord(record);
    // The added 1 in both directions keeps the text off the frame's own top row and left column.
    DrawMenuLines(con, r, r.Top + 1, r.Left + 1);
  }
}

// Compares consecutive screen rows from `first_row` down with `rows`. The expected text is padded
// to the full width, so a stray character to the right of it fails too, and an empty string
// demands a wholly blank row.
void ExpectRows(const Console& con, int first_row, const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string row = rows[i];
    row.resize(kScreenColumns, ' ');
    EXPECT_EQ(con.RowText(first_row + static_cast<int>(i)), row) << "row " << first_row + i;
  }
}

// Records 9 to 15 are drawn on one screen, so a list that spilled into the next block would show.
// The three checks cover rows 2 to 7, 12 to 18 and 19 to 24; the empty strings among them are the
// blank rows around the lists.
TEST(MenuTable, TheOptionListsFillTheirBlocks) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  DrawRecords(con, 9, 15);
  ExpectRows(con, 2,
             {"", "                    A) Team           E) Home     G) Underdog by more than x",
              "                    B) Division       F) Away     H) Underdog by less than x",
              "                    C) Conference                 I) Favorite by more than x",
              "                    D) All Teams                  J) Favorite by less than x", ""});
  ExpectRows(
      con, 12,
      {"", "                    A) Every year     F) Every week",
       "                    B)                G) Weeks x - y",
       "                    C)                H) Week of event",
       "                    D)                I) Week after event", "                    E)", ""});
  ExpectRows(con, 19,
             {"                    A) Scoring more than x pts.   F) Winning by less than x pts.",
              "                    B) Scoring less than x pts.   G) Total of more than x pts.",
              "                    C) Losing by more than x pts. H) Total of less than x pts.",
              "                    D) Losing by less than x pts. I) Day of week game",
              "                    E) Winning by more than x pts.", ""});
  EXPECT_EQ(MenuTableRecord(4).LineCount, 0);  // the empty record draws nothing
}

TEST(MenuTable, TheDivisionPickerAndCharactersOnly) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  // Row 3 gets an attribute of its own before the drawing; if DrawMenuLines wrote attributes, the
  // cell at column 56, under the DIVISIONS heading, would no longer hold 99.
  con.PaintCells(3, 1, 80, 99);
  DrawRecords(con, 16, 16);
  ExpectRows(con, 2,
             {"", "                                                      DIVISIONS",
              "                                              1 AFC East     4 NFC East",
              "                                              2 AFC Central  5 NFC Central",
              "                                              3 AFC West     6 NFC West",
              "                                                     CONFERENCES",
              "                                              1 AFC          2 NFC", ""});
  EXPECT_EQ(con.AttrAt(3, 56), 99);  // characters only
}

}  // namespace
}  // namespace pylonix
