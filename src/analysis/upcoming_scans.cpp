/*
 * Scans the season store week by week for what surrounds one game: the week's list, each team's
 * form, earlier meetings and shared opponents. The scans that cross seasons walk from the game's
 * season down to season 1 and take their week limit from LastWeekToScan, so they read neither the
 * game itself nor a later week. The store is only read, and results are returned by value.
 */
#include "analysis/upcoming_scans.h"

#include <algorithm>

#include "analysis/evaluation.h"

namespace pylonix {

namespace {

// The entry of a week that holds a game for its team: one that names an opponent (a bye never
// does).
bool IsGame(const WeekEntry& entry) {
  return entry.Opponent() != 0;
}

// One score is enough here, while HasResult wants both, so an opponent with a half-entered result
// still gets its entry.
bool AnyScore(const WeekEntry& entry) {
  return entry.PointsFor != kScoreUnset || entry.PointsAgainst != kScoreUnset;
}

// Every opponent a team met in weeks 1..last of a season, by slot.
std::array<bool, kTeamSlots + 1> OpponentsMet(const SeasonDatabase& db, int season, int team,
                                              int last) {
  // One place per slot plus place 0, which IsGame keeps unused, so that Opponent() can index
  // directly. With last at 0 the loop does not run and nobody counts as met.
  std::array<bool, kTeamSlots + 1> met{};
  for (int w = 1; w <= last; ++w) {
    const WeekEntry& entry = db.Entry(season, team, w);
    if (IsGame(entry)) met[entry.Opponent()] = true;
  }
  return met;
}

// A team's first and last meeting with an opponent in weeks 1..last; `last_meeting` stays fresh
// when they met once.
void FirstAndLast(const SeasonDatabase& db, int season, int team, int opponent, int last,
                  WeekEntry& first_meeting, WeekEntry& last_meeting) {
  // With meetings in weeks 2, 7 and 11, week 2 goes to first_meeting, then 7 and 11 both go to
  // last_meeting, which ends up holding week 11.
  bool met = false;
  for (int w = 1; w <= last; ++w) {
    const WeekEntry& entry = db.Entry(season, team, w);
    if (!IsGame(entry) || entry.Opponent() != opponent) continue;
    (met ? last_meeting : first_meeting) = entry;
    met = true;
  }
}

}  // namespace

WeekGames UpcomingGameList(const SeasonDatabase& db, int season, int week) {
  if (week < 1 || week > db.WeekCount(season)) return {};
  return CollectWeekGames(db, season, week, VisitorsKept::kLowestSlots);
}

int LastWeekToScan(const SeasonDatabase& db, int season, int week, int scanned) {
  // A game of week 1 gives 0 for its own season, so the callers' week loops skip that season.
  const int last = scanned < season ? db.WeekCount(scanned) : week - 1;
  return std::clamp(last, 0, db.WeekCount(scanned));
}

TeamForm ComputeTeamForm(const SeasonDatabase& db, int season, int weeks, int team, GameSide side) {
  TeamForm form;
  const bool venue_away = side == GameSide::kAway;
  for (int w = 1; w <= std::min(weeks, db.WeekCount(season)); ++w) {
    const WeekEntry& entry = db.Entry(season, team, w);
    if (!entry.HasResult()) continue;  // no result on a bye either
    form.overall.Count(StraightUpResult(entry));
    // The overall record is already counted at this point; the venue and spread records take only
    // games played on the team's side of the shown game.
    if (entry.Away() != venue_away) continue;
    form.venue.Count(StraightUpResult(entry));
    form.against_spread.Count(AgainstSpreadResult(entry));
  }
  return form;
}

RecentMatchups FindRecentMatchups(const SeasonDatabase& db, int season, int week, int away,
                                  int home) {
  RecentMatchups found;
  for (int p = season; p >= 1 && found.count < RecentMatchups::kMaxMeetings; --p)
    for (int w = LastWeekToScan(db, season, week, p);
         w >= 1 && found.count < RecentMatchups::kMaxMeetings; --w) {
      const WeekEntry& entry = db.Entry(p, away, w);
      // Only the away team's entries are searched, and the venue is not tested, so meetings at
      // either team's home are found.
      if (IsGame(entry) && entry.Opponent() == home && entry.HasResult())
        found.meetings[found.count++] = Meeting{p, w};
    }
  return found;
}

CommonOpponents FindCommonOpponents(const SeasonDatabase& db, int season, int week, int away,
                                    int home) {
  CommonOpponents found;
  for (int p = season; p >= 1; --p) {
    const int last = LastWeekToScan(db, season, week, p);
    const auto away_met = OpponentsMet(db, p, away, last);
    const auto home_met = OpponentsMet(db, p, home, last);
    for (int o = 1; o <= db.TeamCount(p); ++o) {
      if (!away_met[o] || !home_met[o]) continue;
      CommonOpponent entry{p, o, {}, {}, {}, {}};
      FirstAndLast(db, p, away, o, last, entry.away_first, entry.away_last);
      FirstAndLast(db, p, home, o, last, entry.home_first, entry.home_last);
      if (!AnyScore(entry.away_first) && !AnyScore(entry.away_last) &&
          !AnyScore(entry.home_first) && !AnyScore(entry.home_last))
        continue;
      // Once count is 20 the write lands on index 19 again. ShowCommonOpponents stops after 11
      // entries, so that place is not shown there.
      if (found.count < CommonOpponents::kMaxEntries) ++found.count;
      found.entries[found.count - 1] = entry;
    }
  }
  return found;
}

}  // namespace pylonix
