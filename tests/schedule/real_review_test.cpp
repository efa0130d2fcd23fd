// The review by team over the real seasons 1983..1986: every panel's dates, weekdays, venues,
// scores and record against the games file, counted here without the program's calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "schedule/team_schedule_fixture.h"
#include "support/real_seasons.h"

namespace pylonix {
namespace {

// Puts the real seasons into the database the screens draw from, so that the panels can be
// compared with the games in data_.
class RealReview : public testing::RealSeasonsFixture<testing::TeamScheduleFixture> {
 protected:
  void SetUp() override {
    RealSeasonsFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone; without this test the
    // copy would go on with seasons that may not be loaded.
    if (HasFatalFailure()) return;
    db_ = seasons_.db;
  }
};

// Takes 0 for Sunday, the numbering of c_encoding.
std::string Abbreviation(unsigned weekday) {
  static const char* const kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return kNames[weekday % 7];
}

TEST_F(RealReview, PanelsShowEveryGameAndRecordOfTheGamesFile) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int season = 1; season <= 4; ++season)
    for (int slot = 1; slot <= db_.TeamCount(season); ++slot) {
      for (const int side : {0, 1}) {
        DrawTeamPanel(ctx_, season, slot, side);
        // Columns below are those of the right panel; the left one stands 40 columns further left,
        // so the date at 43 to 54 is read at 3 to 14.
        const int shift = side == 1 ? 0 : 40;
        int won = 0, lost = 0, tied = 0;
        for (const testing::RealGame& g : data_.games) {
          // Season 1 is 1983. The season's year is compared, not the date's, because a January
          // game belongs to the season begun the year before.
          if (g.season_year != 1982 + season) continue;
          const bool home = SlotOf(g.home) == slot;
          if (!home && SlotOf(g.away) != slot) continue;
          const int ours = home ? g.home_score : g.away_score;
          const int theirs = home ? g.away_score : g.home_score;
          // Each comparison adds 1 or 0, so exactly one of the three counts rises per game.
          won += ours > theirs;
          lost += ours < theirs;
          tied += ours == theirs;
          // Week 1 stands on row 4, below the two heading rows and a blank one.
          const int row = 3 + g.week;
          const std::chrono::year_month_day date{
              std::chrono::year(g.year), std::chrono::month(g.month), std::chrono::day(g.day)};
          const std::string weekday =
              Abbreviation(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding());
          char day[12];
          std::snprintf(day, sizeof day, "%2d", g.day);
          char score[24];
          std::snprintf(score, sizeof score, "%2d-%2d", ours, theirs);
          const std::string where = std::to_string(season) + "/" + std::to_string(slot) + " week " +
                                    std::to_string(g.week);
          ASSERT_EQ(Cols(row, 43 - shift, 54 - shift),
                    weekday + "  " + kMonths[g.month - 1] + "  " + day)
              << where;
          ASSERT_EQ(Cols(row, 57 - shift, 58 - shift), home ? "  " : "at") << where;
          ASSERT_EQ(Cols(row, 75 - shift, 79 - shift), score) << where;
        }
        char record[40];
        std::snprintf(record, sizeof record, "(%2d-%2d-%2d)", won, lost, tied);
        const std::string heading = Cols(2, 45 - shift, 80 - shift);
        // Club names differ in length, so the record is searched for, with the space that parts it
        // from the name.
        ASSERT_NE(heading.find(std::string(" ") + record), std::string::npos)
            << season << "/" << slot << ": " << heading;
      }
    }
}

}  // namespace
}  // namespace pylonix
