#include "analysis/report.h"

#include "analysis/analysis_run.h"
#include "analysis/printing.h"
#include "analysis/report_text.h"
#include "widgets/key_table.h"

namespace pylonix {

namespace {

constexpr int kOffLinePause = 3000;

// The report's waits: F9 stops the report, F10 blanks the screen and brings it back; neither has
// a label.
enum class WaitAction { kStop, kHide };
constexpr KeyTable<WaitAction, 2> kWaitKeys{{{
    {9, WaitAction::kStop, kOffKeyLine},
    {10, WaitAction::kHide, kOffKeyLine},
}}};

// One run of the report, screen or printer: where the next line goes, which season's heading
// stands above it, and whether the run has been cut short.
class ReportRun {
 public:
  ReportRun(Console& con, const SeasonDatabase& db, ReportMode mode)
      : con_(con), db_(db), printed_(mode == ReportMode::kPrinted), printer_(con) {}

  bool Run(const AnalysisQuery& query) {
    if (printed_) {
      printer_.PrintHeader();
      if (printer_.PrinterFailed()) return Finish();
    }
    ForEachMatch(query, db_, [&](const MatchedGame& game, const GameEntries& entries) {
      Report(game, entries);
      return !cut_short_;
    });
    if (!cut_short_) Close();
    return Finish();
  }

 private:
  void Report(const MatchedGame& game, const GameEntries& entries) {
    // A heading written on the last line of a page goes with that page; the next page opens
    // with the heading again.
    while (heading_season_ != game.season) {
      WriteSeasonHeading(con_, db_, game.season, row_);
      heading_season_ = game.season;
      LineStep(true);
      if (cut_short_) return;
    }
    WriteGameLine(con_, db_, game, row_);
    records_.Count(game, entries);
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
    if (WaitKey(con_, WaitFor::kSpace)) cut_short_ = true;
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
    const ClosingText closing = ClosingLines(records_, CountCells::kReport);
    const bool over_under = !closing.over_under.empty();
    if (!printed_ && over_under && row_ == kReportLastLine) {
      PageBreak();
      if (cut_short_) return;
    }
    if (!printed_ && row_ < kReportBottom) ++row_;
    con_.MoveTo(row_, kReportLeft);
    con_.WriteName(closing.records);
    if (printed_) {
      printer_.PrintNewLine();
      printer_.PrintReportRow();
    }
    if (!over_under) return;
    // Its colon under the one of "against spread :", its record under that record.
    con_.MoveTo(printed_ ? kReportTop : row_ + 1, kReportLeft + closing.over_under_column);
    con_.WriteName(closing.over_under);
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

bool WaitKey(Console& con, WaitFor key) {
  for (;;) {
    const KeyEvent event = con.ReadKeyEvent();
    if (TakeHidingKey(con, kWaitKeys, WaitAction::kHide, event)) continue;
    if (kWaitKeys.ActionForEvent(event) == WaitAction::kStop) return true;
    if (key == WaitFor::kSpace && event.IsOrdinary(key::kSpace)) return false;
    if (key == WaitFor::kEnter && event.IsOrdinary(key::kEnter)) return false;
  }
}

void WriteRecord(Console& con, int won, int lost, int tied) {
  con.WriteName(RecordText(WinLossTie{won, lost, tied}, CountCells::kReport));
}

void WriteSeasonHeading(Console& con, const SeasonDatabase& db, int season, int row) {
  con.MoveTo(row, kReportLeft);
  con.WriteName(SeasonHeadingText(db.Year(season)));
}

void WriteGameLine(Console& con, const SeasonDatabase& db, const MatchedGame& game, int row) {
  con.MoveTo(row, kReportLeft);
  con.WriteName(GameLineText(db, game));
}

bool RunAnalysis(Console& con, const SeasonDatabase& db, const AnalysisQuery& query,
                 ReportMode mode) {
  ReportRun run(con, db, mode);
  return run.Run(query);
}

bool RunAnalysis(Context& ctx, const AnalysisQuery& query, ReportMode mode) {
  return RunAnalysis(ctx.con, ctx.db, query, mode);
}

}  // namespace pylonix
