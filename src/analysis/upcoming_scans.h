// What the upcoming-games screen shows of one game, computed from the store alone: the week's
// games by date, each team's form before the week, the two teams' last played meetings and the
// opponents both have met. A bye week holds no game for its team: it is never listed, counted or
// met. Nothing here touches the screen.
#pragma once

#include <array>

#include "season/season_database.h"
#include "season/week_games.h"
#include "season/win_loss_tie.h"

namespace pylonix {

// The games of a week in date order (games of one date in their visitors' slot order), listed
// by their visitors; a visitor on a bye is left out. Of more than 20 visitors the 20 of the
// lowest slots are listed. A week outside 1..WeekCount has no games.
WeekGames UpcomingGameList(const SeasonDatabase& db, int season, int week);

// The last week of season `scanned` that the meetings and common opponents of a game of week
// `week` of season `season` may look at: every week of an earlier season, the weeks before the
// game in its own season. Never beyond the scanned season's WeekCount.
int LastWeekToScan(const SeasonDatabase& db, int season, int week, int scanned);

enum class GameSide { kAway = 0, kHome = 1 };

// A team's records over weeks 1..weeks of a season, counting only games with both scores:
// overall, at the venue of its side (away games for the visitor, home games for the home team),
// and against the spread at that venue.
struct TeamForm {
  WinLossTie overall;
  WinLossTie venue;
  WinLossTie against_spread;
};
TeamForm ComputeTeamForm(const SeasonDatabase& db, int season, int weeks, int team, GameSide side);

// The played meetings of away team a and home team h before the game, newest first: the shown
// season back to season 1, each season from its last scanned week back to week 1, at most four.
// Each meeting is a's own WeekEntry (season, week).
struct Meeting {
  int season = 0;
  int week = 0;
};
struct RecentMatchups {
  static constexpr int kMaxMeetings = 4;
  int count = 0;
  std::array<Meeting, kMaxMeetings> meetings{};
};
RecentMatchups FindRecentMatchups(const SeasonDatabase& db, int season, int week, int away,
                                  int home);

// An opponent both teams met in one season before the game, with up to two results for each
// team from its own entries: its first meeting with the opponent and, when it met it again, its
// last. A result not there (no second meeting) is a fresh entry without scores.
struct CommonOpponent {
  int season = 0;
  int opponent = 0;
  WeekEntry away_first;
  WeekEntry away_last;
  WeekEntry home_first;
  WeekEntry home_last;
};
// Newest season first, opponents by slot within a season. An opponent is left out when none of
// its four results holds a single score; beyond 20 entries each further one takes the 20th
// place.
struct CommonOpponents {
  static constexpr int kMaxEntries = 20;
  int count = 0;
  std::array<CommonOpponent, kMaxEntries> entries{};
};
CommonOpponents FindCommonOpponents(const SeasonDatabase& db, int season, int week, int away,
                                    int home);

}  // namespace pylonix
