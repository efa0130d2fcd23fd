// A league for the schedule tests: four seasons whose every week is a full round of games, both
// entries of each game written, and a check that a team change moved every slot and renumbered
// every Opponent the way a slot map says.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "results/grid_fixture.h"

namespace pylonix::testing {

class ScheduleFixture : public GridFixture {
 protected:
  // Seasons 1..4 are 1983..1986 with `teams` clubs (even) and `weeks` weeks; week w of every
  // season is round w of a round robin, on day 1, 8, 15 or 22 of month 9 + (w - 1) / 4. The
  // clubs are named "Town k" in every season and each entry gets a score and a spread that
  // identify it, so a test sees an entry land in the wrong slot.
  void BuildLeague(int teams, int weeks) {
    for (int s = 1; s <= kSeasons; ++s) {
      FreshSeason(s, 1982 + s, weeks, teams);
      for (int w = 1; w <= weeks; ++w) ScheduleRound(s, w, teams);
    }
  }

  // A season of `teams` clubs "Town k" and nothing behind them.
  void FreshSeason(int season, int year, int weeks, int teams) {
    for (int t = 1; t <= kTeamSlots; ++t) {
      db_.Team(season, t) = TeamRecord{};
      db_.Team(season, t).Location.Set(kNoTeam);
    }
    AddSeason(season, year, weeks, teams);
  }

  void ScheduleRound(int season, int week, int teams) {
    const int month = 9 + (week - 1) / 4;
    const int day = 1 + 7 * ((week - 1) % 4);
    const int rotating = teams - 1;
    for (int k = 0; k < teams / 2; ++k) {
      const int a = (week + k) % rotating + 1;
      const int b = k == 0 ? teams : (week - k + rotating) % rotating + 1;
      if ((week + k) % 2 == 0)
        Schedule(season, week, a, b, month, day);
      else
        Schedule(season, week, b, a, month, day);
      for (const int t : {a, b}) {
        WeekEntry& entry = db_.Entry(season, t, week);
        entry.PointsFor = static_cast<std::uint8_t>(t);
        entry.PointsAgainst = static_cast<std::uint8_t>(week);
        entry.Spread = static_cast<std::uint8_t>(season);
      }
    }
  }

  // Every slot of `after` holds what slot `from(s, k)` held in `before`, with each Opponent of
  // weeks 1..WeekCount renumbered by `to(s, old)`; slots for which `from` gives 0 are not
  // compared. Every other byte of the record must be the same.
  static void ExpectMovedSlots(const SeasonDatabase& before, const SeasonDatabase& after,
                               const std::function<int(int, int)>& from,
                               const std::function<int(int, int)>& to) {
    for (int s = 1; s <= kSeasons; ++s)
      for (int k = 1; k <= kTeamSlots; ++k) {
        const int old = from(s, k);
        if (old == 0) continue;
        TeamRecord expected = before.Team(s, old);
        for (int w = 1; w <= before.WeekCount(s); ++w) {
          WeekEntry& entry = expected.Week(w);
          if (entry.Opponent() != 0) entry.SetOpponent(to(s, entry.Opponent()));
        }
        const TeamRecord& got = after.Team(s, k);
        EXPECT_EQ(std::memcmp(&expected, &got, sizeof(TeamRecord)), 0)
            << "season " << s << ", slot " << k << " is not old slot " << old << " renumbered";
      }
  }

  static bool SameRecord(const TeamRecord& a, const TeamRecord& b) {
    return std::memcmp(&a, &b, sizeof(TeamRecord)) == 0;
  }
};

}  // namespace pylonix::testing
