// The words of an analysis as text: the report's season headings, game lines and closing
// records, and the words that describe each selection block. The screen's and the printer's
// writers put them into cells; the league tool's analysis prints them. Text is in code page 437,
// as the cells hold it. Nothing here touches the screen.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_query.h"
#include "analysis/evaluation.h"
#include "season/season_database.h"
#include "season/win_loss_tie.h"

namespace pylonix {

// A report line covers columns 19..80 of the analysis screen.
inline constexpr int kReportLineWidth = 62;

// 28 "-", the year in four cells, 28 "-", with a blank on either side of the year.
std::string SeasonHeadingText(int year);

// The game as its listed team saw it, in the report's 62 columns: weekday, month and day, "at"
// before a home team, both names (later fields overwrite a long name's tail), the score and the
// result, the spread from the team's side ("Fv" or "Dg", the points, the half sign) and the
// result against it. Blank where a field has nothing to show.
std::string GameLineText(const SeasonDatabase& db, const MatchedGame& game);

// How a record's counts are written: in the report's cells (three for won and for lost, two
// for tied; a count too large for its cells as 0), or in cells that grow to hold any count.
enum class CountCells { kReport, kGrown };

// The cells of won, lost and tied: the report's three, three and two, or more to line up
// records of larger counts.
struct RecordWidths {
  int won = 3;
  int lost = 3;
  int tied = 2;
};

// Won, "-", lost, "-", tied, a blank and the percentage ("  8- 21- 0  .276").
std::string RecordText(const WinLossTie& record, CountCells cells, const RecordWidths& widths = {});

// The closing lines of a report: the straight-up record and the record against the spread, and
// the over/under record when a reported game with both scores has a total (else empty), its
// colon under the colon of "against spread :".
struct ClosingText {
  std::string records;
  std::string over_under;
  int over_under_column = 0;  // where over_under starts on its line, counted from 0
};
ClosingText ClosingLines(const AnalysisRecords& records, CountCells cells);

// What a block's description names that the query does not hold: the chosen team of the TEAM
// and of the OPPONENT block as its name is written (TeamNo set), and the TIME block's first
// line (the seasons).
struct DescriptionNames {
  std::string team;
  std::string opponent;
  std::string seasons;
};

// The description of one block (1..4), line by line from the row below its title. Lines that
// say nothing are left out, except the first of TEAM, OPPONENT and TIME, which keeps its row.
// A line past the block's last row (the day of an EVENT block with four pairs of bounds) goes
// over its last row.
std::vector<std::string> BlockDescription(const AnalysisQuery& query, int block,
                                          const DescriptionNames& names);

// The rows a block's description has: three, four for EVENT.
inline constexpr int DescriptionRows(int block) {
  return block == kEventBlock ? 4 : 3;
}

// The seasons line the analysis screen shows: "Every year", or the Year of each chosen season
// in four cells and a blank.
std::string ChosenSeasonsText(const AnalysisQuery& query, const SeasonDatabase& db);

}  // namespace pylonix
