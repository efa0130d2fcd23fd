/*
 * Draws one week of a season as a grid of games, with records, score cells or spread cells
 * depending on the mode. BuildWeekGrid clears the screen, writes title and footer, has
 * CollectWeekGames list the games by date, and returns that list so the caller can match cursor
 * rows to games. Game i stands on screen row 3 + i, which MarkGridCell relies on too. Team, score
 * and spread cells are written from the console cursor, so it must be placed first.
 */
#include "results/week_grid.h"

#include <utility>

#include "season/calendar.h"
#include "season/tables.h"
#include "season/team_names.h"

namespace pylonix {

namespace {

constexpr int kHomeCellStart = 51;

// Counts the weeks up to and including the one shown. A score of 100 or more on either side means
// no result, so 21-14, 10-10 and an unscored week give 1 win, 0 losses and 1 tie.
void WriteRecord(Console& con, const SeasonDatabase& db, int season, int week, int team) {
  int wins = 0;
  int losses = 0;
  int ties = 0;
  for (int w = 1; w <= week && w <= kWeekSlots; ++w) {
    const WeekEntry& entry = db.Entry(season, team, w);
    if (entry.PointsFor >= 100 || entry.PointsAgainst >= 100) continue;
    if (entry.PointsFor > entry.PointsAgainst)
      ++wins;
    else if (entry.PointsAgainst > entry.PointsFor)
      ++losses;
    else
      ++ties;
  }
  con.WriteChar('(');
  con.WriteNum2(wins);
  con.WriteChar('-');
  con.WriteNum2(losses);
  con.WriteChar('-');
  con.WriteNum2(ties);
  con.WriteChar(')');
  con.WriteChar(' ');
}

void WriteFooter(Console& con, const SeasonDatabase& db, GridMode mode) {
  con.MoveTo(25, 3);
  con.WriteText("F1 :         F2 :         F3 :         F4 :");
  con.WriteText(mode == GridMode::kReview ? "        F9 : EXIT" : "        F5 : SAVE    F9 : EXIT");
  // The labels stand 13 columns apart from column 3, so 8 to 14 is free before F2 at 16 and takes
  // the seven characters of NO YEAR.
  constexpr int kYearColumns[] = {8, 21, 34, 47};
  for (int s = 1; s <= kSeasons; ++s) {
    con.MoveTo(25, kYearColumns[s - 1]);
    if (db.Year(s) == 0)
      con.WriteText("NO YEAR");
    else
      con.WriteNum4(db.Year(s));
  }
}

}  // namespace

void WriteScore(Console& con, int points) {
  if (points == kScoreUnset)
    con.WriteBlanks2();
  else
    con.WriteNum2(points);
}

WeekGames CollectWeekGames(const SeasonDatabase& db, int season, int week) {
  std::array<int, kTeamSlots + 1> teams{};
  std::array<int, kTeamSlots + 1> keys{};
  int found = 0;
  for (int t = 1; t <= db.TeamCount(season); ++t) {
    const WeekEntry& entry = db.Entry(season, t, week);
    // A game is stored on both its teams; taking the away side alone lists it once.
    if (!entry.Away()) continue;
    ++found;
    teams[found] = t;
    // 28 September gives 928 and 5 October 1005, so the smaller key is the earlier date.
    keys[found] = 100 * entry.Month() + entry.Day();
  }
  // Swapping only on a strictly greater key keeps games of one date in slot order.
  for (int pass = 1; pass < found; ++pass)
    for (int i = 1; i <= found - pass; ++i)
      if (keys[i] > keys[i + 1]) {
        std::swap(keys[i], keys[i + 1]);
        std::swap(teams[i], teams[i + 1]);
      }
  WeekGames games;
  // Cut after sorting, so a surplus drops the games with the highest keys.
  games.count = std::min(found, WeekGames::kMaxGames);
  for (int i = 1; i <= games.count; ++i) games.visitors[i] = teams[i];
  return games;
}

WeekGames BuildWeekGrid(Console& con, const SeasonDatabase& db, int season, int week,
                        GridMode mode) {
  con.ClearScreen();
  con.MoveTo(1, 29);
  con.WriteText("Year :       Week :");
  con.MoveTo(1, 36);
  con.WriteNum4(db.Year(season));
  con.MoveTo(1, 49);
  con.WriteNum2(week);
  if (mode == GridMode::kReview) con.PaintTitleBar();
  WriteFooter(con, db, mode);
  if (mode == GridMode::kSpreads) {
    con.MoveTo(24, 14);
    con.WriteText("Left or Right arrows point to favorite");
    con.WriteText(", F7 & F8 for ");
    con.WriteChar(week_grid::kHalfSign);
  }

  const WeekGames games = CollectWeekGames(db, season, week);
  const GameLineLayout standard;  // the grid's dates always sit in the standard columns
  std::array<int, kWeekSlots + 1> weekdays{};
  for (int i = 1; i <= games.count; ++i) {
    const int row = 3 + i;
    const int visitor = games.Visitor(i);
    const int home = db.Entry(season, visitor, week).Opponent();
    ShowGameDate(con, db, standard, season, visitor, week, i, 0, weekdays);
    con.WriteBlanks2();
    if (mode == GridMode::kReview) {
      con.MoveTo(row, 17);
      DrawGridTeam(con, db, season, week, visitor, mode);
      con.MoveTo(row, 45);
      con.WriteText("  at  ");
    } else {
      con.MoveTo(row, 22);
      DrawGridTeam(con, db, season, week, visitor, mode);
      // The ten characters written here lead the cursor to the home cell: 41 + 10 = 51 for
      // results, 50 + 10 = 60 for spreads. DrawGridTeam starts from there without another MoveTo.
      con.MoveTo(row, mode == GridMode::kResults ? 41 : 50);
      con.WriteText("    at    ");
    }
    DrawGridTeam(con, db, season, week, home, mode);
  }
  return games;
}

void DrawGridTeam(Console& con, const SeasonDatabase& db, int season, int week, int team,
                  GridMode mode) {
  // A visitor without an opponent has no home cell.
  if (team < 1) return;
  // Read before WriteTeamName moves the cursor; the later columns count from start, whatever the
  // length of the name.
  const int row = con.CursorRow();
  const int start = con.CursorColumn();
  const WeekEntry& entry = db.Entry(season, team, week);
  WriteTeamName(con, db, season, team);
  switch (mode) {
    case GridMode::kReview:
      con.MoveTo(row, start + 15);
      WriteRecord(con, db, season, week, team);
      WriteScore(con, entry.PointsFor);
      break;
    case GridMode::kResults:
      con.MoveTo(row, start + 17);
      WriteScore(con, entry.PointsFor);
      break;
    case GridMode::kSpreads:
      // On the spreads grid the visitor starts at 22 and the home team at 60, so the start column
      // tells them apart and a game gets a single spread cell.
      if (start < kHomeCellStart) {
        con.MoveTo(row, start + 17);
        DrawSpreadCell(con, entry.Spread);
      }
      break;
  }
}

// Takes up 11 columns whatever the spread, 39 to 49 on the grid, so a redraw covers the old cell.
// An unset spread still gets an arrow, and a bare half point shows the half sign without a 0.
void DrawSpreadCell(Console& con, std::uint8_t spread) {
  WeekEntry entry;
  entry.Spread = spread;
  if (entry.Favourite())
    con.WriteText("<=");
  else
    con.WriteBlanks2();
  con.WriteBlanks2();
  const int points = entry.SpreadPoints();
  if (points == kSpreadUnset || (points == 0 && entry.SpreadHalf()))
    con.WriteBlanks2();
  else
    con.WriteNum2(points);
  con.WriteChar(entry.SpreadHalf() ? week_grid::kHalfSign : ' ');
  con.WriteBlanks2();
  if (entry.Favourite())
    con.WriteBlanks2();
  else
    con.WriteText("=>");
}

// row is the game number, or 0 for the title line. The ranges take in one column either side of
// the cell: a visitor's score at 39 and 40 is painted from 38 to 41, a spread at 39 to 49 from 38
// to 50.
void MarkGridCell(Console& con, GridMode mode, int row, GridSide side, bool highlighted) {
  const auto attribute =
      static_cast<std::uint8_t>(highlighted ? con.colours.Highlight : con.colours.Normal);
  if (row == 0) {
    con.PaintCells(1, 28, 51, attribute);
  } else if (mode == GridMode::kSpreads) {
    con.PaintCells(3 + row, 38, 50, attribute);
  } else if (side == GridSide::kVisitor) {
    con.PaintCells(3 + row, 38, 41, attribute);
  } else {
    con.PaintCells(3 + row, 67, 70, attribute);
  }
}

}  // namespace pylonix
