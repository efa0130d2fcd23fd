/*
 * Turns a season's week entries into ranked division tables. ComputeStandings first puts the teams
 * into their divisions by slot, then tallies the listed teams up to the given week, and ranks a
 * division only when its tallies are in. Results straight up and against the spread are counted
 * separately, so a played game without a spread still enters the home or away record.
 */
#include "standings/team_tally.h"

#include <algorithm>
#include <utility>

namespace pylonix {

namespace {

// The game against the spread, compared in tenths of a point; nothing when no spread was set.
void CountAgainstSpread(WinLossTie& record, const WeekEntry& entry, bool as_favourite) {
  if (entry.SpreadPoints() == kSpreadUnset) return;
  const int points = Tenths(entry.Spread);
  int ours = 10 * entry.PointsFor;
  int theirs = 10 * entry.PointsAgainst;
  // The favourite gives the points, the underdog gets them. A 3.5-point favourite winning 20-17
  // compares 200 with 170 + 35 = 205 and loses against the spread; with a spread of 3 it is 200 to
  // 200, a tie.
  if (as_favourite)
    theirs += points;
  else
    ours += points;
  record.Count(CompareScores(ours, theirs));
}

}  // namespace

TeamTally TallyTeam(const SeasonDatabase& db, int season, int slot, int last_week) {
  TeamTally tally;
  const int weeks = std::min(last_week, db.WeekCount(season));
  for (int week = 1; week <= weeks; ++week) {
    const WeekEntry& entry = db.Entry(season, slot, week);
    if (!entry.Played()) continue;
    const int pf = entry.PointsFor;
    const int pa = entry.PointsAgainst;
    tally.Scored = static_cast<std::int16_t>(tally.Scored + pf);
    tally.Allowed = static_cast<std::int16_t>(tally.Allowed + pa);
    const GameResult result = CompareScores(pf, pa);
    tally.OverallRecord.Count(result);
    if (!entry.Away()) {
      tally.HomeRecord.Count(result);
      if (entry.Favourite())
        CountAgainstSpread(tally.HomeFavRecord, entry, true);
      else
        CountAgainstSpread(tally.HomeDogRecord, entry, false);
    } else {
      tally.AwayRecord.Count(result);
      // On the road a spread of no whole points counts as favourite whatever the bit says.
      if (entry.FavouriteOrPickEm())
        CountAgainstSpread(tally.AwayFavRecord, entry, true);
      else
        CountAgainstSpread(tally.AwayDogRecord, entry, false);
    }
  }
  tally.Pct = static_cast<std::int16_t>(WinningPct(tally.OverallRecord));
  return tally;
}

SeasonStandings DivisionMembers(const SeasonDatabase& db, int season) {
  SeasonStandings standings{};
  const int teams = db.TeamCount(season);
  for (int slot = 1; slot <= teams; ++slot) {
    const int division = db.EffectiveDivision(season, slot);
    if (division == 0) continue;
    DivisionStandings& members = standings[division];
    // In a full division the count stays and a further team takes over the last line, so the index
    // stays inside the array.
    if (members.count < kDivisionLines) ++members.count;
    members.lines[members.count - 1].slot = slot;
  }
  return standings;
}

void RankByPct(DivisionStandings& division) {
  // Pass j carries the best remaining Pct up to lines[j - 1]. Equal values are not swapped, so
  // teams level on Pct keep their slot order.
  const int n = division.count;
  // Counted from 1, as the divisions are numbered: entry i is lines[i - 1].
  for (int j = 1; j <= n; ++j)
    for (int i = n - 1; i >= j; --i)
      if (division.lines[i].tally.Pct > division.lines[i - 1].tally.Pct)
        std::swap(division.lines[i - 1], division.lines[i]);
}

SeasonStandings ComputeStandings(const SeasonDatabase& db, int season, int last_week) {
  SeasonStandings standings = DivisionMembers(db, season);
  for (const int division : DivisionCodes(db.Era(season))) {
    DivisionStandings& members = standings[division];
    for (int i = 0; i < members.count; ++i)
      members.lines[i].tally = TallyTeam(db, season, members.lines[i].slot, last_week);
    RankByPct(members);
  }
  return standings;
}

}  // namespace pylonix
