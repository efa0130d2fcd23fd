#include "analysis/upcoming_screen.h"

#include <algorithm>
#include <array>

#include "analysis/analysis_screens.h"
#include "analysis/evaluation.h"
#include "platform/cp437.h"
#include "widgets/calendar.h"
#include "widgets/key_table.h"
#include "widgets/record_cells.h"
#include "widgets/season_frame.h"
#include "widgets/spread_cells.h"
#include "widgets/team_names.h"
#include "widgets/week_field.h"

namespace pylonix {

namespace {

constexpr int kDateRow = 2;
constexpr int kNameRow = 3;
constexpr int kFormRow = 4;
constexpr int kMatchupsTitleRow = 6;
constexpr int kMeetingYearRow = 8;
constexpr int kCommonTitleRow = 12;
constexpr int kFirstCommonRow = 14;
constexpr int kTitleColumn = 35;
// Eleven entries from row 14 end on row 24, which keeps the bottom row 25 free.
constexpr int kShownCommonOpponents = 11;
constexpr int kSpreadCellColumn = 23;
constexpr int kTotalColumn = 48;

// ShowGameDate writes on row 3 + line, each field from two columns behind its start.
constexpr int LineOfRow(int row) {
  // The date row lies above the base row, so its line is negative: row 2 becomes line -1 with a
  // base row of 3.
  return row - GameLineLayout::kBaseRow;
}

enum class UpcomingAction { kNext, kPrevious, kExit };
constexpr KeyTable<UpcomingAction, 3> kUpcomingKeys{{{
    {5, UpcomingAction::kNext, 5, "NEXT"},
    {6, UpcomingAction::kPrevious, 2, "PREV"},
    {9, UpcomingAction::kExit, 2, "EXIT"},
}}};

// The date of a team's game in the given week, weekday, month and day starting at `column`
// (month at column + 4, day at column + 8).
void ShowDate(Console& con, const SeasonDatabase& db, const GameLineLayout& layout, int season,
              int team, int week, int row, int column) {
  std::array<int, 31> weekdays{};
  // The starts lie two columns to the left of where the text should appear: for column 36 they are
  // 34, 38 and 42, and the fields are written at 36, 40 and 44. The weekdays array serves this one
  // call and is dropped.
  ShowGameDate(con, db, MovedDateFields(layout, column - 2, column + 2, column + 6), season, team,
               week, LineOfRow(row), 1, weekdays);
}

// A result from its team's side: the letter, a blank and the score, seven cells; nothing while
// either score is missing.
void WriteResult(Console& con, const WeekEntry& entry) {
  if (!entry.HasResult()) {
    // The skip is as wide as a written result (1 + 1 + 2 + 1 + 2 cells), so a second result keeps
    // its place when the first is missing.
    con.MoveCursorColumn(7);
    return;
  }
  con.WriteChar(static_cast<std::uint8_t>(ResultLetter(StraightUpResult(entry))));
  con.WriteChar(' ');
  con.WriteNum2(entry.PointsFor);
  con.WriteChar('-');
  con.WriteNum2(entry.PointsAgainst);
}

// Row 2 of a game with a closing total: the visitor's spread cell as the spreads grid shows it
// (when the game has a spread) and "O/U " with the total, whole points and the half sign.
void ShowSpreadAndTotal(Console& con, const WeekEntry& visitor, int total_code) {
  if (visitor.SpreadPoints() != kSpreadUnset) {
    con.MoveTo(kDateRow, kSpreadCellColumn);
    DrawSpreadCell(con, visitor.Spread);
  }
  con.MoveTo(kDateRow, kTotalColumn);
  con.WriteText("O/U ");
  // The total is handled in half points to stay in whole numbers: 87 gives 43 and the half sign,
  // 86 gives 43 and a blank.
  const int half_points = TotalHalfPoints(total_code);
  con.WriteNum2(half_points / 2);
  con.WriteChar(half_points % 2 != 0 ? cp437::kHalfSign : ' ');
}

// A team's name from the cursor, then the cursor no further right than `limit`, so that long
// names lose their tail to what follows.
void WriteNameUpTo(Console& con, const SeasonDatabase& db, int season, int team, int limit) {
  WriteTeamName(con, db, season, team);
  // Moving the cursor back erases nothing by itself; the caller's next writes cover the tail of
  // the name.
  if (con.CursorColumn() > limit) con.MoveTo(con.CursorRow(), limit);
}

}  // namespace

void ShowTeamForm(Console& con, const SeasonDatabase& db, int season, int weeks, int team,
                  GameSide side) {
  const bool away = side == GameSide::kAway;
  const int left = away ? 5 : 45;
  con.MoveTo(kNameRow, left);
  // The four cells of "at  " put the home name at column 49, 15 columns before its record at 64,
  // the same distance as from 5 to 20 for the visitor.
  if (!away) con.WriteText("at  ");
  WriteTeamName(con, db, season, team);

  const TeamForm form = ComputeTeamForm(db, season, weeks, team, side);
  con.MoveTo(kNameRow, away ? 20 : 64);
  WriteWonLostTied(con, form.overall);
  con.MoveTo(kFormRow, left);
  con.WriteText(away ? "away " : "home ");
  WriteWonLostTied(con, form.venue);
  con.WriteText("  spread ");
  WriteWonLostTied(con, form.against_spread);
}

void ShowRecentMatchups(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                        int season, int week, int away, int home) {
  con.MoveTo(kMatchupsTitleRow, kTitleColumn);
  con.WriteText("RECENT MATCHUPS");
  const RecentMatchups found = FindRecentMatchups(db, season, week, away, home);
  for (int k = 1; k <= found.count; ++k) {
    const Meeting& meeting = found.meetings[k - 1];
    const WeekEntry& entry = db.Entry(meeting.season, away, meeting.week);
    // Gives the blocks columns 4, 24, 44 and 64. Within a block the date starts 5 columns in,
    // after the four-digit year and a blank, and the scores stand 14 columns in.
    const int column = 20 * k - 16;
    con.MoveTo(kMeetingYearRow, column);
    con.WriteNum4(db.Year(meeting.season));
    con.WriteChar(' ');
    ShowDate(con, db, layout, meeting.season, away, meeting.week, kMeetingYearRow, column + 5);
    con.MoveTo(kMeetingYearRow + 1, column);
    // Both names are looked up in the meeting's own season, not in the shown one.
    WriteTeamName(con, db, meeting.season, away);
    con.MoveTo(kMeetingYearRow + 1, column + 14);
    con.WriteNum2(entry.PointsFor);
    con.MoveTo(kMeetingYearRow + 2, column);
    WriteTeamName(con, db, meeting.season, home);
    con.MoveTo(kMeetingYearRow + 2, column + 14);
    con.WriteNum2(entry.PointsAgainst);
    // The entry is the away team's own, so Away() tells where that earlier game was played. The
    // "at" goes before whichever team was at home then, three columns left of the names: 1, 21, 41
    // or 61.
    con.MoveTo(entry.Away() ? kMeetingYearRow + 2 : kMeetingYearRow + 1, column - 3);
    con.WriteText("at");
  }
}

void ShowCommonOpponents(Console& con, const SeasonDatabase& db, int season, int week, int away,
                         int home) {
  con.MoveTo(kCommonTitleRow, kTitleColumn);
  con.WriteText("COMMON OPPONENTS");
  const CommonOpponents found = FindCommonOpponents(db, season, week, away, home);
  if (found.count == 0) {
    con.MoveTo(kFirstCommonRow, 1);
    con.WriteText("No common opponents found.");
    return;
  }
  // The list runs from the newest season back, so the entries cut off here are the last ones
  // found.
  for (int i = 0; i < std::min(found.count, kShownCommonOpponents); ++i) {
    const CommonOpponent& entry = found.entries[i];
    const int row = kFirstCommonRow + i;
    con.MoveTo(row, 1);
    con.WriteNum4(db.Year(entry.season));
    con.WriteChar(' ');
    WriteTeamName(con, db, entry.season, entry.opponent);
    con.MoveTo(row, 20);
    con.WriteText(": ");
    WriteNameUpTo(con, db, entry.season, away, 35);
    con.WriteChar(' ');
    WriteResult(con, entry.away_first);
    con.WriteChar(' ');
    WriteResult(con, entry.away_last);
    con.MoveTo(row, 52);
    // With the cursor held at 65, the blank and the two seven-cell results with a blank between
    // them end exactly in column 80.
    WriteNameUpTo(con, db, entry.season, home, 65);
    con.WriteChar(' ');
    WriteResult(con, entry.home_first);
    con.WriteChar(' ');
    WriteResult(con, entry.home_last);
  }
}

UpcomingWeek DrawUpcomingWeek(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                              int season, int week, int game) {
  con.ClearScreen();
  WriteYearWeekHeader(con, db.Year(season), week, true);
  // The key line starts two columns to the left of the other week screens'.
  WriteSeasonKeyLine(con, db, 1, kUpcomingKeys.KeyLine());
  const WeekGames games = UpcomingGameList(db, season, week);
  // A week without games keeps the game number for the next week typed.
  if (games.count == 0) return {0, game};
  if (game < 1 || game > games.count) game = 1;
  const UpcomingWeek shown{games.count, game};
  const int away = games.Visitor(game);
  const int home = db.Entry(season, away, week).Opponent();
  if (home == 0) return shown;
  ShowDate(con, db, layout, season, away, week, kDateRow, 36);
  if (const int total = GameTotal(db, season, away, week); total != kTotalNone)
    ShowSpreadAndTotal(con, db.Entry(season, away, week), total);
  ShowTeamForm(con, db, season, week - 1, away, GameSide::kAway);
  ShowTeamForm(con, db, season, week - 1, home, GameSide::kHome);
  ShowRecentMatchups(con, db, layout, season, week, away, home);
  ShowCommonOpponents(con, db, season, week, away, home);
  return shown;
}

void UpcomingGames(Context& ctx) {
  Console& con = ctx.con;
  const SeasonDatabase& db = ctx.db;
  SeasonWeek shown = StartingWeek(db, FirstWeekWithoutResult(db));
  UpcomingWeek drawn = DrawUpcomingWeek(con, db, ctx.tables.layout, shown.season, shown.week, 1);
  for (;;) {
    if (const std::optional<FieldCode> key = ReadWeekField(con, db, shown)) {
      const std::optional<UpcomingAction> action = kUpcomingKeys.ActionFor(*key);
      if (!action) continue;  // arrows, F7 and F8
      switch (*action) {
        case UpcomingAction::kExit:
          return;
        case UpcomingAction::kNext:
          drawn.game = drawn.game >= drawn.games ? 1 : drawn.game + 1;
          break;
        case UpcomingAction::kPrevious:
          drawn.game = drawn.game <= 1 ? std::max(drawn.games, 1) : drawn.game - 1;
          break;
      }
    }
    drawn = DrawUpcomingWeek(con, db, ctx.tables.layout, shown.season, shown.week, drawn.game);
  }
}

}  // namespace pylonix
