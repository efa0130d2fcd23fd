/*
 * Keeps the menu texts and their places as a constant table and hands its records out by number.
 * The geometry a record reports comes from its first line alone, so the table is checked during
 * the build for lines of equal width. Drawing reads only the lines and their count; the position
 * comes in as arguments, and cells outside the lines keep what they hold.
 */
#include "app/menu_table.h"

namespace pylonix {

namespace {

using Lines = std::array<std::string_view, 10>;

// Records 9..16; the first is the empty record.
constexpr std::array<MenuRecord, kLastAnalysisRecord - kFirstAnalysisRecord + 2> kMenuTable = {{
    {},
    {Lines{" A) Team       ", " B) Division   ", " C) Conference ", " D) All Teams  "}, 4, 2, 19},
    {Lines{" E) Home ", " F) Away "}, 2, 2, 37},
    {Lines{" G) Underdog by more than x ", " H) Underdog by less than x ",
           " I) Favorite by more than x ", " J) Favorite by less than x "},
     4, 2, 49},
    {Lines{" A) Every year ", " B)            ", " C)            ", " D)            ",
           " E)            "},
     5, 12, 19},
    {Lines{" F) Every week        ", " G) Weeks x - y       ", " H) Week of event     ",
           " I) Week after event  ", "                      "},
     5, 12, 37},
    {Lines{"A) Scoring more than x pts.   ", "B) Scoring less than x pts.   ",
           "C) Losing by more than x pts. ", "D) Losing by less than x pts. ",
           "E) Winning by more than x pts."},
     5, 18, 20},
    {Lines{"F) Winning by less than x pts.", "G) Total of more than x pts.  ",
           "H) Total of less than x pts.  ", "I) Day of week game           ",
           "                              "},
     5, 18, 50},
    {Lines{"         DIVISIONS            ", " 1 AFC East     4 NFC East    ",
           " 2 AFC Central  5 NFC Central ", " 3 AFC West     6 NFC West    ",
           "        CONFERENCES           ", " 1 AFC          2 NFC         "},
     6, 2, 45},
}};

constexpr bool LinesShareTheirWidth() {
  for (const MenuRecord& record : kMenuTable)
    for (int k = 1; k <= record.LineCount; ++k)
      if (static_cast<int>(record.Lines[k - 1].size()) != record.Width() || record.Width() > 31)
        return false;
  return true;
}
// A line one blank too short stops the build here instead of leaving an old character beside the
// menu.
static_assert(LinesShareTheirWidth());

}  // namespace

const MenuRecord& MenuTableRecord(int record) {
  if (record < kFirstAnalysisRecord || record > kLastAnalysisRecord) return kMenuTable[0];
  // The added 1 skips the empty record at index 0: record 9 is index 1, record 16 is index 8.
  return kMenuTable[static_cast<std::size_t>(record - kFirstAnalysisRecord + 1)];
}

void DrawMenuLines(Console& con, const MenuRecord& record, int row, int column) {
  for (int k = 1; k <= record.LineCount; ++k) {
    // Each line needs its own move, since writing only advances the column.
    con.MoveTo(row + k - 1, column);
    con.WriteText(record.Lines[k - 1]);
  }
}

}  // namespace pylonix
