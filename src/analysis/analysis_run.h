// Running an analysis: the evaluation walks the store for the query, and the report shows the
// matching games on the analysis screen's report area or prints them.
#pragma once

#include "analysis/analysis_query.h"
#include "app/context.h"

namespace pylonix {

// Where a report goes: the screen's report area, page by page, or the printer.
enum class ReportMode { kScreen, kPrinted };

// Reports every game matching the query with the closing records. Returns true when the run was
// cut short (F9 at a page break, a printer failure).
bool RunAnalysis(Context& ctx, const AnalysisQuery& query, ReportMode mode);
// The same run on what it uses: the console and the store.
bool RunAnalysis(Console& con, const SeasonDatabase& db, const AnalysisQuery& query,
                 ReportMode mode);

// Blanks the characters of the report area (rows 3..23, columns 19..80).
void ClearReportArea(Console& con);

// The key a report waits for: the space bar at a page break, Enter after the closing lines.
enum class WaitFor { kSpace, kEnter };

// Waits for that key; F9 also ends the wait and gives true.
bool WaitKey(Console& con, WaitFor key);

}  // namespace pylonix
