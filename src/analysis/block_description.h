// The words that describe each selection block in the left column of the analysis screen.
#pragma once

#include <array>

#include "analysis/analysis_query.h"
#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

// The title row of each block (index 1..4); its description follows on the rows below.
inline constexpr std::array<int, 5> kBlockTitleRows = {0, 3, 8, 13, 19};

// Rewrites the description rows of one block (1..4) from the query; team names come from
// season 4.
void DescribeBlock(Console& con, const SeasonDatabase& db, const AnalysisQuery& query, int block);

}  // namespace pylonix
