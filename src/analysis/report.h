// The analysis report: season headings and game lines in the report area of the analysis screen
// (rows 3..22, columns 19..80), pages of 20 lines, the closing records; in printer mode every
// line is drawn on row 3, printed and blanked.
#pragma once

#include "analysis/evaluation.h"
#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

inline constexpr int kReportTop = 3;
inline constexpr int kReportLastLine = 22;
inline constexpr int kReportBottom = 23;
inline constexpr int kReportLeft = 19;

// Writes won (3 cells), "-", lost (3 cells), "-", tied (2 cells), a blank and the percentage
// (5 cells: " .618", "1.000" for an unbeaten record, " .000" for no games) at the cursor.
void WriteRecord(Console& con, int won, int lost, int tied);

// 28 "-", the season's Year, 28 "-": 62 columns from column 19 of the row.
void WriteSeasonHeading(Console& con, const SeasonDatabase& db, int season, int row);

// The game as its listed team saw it (GameLineText) in columns 19..80 of the row.
void WriteGameLine(Console& con, const SeasonDatabase& db, const MatchedGame& game, int row);

}  // namespace pylonix
