// Which games of the store answer an analysis query, in the order the report lists them
// (season, then team slot, then week), and how a matching game counts straight up and against
// the spread. Nothing here touches the screen.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "analysis/analysis_query.h"
#include "season/divisions.h"
#include "season/season_database.h"
#include "season/win_loss_tie.h"

namespace pylonix {

// A game seen from the listed team: WeekEntry (season, slot, week) against slot opponent.
struct MatchedGame {
  int season = 0;
  int slot = 0;
  int week = 0;
  int opponent = 0;

  friend bool operator==(const MatchedGame&, const MatchedGame&) = default;
};

// The two entries of a matched game as the walk read them: the listed team's and its
// opponent's of the same week.
struct GameEntries {
  const WeekEntry& entry;
  const WeekEntry& other;
};

// The game's total (GameTotal) from the entries the walk read; the opponent's entry is read
// only when the listed team's has a code.
inline int GameTotal(const GameEntries& entries, int slot) {
  return entries.entry.TotalCode() == kTotalNone ? kTotalNone
                                                 : GameTotal(entries.entry, entries.other, slot);
}

// The three scales a pair of bounds is read on. Spread bounds are unset at 63; event bounds are
// unset at 0, and an event pair with both bounds unset admits everything.
enum class BoundScale {
  kSpread,       // value and bounds in tenths (Tenths)
  kEventPoints,  // value = points x 10, bounds decoded with Tenths
  kEventTotal,   // value = whole points, bounds decoded as bound AND 127
};

// "More than" admits values >= its bound, "less than" values <= its bound. With both bounds set
// and the less-than bound below the more-than bound, the values outside the gap are admitted.
// A missing value (an unplayed game's score or margin) fails every bound that is set.
class BoundRange {
 public:
  // Bounds on the value's own scale, none where unset. With both unset the range admits every
  // value when `open_when_unset` (an EVENT pair), and none otherwise (a spread pair).
  BoundRange(std::optional<int> more, std::optional<int> less, bool open_when_unset);
  // Stored bounds (the query's items) read on a scale.
  BoundRange(int more, int less, BoundScale scale);

  bool Admits(int value, bool missing = false) const {
    if (open_) return true;
    if (missing) return false;
    if (window_) return low_ <= value && value <= high_;
    return (more_set_ && value >= low_) || (less_set_ && value <= high_);
  }

 private:
  bool open_ = false;  // an event pair with both bounds unset
  bool more_set_ = false;
  bool less_set_ = false;
  bool window_ = false;  // both set, the less-than bound not below the more-than bound
  int low_ = 0;
  int high_ = 0;
};

bool InRange(int value, int more, int less, BoundScale scale, bool missing = false);

// The TEAM (block 1) or OPPONENT (block 2) choice of team, division, conference or all teams.
class TeamChoice {
 public:
  TeamChoice(const AnalysisQuery& query, int block);
  // `division` is the slot's effective division in its season (0 for none): a conference takes
  // in its divisions of both eras, a division its own code and the same-named one of the other.
  bool Admits(int slot, int division) const {
    return all_ || (conference_ != 0 && ConferenceOf(division) == conference_) ||
           DivisionMatches(division_, division) || slot == team_;
  }

 private:
  bool all_ = false;
  int conference_ = 0;
  int division_ = 0;
  int team_ = 0;
};

// The home/away choice and the spread bounds of the TEAM or OPPONENT block, judged on that
// team's own entry.
class SideChoice {
 public:
  SideChoice(const AnalysisQuery& query, int block);
  bool VenueAdmits(const WeekEntry& entry) const {
    if (!home_only_ && !away_only_) return true;
    return (home_only_ && !entry.Away()) || (away_only_ && entry.Away());
  }
  bool SpreadAdmits(const WeekEntry& entry) const;
  // No venue and no spread bound: every entry is admitted.
  bool Open() const { return !home_only_ && !away_only_ && !any_spread_bound_; }

 private:
  bool home_only_ = false;
  bool away_only_ = false;
  bool any_spread_bound_ = false;
  BoundRange dog_;
  BoundRange favourite_;
};

// The EVENT block (scores, margins, total, weekday) and the TIME block's choice of the week it
// is judged on: the game's own week or the team's previous week.
class EventChoice {
 public:
  explicit EventChoice(const AnalysisQuery& query);
  // Neither week of event nor week after event: the EVENT block is not tested at all.
  bool Tested() const { return week_of_ || week_after_; }
  // The EVENT block on one entry of a season of `year`.
  bool Holds(const WeekEntry& entry, int year) const;
  // The EVENT block as the TIME block asks, for the game of `week` of `team`.
  bool HoldsFor(const TeamRecord& team, int year, int week) const {
    if (!Tested()) return true;
    if (week_after_ && week > 1) return Holds(team.Week(week - 1), year);
    if (week_of_) return Holds(team.Week(week), year);
    return false;  // the week after an event, asked for week 1
  }

 private:
  bool week_of_ = false;
  bool week_after_ = false;
  BoundRange score_;
  BoundRange lose_;
  BoundRange win_;
  BoundRange total_;
  int day_ = 0;
};

// The rules one at a time, for one season, team, week or entry.
bool SeasonSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season);
bool TeamSelected(const AnalysisQuery& query, int block, const SeasonDatabase& db, int season,
                  int slot);
bool WeekSelected(const AnalysisQuery& query, int week);
bool VenueSelected(const AnalysisQuery& query, int block, const WeekEntry& entry);
bool SpreadSelected(const AnalysisQuery& query, int block, const WeekEntry& entry);
bool EventTimingHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                      int week);
bool EventHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                int week);

// Every test of one game but the season and the listed team's own selection, test by test.
bool GameSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                  int week);

// A query made ready for one walk over the store: every test that depends on the query and the
// seasons alone is decided before the walk: bit masks of each season's listed teams and of the
// opponents it accepts, the run of weeks it walks, and a table of the venue and spread tests of
// each side, so that an entry costs a few look-ups.
class QueryPlan {
 public:
  QueryPlan(const AnalysisQuery& query, const SeasonDatabase& db);

  // Bit t set: slot t of the season is listed (the season is chosen, t <= TeamCount and the
  // TEAM block chooses it). Bit 0 is never set.
  std::uint64_t Teams(int season) const { return teams_[season - 1]; }
  // Bit o set: slot o passes the OPPONENT block in that season. Bit 0 (no game) is never set.
  std::uint64_t Opponents(int season) const { return opponents_[season - 1]; }
  // The chosen weeks within the season's WeekCount, always one run of weeks (none when the
  // first is above the last).
  int FirstWeek(int season) const { return first_week_[season - 1]; }
  int LastWeek(int season) const { return last_week_[season - 1]; }

  // The venue and spread tests of both sides; `other` is read only when the OPPONENT block has
  // one of them.
  bool SidesHold(const WeekEntry& entry, const WeekEntry& other) const {
    return (team_side_open_ || team_side_.Test(entry)) &&
           (opponent_side_open_ || opponent_side_.Test(other));
  }
  // Neither side has a venue or spread test and the EVENT block is not tested.
  bool Plain() const { return team_side_open_ && opponent_side_open_ && !event_.Tested(); }
  const EventChoice& Event() const { return event_; }

 private:
  // One bit per (Away, Spread byte) of an entry.
  struct SideTable {
    std::array<std::uint64_t, 8> bits{};
    void Build(const SideChoice& choice);
    bool Test(const WeekEntry& entry) const {
      const unsigned index = (entry.Away() ? 256u : 0u) | entry.Spread;
      return (bits[index >> 6] >> (index & 63)) & 1;
    }
  };

  std::array<std::uint64_t, kSeasons> teams_{};
  std::array<std::uint64_t, kSeasons> opponents_{};
  std::array<int, kSeasons> first_week_{};
  std::array<int, kSeasons> last_week_{};
  bool team_side_open_ = true;
  bool opponent_side_open_ = true;
  SideTable team_side_;
  SideTable opponent_side_;
  EventChoice event_;
};

namespace evaluation_detail {

// One season of the walk. Without venue, spread or event tests (Plain) an entry costs its
// opponent's bit alone. False when the visitor stopped the walk.
template <bool Plain, typename Visit>
bool WalkSeason(const QueryPlan& plan, const SeasonBlock& season, int s, Visit& visit) {
  const std::uint64_t opponents = plan.Opponents(s);
  const int first_week = plan.FirstWeek(s);
  const int last_week = plan.LastWeek(s);
  // Each slot's weeks, so that the opponent's entry is a look-up and an index.
  std::array<const WeekEntry*, kTeamSlots + 1> weeks_of{};
  for (int o = 1; o <= kTeamSlots; ++o) weeks_of[o] = season.Teams[o - 1].Games.data();
  for (std::uint64_t teams = plan.Teams(s); teams != 0; teams &= teams - 1) {
    const int t = std::countr_zero(teams);
    const TeamRecord& team = season.Teams[t - 1];
    for (int w = first_week; w <= last_week; ++w) {
      const WeekEntry& entry = team.Games[w - 1];
      // The opponent field as stored: no bit of the mask stands for 0 or for a value above 40.
      const int o = entry.game_word_low & 0x3F;
      if (((opponents >> o) & 1) == 0) continue;
      const WeekEntry& other = weeks_of[o][w - 1];
      if constexpr (!Plain) {
        if (!plan.SidesHold(entry, other)) continue;
        if (!plan.Event().HoldsFor(team, season.Year, w)) continue;
      }
      const MatchedGame game{s, t, w, o};
      if constexpr (std::is_invocable_v<Visit&, const MatchedGame&, const GameEntries&>) {
        if (!visit(game, GameEntries{entry, other})) return false;
      } else {
        if (!visit(game)) return false;
      }
    }
  }
  return true;
}

}  // namespace evaluation_detail

// Calls visit(const MatchedGame&), or visit(const MatchedGame&, const GameEntries&) when the
// visitor takes the entries too, for every matching game in report order (season, team slot,
// week); visit returns false to stop the walk (a run cut short).
template <typename Visit>
void ForEachMatch(const AnalysisQuery& query, const SeasonDatabase& db, Visit&& visit) {
  const QueryPlan plan(query, db);
  for (int s = 1; s <= kSeasons; ++s) {
    if (plan.Opponents(s) == 0 || plan.FirstWeek(s) > plan.LastWeek(s)) continue;
    const SeasonBlock& season = db.Season(s);
    const bool go_on = plan.Plain() ? evaluation_detail::WalkSeason<true>(plan, season, s, visit)
                                    : evaluation_detail::WalkSeason<false>(plan, season, s, visit);
    if (!go_on) return;
  }
}

std::vector<MatchedGame> EvaluateQuery(const AnalysisQuery& query, const SeasonDatabase& db);

// For each Spread byte, the points in tenths this team receives: the underdog receives them, the
// favourite gives them (a negative number).
inline constexpr std::array<std::int16_t, 256> kPointsReceived = [] {
  std::array<std::int16_t, 256> table{};
  for (int spread = 0; spread < 256; ++spread) {
    const int tenths = Tenths(spread);
    table[spread] =
        static_cast<std::int16_t>((spread & kSpreadFavouriteBit) != 0 ? -tenths : tenths);
  }
  return table;
}();

// The team's margin in tenths of a point, straight up and with the points it receives (or
// gives) by the spread. Only meaningful for a game with both scores and, with the spread, a spread.
inline int MarginTenths(const WeekEntry& entry) {
  return (entry.PointsFor - entry.PointsAgainst) * 10;
}
inline int CoveredMarginTenths(const WeekEntry& entry) {
  return MarginTenths(entry) + kPointsReceived[entry.Spread];
}

// The outcome of a game for the team that owns the entry. Straight up; kNone while either score is
// missing.
inline GameResult StraightUpResult(const WeekEntry& entry) {
  if (!entry.HasResult()) return GameResult::kNone;
  return CompareScores(MarginTenths(entry), 0);
}
// Against the spread, in tenths of a point; kNone while a score or the spread is missing.
inline GameResult AgainstSpreadResult(const WeekEntry& entry) {
  if (!entry.HasResult() || entry.SpreadPoints() == kSpreadUnset) return GameResult::kNone;
  return CompareScores(CoveredMarginTenths(entry), 0);
}
// The points scored against a total code 1..126, in half points: over when positive. Only
// meaningful for a game with both scores.
inline int OverUnderMargin(const WeekEntry& entry, int total_code) {
  return 2 * (entry.PointsFor + entry.PointsAgainst) - TotalHalfPoints(total_code);
}
// Over (kWon), under (kLost) or a push (kTied) against the game's total (GameTotal's code);
// kNone without a total or while a score is missing.
inline GameResult OverUnderResult(const WeekEntry& entry, int total_code) {
  if (!entry.HasResult() || total_code == kTotalNone) return GameResult::kNone;
  return CompareScores(OverUnderMargin(entry, total_code), 0);
}
// 'W', 'L' or 'T'; a blank for kNone.
char ResultLetter(GameResult result);

// The records a report closes with: straight up, against the spread, and over/under (won an
// over, lost an under, tied a push) for the games with a total.
struct AnalysisRecords {
  WinLossTie straight_up;
  WinLossTie against_spread;
  WinLossTie over_under;

  // The same outcomes as StraightUpResult and AgainstSpreadResult, each decided once; with a
  // total code 1..126 (GameTotal's), twice the points scored against the total in half points.
  void Count(const WeekEntry& entry, int total_code) {
    if (!entry.HasResult()) return;
    Tally(straight_up, MarginTenths(entry));
    if (total_code != kTotalNone) Tally(over_under, OverUnderMargin(entry, total_code));
    if (entry.SpreadPoints() == kSpreadUnset) return;
    Tally(against_spread, CoveredMarginTenths(entry));
  }
  // A game as the walk found it, from its listed team's entry.
  void Count(const SeasonDatabase& db, const MatchedGame& game) {
    Count(db.Entry(game.season, game.slot, game.week),
          GameTotal(db, game.season, game.slot, game.week));
  }
  // The same from the entries the walk read, in the cheaper order: a matched game names its
  // opponent, so it is no bye and has a result when both its scores are in; the opponent's entry
  // is looked at last, only for a game played whose own entry has a total.
  void Count(const MatchedGame& game, const GameEntries& entries) {
    const WeekEntry& entry = entries.entry;
    if (entry.PointsFor == kScoreUnset || entry.PointsAgainst == kScoreUnset) return;
    Tally(straight_up, MarginTenths(entry));
    if (entry.SpreadPoints() != kSpreadUnset) Tally(against_spread, CoveredMarginTenths(entry));
    if (const int total = GameTotal(entries, game.slot); total != kTotalNone)
      Tally(over_under, OverUnderMargin(entry, total));
  }
  // At least one game with a total and both scores: the report then shows the over/under line.
  bool AnyOverUnder() const { return over_under.won + over_under.lost + over_under.tied > 0; }

 private:
  static void Tally(WinLossTie& record, int margin) {
    if (margin > 0)
      ++record.won;
    else if (margin < 0)
      ++record.lost;
    else
      ++record.tied;
  }
};

}  // namespace pylonix
