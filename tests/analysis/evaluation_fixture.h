// What the evaluation and report tests share: the small league of tests/support, spread bounds
// and the empty query.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/analysis_query.h"
#include "season/season_database.h"
#include "support/league.h"
#include "support/spread_bytes.h"

namespace pylonix::testing {

// A spread bound of the query: whole points and an optional half point.
constexpr std::int16_t Bound(int points, bool half = false) {
  return Dog(points, half);
}

// The analysis screen's starting query.
inline AnalysisQuery EmptyQuery() {
  AnalysisQuery query;
  query.Clear();
  return query;
}

}  // namespace pylonix::testing
