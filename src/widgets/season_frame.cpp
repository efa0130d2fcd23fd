/*
 * Draws the rows that frame a week screen: fixed labels go first, then years and week are written
 * into the blanks left for them.
 */
#include "widgets/season_frame.h"

namespace pylonix {

void WriteSeasonYear(Console& con, const SeasonDatabase& db, int season) {
  if (db.Year(season) > 0)
    con.WriteNum4(db.Year(season));
  else
    con.WriteText("NO YEAR");
}

void WriteYearWeekHeader(Console& con, int year, int week, bool highlighted) {
  if (highlighted) con.PaintTitleBar();
  con.MoveTo(1, 29);
  con.WriteText("Year :       Week :");
  con.MoveTo(1, 36);
  con.WriteNum4(year);
  con.MoveTo(1, 49);
  con.WriteNum2(week);
}

void WriteSeasonKeyLine(Console& con, const SeasonDatabase& db, int column, std::string_view keys) {
  con.MoveTo(25, column);
  con.WriteText(kSeasonKeys.KeyLine());
  con.WriteText(keys);
  // Must come after both texts, which would otherwise overwrite the years, and needs the same
  // `column`.
  kSeasonKeys.WriteComputedWords(con, db, 25, column);
}

}  // namespace pylonix
