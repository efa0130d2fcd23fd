/*
 * Draws one week's games as a grid and paints single cells of it. BuildWeekGrid writes the header
 * and footer, collects the games, then places the cursor on each row and lets DrawGridTeam fill
 * the cell from there. The start column carries meaning, as it tells a visitor's cell from a home
 * cell. MarkGridCell works on fixed columns, so it depends on the same layout.
 */
#include "widgets/week_grid.h"

#include "platform/cp437.h"
#include "season/tables.h"
#include "widgets/calendar.h"
#include "widgets/record_cells.h"
#include "widgets/season_frame.h"
#include "widgets/spread_cells.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

// The leftmost start of a home cell: 45 plus the six columns of the separator in review, 41 plus
// ten in results. In spreads it starts at 60.
constexpr int kHomeCellStart = 51;

// "(ww-ll-tt) ": the team's record over weeks 1..week.
void WriteRecordSoFar(Console& con, const SeasonDatabase& db, int season, int week, int team) {
  WriteWonLostTied(con, RecordThroughWeek(db, season, team, week));
  con.WriteChar(' ');
}

void WriteFooter(Console& con, const SeasonDatabase& db, GridMode mode) {
  WriteSeasonKeyLine(con, db, 3, GridKeysOf(mode).KeyLine());
}

}  // namespace

void WriteScore(Console& con, int points) {
  if (points == kScoreUnset)
    con.WriteBlanks2();
  else
    con.WriteNum2(points);
}

WeekGames BuildWeekGrid(Console& con, const SeasonDatabase& db, int season, int week,
                        GridMode mode) {
  con.ClearScreen();
  WriteYearWeekHeader(con, db.Year(season), week, mode == GridMode::kReview);
  WriteFooter(con, db, mode);
  if (mode == GridMode::kSpreads) {
    con.MoveTo(24, 14);
    con.WriteText("Left or Right arrows point to favorite");
    con.WriteText(", ");
    con.WriteText(kSpreadsGridKeys.NamesOf(GridAction::kHalfPoint, " & "));
    con.WriteText(" for ");
    con.WriteChar(cp437::kHalfSign);
  }

  const WeekGames games = CollectWeekGames(db, season, week);
  const GameLineLayout standard;  // the grid's dates always sit in the standard columns
  std::array<int, kWeekSlots + 1> weekdays{};
  for (int i = 1; i <= games.count; ++i) {
    const int row = week_grid::GameRow(i);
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
      con.MoveTo(row, mode == GridMode::kResults ? 41 : 50);
      con.WriteText("    at    ");
    }
    // The home cell has no MoveTo of its own: it begins where the separator left the cursor, so
    // the separator's width sets its column.
    DrawGridTeam(con, db, season, week, home, mode);
  }
  return games;
}

void DrawGridTeam(Console& con, const SeasonDatabase& db, int season, int week, int team,
                  GridMode mode) {
  // A visitor without an opponent has no home cell.
  if (team < 1) return;
  // Taken before the name is written, because that moves the cursor and the offsets below count
  // from the start of the cell. In results 22 + 17 gives score column 39.
  const int row = con.CursorRow();
  const int start = con.CursorColumn();
  const WeekEntry& entry = db.Entry(season, team, week);
  // A home team whose own entry is a bye (a schedule the checker reports) shows no score.
  const int points = entry.IsBye() ? kScoreUnset : entry.PointsFor;
  WriteTeamName(con, db, season, team);
  switch (mode) {
    case GridMode::kReview:
      con.MoveTo(row, start + 15);
      WriteRecordSoFar(con, db, season, week, team);
      WriteScore(con, points);
      break;
    case GridMode::kResults:
      con.MoveTo(row, start + 17);
      WriteScore(con, points);
      break;
    case GridMode::kSpreads:
      // The visitor's cell starts at 22, so its spread fills columns 39 to 49, right before the
      // separator at 50.
      if (start < kHomeCellStart) {
        con.MoveTo(row, start + 17);
        DrawSpreadCell(con, entry.Spread);
      }
      break;
  }
}

void MarkGridCell(Console& con, GridMode mode, int row, GridSide side, bool highlighted) {
  const auto attribute =
      static_cast<std::uint8_t>(highlighted ? con.colours.Highlight : con.colours.Normal);
  if (row == 0) {
    con.PaintCells(1, 28, 51, attribute);
  } else if (mode == GridMode::kSpreads) {
    // One column wider on both sides than the spread cell in 39 to 49; the score cells below get
    // the same margin.
    con.PaintCells(week_grid::GameRow(row), 38, 50, attribute);
  } else if (side == GridSide::kVisitor) {
    con.PaintCells(week_grid::GameRow(row), 38, 41, attribute);
  } else {
    con.PaintCells(week_grid::GameRow(row), 67, 70, attribute);
  }
}

}  // namespace pylonix
