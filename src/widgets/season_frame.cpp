/*
 * Writes the fixed labels in one go, then moves back to fill the gaps between them with numbers.
 */
#include "widgets/season_frame.h"

namespace pylonix {

void WriteYearWeekHeader(Console& con, int year, int week, bool highlighted) {
  if (highlighted) con.PaintTitleBar();
  con.MoveTo(1, 29);
  con.WriteText("Year :       Week :");
  con.MoveTo(1, 36);
  con.WriteNum4(year);
  con.MoveTo(1, 49);
  con.WriteNum2(week);
}

void WriteSeasonKeyLine(Console& con, const SeasonDatabase& db, int column, std::string_view keys,
                        const std::array<int, kSeasons>& year_columns) {
  con.MoveTo(25, column);
  con.WriteText("F1 :         F2 :         F3 :         F4 :");
  con.WriteText(keys);
  for (int s = 1; s <= kSeasons; ++s) {
    // From column 3, "F1 : " takes columns 3 to 7, so its year starts at 8; "NO YEAR" ends at 14,
    // before F2 at 16.
    con.MoveTo(25, year_columns[s - 1]);
    if (db.Year(s) > 0)
      con.WriteNum4(db.Year(s));
    else
      con.WriteText("NO YEAR");
  }
}

}  // namespace pylonix
