// REVIEW SCHEDULE MENU F1 "Review by TEAM": two teams side by side, each half with its own
// season and team, their dates, home or away, opponents, final scores and record. Nothing is
// changed here.
#include <array>
#include <optional>

#include "schedule/team_schedule.h"
#include "schedule/week_row.h"
#include "widgets/calendar.h"
#include "widgets/key_table.h"
#include "widgets/record_cells.h"
#include "widgets/season_frame.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

// These index the sides array as well as naming the halves; switching with 1 - active needs them
// to be 0 and 1.
constexpr int kLeft = 0;
constexpr int kRight = 1;

struct PanelSide {
  int season = kSeasons;
  int team = 1;
};

enum class ReviewAction { kListTeams, kExit };
constexpr KeyTable<ReviewAction, 2> kReviewKeys{{{
    {5, ReviewAction::kListTeams, 7, "LIST TEAMS"},
    {9, ReviewAction::kExit, 2, "EXIT"},
}}};

}  // namespace

// Redraws one half and the season key line. Columns are counted in two ways: base is the half's
// first column, while shift takes 40 off positions given for the right half, so the away cell at
// 57 lands at 17 on the left.
void DrawTeamPanel(Context& ctx, int season, int team, int side) {
  Console& con = ctx.con;
  const SeasonDatabase& db = ctx.db;
  const int base = side == kRight ? 41 : 1;
  const int shift = side == kRight ? 0 : 40;
  if (side == kRight) {
    con.ClearRightHalf();
    con.VLine(0, 41, 1, 23);
  } else {
    con.ClearLeftHalf();
  }
  con.MoveTo(1, base + 4);
  con.WriteText("Year :       Team :");
  con.MoveTo(1, base + 11);
  con.WriteNum4(db.Year(season));
  con.MoveTo(1, base + 24);
  con.WriteNum2(team);
  const TeamRecord& record = db.Team(season, team);
  con.MoveTo(2, base + 4);
  con.WriteName(record.Location.View());
  con.WriteChar(' ');
  con.WriteName(record.Nickname.View());
  // Kept because the name's length varies and the record goes behind it after the weeks are drawn,
  // when the cursor has moved on.
  const int record_column = con.CursorColumn();

  std::array<int, 31> weekdays{};
  for (int w = 1; w <= db.WeekCount(season); ++w) {
    const WeekEntry& entry = db.Entry(season, team, w);
    const int row = 3 + w;
    ShowGameDate(con, db, ctx.tables.layout, season, team, w, w, side, weekdays);
    con.MoveTo(row, 57 - shift);
    WriteAwayCell(con, entry);
    WriteOpponentCell(con, db, season, entry, row, 61 - shift);
    if (entry.Played()) {
      con.MoveTo(row, 75 - shift);
      con.WriteNum2(entry.PointsFor);
      con.WriteChar('-');
      con.WriteNum2(entry.PointsAgainst);
    }
  }
  con.MoveTo(2, record_column);
  con.WriteChar(' ');
  WriteWonLostTied(con, RecordThroughWeek(db, season, team, db.WeekCount(season)));
  WriteSeasonKeyLine(con, db, 3, kReviewKeys.KeyLine());
}

void ReviewByTeam(Context& ctx) {
  Console& con = ctx.con;
  std::array<PanelSide, 2> sides{};
  int active = kLeft;
  bool list_shown = false;
  // The team list covers the left half, so drawing the left panel takes it away; drawing the right
  // one leaves the list and its flag alone.
  auto redraw = [&](int side) {
    DrawTeamPanel(ctx, sides[side].season, sides[side].team, side);
    if (side == kLeft) list_shown = false;
  };
  redraw(kLeft);
  redraw(kRight);
  con.PaintPanelTabs(active);
  for (;;) {
    PanelSide& at = sides[active];
    // Columns 25 and 65 are base + 24 of the two halves, where DrawTeamPanel writes the team
    // number.
    const FieldCode key =
        con.ReadNumber(1, active == kLeft ? 25 : 65, at.team, 1, ctx.db.TeamCount(at.season));
    // Asked before the switch, so F5 and F9 are dealt with here and the switch gets the remaining
    // keys.
    if (const std::optional<ReviewAction> action = kReviewKeys.ActionFor(key)) {
      switch (*action) {
        case ReviewAction::kExit:
          return;
        case ReviewAction::kListTeams:
          if (list_shown) {
            redraw(kLeft);
          } else {
            // The list is for the active side's season, even when that is the right panel.
            ShowTeamList(con, ctx.db, at.season, 1, 1);
            list_shown = true;
          }
          break;
      }
      con.PaintPanelTabs(active);
      continue;
    }
    switch (key.kind) {
      case FieldCode::kLeft:
      case FieldCode::kRight:
        active = 1 - active;
        // The next team number is typed in the left panel, which the list still covers.
        if (active == kLeft && list_shown) redraw(kLeft);
        break;
      case FieldCode::kFunction:
        if (const std::optional<int> season = SeasonKey(key)) {
          // A slot without a Year keeps the old season; the redraw happens anyway, and on the left
          // it also removes the list.
          if (ctx.db.Year(*season) != 0) at.season = *season;
          redraw(active);
        }
        break;
      case FieldCode::kExit:  // F9 is in the key table
        break;
      case FieldCode::kValue:
        // A reserved slot is refused by leaving at.team alone, so the next ReadNumber starts from
        // the old team again.
        if (ctx.db.Team(at.season, key.value).Reserved()) break;
        at.team = key.value;
        redraw(active);
        break;
      case FieldCode::kUp:
      case FieldCode::kDown:
        break;
    }
    con.PaintPanelTabs(active);
  }
}

}  // namespace pylonix
