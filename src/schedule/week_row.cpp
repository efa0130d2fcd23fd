/*
 * Draws one week's away mark and opponent over whatever the cells showed before, so a row can be
 * redrawn in place.
 */
#include "schedule/week_row.h"

#include "season/tables.h"
#include "widgets/team_names.h"

namespace pylonix {

void WriteAwayCell(Console& con, const WeekEntry& entry) {
  con.WriteText(entry.Away() && !entry.IsBye() ? "at" : "  ");
}

void WriteOpponentCell(Console& con, const SeasonDatabase& db, int season, const WeekEntry& entry,
                       int row, int column) {
  con.MoveTo(row, column);
  con.WriteName(kBlankName);
  con.MoveTo(row, column);
  // An opponent number takes precedence over the bye flag; with neither, the cell stays blank.
  if (entry.Opponent() != 0)
    WriteTeamName(con, db, season, entry.Opponent());
  else if (entry.IsBye())
    con.WriteText(kByeText);
}

}  // namespace pylonix
