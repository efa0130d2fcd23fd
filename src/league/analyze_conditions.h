// The conditions of pylonix-league analyze: the options of the analysis screen's four blocks
// read into the items of an AnalysisQuery, every value checked against the bounds the screen
// accepts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/analysis_query.h"
#include "league/league_analyze.h"
#include "league/visible_text.h"
#include "platform/result.h"

namespace pylonix::league {

// The query every season starts from (no season chosen, no team slot yet: a block without a
// team choice has All Teams), and the names of the TEAM and OPPONENT blocks' teams, which only
// a season's store turns into slots.
struct Conditions {
  AnalysisQuery query;
  std::array<std::optional<std::string>, 2> names;
};

// The conditions, or the first one that cannot be taken, in words naming its option.
Result<Conditions> ReadConditions(const AnalyzeOptions& options);

// An error of the analysis, of that kind, in those words.
inline Error Problem(ErrorKind kind, std::string message) {
  return Error{kind, std::move(message)};
}

// Two names alike but for letter case.
bool SameLetters(std::string_view a, std::string_view b);

// A whole number of digits alone, or none.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace pylonix::league
