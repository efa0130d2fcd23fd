#include "analysis/report.h"

#include <array>
#include <string>

#include "analysis/analysis_run.h"
#include "analysis/printing.h"
#include "platform/cp437.h"
#include "widgets/calendar.h"
#include "widgets/key_table.h"
#include "widgets/record_cells.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

constexpr int kOverUnderColumn = 52;
constexpr int kOffLinePause = 3000;

// The report's waits: F9 stops the report, F10 blanks the screen and brings it back; neither has
// a label.
enum class WaitAction { kStop, kHide };
constexpr KeyTable<WaitAction, 2> kWaitKeys{{{
    {9, WaitAction::kStop, kOffKeyLine},
    {10, WaitAction::kHide, kOffKeyLine},
}}};

// The report's date columns: weekday 19..21, month 23..25, day 27..28. ShowGameDate writes a
// field from two columns behind its start.
constexpr int kWeekdayStart = 17;
constexpr int kMonthStart = 21;
constexpr int kDayStart = 25;

// One run of the report, screen or printer: where the next line goes, which season's heading
// stands above it, and whether the run has been cut short.
class ReportRun {
 public:
  ReportRun(Console& con, const SeasonDatabase& db, const GameLineLayout& layout, int mode)
      : con_(con), db_(db), layout_(layout), printed_(mode == kPrintedReport), printer_(con) {}

  bool Run(const AnalysisQuery& query) {
    if (printed_) {
      printer_.PrintHeader();
      if (printer_.PrinterFailed()) return Finish();
    }
    ForEachMatch(query, db_, [&](const MatchedGame& game) {
      Report(game);
      return !cut_short_;
    });
    if (!cut_short_) Close();
    return Finish();
  }

 private:
  void Report(const MatchedGame& game) {
    // A heading written on the last line of a page goes with that page; the next page opens
    // with the heading again.
    while (heading_season_ != game.season) {
      WriteSeasonHeading(con_, db_, game.season, row_);
      heading_season_ = game.season;
      LineStep(true);
      if (cut_short_) return;
    }
    WriteGameLine(con_, db_, layout_, game, row_);
    records_.Count(db_, game);
    LineStep(false);
  }

  void LineStep(bool after_heading) {
    if (printed_) {
      printer_.PrintReportRow();
      if (after_heading) page_ = 2;
      if (printer_.PrinterFailed()) cut_short_ = true;
      return;
    }
    if (++row_ > kReportLastLine) PageBreak();
  }

  void PageBreak() {
    row_ = kReportTop;
    heading_season_ = 0;
    ++page_;
    con_.MoveTo(kReportBottom, kReportMessageColumn);
    con_.WriteText("Press spacebar for next page");
    if (WaitKey(con_, 1)) cut_short_ = true;
    ClearReportArea(con_);
  }

  void Close() {
    if (row_ == kReportTop && page_ == 1) {
      con_.MoveTo(kReportMessageRow, kReportMessageColumn);
      con_.WriteText("NO MATCHES FOUND");
      if (printed_) printer_.PrintLine("  NO MATCHES FOUND");
      return;
    }
    // The over/under line follows the record line only when some reported game has a total
    // and both scores. A record line that would then stand on the prompt's row goes to a fresh
    // page, so that both closing lines are seen.
    const bool over_under = records_.AnyOverUnder();
    if (!printed_ && over_under && row_ == kReportLastLine) {
      PageBreak();
      if (cut_short_) return;
    }
    if (!printed_ && row_ < kReportBottom) ++row_;
    con_.MoveTo(row_, kReportLeft);
    con_.WriteText("record : ");
    WriteRecord(con_, records_.straight_up);
    con_.WriteText("    against spread : ");
    WriteRecord(con_, records_.against_spread);
    if (printed_) {
      printer_.PrintNewLine();
      printer_.PrintReportRow();
    }
    if (!over_under) return;
    // Its colon under the one of "against spread :", its record under that record.
    con_.MoveTo(printed_ ? kReportTop : row_ + 1, kOverUnderColumn);
    con_.WriteText("over/under : ");
    WriteRecord(con_, records_.over_under);
    if (printed_) printer_.PrintReportRow();
  }

  // A printed run hands its job over; any printer failure is shown before the run returns.
  bool Finish() {
    if (!printed_) return cut_short_;
    if (printer_.EndJob()) return cut_short_;
    con_.MoveTo(kReportMessageRow, kReportMessageColumn);
    con_.WriteText("Printer is off-line");
    con_.Delay(kOffLinePause);
    return true;
  }

  Console& con_;
  const SeasonDatabase& db_;
  const GameLineLayout& layout_;
  const bool printed_;
  ReportPrinter printer_;
  int row_ = kReportTop;
  int page_ = 1;
  int heading_season_ = 0;
  bool cut_short_ = false;
  AnalysisRecords records_;
};

}  // namespace

void ClearReportArea(Console& con) {
  for (int row = kReportTop; row <= kReportBottom; ++row) {
    con.MoveTo(row, kReportLeft);
    con.WriteBlanks(kScreenColumns - kReportLeft + 1);
  }
}

bool WaitKey(Console& con, int mode) {
  for (;;) {
    const KeyEvent event = con.ReadKeyEvent();
    if (TakeHidingKey(con, kWaitKeys, WaitAction::kHide, event)) continue;
    if (kWaitKeys.ActionForEvent(event) == WaitAction::kStop) return true;
    if (mode == 1 && event.IsOrdinary(key::kSpace)) return false;
    if (mode == 2 && event.IsOrdinary(key::kEnter)) return false;
  }
}

void WriteRecord(Console& con, int won, int lost, int tied) {
  // A count too large for its cells is written as 0, like every number cell of the program.
  const auto write_count = [&](int value, int width, int maximum) {
    const std::string digits = std::to_string(value < 0 || value > maximum ? 0 : value);
    con.WriteBlanks(width - static_cast<int>(digits.size()));
    con.WriteName(digits);
  };
  write_count(won, 3, 999);
  con.WriteChar('-');
  write_count(lost, 3, 999);
  con.WriteChar('-');
  write_count(tied, 2, 99);
  con.WriteChar(' ');
  WritePct(con, WinningPct(WinLossTie{won, lost, tied}));
}

void WriteRecord(Console& con, const WinLossTie& record) {
  WriteRecord(con, record.won, record.lost, record.tied);
}

void WriteSeasonHeading(Console& con, const SeasonDatabase& db, int season, int row) {
  const std::string_view dashes = "----------------------------";
  con.MoveTo(row, kReportLeft);
  con.WriteName(dashes);
  con.WriteChar(' ');
  con.WriteNum4(db.Year(season));
  con.WriteChar(' ');
  con.WriteName(dashes);
}

void WriteGameLine(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                   const MatchedGame& game, int row) {
  const WeekEntry& entry = db.Entry(game.season, game.slot, game.week);
  std::array<int, 31> weekdays{};
  ShowGameDate(con, db, MovedDateFields(layout, kWeekdayStart, kMonthStart, kDayStart), game.season,
               game.slot, game.week, row - GameLineLayout::kBaseRow, 1, weekdays);
  con.MoveTo(row, 30);
  if (entry.Away())
    con.WriteBlanks2();
  else
    con.WriteName("at");
  con.WriteChar(' ');
  WriteTeamName(con, db, game.season, game.slot);
  con.MoveTo(row, 48);
  con.WriteName(entry.Away() ? "at" : "vs");
  con.WriteChar(' ');
  WriteTeamName(con, db, game.season, game.opponent);
  if (entry.HasResult()) {
    con.MoveTo(row, 66);
    con.WriteNum2(entry.PointsFor);
    con.WriteChar('-');
    con.WriteNum2(entry.PointsAgainst);
    con.WriteChar(' ');
    con.WriteChar(ResultLetter(StraightUpResult(entry)));
  }
  if (entry.SpreadPoints() != kSpreadUnset) {
    con.MoveTo(row, 74);
    con.WriteName(entry.FavouriteOrPickEm() ? "Fv" : "Dg");
    con.WriteNum2(entry.SpreadPoints());
    con.WriteChar(entry.SpreadHalf() ? cp437::kHalfSign : ' ');
    con.WriteChar(' ');
    if (entry.HasResult()) con.WriteChar(ResultLetter(AgainstSpreadResult(entry)));
  }
}

bool RunAnalysis(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                 const AnalysisQuery& query, int mode) {
  ReportRun run(con, db, layout, mode);
  return run.Run(query);
}

bool RunAnalysis(Context& ctx, const AnalysisQuery& query, int mode) {
  return RunAnalysis(ctx.con, ctx.db, ctx.tables.layout, query, mode);
}

}  // namespace pylonix
