// A league for the schedule screens by team: the 28 clubs of a fresh league in every slot (or
// the demo league of 1983..1986 where a test builds it), today's year 1986.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/demo_league.h"
#include "schedule/schedule_fixture.h"
#include "schedule/season_dates.h"
#include "schedule/team_schedule.h"

namespace pylonix::testing {

class TeamScheduleFixture : public ScheduleFixture {
 protected:
  TeamScheduleFixture() {
    BuildFreshLeague(db_);
    ctx_.tables.TodayYear = 1986;
  }

  // Season 4 as 1986 of 16 weeks from Sunday 7 September, no opponents yet.
  void SetUpCurrentSeason(int weeks = 16, int month = 9, int day = 7) {
    ApplySeasonSetUp(db_, 4, 1986, {weeks, month, day});
  }

  static bool SameSeason(const SeasonBlock& a, const SeasonBlock& b) {
    return std::memcmp(&a, &b, sizeof(SeasonBlock)) == 0;
  }
  void ExpectSeasonsAsBefore(const SeasonDatabase& before) {
    for (int s = 1; s <= kSeasons; ++s) {
      EXPECT_TRUE(SameSeason(db_.Season(s), before.Season(s))) << "season " << s;
      EXPECT_EQ(db_.TeamCount(s), before.TeamCount(s)) << "season " << s;
    }
  }
  std::uint8_t Attr(int row, int column) const { return con_.AttrAt(row, column); }
};

}  // namespace pylonix::testing
