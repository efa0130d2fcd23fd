/*
 * Pins the calendar arithmetic of a season and the operations that rewrite whole season slots.
 * Months are codes that count on past December, so 13 to 15 are January to March of the year after
 * the season's own. The first tests feed single dates and typed months through tables of cases.
 * The SeasonSlots tests then shift, set up and erase seasons of a demo league and compare the
 * result with a copy taken beforehand, which shows both what changed and what had to stay.
 */
#include "schedule/season_dates.h"

#include <gtest/gtest.h>

#include <cstring>

#include "league/demo_league.h"
#include "support/league.h"

namespace pylonix {
namespace {

// The year is the one the season starts in, also when the expected date has a code above 12 and so
// lies in the next calendar year.
struct SundayCase {
  int start_month, opening_day, year, week;
  GameDate expected;
};

TEST(WeekSunday, CountsOnInMonthCodesAfterDecember) {
  const SundayCase cases[] = {
      {9, 7, 1986, 1, {9, 7}},
      {9, 7, 1986, 4, {9, 28}},
      {9, 7, 1986, 5, {10, 5}},
      {9, 7, 1986, 16, {12, 21}},
      {9, 7, 1986, 17, {12, 28}},
      {9, 7, 1986, 18, {13, 4}},   // 4 January 1987
      {9, 7, 1986, 20, {13, 18}},  // the last of 20 weeks
      {2, 29, 1988, 2, {3, 7}},    // February of a leap year has 29 days
      {2, 22, 1987, 2, {3, 1}},
      // A season of 1987 reaches February 1988, a leap year: Sunday the 28th, then 6 March.
      {12, 6, 1987, 13, {14, 28}},
      {12, 6, 1987, 14, {15, 6}},
  };
  for (const SundayCase& c : cases) {
    // The result is empty when no month code fits, so it is asserted before it is dereferenced.
    // Week 16 from 7 September is 105 days on: 112 less the 91 days of September to November gives
    // 21 December.
    const auto sunday = WeekSunday({c.start_month, c.opening_day}, c.year, c.week);
    ASSERT_TRUE(sunday) << c.start_month << "/" << c.opening_day << " week " << c.week;
    EXPECT_EQ(*sunday, c.expected) << c.start_month << "/" << c.opening_day << " week " << c.week;
  }
}

TEST(WeekSunday, NothingAfterMarchOfTheNextYear) {
  // From 1 December 1985 the 18th Sunday is 30 March 1986, the 19th 6 April.
  EXPECT_EQ(WeekSunday({12, 1}, 1985, 18), (GameDate{15, 30}));
  EXPECT_FALSE(WeekSunday({12, 1}, 1985, 19));
  // 19 weeks after 30 November 1986 is 12 April 1987, past code 15.
  EXPECT_FALSE(WeekSunday({11, 30}, 1986, 20));
}

// Weekdays run from 1 for Sunday to 7 for Saturday. Code 2 moves one day forward, codes 3 to 7
// move 8 - weekday days back: Thursday, 5, turns 7 September into the 4th.
struct MoveCase {
  GameDate sunday;
  int weekday, year;
  GameDate expected;
};

TEST(MoveToWeekday, MondayAfterAndTuesdayToSaturdayBefore) {
  const MoveCase cases[] = {
      {{9, 7}, 5, 1986, {9, 4}},     // Thursday before
      {{8, 31}, 2, 1986, {9, 1}},    // Monday into the next month
      {{9, 7}, 1, 1986, {9, 7}},     // Sunday stays
      {{9, 7}, 7, 1986, {9, 6}},     // Saturday
      {{9, 7}, 3, 1986, {9, 2}},     // Tuesday
      {{9, 3}, 3, 1986, {8, 29}},    // Tuesday into the month before
      {{12, 31}, 2, 1989, {13, 1}},  // Monday after New Year's Eve is January
      {{13, 4}, 7, 1986, {13, 3}},
      {{13, 1}, 7, 1989, {12, 31}},
      {{2, 28}, 2, 1988, {2, 29}},  // leap day
      {{3, 3}, 3, 1988, {2, 27}},
      {{14, 28}, 2, 1987, {14, 29}},  // February 1988, after New Year of a 1987 season
      {{14, 28}, 2, 1986, {15, 1}},
  };
  for (const MoveCase& c : cases) {
    // The given date is counted from as if it were a Sunday; 3 September 1986 was a Wednesday and
    // still moves back five days to 29 August. For codes from 13 the leap year test must use year
    // + 1, which is why 28 February as code 14 leads to the 29th for 1987 but to 1 March for 1986.
    const auto moved = MoveToWeekday(c.sunday, c.weekday, c.year);
    ASSERT_TRUE(moved) << c.sunday.month << "/" << c.sunday.day << " to " << c.weekday;
    EXPECT_EQ(*moved, c.expected) << c.sunday.month << "/" << c.sunday.day << " to " << c.weekday;
  }
}

// A move can fall off either end of the codes 1 to 15, and a weekday outside 1 to 7 gives nothing
// as well.
TEST(MoveToWeekday, NothingForADateNoMonthCodeHolds) {
  EXPECT_FALSE(MoveToWeekday({1, 3}, 4, 1988));    // 29 December of the year before
  EXPECT_FALSE(MoveToWeekday({15, 31}, 2, 1986));  // 1 April after New Year
  EXPECT_FALSE(MoveToWeekday({9, 7}, 8, 1986));
}

// Only 1 to 3 gain 12, and only after an autumn start; April to December keep their number in both
// kinds of season.
TEST(TypedMonthCode, JanuaryToMarchOfAnAutumnSeasonAreAfterNewYear) {
  struct Case {
    int typed;
    bool autumn;
    int expected;
  } cases[] = {
      {1, true, 13},  {2, true, 14}, {3, true, 15}, {4, true, 4},  {8, true, 8},
      {12, true, 12}, {1, false, 1}, {2, false, 2}, {3, false, 3}, {12, false, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TypedMonthCode(c.typed, c.autumn), c.expected) << c.typed << " " << c.autumn;
}

// The season's start is week 1 of its first slot that is not reserved: July to December is an
// autumn start.
TEST(SeasonBeganInAutumn, Week1OfTheFirstPlayingSlot) {
  // Code 13 is not autumn although it is above 7, so the test needs an upper bound of 12 too. A
  // reserved slot 1 hands the decision to slot 2, whichever way that turns it.
  const struct {
    int first_month;  // week 1 of slot 1, reserved when `reserved`
    bool reserved;
    int second_month;  // week 1 of slot 2
    bool autumn;
  } cases[] = {
      {9, false, 2, true},   {2, false, 9, false},  {7, false, 7, true}, {6, false, 6, false},
      {12, false, 12, true}, {13, false, 9, false}, {2, true, 9, true},  {9, true, 2, false},
  };
  for (const auto& c : cases) {
    testing::League league;
    league.Season(4, 1986, 16);
    league.Team(4, 1, "One", "Club", c.reserved ? kDivisionReserved : 1);
    league.Team(4, 2, "Two", "Club", 1);
    league.db.Entry(4, 1, 1).SetMonth(c.first_month);
    league.db.Entry(4, 2, 1).SetMonth(c.second_month);
    EXPECT_EQ(SeasonBeganInAutumn(league.db, 4), c.autumn)
        << c.first_month << (c.reserved ? " reserved, " : ", ") << c.second_month;
  }
  // With no playing slot there is no week 1 to look at, and the answer is false.
  testing::League empty;
  empty.Season(4, 1986, 16);
  EXPECT_FALSE(SeasonBeganInAutumn(empty.db, 4));
}

// No year is passed, so February counts 28 days under code 2 and code 14 alike, even in a leap
// year. A day that already fits, such as 12, is kept.
TEST(DayInNewMonth, CutToTheMonthWithFebruaryAs28) {
  EXPECT_EQ(DayInNewMonth(31, 11), 30);
  EXPECT_EQ(DayInNewMonth(31, 12), 31);
  EXPECT_EQ(DayInNewMonth(30, 2), 28);
  EXPECT_EQ(DayInNewMonth(30, 14), 28);
  EXPECT_EQ(DayInNewMonth(31, 15), 31);
  EXPECT_EQ(DayInNewMonth(12, 9), 12);
}

class SeasonSlots : public ::testing::Test {
 protected:
  SeasonSlots() {
    BuildDemoLeague(db_);  // 1983 .. 1986 in slots 1..4
  }
  // Compares every byte of the block, so a stray write anywhere in a season is noticed.
  bool Same(const SeasonBlock& a, const SeasonBlock& b) {
    return std::memcmp(&a, &b, sizeof(SeasonBlock)) == 0;
  }
  SeasonDatabase db_;
};

TEST_F(SeasonSlots, ShiftingIntoSlot4DropsTheOldest) {
  // Totals travel with their seasons.
  db_.Entry(3, 1, 1).SetTotalCode(43);
  // A game is stored once for each team, so the total goes into the opponent's entry as well.
  db_.Entry(3, db_.Entry(3, 1, 1).Opponent(), 1).SetTotalCode(43);
  const SeasonDatabase before = db_;
  // Set after the copy, yet slot 2 must still equal the copied season 3 byte for byte: the count
  // lies outside the season block and has to be shifted separately.
  db_.SetTeamCount(3, 27);
  ShiftSeasons(db_, 4);
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(Same(db_.Season(s), before.Season(s + 1))) << s;
  EXPECT_EQ(db_.TeamCount(2), 27);
  EXPECT_EQ(GameTotal(db_, 2, 1, 1), 43);
  EXPECT_TRUE(Same(db_.Season(4), before.Season(4)));  // the 1986 teams, to be set up
}

TEST_F(SeasonSlots, ShiftingIntoSlot2MovesOnlyTheSlotBelow) {
  const SeasonDatabase before = db_;
  // Season 2 is copied down over season 1 and also stays in slot 2, ready to be set up anew.
  ShiftSeasons(db_, 2);
  EXPECT_TRUE(Same(db_.Season(1), before.Season(2)));
  for (int s = 2; s <= 4; ++s) EXPECT_TRUE(Same(db_.Season(s), before.Season(s))) << s;
}

TEST_F(SeasonSlots, SetUpWritesEverySundayForEveryTeamAndNothingElse) {
  // This bye and the total below lie within the 20 new weeks, so both must be gone afterwards.
  db_.Entry(4, 3, 2).SetBye(true);
  db_.Entry(4, 4, 3).SetTotalCode(43);
  db_.Entry(4, 4, 21).SetTotalCode(43);  // past the new weeks: not touched
  const SeasonDatabase before = db_;
  ApplySeasonSetUp(db_, 4, 1987, {20, 9, 13});
  EXPECT_EQ(db_.Year(4), 1987);
  EXPECT_EQ(db_.WeekCount(4), 20);
  for (int t = 1; t <= kTeamSlots; ++t) {
    const TeamRecord& team = db_.Team(4, t);
    const TeamRecord& old = before.Team(4, t);
    EXPECT_EQ(team.Location.View(), old.Location.View());
    EXPECT_EQ(team.Division(), old.Division());
    for (int w = 1; w <= kWeekSlots; ++w) {
      const WeekEntry& entry = team.Week(w);
      // Slots past the team count and weeks past the twentieth must keep their old bytes.
      if (t > db_.TeamCount(4) || w > 20) {
        EXPECT_EQ(std::memcmp(&entry, &old.Week(w), sizeof(WeekEntry)), 0) << t << "/" << w;
        continue;
      }
      const GameDate sunday = *WeekSunday({9, 13}, 1987, w);
      // The month sits above bit 12 and the day above bit 7, so 13 September is 36864 + 1664 =
      // 38528. Comparing the whole word also proves that the lower bits, opponent and venue
      // included, are zero.
      EXPECT_EQ(entry.GameWord(), sunday.month * 4096 + sunday.day * 128) << t << "/" << w;
      EXPECT_EQ(entry.Spread, kSpreadUnset);
      EXPECT_EQ(entry.PointsFor, kScoreUnset);
      EXPECT_EQ(entry.PointsAgainst, kScoreUnset);
      EXPECT_EQ(entry.spare, 0) << "no bye and no total in a new week";
    }
  }
  EXPECT_EQ(db_.Entry(4, 1, 20).GameWord(), 13 * 4096 + 24 * 128);  // 24 January 1988
}

TEST_F(SeasonSlots, EraseEmptiesEveryWeekOfEverySlotButKeepsScores) {
  db_.Entry(2, 5, 3).SetBye(true);
  const SeasonDatabase before = db_;
  EraseSchedule(db_, 2);
  // Erasing covers all slots and weeks, not just those within the team and week counts.
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int w = 1; w <= kWeekSlots; ++w) {
      const WeekEntry& entry = db_.Entry(2, t, w);
      EXPECT_EQ(entry.GameWord(), kGameWordErased);
      EXPECT_FALSE(entry.IsBye());
      EXPECT_EQ(entry.PointsFor, before.Entry(2, t, w).PointsFor);
      EXPECT_EQ(entry.Spread, before.Entry(2, t, w).Spread);
    }
  EXPECT_EQ(db_.Team(2, 1).Division(), before.Team(2, 1).Division());
  EXPECT_TRUE(Same(db_.Season(1), before.Season(1)));
}

}  // namespace
}  // namespace pylonix
