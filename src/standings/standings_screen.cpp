/*
 * Runs the standings screen as a loop that reads a key or a week and then redraws from the
 * database. Each redraw clears the screen, computes the ranked divisions afresh and places their
 * lines row by row; the shown season, week and view carry over between passes. The compact view
 * sets two conferences side by side, while an expanded view gives one conference the full width
 * for six further records. The number and highlight writers work from the cursor, which callers
 * must place first.
 */
#include "standings/standings_screen.h"

#include "season/divisions.h"
#include "season/tables.h"
#include "season/week_queries.h"
#include "standings/team_tally.h"
#include "widgets/key_table.h"
#include "widgets/record_cells.h"
#include "widgets/season_frame.h"
#include "widgets/team_names.h"
#include "widgets/week_field.h"

namespace pylonix {

namespace {

// The last row a standings line may use; row 24 stays empty and row 25 holds the key line.
constexpr int kLastStandingsRow = 23;

// Moves to the next row; once a conference fills the screen every further line is written over
// row 23, so nothing runs into the key line.
int NextRow(int row) {
  return row + 1 > kLastStandingsRow ? kLastStandingsRow : row + 1;
}

bool ViewShows(StandingsView view, int division) {
  switch (view) {
    case StandingsView::kCompact:
      return true;
    case StandingsView::kFirstConference:
      return ConferenceOf(division) == 1;
    case StandingsView::kSecondConference:
      return ConferenceOf(division) == 2;
  }
  return false;
}

enum class StandingsAction { kExpand, kExit };
// The gap of 7 before F5 holds the fourth season's text, which is drawn over the line afterwards:
// "NO YEAR" takes all 7 blanks, a year only 4.
constexpr KeyTable<StandingsAction, 2> kStandingsKeys{{{
    {5, StandingsAction::kExpand, 7, "EXPAND"},
    {9, StandingsAction::kExit, 3, "EXIT"},
}}};

void WriteHeaderAndKeys(Console& con, const SeasonDatabase& db, int season, int week) {
  WriteYearWeekHeader(con, db.Year(season), week, true);
  WriteSeasonKeyLine(con, db, 3, kStandingsKeys.KeyLine());
}

void WriteTriple(Console& con, const WinLossTie& record) {
  WriteTriple(con, record.won, record.lost, record.tied);
}

void WriteStandingsLine(Console& con, const SeasonDatabase& db, int season,
                        const StandingsLine& line, int row, int column, bool expanded) {
  const TeamTally& tally = line.tally;
  con.MoveTo(row, column);
  WriteTeamName(con, db, season, line.slot);
  // A long name runs on into these cells and is cut off by the won count.
  con.MoveTo(row, column + 15);
  // Three counts of two cells and a blank each end at column + 23; the percentage starts at column
  // + 24 and the points end at column + 36, just before the expanded records.
  for (const int count :
       {tally.OverallRecord.won, tally.OverallRecord.lost, tally.OverallRecord.tied}) {
    con.WriteNum2(count);
    con.WriteChar(' ');
  }
  WritePct(con, tally.Pct);
  con.WriteChar(' ');
  WriteNum3(con, tally.Scored, true);
  con.WriteChar(' ');
  WriteNum3(con, tally.Allowed, true);
  if (!expanded) return;
  // Six records of seven cells run from column + 37, so with column 2 they fill columns 39 to 80.
  // Their order must match the column headings.
  for (const WinLossTie* record :
       {&tally.HomeRecord, &tally.AwayRecord, &tally.HomeFavRecord, &tally.AwayFavRecord,
        &tally.HomeDogRecord, &tally.AwayDogRecord})
    WriteTriple(con, *record);
}

// The column heading under a conference's first division; the expanded views add the split
// columns with their two heading rows above it.
void WriteColumnHeadings(Console& con, int row, int column, bool expanded) {
  con.MoveTo(row, column + 16);
  con.WriteText("W  L  T  Pct.  PF  PA");
  if (!expanded) return;
  con.MoveTo(row, column + 37);
  con.WriteText("  W L T  W L T  W L T  W L T  W L T  W L T");
  con.MoveTo(row - 1, column + 37);
  con.WriteText("  Home   Away   Home   Away   Home   Away ");
  // ShowStandings passes row 4 here, so this heading lands on row 2; a smaller row would run into
  // the year and week header on row 1.
  con.MoveTo(row - 2, column + 37);
  con.WriteText("  Results    Favorite (vs spread) Underdog");
}

}  // namespace

void WriteNum3(Console& con, int value, bool blank_leading) {
  if (value < 0 || value > 999) value = 0;
  const int hundreds = value / 100;
  const int tens = value / 10 % 10;
  // With blank_leading, 7 gives two blanks and a 7, 105 keeps its middle zero because its hundreds
  // digit is shown, and 0 still writes its last digit.
  const bool blank_hundreds = blank_leading && hundreds == 0;
  const bool blank_tens = blank_hundreds && tens == 0;
  if (blank_hundreds)
    con.WriteChar(' ');
  else
    con.WriteDigit(hundreds);
  if (blank_tens)
    con.WriteChar(' ');
  else
    con.WriteDigit(tens);
  con.WriteDigit(value % 10);
}

void MarkCells(Console& con, int count) {
  // With the cursor at column 18 and a count of 13, columns 17 to 29 are painted, so the highlight
  // starts one cell before the text.
  const int first = con.CursorColumn() - 1;
  con.PaintCells(con.CursorRow(), first, first + count - 1,
                 static_cast<std::uint8_t>(con.colours.Highlight));
}

void WriteTriple(Console& con, int a, int b, int c) {
  con.WriteBlanks2();
  con.WriteDigit(a);
  con.WriteChar(' ');
  con.WriteDigit(b);
  con.WriteChar(' ');
  con.WriteDigit(c);
}

void ShowStandings(Console& con, const SeasonDatabase& db, int season, int week,
                   StandingsView view) {
  con.ClearScreen();
  WriteHeaderAndKeys(con, db, season, week);

  const SeasonStandings standings = ComputeStandings(db, season, week);
  const bool expanded = view != StandingsView::kCompact;
  int row = 3;
  // Each conference from row 3: four divisions of four fill rows 3..23 exactly.
  for (const int division : DivisionCodes(db.Era(season))) {
    if (!ViewShows(view, division)) continue;
    const bool conference_start = StartsConference(division);
    // Sends the second conference back to the top, beside the first in the compact view; without
    // this its lines would carry on below the first conference and pile up on row 23.
    if (conference_start) row = 3;
    const int column = !expanded && ConferenceOf(division) == 2 ? 42 : 2;

    con.MoveTo(row, column + 16);
    MarkCells(con, 13);
    con.WriteText(kDivisionNames[division]);
    row = NextRow(row);

    if (conference_start) {
      WriteColumnHeadings(con, row, column, expanded);
      row = NextRow(row);
    }

    const DivisionStandings& members = standings[division];
    for (int i = 0; i < members.count; ++i) {
      WriteStandingsLine(con, db, season, members.lines[i], row, column, expanded);
      row = NextRow(row);
    }
  }
}

void StandingsScreen(Context& ctx) {
  Console& con = ctx.con;
  const SeasonDatabase& db = ctx.db;
  SeasonWeek shown = StartingWeek(db, FirstWeekWithoutResult(db));
  StandingsView view = StandingsView::kCompact;
  ShowStandings(con, db, shown.season, shown.week, view);

  for (;;) {
    // Without a key the switch is skipped and the redraw below draws the week `shown` now holds; a
    // key with no action here goes back to reading without a redraw.
    if (const std::optional<FieldCode> key = ReadWeekField(con, db, shown)) {
      const std::optional<StandingsAction> action = kStandingsKeys.ActionFor(*key);
      if (!action) continue;  // arrows, F6..F8
      switch (*action) {
        case StandingsAction::kExit:
          return;
        case StandingsAction::kExpand:
          // Steps through the enum's numbers, 1 to 2 to 3 and back to 1, so the views must stay
          // consecutive with kSecondConference last.
          view = view == StandingsView::kSecondConference
                     ? StandingsView::kCompact
                     : static_cast<StandingsView>(static_cast<int>(view) + 1);
          break;
      }
    }
    ShowStandings(con, db, shown.season, shown.week, view);
  }
}

}  // namespace pylonix
