/*
 * Drives EnterSchedule with scripted keys and checks the text it draws and the season slots it
 * leaves in db_. Each test queues its keys on platform_ before calling RunsOutOfKeys, which yields
 * true when the screen still wants input after the last key and false when it has returned by
 * itself. A second run in the same test starts from the db_ the first one left. Dates are compared
 * as whole game words, month * 4096 + day * 128, so an equal word also proves that no opponent or
 * venue is stored with the date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "schedule/team_schedule_fixture.h"

namespace pylonix {
namespace {

using testing::TeamScheduleFixture;

class EnterScheduleScreen : public TeamScheduleFixture {
 protected:
  bool Slept(int units) const {
    // Looks for one pause of exactly this length anywhere in the recorded sleeps; how often or in
    // what order they came is not tested.
    return std::find(platform_.sleeps.begin(), platform_.sleeps.end(), units) !=
           platform_.sleeps.end();
  }
  // The editor's heading: year, location, nickname of the team it opened on.
  std::string EditorHeading() const { return Cols(1, 45, 70); }
};

TEST_F(EnterScheduleScreen, QuestionsStandInTheRightHalf) {
  // Three Enters accept the defaults for year, weeks and month, so the run stops at the day
  // question, whose field is still blank.
  platform_.Enter().Enter().Enter();  // 1986, 16 weeks, September
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(3, 43, 73), "Schedule for what year ?   1986");
  EXPECT_EQ(Cols(5, 43, 69), "How many weeks are there in");
  EXPECT_EQ(Cols(6, 43, 68), "the regular season ?    16");
  EXPECT_EQ(Cols(9, 44, 72), "\xBA 1) January   7) July      \xBA");
  EXPECT_EQ(Cols(17, 43, 72), "In what month does the regular");
  EXPECT_EQ(Cols(18, 43, 60), "season start ?   9");
  EXPECT_EQ(Cols(20, 43, 72), "What day of the month does the");
  EXPECT_EQ(Cols(21, 43, 70), "opening Sunday fall on ?    ");
  EXPECT_EQ(con_.CharAt(1, 1), 201);  // season 4's team list in the left half
  EXPECT_EQ(Cols(2, 3, 12), " 1 Atlanta");
}

TEST_F(EnterScheduleScreen, AFreshLeaguesFirstSeasonGoesToSlot4) {
  // The day has no default and must be typed: 7 September 1986 is a Sunday.
  platform_.Enter().Enter().Enter().Type("7\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));  // now in the editor
  EXPECT_TRUE(Slept(2000));
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(db_.Year(s), 0);
  EXPECT_EQ(db_.Year(4), 1986);
  EXPECT_EQ(db_.WeekCount(4), 16);
  for (int t = 1; t <= 28; ++t) {
    // Week 1 holds the opening Sunday and each later week adds 7 days, so week 16 is 15 * 7 = 105
    // days on, 21 December. Week 17 lies past the season's length and stays erased.
    EXPECT_EQ(db_.Entry(4, t, 1).GameWord(), 9 * 4096 + 7 * 128);
    EXPECT_EQ(db_.Entry(4, t, 16).GameWord(), 12 * 4096 + 21 * 128);  // 21 December
    EXPECT_EQ(db_.Entry(4, t, 17).GameWord(), kGameWordErased);
  }
  EXPECT_EQ(EditorHeading(), "1986 Atlanta Falcons      ");
  EXPECT_TRUE(ctx_.flags.ScheduleChanged);
}

TEST_F(EnterScheduleScreen, AnOpeningDayThatIsNoSundayIsRefused) {
  // 6 September 1986 is a Saturday. The refusal comes before anything is stored, so slot 4 still
  // has no year.
  platform_.Enter().Enter().Enter().Type("6\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(23, 43, 73), "Sorry, but September  6 1986   ");
  EXPECT_EQ(Cols(24, 43, 73), "is a Saturday.                 ");
  EXPECT_EQ(db_.Year(4), 0);
  // After the refusal the day alone is asked again: the 7 follows directly, with no new year,
  // weeks or month.
  platform_.Enter().Enter().Enter().Type("6\r7\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(4), 1986);
}

TEST_F(EnterScheduleScreen, TwentyWeeksRunIntoJanuaryAsMonth13) {
  // Week 20 is 19 * 7 = 133 days after 7 September. January of the following year is stored as
  // month 13, which keeps game words rising through a season that crosses New Year.
  platform_.Enter().Type("20\r").Enter().Type("7\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.WeekCount(4), 20);
  EXPECT_EQ(db_.Entry(4, 28, 20).GameWord(), 13 * 4096 + 18 * 128);  // 18 January 1987
}

TEST_F(EnterScheduleScreen, FebruaryHas29DaysInALeapYear) {
  platform_.Type("1987\r").Enter().Type("2\r29\r");  // not a leap year: 29 is not taken
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(21, 43, 70), "opening Sunday fall on ?  29");
  // The blank message row shows that the 29 is held back in its field and never reaches the
  // weekday test, which would have named the day here.
  EXPECT_EQ(Cols(24, 43, 73), std::string(31, ' '));
  // 29 February 2004 was a Sunday; N keeps the six divisions the season carries over.
  platform_.Type("2004\r").Enter().Type("2\r29\rN");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(4), 2004);
  EXPECT_EQ(db_.Entry(4, 1, 1).GameWord(), 2 * 4096 + 29 * 128);
  // One week after 29 February is 7 March, so the leap day is counted in the stepping from week to
  // week too.
  EXPECT_EQ(db_.Entry(4, 1, 2).GameWord(), 3 * 4096 + 7 * 128);
}

TEST_F(EnterScheduleScreen, ASeasonRunningPastMarchIsRefusedAndAskedAgain) {
  // The 20th Sunday is 133 days after 7 December 1986, which is 19 April 1987.
  platform_.Enter().Type("20\r12\r7\r");  // from 7 December 1986 the 20th Sunday is in April
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(23, 43, 73), "Sorry, but 20 weeks would end  ");
  EXPECT_EQ(Cols(24, 43, 73), "after March 1987.              ");
  EXPECT_EQ(db_.Year(4), 0);
  // The refusal leads back to the day question; Up goes on to the month, where 9 replaces 12 while
  // the 20 weeks stay as typed.
  platform_.Enter().Type("20\r12\r7\r").Press(key::kUp).Type("9\r7\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(4), 1986);
  EXPECT_EQ(db_.Entry(4, 1, 1).GameWord(), 9 * 4096 + 7 * 128);
}

TEST_F(EnterScheduleScreen, ANewerSeasonDropsTheOldest) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  // The demo league fills slots 1 to 4 with 1983 to 1986. The final y agrees to dropping 1983,
  // which has results.
  platform_.Type("1987\r").Enter().Enter().Type("6\ry");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  // The three newer seasons each move down one slot, and slot 4 takes 1987 with the clubs and
  // divisions of 1986.
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(SameSeason(db_.Season(s), before.Season(s + 1))) << s;
  EXPECT_EQ(db_.Year(4), 1987);
  for (int t = 1; t <= kTeamSlots; ++t) {
    EXPECT_EQ(db_.Team(4, t).Location.View(), before.Team(4, t).Location.View());
    EXPECT_EQ(db_.Team(4, t).Division(), before.Team(4, t).Division());
  }
  EXPECT_EQ(db_.TeamCount(4), 28);
  EXPECT_EQ(db_.Entry(4, 1, 1).GameWord(), 9 * 4096 + 6 * 128);
}

TEST_F(EnterScheduleScreen, AnOlderSeasonGoesInYearOrder) {
  BuildDemoLeague(db_);
  // The slots now hold 1983, 1984, 1986 and 1987. Adding 1985 drops 1983, moves 1984 to slot 1 and
  // puts 1985 in slot 2; the two later seasons must not move.
  db_.Season(3).Year = 1986;
  db_.Season(4).Year = 1987;
  const SeasonDatabase before = db_;
  platform_.Type("1985\r").Enter().Enter().Type("8\ry");  // 8 September 1985
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_TRUE(SameSeason(db_.Season(1), before.Season(2)));
  EXPECT_EQ(db_.Year(2), 1985);
  EXPECT_EQ(db_.Entry(2, 1, 1).GameWord(), 9 * 4096 + 8 * 128);
  EXPECT_TRUE(SameSeason(db_.Season(3), before.Season(3)));
  EXPECT_TRUE(SameSeason(db_.Season(4), before.Season(4)));
  EXPECT_EQ(EditorHeading().substr(0, 4), "1985");
}

TEST_F(EnterScheduleScreen, AYearBetweenTheOldestTwoOverwritesTheOldest) {
  BuildDemoLeague(db_);
  // With 1980, 1984, 1985 and 1986 stored, 1982 belongs before slot 2, so it takes the place of
  // 1980 and nothing shifts.
  db_.Season(1).Year = 1980;
  const SeasonDatabase before = db_;
  platform_.Type("1982\r").Enter().Enter().Type("5\ry");  // 5 September 1982
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(1), 1982);
  EXPECT_EQ(db_.Entry(1, 1, 1).GameWord(), 9 * 4096 + 5 * 128);
  EXPECT_EQ(db_.Team(1, 1).Location.View(), before.Team(1, 1).Location.View());
  for (int s = 2; s <= kSeasons; ++s) EXPECT_TRUE(SameSeason(db_.Season(s), before.Season(s))) << s;
}

TEST_F(EnterScheduleScreen, AYearOlderThanEverySeasonIsTooLongAgo) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  // 1982 comes before the oldest stored year, 1983, and every slot is taken, so there is no place
  // for it in year order.
  platform_.Type("1982\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_TRUE(Slept(10000));
  ExpectSeasonsAsBefore(before);
  EXPECT_EQ(Cols(3, 43, 73), "Schedule for what year ?   1986");  // asked again
  EXPECT_EQ(Cols(5, 41, 80), std::string(40, ' '));
  platform_.Type("1982\r");
  platform_.idle_polls_allowed = 0;
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
}

TEST_F(EnterScheduleScreen, LeavingTheQuestionsWithUpLosesNoSeason) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  // Up on the first question; then up from the day to the month to the weeks and out again.
  platform_.Type("1987\r").Press(key::kUp);
  platform_.Type("1987\r").Enter().Enter().Press(key::kUp).Press(key::kUp).Press(key::kUp);
  // Both ways out lead back to the year question, where F9 ends the screen.
  platform_.F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterSchedule));
  ExpectSeasonsAsBefore(before);
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

TEST_F(EnterScheduleScreen, AfterUpTheYearIsAskedAgainOverTheQuestions) {
  // The first Up goes from the month to the weeks, the second to the year. The year shows its
  // default again, not the 1990 typed before.
  platform_.Type("1990\r").Enter().Press(key::kUp).Press(key::kUp);
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(3, 43, 73), "Schedule for what year ?   1986");
  EXPECT_EQ(Cols(6, 43, 68), "the regular season ?    16");
  EXPECT_EQ(Cols(18, 43, 60), "season start ?   9");
  EXPECT_EQ(db_.Year(4), 0);
}

TEST_F(EnterScheduleScreen, AbandoningOnAFreshLeagueLeavesItFresh) {
  const SeasonDatabase before = db_;
  platform_.Enter().Press(key::kUp).F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterSchedule));
  ExpectSeasonsAsBefore(before);
}

TEST_F(EnterScheduleScreen, AnIncompleteScheduleResumesAtItsFirstOpenTeam) {
  BuildDemoLeague(db_);
  db_.Entry(4, 2, 1).SetOpponent(0);  // a bye is no open week
  db_.Entry(4, 2, 1).SetBye(true);
  // Team 5 is open in week 3 and team 9 already in week 2. The search goes team by team, so team
  // 5, Cleveland, comes first.
  db_.Entry(4, 5, 3).SetOpponent(0);
  db_.Entry(4, 9, 2).SetOpponent(0);
  db_.Team(4, 3).SetDivision(kDivisionReserved);  // nor is a club that does not play
  db_.Entry(4, 3, 1).SetOpponent(0);
  platform_.Enter();
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(EditorHeading(), "1986 Cleveland Browns     ");
  EXPECT_EQ(Cols(5, 41, 80).find("already"), std::string::npos);
}

TEST_F(EnterScheduleScreen, ACompleteScheduleCanBeModified) {
  BuildDemoLeague(db_);
  db_.Entry(4, 2, 1).SetOpponent(0);
  db_.Entry(4, 2, 1).SetBye(true);
  // The bye given to team 2 does not make the schedule incomplete, so the menu appears instead of
  // the editor.
  platform_.Enter().Type("3\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(5, 43, 71), "That schedule already exists.");
  EXPECT_EQ(Cols(7, 43, 51), "You can :");
  EXPECT_EQ(Cols(8, 43, 56), "  1) Modify it");
  EXPECT_EQ(Cols(9, 43, 66), "  2) Erase it & re-enter");
  EXPECT_EQ(Cols(11, 43, 66), "What is your choice ?  3");  // 3 is not taken
  platform_.Enter().Type("1\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(EditorHeading(), "1986 Atlanta Falcons      ");
}

TEST_F(EnterScheduleScreen, EraseAndReEnterSetsTheSeasonUpAgain) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  // Up cannot abandon the set-up now: the questions are asked again. Then the menus come back;
  // the schedule is typed later.
  platform_.Enter().Type("2\ry").Press(key::kUp).Type("17\r").Enter().Type("6\r7\r");
  EXPECT_FALSE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(3, 43, 61), "New schedule : 1986");
  EXPECT_EQ(Cols(23, 43, 73), std::string(31, ' '));
  EXPECT_EQ(Cols(24, 43, 73), "Thank You.                     ");
  EXPECT_EQ(db_.WeekCount(4), 17);
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int w = 1; w <= kWeekSlots; ++w) {
      const WeekEntry& entry = db_.Entry(4, t, w);
      // Clubs and weeks in use get a date with no opponent, score or spread; slots beyond 28 clubs
      // or 17 weeks hold the erased word.
      if (t <= 28 && w <= 17) {
        EXPECT_EQ(entry.Opponent(), 0);
        EXPECT_EQ(entry.PointsFor, kScoreUnset);
        EXPECT_EQ(entry.Spread, kSpreadUnset);
      } else {
        EXPECT_EQ(entry.GameWord(), kGameWordErased) << t << "/" << w;
      }
    }
  EXPECT_EQ(db_.Entry(4, 1, 17).GameWord(), 12 * 4096 + 28 * 128);
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(SameSeason(db_.Season(s), before.Season(s)));
}

// A new season that would drop one with results names it on the bottom row and asks, right
// after "Thank You."; N leaves the four seasons as they were and asks for the year again.
TEST_F(EnterScheduleScreen, DroppingASeasonWithResultsIsAskedFirst) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  // Without an answer the run stops at the question, which shows that no season has been moved or
  // dropped by then.
  platform_.Type("1987\r").Enter().Enter().Type("6\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(platform_.Row(25).substr(0, 63),
            " Setting up 1987 drops 1983 and its results. Drop 1983 (Y/N) ? ");
  EXPECT_EQ(Cols(24, 43, 52), "Thank You.");
  ExpectSeasonsAsBefore(before);
  platform_.Type("1987\r").Enter().Enter().Type("6\rn");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  ExpectSeasonsAsBefore(before);
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
  EXPECT_EQ(Cols(3, 43, 73), "Schedule for what year ?   1986");  // asked again
  // Unlike going back with Up, answering N clears the other questions from the right half.
  EXPECT_EQ(Cols(6, 43, 80), std::string(38, ' '));
  EXPECT_EQ(platform_.Row(25), std::string(80, ' '));
}

// A season without results, and an empty slot, go without a question.
TEST_F(EnterScheduleScreen, ASeasonWithoutResultsIsDroppedWithoutAQuestion) {
  BuildDemoLeague(db_);
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int w = 1; w <= kWeekSlots; ++w) db_.Entry(1, t, w).PointsFor = kScoreUnset;
  platform_.Type("1987\r").Enter().Enter().Type("6\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(4), 1987);
  EXPECT_EQ(db_.Year(1), 1984);
}

// Erasing a season with results for a new set-up is asked on the bottom row; N leaves it.
TEST_F(EnterScheduleScreen, EraseAndReEnterAsksWhenTheSeasonHoldsResults) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  platform_.Enter().Type("2\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(platform_.Row(25).substr(0, 56),
            " Erase 1986 with its results and enter it again (Y/N) ? ");
  platform_.Enter().Type("2\rn");
  // Here N ends the screen, whereas N to dropping a season asks for the year again.
  EXPECT_FALSE(RunsOutOfKeys(EnterSchedule));
  ExpectSeasonsAsBefore(before);
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

TEST_F(EnterScheduleScreen, F9LeavesAndTheYearStartsFromTodayAgain) {
  platform_.Type("1990").F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterSchedule));
  // The cursor keys change no digit, so the field still shows the year it started with.
  platform_.Press(key::kLeft).Press(key::kRight);
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(3, 70, 73), "1986");
  EXPECT_EQ(db_.Year(4), 0);
}

}  // namespace
}  // namespace pylonix
