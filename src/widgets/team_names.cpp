/*
 * Writes team names and lays out the numbered team list, whose entries mark reserved slots instead
 * of naming them.
 */
#include "widgets/team_names.h"

namespace pylonix {

void WriteTeamName(Console& con, const SeasonDatabase& db, int season, int slot) {
  con.WriteName(TeamDisplayName(db, season, slot));
}

namespace {
void WriteListEntry(Console& con, const SeasonDatabase& db, int season, int slot) {
  con.WriteNum2(slot);
  con.WriteChar(' ');
  if (db.Team(season, slot).Reserved())
    con.WriteName("reserved");
  else
    WriteTeamName(con, db, season, slot);
}
}  // namespace

void ShowTeamList(Console& con, const SeasonDatabase& db, int season, int top, int left) {
  const int n = db.TeamCount(season);
  // Rounds up, so the left column takes the extra team: 31 teams split into 16 and 15.
  const int half = (n + 1) / 2;
  for (int i = 1; i <= half; ++i) {
    con.MoveTo(top + i, left);
    con.WriteBlanks(22);
    con.MoveTo(top + i, left + 2);
    WriteListEntry(con, db, season, i);
  }
  for (int i = half + 1; i <= n; ++i) {
    con.MoveTo(top + i - half, left + 18);
    con.WriteBlanks(22);
    con.MoveTo(top + i - half, left + 20);
    WriteListEntry(con, db, season, i);
  }
  // With an odd count the right column's last row has no entry, and these two overlapping runs
  // clear it.
  if (n - half != half) {
    con.MoveTo(top + half, left + 19);
    con.WriteBlanks(16);
    con.MoveTo(top + half, left + 24);
    con.WriteBlanks(16);
  }
  // Drawn last because the blanks above also cover both side columns.
  con.DrawFrame(top, left, top + half + 1, left + 39);
}

}  // namespace pylonix
