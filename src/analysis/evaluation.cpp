#include "analysis/evaluation.h"

#include "season/game_date.h"

namespace pylonix {

namespace {

constexpr int kEventUnset = 0;

int Decode(int bound, BoundScale scale) {
  return scale == BoundScale::kEventTotal ? (bound & 127) : Tenths(bound);
}

int UnsetValue(BoundScale scale) {
  return scale == BoundScale::kSpread ? kBoundUnset : kEventUnset;
}

bool AnySpreadBound(const AnalysisQuery& query, int block) {
  for (int item = kDogMoreThan; item <= kFavLessThan; ++item)
    if (query(block, item) != kBoundUnset) return true;
  return false;
}

}  // namespace

bool InRange(int value, int more, int less, BoundScale scale, bool missing) {
  const int unset = UnsetValue(scale);
  const bool more_set = more != unset;
  const bool less_set = less != unset;
  if (scale != BoundScale::kSpread && !more_set && !less_set) return true;
  if (missing) return false;
  const int low = Decode(more, scale);
  const int high = Decode(less, scale);
  if (more_set && less_set && high >= low) return low <= value && value <= high;
  return (more_set && value >= low) || (less_set && value <= high);
}

bool SeasonSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season) {
  if (query(kTimeBlock, kEveryYear) == 1) return true;
  if (query(kTimeBlock, kSeasonChosen1 + season - 1) == 1 && db.Year(season) != 0) return true;
  for (int item = kEveryYear; item <= kSeasonChosen4; ++item)
    if (query(kTimeBlock, item) != 0) return false;
  return true;
}

bool TeamSelected(const AnalysisQuery& query, int block, const SeasonDatabase& db, int season,
                  int slot) {
  const int d = db.Team(season, slot).Division();
  const int conference = query(block, kConferenceNo);
  const int division = query(block, kDivisionNo);
  return query(block, kAllTeams) == 1 || (conference == 1 && d >= 1 && d <= 3) ||
         (conference == 2 && d >= 4 && d <= 6) || (division != 0 && d == division) ||
         query(block, kTeamNo) == slot;
}

bool WeekSelected(const AnalysisQuery& query, int week) {
  const int every_week = query(kTimeBlock, kEveryWeek);
  const int range = query(kTimeBlock, kWeekRange);
  if (every_week == 1) return true;
  if (range != 0) return range / 32 <= week && week <= range % 32;
  return every_week == 0;
}

bool VenueSelected(const AnalysisQuery& query, int block, const WeekEntry& entry) {
  const bool home_only = query(block, kHomeOnly) == 1;
  const bool away_only = query(block, kAwayOnly) == 1;
  if (!home_only && !away_only) return true;
  return (home_only && !entry.Away()) || (away_only && entry.Away());
}

bool SpreadSelected(const AnalysisQuery& query, int block, const WeekEntry& entry) {
  if (!AnySpreadBound(query, block)) return true;
  // No points typed means no spread, even when the favourite arrow was already set on it.
  if (entry.SpreadPoints() == kSpreadUnset) return false;
  const int value = Tenths(entry.Spread);
  if (entry.FavouriteOrPickEm())
    return InRange(value, query(block, kFavMoreThan), query(block, kFavLessThan),
                   BoundScale::kSpread);
  return InRange(value, query(block, kDogMoreThan), query(block, kDogLessThan),
                 BoundScale::kSpread);
}

bool EventHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                int week) {
  const WeekEntry& entry = db.Entry(season, slot, week);
  const int pf = entry.PointsFor;
  const int pa = entry.PointsAgainst;
  const bool played = entry.HasResult();
  const auto holds = [&](int value, int more_item, int less_item, BoundScale scale, bool missing) {
    return InRange(value, query(kEventBlock, more_item), query(kEventBlock, less_item), scale,
                   missing);
  };
  if (!holds(pf * 10, kScoreMoreThan, kScoreLessThan, BoundScale::kEventPoints, !played))
    return false;
  if (!holds((pa - pf) * 10, kLoseMoreThan, kLoseLessThan, BoundScale::kEventPoints,
             !played || pa < pf))
    return false;
  if (!holds((pf - pa) * 10, kWinMoreThan, kWinLessThan, BoundScale::kEventPoints,
             !played || pf < pa))
    return false;
  if (!holds(pf + pa, kTotalMoreThan, kTotalLessThan, BoundScale::kEventTotal, !played))
    return false;
  const int day = query(kEventBlock, kGameDay);
  if (day == 0) return true;
  return day == GameWeekday(entry, db.Year(season));
}

bool EventTimingHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                      int week) {
  const bool week_of = query(kTimeBlock, kWeekOfEvent) == 1;
  const bool week_after = query(kTimeBlock, kWeekAfterEvent) == 1;
  if (!week_of && !week_after) return true;
  if (week_after && week > 1) return EventHolds(query, db, season, slot, week - 1);
  if (week_of) return EventHolds(query, db, season, slot, week);
  return false;
}

bool GameSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                  int week) {
  const WeekEntry& entry = db.Entry(season, slot, week);
  const int opponent = entry.Opponent();
  if (opponent < 1) return false;
  if (!TeamSelected(query, kOpponentBlock, db, season, opponent)) return false;
  const WeekEntry& other = db.Entry(season, opponent, week);
  return VenueSelected(query, kTeamBlock, entry) && VenueSelected(query, kOpponentBlock, other) &&
         SpreadSelected(query, kTeamBlock, entry) && SpreadSelected(query, kOpponentBlock, other) &&
         EventTimingHolds(query, db, season, slot, week);
}

std::vector<MatchedGame> EvaluateQuery(const AnalysisQuery& query, const SeasonDatabase& db) {
  std::vector<MatchedGame> games;
  ForEachMatch(query, db, [&](const MatchedGame& game) {
    games.push_back(game);
    return true;
  });
  return games;
}

GameResult StraightUpResult(const WeekEntry& entry) {
  if (!entry.HasResult()) return GameResult::kNone;
  return CompareScores(entry.PointsFor, entry.PointsAgainst);
}

GameResult AgainstSpreadResult(const WeekEntry& entry) {
  if (!entry.HasResult() || entry.SpreadPoints() == kSpreadUnset) return GameResult::kNone;
  const int spread = Tenths(entry.Spread);
  // The favourite gives the points, the underdog receives them.
  const int covered = entry.PointsFor * 10 + (entry.Favourite() ? -spread : spread);
  return CompareScores(covered, entry.PointsAgainst * 10);
}

char ResultLetter(GameResult result) {
  switch (result) {
    case GameResult::kWon:
      return 'W';
    case GameResult::kLost:
      return 'L';
    case GameResult::kTied:
      return 'T';
    case GameResult::kNone:
      break;
  }
  return ' ';
}

void AnalysisRecords::Count(const WeekEntry& entry) {
  straight_up.Count(StraightUpResult(entry));
  against_spread.Count(AgainstSpreadResult(entry));
}

}  // namespace pylonix
