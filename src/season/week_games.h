// The games of one week in the order every week screen lists them: the week grid of the results,
// the spreads and the review by week, and the upcoming games.
#pragma once

#include <array>

#include "season/season_database.h"

namespace pylonix {

// The visiting teams of a week's games in list order: game i (1..count) is visitors[i]; its home
// team is the visitor's Opponent.
struct WeekGames {
  static constexpr int kMaxGames = 20;
  int count = 0;
  std::array<int, kMaxGames + 1> visitors{};

  int Visitor(int game) const { return game >= 1 && game <= count ? visitors[game] : 0; }
};

// Which 20 games a week of more visitors keeps: the week grid the 20 earliest, the upcoming
// games the 20 of the lowest visitor slots.
enum class VisitorsKept { kEarliest, kLowestSlots };

// Every team whose entry for the week is away and no bye (a bye is never a visitor, whatever
// its "at" holds), by date (month code, then day); games on the same date keep the order of
// their visitors' slot numbers. At most 20 are kept, as `kept` says.
WeekGames CollectWeekGames(const SeasonDatabase& db, int season, int week,
                           VisitorsKept kept = VisitorsKept::kEarliest);

}  // namespace pylonix
