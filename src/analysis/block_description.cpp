/*
 * Blanks one block's rows under its title, gathers the names that block needs and prints the lines
 * BlockDescription returns.
 */
#include "analysis/block_description.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/report_text.h"
#include "season/display_name.h"
#include "season/tables.h"

namespace pylonix {

void DescribeBlock(Console& con, const SeasonDatabase& db, const AnalysisQuery& query, int block) {
  if (block < kTeamBlock || block > kEventBlock) return;
  const int base = kBlockTitleRows[block];
  const int rows = DescriptionRows(block);
  // Blanking first keeps the tail of a longer old line from showing behind a shorter new one.
  for (int row = base + 1; row <= base + rows; ++row) {
    con.MoveTo(row, 1);
    con.WriteName(kBlankName);
    con.MoveTo(row, 5);
    con.WriteName(kBlankName);
  }
  // Only the block's own names: team names come from season 4, whose list the team prompt
  // shows.
  DescriptionNames names;
  if (block == kTeamBlock) names.team = TeamDisplayName(db, 4, query(kTeamBlock, kTeamNo));
  if (block == kOpponentBlock)
    names.opponent = TeamDisplayName(db, 4, query(kOpponentBlock, kTeamNo));
  if (block == kTimeBlock) names.seasons = ChosenSeasonsText(query, db);
  const std::vector<std::string> lines = BlockDescription(query, block, names);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines beyond the block's rows all land on its last row, so none runs past the rows just
    // blanked: with four rows under title row 3, a fifth line goes to row 7.
    con.MoveTo(base + 1 + std::min(static_cast<int>(i), rows - 1), 1);
    con.WriteName(lines[i]);
  }
}

}  // namespace pylonix
