// Running an analysis: the evaluation walks the store for the query, and the report shows the
// matching games on the analysis screen's report area or prints them.
#pragma once

#include "analysis/analysis_query.h"
#include "app/context.h"

namespace pylonix {

inline constexpr int kScreenReport = 1;
inline constexpr int kPrintedReport = 2;

// Reports every game matching the query (mode kScreenReport or kPrintedReport) with the closing
// records. Returns true when the run was cut short (F9 at a page break, a printer failure).
bool RunAnalysis(Context& ctx, const AnalysisQuery& query, int mode);
// The same run on what it uses: the console, the store and the layout whose date fields the
// game lines borrow.
bool RunAnalysis(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                 const AnalysisQuery& query, int mode);

// Blanks the characters of the report area (rows 3..23, columns 19..80).
void ClearReportArea(Console& con);

// Waits for the space bar (mode 1) or Enter (mode 2); F9 also ends the wait and gives true.
bool WaitKey(Console& con, int mode);

}  // namespace pylonix
