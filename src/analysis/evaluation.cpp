/*
 * Turns a query's stored items into tests on teams, venues, spreads, weeks and events. The choice
 * classes read the items once and hold the rules; the single-test functions build a choice for one
 * call, while QueryPlan builds them once per walk and stores team and side answers as bits. Both
 * routes share the same choice classes, so a changed rule reaches both. EvaluateQuery collects
 * what the walk over a plan finds.
 */
#include "analysis/evaluation.h"

#include <algorithm>

#include "season/game_date.h"

namespace pylonix {

namespace {

constexpr int kEventUnset = 0;

// A stored bound on its scale's values: a spread bound in tenths, an EVENT bound of the points
// scale in tenths (bit 7, the zero bound, not counting), a total bound in whole points.
std::optional<int> Decoded(int bound, BoundScale scale) {
  if (scale == BoundScale::kSpread) {
    const std::optional<SpreadBound> spread = SpreadBoundOf(bound);
    return spread ? std::optional<int>(spread->Tenths()) : std::nullopt;
  }
  // The test comes before bit 7 is masked off: a stored 128 is a real total bound of 0, while a
  // stored 0 is no bound.
  if (bound == kEventUnset) return std::nullopt;
  return scale == BoundScale::kEventTotal ? (bound & 127) : Tenths(bound);
}

std::optional<int> TenthsOf(const std::optional<SpreadBound>& bound) {
  return bound ? std::optional<int>(bound->Tenths()) : std::nullopt;
}

// A pair with neither bound set admits nothing, so a block with underdog bounds alone turns away
// every favourite.
BoundRange SpreadRange(const AnalysisQuery& query, int block, int more, int less) {
  return BoundRange(TenthsOf(query.Spread(block, more)), TenthsOf(query.Spread(block, less)),
                    false);
}

bool AnySpreadBound(const AnalysisQuery& query, int block) {
  // Relies on the item numbers of the four spread bounds being consecutive.
  for (int item = kDogMoreThan; item <= kFavLessThan; ++item)
    if (query.Spread(block, item)) return true;
  return false;
}

}  // namespace

BoundRange::BoundRange(std::optional<int> more, std::optional<int> less, bool open_when_unset)
    : more_set_(more.has_value()),
      less_set_(less.has_value()),
      low_(more.value_or(0)),
      high_(less.value_or(0)) {
  open_ = open_when_unset && !more_set_ && !less_set_;
  // Bounds of 30 and 70 form a window that admits 50. Swapped to 70 and 30 they form none, and
  // Admits takes 80 or 20 but not 50. The 0 standing in for an unset bound is never compared, as
  // Admits checks the set flags first.
  window_ = more_set_ && less_set_ && high_ >= low_;
}

BoundRange::BoundRange(int more, int less, BoundScale scale)
    : BoundRange(Decoded(more, scale), Decoded(less, scale), scale != BoundScale::kSpread) {}

bool InRange(int value, int more, int less, BoundScale scale, bool missing) {
  return BoundRange(more, less, scale).Admits(value, missing);
}

TeamChoice::TeamChoice(const AnalysisQuery& query, int block)
    : all_(query(block, kAllTeams) == 1),
      conference_(query(block, kConferenceNo)),
      division_(query(block, kDivisionNo)),
      team_(query(block, kTeamNo)) {}

// The flag for any spread bound is kept apart because both ranges refuse everything when unset;
// without it, a block with no spread bounds would match no game.
SideChoice::SideChoice(const AnalysisQuery& query, int block)
    : home_only_(query(block, kHomeOnly) == 1),
      away_only_(query(block, kAwayOnly) == 1),
      any_spread_bound_(AnySpreadBound(query, block)),
      dog_(SpreadRange(query, block, kDogMoreThan, kDogLessThan)),
      favourite_(SpreadRange(query, block, kFavMoreThan, kFavLessThan)) {}

bool SideChoice::SpreadAdmits(const WeekEntry& entry) const {
  if (!any_spread_bound_) return true;
  // No points typed means no spread, even when the favourite arrow was already set on it.
  if (entry.SpreadPoints() == kSpreadUnset) return false;
  const int value = Tenths(entry.Spread);
  return entry.FavouriteOrPickEm() ? favourite_.Admits(value) : dog_.Admits(value);
}

// Week of event and week after event decide whether and on which week the bounds count; the bounds
// are read either way.
EventChoice::EventChoice(const AnalysisQuery& query)
    : week_of_(query(kTimeBlock, kWeekOfEvent) == 1),
      week_after_(query(kTimeBlock, kWeekAfterEvent) == 1),
      score_(query(kEventBlock, kScoreMoreThan), query(kEventBlock, kScoreLessThan),
             BoundScale::kEventPoints),
      lose_(query(kEventBlock, kLoseMoreThan), query(kEventBlock, kLoseLessThan),
            BoundScale::kEventPoints),
      win_(query(kEventBlock, kWinMoreThan), query(kEventBlock, kWinLessThan),
           BoundScale::kEventPoints),
      total_(query(kEventBlock, kTotalMoreThan), query(kEventBlock, kTotalLessThan),
             BoundScale::kEventTotal),
      day_(query(kEventBlock, kGameDay)) {}

// All the tests must pass. A 17-20 loss gives a losing margin of 30 tenths and a missing winning
// margin, so any win bound rejects it. A tie has margin 0 on both sides and can satisfy either
// pair. An unplayed game passes only when no score, margin or total bound is set, and the weekday
// test still applies to it.
bool EventChoice::Holds(const WeekEntry& entry, int year) const {
  const int pf = entry.PointsFor;
  const int pa = entry.PointsAgainst;
  const bool played = entry.HasResult();
  return score_.Admits(pf * 10, !played) && lose_.Admits((pa - pf) * 10, !played || pa < pf) &&
         win_.Admits((pf - pa) * 10, !played || pf < pa) && total_.Admits(pf + pa, !played) &&
         (day_ == 0 || day_ == GameWeekday(entry, year));
}

bool SeasonSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season) {
  if (query(kTimeBlock, kEveryYear) == 1) return true;
  // A season chosen by number must have a Year; choosing one without it selects nothing, as the
  // loop below then finds an item set.
  if (query(kTimeBlock, kSeasonChosen1 + season - 1) == 1 && db.Year(season) != 0) return true;
  for (int item = kEveryYear; item <= kSeasonChosen4; ++item)
    if (query(kTimeBlock, item) != 0) return false;
  // With no year item set at all, the TIME block leaves every season open.
  return true;
}

bool TeamSelected(const AnalysisQuery& query, int block, const SeasonDatabase& db, int season,
                  int slot) {
  // The division is looked up per season, so one slot may pass in one season and fail in another.
  return TeamChoice(query, block).Admits(slot, db.EffectiveDivision(season, slot));
}

bool WeekSelected(const AnalysisQuery& query, int week) {
  const int every_week = query(kTimeBlock, kEveryWeek);
  if (every_week == 1) return true;
  if (const std::optional<WeekRange> range = query.Weeks())
    return range->low <= week && week <= range->high;
  // Reached without a usable range: an untouched item means every week, any other value means
  // none.
  return every_week == 0;
}

bool VenueSelected(const AnalysisQuery& query, int block, const WeekEntry& entry) {
  return SideChoice(query, block).VenueAdmits(entry);
}

bool SpreadSelected(const AnalysisQuery& query, int block, const WeekEntry& entry) {
  return SideChoice(query, block).SpreadAdmits(entry);
}

bool EventHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                int week) {
  // Judges the given week itself, whatever the TIME block asks; EventTimingHolds is the one that
  // may move to the previous week.
  return EventChoice(query).Holds(db.Entry(season, slot, week), db.Year(season));
}

bool EventTimingHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                      int week) {
  return EventChoice(query).HoldsFor(db.Team(season, slot), db.Year(season), week);
}

bool GameSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                  int week) {
  const WeekEntry& entry = db.Entry(season, slot, week);
  const int opponent = entry.Opponent();
  // A week without an opponent stops here, before the number is used to look up the opponent's
  // entry.
  if (opponent < 1) return false;
  if (!TeamSelected(query, kOpponentBlock, db, season, opponent)) return false;
  const WeekEntry& other = db.Entry(season, opponent, week);
  return VenueSelected(query, kTeamBlock, entry) && VenueSelected(query, kOpponentBlock, other) &&
         SpreadSelected(query, kTeamBlock, entry) && SpreadSelected(query, kOpponentBlock, other) &&
         EventTimingHolds(query, db, season, slot, week);
}

void QueryPlan::SideTable::Build(const SideChoice& choice) {
  // The index must match the one in Test: the Spread byte plus 256 when away. Away with Spread 5
  // is 261, which is bit 5 of word 4. The scratch entry carries only these two fields, so a side
  // test that came to depend on another would be wrong here.
  for (unsigned index = 0; index < 512; ++index) {
    WeekEntry entry;
    entry.Spread = static_cast<std::uint8_t>(index & 0xFF);
    entry.SetAway(index >= 256);
    if (choice.VenueAdmits(entry) && choice.SpreadAdmits(entry))
      bits[index >> 6] |= std::uint64_t{1} << (index & 63);
  }
}

QueryPlan::QueryPlan(const AnalysisQuery& query, const SeasonDatabase& db) : event_(query) {
  const TeamChoice team_choice(query, kTeamBlock);
  const TeamChoice opponent_choice(query, kOpponentBlock);
  // Every week, none, or the weeks low..high of the range: one run of weeks.
  int first_chosen = kMaxGameWeeks + 1;
  // With no week chosen the first stays above the last, which the walk takes as an empty run.
  int last_chosen = 0;
  for (int w = 1; w <= kMaxGameWeeks; ++w) {
    if (!WeekSelected(query, w)) continue;
    first_chosen = std::min(first_chosen, w);
    last_chosen = w;
  }
  // Seasons that are not chosen keep the run 1 to 0, so the walk skips them.
  first_week_.fill(1);
  last_week_.fill(0);
  for (int s = 1; s <= kSeasons; ++s) {
    if (!SeasonSelected(query, db, s)) continue;
    for (int t = 1; t <= db.TeamCount(s); ++t)
      if (team_choice.Admits(t, db.EffectiveDivision(s, t))) teams_[s - 1] |= std::uint64_t{1} << t;
    // An opponent is judged on its slot whether or not the slot is listed in the season.
    for (int o = 1; o <= kTeamSlots; ++o)
      if (opponent_choice.Admits(o, db.EffectiveDivision(s, o)))
        opponents_[s - 1] |= std::uint64_t{1} << o;
    first_week_[s - 1] = first_chosen;
    // Weeks 10 to 14 in a season of 12 become 10 to 12; in a season of 9 they become 10 to 9, an
    // empty run.
    last_week_[s - 1] = std::min(last_chosen, db.WeekCount(s));
  }
  const SideChoice team_side(query, kTeamBlock);
  const SideChoice opponent_side(query, kOpponentBlock);
  team_side_open_ = team_side.Open();
  opponent_side_open_ = opponent_side.Open();
  // An open side keeps an all-zero table, which would refuse every entry, so SidesHold has to
  // check the open flag first.
  if (!team_side_open_) team_side_.Build(team_side);
  if (!opponent_side_open_) opponent_side_.Build(opponent_side);
}

std::vector<MatchedGame> EvaluateQuery(const AnalysisQuery& query, const SeasonDatabase& db) {
  std::vector<MatchedGame> games;
  ForEachMatch(query, db, [&](const MatchedGame& game) {
    games.push_back(game);
    // Returning true keeps the walk going to its end.
    return true;
  });
  return games;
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

}  // namespace pylonix
