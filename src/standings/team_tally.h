// The standings' arithmetic: each team's tally of results and splits over the first weeks of a
// season, its winning percentage, the division membership and the ranking. Nothing here touches
// the screen, and nothing survives a redraw.
#pragma once

#include <array>
#include <cstdint>

#include "season/divisions.h"
#include "season/season_database.h"
#include "season/win_loss_tie.h"

namespace pylonix {

struct TeamTally {
  std::int16_t Scored = 0;
  std::int16_t Allowed = 0;
  WinLossTie OverallRecord;
  std::int16_t Pct = 0;  // thousandths, 0..1000 (WinningPct of OverallRecord)
  WinLossTie HomeRecord;
  WinLossTie AwayRecord;
  WinLossTie HomeFavRecord;
  WinLossTie AwayFavRecord;
  WinLossTie HomeDogRecord;
  WinLossTie AwayDogRecord;

  friend bool operator==(const TeamTally&, const TeamTally&) = default;
};

// The tally of one team over weeks 1..last_week of the season, never past the season's
// WeekCount, so weeks the season does not have are never read. Pct is filled in too.
TeamTally TallyTeam(const SeasonDatabase& db, int season, int slot, int last_week);

inline constexpr int kDivisionLines = 10;

struct StandingsLine {
  int slot = 0;
  TeamTally tally;
};

struct DivisionStandings {
  std::array<StandingsLine, kDivisionLines> lines{};
  int count = 0;
};

// Indexed by division code 1..16 (the codes of the season's era are filled); index 0 is unused.
using SeasonStandings = std::array<DivisionStandings, kLastDivisionCode + 1>;

// Puts slots 1..TeamCount of the season into their divisions in slot order, tallies none. A
// division keeps at most ten slots: each further slot takes the tenth place. Slots without an
// effective division (reserved ones, damaged values, codes of the other era) belong to none.
SeasonStandings DivisionMembers(const SeasonDatabase& db, int season);

// Orders a division by Pct, highest first. The exchange sort swaps only on a strictly higher
// Pct, so teams with equal Pct stay in slot order.
void RankByPct(DivisionStandings& division);

// Membership, every member's tally over weeks 1..last_week, and each division ranked.
SeasonStandings ComputeStandings(const SeasonDatabase& db, int season, int last_week);

}  // namespace pylonix
