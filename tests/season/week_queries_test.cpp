/*
 * Checks the two searches for the first week that still lacks a spread or a result. Each table row
 * describes a league of four seasons; Store builds it with every entry filled, opens the chosen
 * ones, and the row is run once for spreads and once for results, with the same answer expected.
 * Together the cases pin the order of the walk: by season, then by week, then by team within the
 * week. They also pin what is passed over, namely reserved slots, byes and teams beyond the count.
 */
#include "season/week_queries.h"

#include <gtest/gtest.h>

#include <vector>

namespace pylonix {
namespace {

// The order here is season, week, team, while SeasonDatabase::Entry takes the team before the
// week. {3, 4, 9} therefore opens team 9 in week 4 of season 3.
struct Open {
  int season, week, team;
};

struct QueryCase {
  const char* what;
  // Index 0 belongs to season 1, so {16, 17, 16, 16} gives season 2 seventeen weeks.
  std::array<int, 4> week_counts;
  std::array<int, 4> team_counts;
  std::vector<Open> open;      // entries still lacking their value
  std::vector<Open> reserved;  // (season, -, team) of slots with Division 99
  int season, week;            // the answer
};

// Every entry of every week filled; then the chosen ones opened.
SeasonDatabase Store(const QueryCase& c, bool spreads) {
  SeasonDatabase db;
  for (int s = 1; s <= 4; ++s) {
    db.Season(s).Year = static_cast<std::int16_t>(1982 + s);
    db.Season(s).SetWeekCount(c.week_counts[s - 1]);
    for (int t = 1; t <= 40; ++t) {
      db.Team(s, t).Location.Set(t <= c.team_counts[s - 1] ? "City" : "NO_TEAM");
      for (int w = 1; w <= 30; ++w) {
        WeekEntry& e = db.Entry(s, t, w);
        e.Spread = 0x83;
        e.PointsFor = 21;
        // Zero is an entered score, so a shutout must not be taken for a missing result.
        e.PointsAgainst = 0;
      }
      db.Team(s, t).SetDivision(1);  // the fourth byte of week 30
    }
  }
  for (const Open& o : c.open) {
    WeekEntry& e = db.Entry(o.season, o.team, o.week);
    // Only the field of the current pass is opened; the other keeps its filled value, so a query
    // that looked at the wrong one would run on to the end.
    if (spreads)
      e.Spread = kSpreadUnset;
    else
      e.PointsAgainst = kScoreUnset;
  }
  for (const Open& r : c.reserved) db.Team(r.season, r.team).SetDivision(kDivisionReserved);
  // Counted last, once the slots have their names: a team count of 20 leaves slots 21 to 40 as
  // NO_TEAM.
  db.CountTeams();
  return db;
}

// A stop at team 1 of week 1 is reported as the last week of the season before, which is week 0 if
// that season has no weeks; season 1 has no predecessor and stays on week 1. The same holds when
// the walk merely runs out: in the one-team, one-week season 4 the final entry is team 1 of week
// 1, so the answer is season 3, week 15.
const QueryCase kCases[] = {
    {"everything entered ends on season 4's last week",
     {16, 16, 16, 18},
     {28, 28, 28, 28},
     {},
     {},
     4,
     18},
    {"team 1 of week 1 of season 3 names season 2's last week",
     {16, 17, 16, 16},
     {28, 28, 28, 28},
     {{3, 1, 1}, {3, 4, 9}},
     {},
     2,
     17},
    {"team 2 of week 1 of season 3 names season 3, week 1",
     {16, 17, 16, 16},
     {28, 28, 28, 28},
     {{3, 1, 2}},
     {},
     3,
     1},
    {"seasons without weeks before an empty season 4",
     {0, 0, 0, 16},
     {28, 28, 28, 28},
     {{4, 1, 1}},
     {},
     3,
     0},
    {"team 1 of week 1 of season 1 stays there",
     {16, 16, 16, 16},
     {28, 28, 28, 28},
     {{1, 1, 1}},
     {},
     1,
     1},
    {"a later week of season 4", {16, 16, 16, 16}, {28, 28, 28, 28}, {{4, 5, 20}}, {}, 4, 5},
    {"a reserved slot's open entry is not counted",
     {16, 16, 16, 16},
     {28, 28, 28, 28},
     {{2, 3, 4}, {3, 2, 6}},
     {{2, 0, 4}},
     3,
     2},
    {"a reserved team 1 makes team 2 the stop, not the previous season",
     {16, 16, 16, 16},
     {28, 28, 28, 28},
     {{3, 1, 2}},
     {{3, 0, 1}},
     3,
     1},
    {"teams beyond TeamCount are not walked",
     {16, 16, 16, 16},
     {28, 28, 20, 28},
     {{3, 1, 25}, {4, 7, 3}},
     {},
     4,
     7},
    {"nothing open and season 4 without weeks ends on week 0",
     {16, 16, 16, 0},
     {28, 28, 28, 28},
     {},
     {},
     4,
     0},
    {"nothing open in a one-team, one-week season 4",
     {16, 16, 15, 1},
     {28, 28, 28, 1},
     {},
     {},
     3,
     15},
    {"a week count read from a damaged file stops at 29, before the week holding Division",
     {16, 16, 16, 200},
     {28, 28, 28, 28},
     {},
     {},
     4,
     29},
};

TEST(WeekQueries, FirstWeekWithoutSpreadAndResultWalkTheSameWay) {
  for (const QueryCase& c : kCases) {
    for (bool spreads : {true, false}) {
      const SeasonDatabase db = Store(c, spreads);
      const SeasonWeek found = spreads ? FirstWeekWithoutSpread(db) : FirstWeekWithoutResult(db);
      EXPECT_EQ(found, (SeasonWeek{c.season, c.week}))
          << c.what << (spreads ? " (spreads)" : " (results)");
    }
  }
}

TEST(WeekQueries, EachQueryTestsOnlyItsOwnField) {
  // Season and week are fillers here, since Store does not read them.
  QueryCase c{"", {16, 16, 16, 16}, {28, 28, 28, 28}, {}, {}, 0, 0};
  SeasonDatabase db = Store(c, true);
  db.Entry(2, 3, 6).Spread = kSpreadUnset;
  // Store opens PointsAgainst; opening PointsFor instead shows that either half of the score makes
  // a result missing.
  db.Entry(3, 4, 2).PointsFor = kScoreUnset;
  // A spread of 63 points with a flag set is not the unset byte.
  db.Entry(1, 1, 1).Spread = kSpreadUnset | 0x80;
  // Season 1 is walked first, so had the flagged spread counted as unset, the answer would have
  // come from there.
  EXPECT_EQ(FirstWeekWithoutSpread(db), (SeasonWeek{2, 6}));
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{3, 2}));
}

// A bye week has no score or spread by design: the walk passes it as it passes a reserved slot,
// so a season with byes opens on the first week a played game still lacks its value.
TEST(WeekQueries, ByeWeeksAreNotOpen) {
  struct ByeCase {
    const char* what;
    std::vector<Open> byes;  // open entries marked as byes
    std::vector<Open> open;  // open entries of played games
    int season, week;
  };
  // In the second case team 10 in week 3 comes before team 1 in week 6, because weeks are walked
  // before teams. In the third, a bye taken for an open game would stop the walk at team 1 of week
  // 1 and give season 2, week 16.
  const ByeCase cases[] = {
      {"byes in every season and nothing else open end on season 4's last week",
       {{1, 5, 3}, {2, 9, 1}, {3, 16, 28}, {4, 4, 7}, {4, 16, 28}},
       {},
       4,
       16},
      {"a bye before an open game is passed",
       {{4, 3, 2}, {4, 3, 9}},
       {{4, 3, 10}, {4, 6, 1}},
       4,
       3},
      {"team 1's bye in week 1 makes team 2 the stop, not the previous season",
       {{3, 1, 1}},
       {{3, 1, 2}},
       3,
       1},
  };
  for (const ByeCase& c : cases) {
    std::vector<Open> open = c.byes;
    open.insert(open.end(), c.open.begin(), c.open.end());
    const QueryCase base{c.what, {16, 16, 16, 16}, {28, 28, 28, 28}, open, {}, 0, 0};
    for (bool spreads : {true, false}) {
      SeasonDatabase db = Store(base, spreads);
      for (const Open& b : c.byes) {
        // A bye holds neither a spread nor a score.
        WeekEntry& e = db.Entry(b.season, b.team, b.week);
        // Store opened just the field of this pass, so the rest are cleared here to make the bye
        // lack its spread and both scores in either pass.
        e.Spread = kSpreadUnset;
        e.PointsFor = e.PointsAgainst = kScoreUnset;
        e.SetBye(true);
      }
      const SeasonWeek found = spreads ? FirstWeekWithoutSpread(db) : FirstWeekWithoutResult(db);
      EXPECT_EQ(found, (SeasonWeek{c.season, c.week}))
          << c.what << (spreads ? " (spreads)" : " (results)");
    }
  }
}

}  // namespace
}  // namespace pylonix
