#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/database_file.h"
#include "schedule/team_schedule_fixture.h"

namespace pylonix {
namespace {

using testing::TeamScheduleFixture;

void EditSeason4(Context& ctx) {
  ModifySchedule(ctx, 4, 1);
}

// Season 4 is 1986, 16 weeks from Sunday 7 September; the editor opens on slot 1, Atlanta.
class Editor : public TeamScheduleFixture {
 protected:
  Editor() { SetUpCurrentSeason(); }
  bool Runs() { return RunsOutOfKeys(EditSeason4); }
  // The week line from the weekday to the end of the opponent's name.
  std::string Line(int week) const { return Cols(3 + week, 43, 76); }
  bool Marked(int row, int first, int last) const {
    for (int c = first; c <= last; ++c)
      if (Attr(row, c) != Highlight()) return false;
    return Attr(row, first - 1) != Highlight() && Attr(row, last + 1) != Highlight();
  }
  void ExpectOnlyAtlantaChanged(const SeasonDatabase& before) {
    for (int s = 1; s <= kSeasons; ++s)
      for (int t = 1; t <= kTeamSlots; ++t)
        if (s != 4 || t != 1) {
          EXPECT_TRUE(SameRecord(db_.Team(s, t), before.Team(s, t))) << t;
        }
  }
};

TEST_F(Editor, DrawsTheTeamItsWeeksAndTheNextTeam) {
  db_.Entry(4, 1, 2).SetOpponent(19);
  db_.Entry(4, 1, 2).SetAway(true);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(1, 41, 80), "    1986 Atlanta Falcons       \xC9\xCD\xCD\xCD\xCD\xBB   ");
  // F6 BYE between the division's name (columns 50..60) and the number box.
  EXPECT_EQ(Cols(2, 41, 80), "         NFC West     F6 BYE   \xBA    \xBA   ");
  EXPECT_EQ(Line(1), "Sun  Sep   7                      ");
  EXPECT_EQ(Line(2), "Sun  Sep  14  at  N.Y. Giants     ");
  EXPECT_EQ(Line(16), "Sun  Dec  21                      ");
  EXPECT_EQ(Cols(20, 41, 80), std::string(40, ' '));
  EXPECT_EQ(Cols(21, 43, 76), "Next schedule :   Buffalo         ");
  // The weekday box's lower edge stays whole.
  EXPECT_EQ(Cols(25, 1, 80), "F1 SAVE  F5 DIVISION  F9 EXIT\xC8" + std::string(9, '\xCD') + "\xBC" +
                                 std::string(40, ' '));
  EXPECT_EQ(Cols(17, 1, 29), "\xC9" + std::string(27, '\xCD') + "\xBB");
  EXPECT_EQ(Cols(2, 1, 14), "\xBA  1 Atlanta  ");
  EXPECT_TRUE(Marked(4, 60, 75));  // week 1, opponent
  EXPECT_EQ(Cols(2, 74, 75), "  ");
}

TEST_F(Editor, TypesIntoTheEditedTeamsEntriesOnly) {
  const SeasonDatabase before = db_;
  platform_.Type("2\r").Press(key::kUp).Press(key::kLeft).Type("1\r");
  EXPECT_TRUE(Runs());
  const WeekEntry& entry = db_.Entry(4, 1, 1);
  EXPECT_EQ(entry.Opponent(), 2);
  EXPECT_TRUE(entry.Away());
  EXPECT_EQ(entry.Month(), 9);
  EXPECT_EQ(entry.Day(), 7);
  ExpectOnlyAtlantaChanged(before);
  EXPECT_EQ(Line(1), "Sun  Sep   7  at  Buffalo         ");
  EXPECT_TRUE(Marked(5, 56, 59));  // week 2, "at"
  EXPECT_TRUE(ctx_.flags.ScheduleChanged);
}

TEST_F(Editor, AReservedClubIsNoOpponent) {
  db_.Team(4, 3).SetDivision(kDivisionReserved);
  platform_.Type("3\r");
  EXPECT_TRUE(Runs());
  EXPECT_EQ(db_.Entry(4, 1, 1).Opponent(), 0);
  EXPECT_TRUE(Marked(4, 60, 75));  // an ignored value does not move the cursor
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

struct WeekdayCase {
  int opening_month, opening_day, weekday;
  const char* shown;
  int month, day;
};

TEST_F(Editor, AWeekdayMovesAGameOffItsSundayOnce) {
  const WeekdayCase cases[] = {
      {9, 7, 5, "Thu  Sep   4", 9, 4},   // Thursday before
      {8, 31, 2, "Mon  Sep   1", 9, 1},  // Monday after, into September
      {9, 7, 7, "Sat  Sep   6", 9, 6},
  };
  for (const WeekdayCase& c : cases) {
    SetUpCurrentSeason(16, c.opening_month, c.opening_day);
    // The weekday field, then once more on the moved game.
    platform_.Press(key::kRight).Type(std::to_string(c.weekday) + "\r");
    platform_.Press(key::kUp).Type("3\r");
    EXPECT_TRUE(Runs());
    EXPECT_EQ(db_.Entry(4, 1, 1).Month(), c.month) << c.shown;
    EXPECT_EQ(db_.Entry(4, 1, 1).Day(), c.day) << c.shown;
    EXPECT_EQ(Line(1).substr(0, 12), c.shown);
    EXPECT_TRUE(Marked(4, 42, 46)) << c.shown;  // ignored: the cursor stays on week 1
  }
}

TEST_F(Editor, AMonthChangeCutsTheDayToTheMonth) {
  db_.Entry(4, 1, 1).SetMonth(10);
  db_.Entry(4, 1, 1).SetDay(31);
  platform_.Press(key::kLeft).Press(key::kLeft).Press(key::kLeft).Type("11\r");
  EXPECT_TRUE(Runs());
  EXPECT_EQ(db_.Entry(4, 1, 1).Month(), 11);
  EXPECT_EQ(db_.Entry(4, 1, 1).Day(), 30);
  EXPECT_EQ(Line(1).substr(0, 12), "Sun  Nov  30");
  EXPECT_TRUE(Marked(5, 47, 51));
}

TEST_F(Editor, JanuaryOfAnAutumnSeasonIsTheMonthAfterDecember) {
  SetUpCurrentSeason(18);  // week 17 is 28 December, week 18 4 January 1987
  platform_.Press(key::kLeft).Press(key::kLeft).Press(key::kLeft);
  platform_.Press(key::kUp).Type("12\r");                     // week 18 into December
  platform_.Press(key::kUp).Press(key::kUp).Type("1\r");      // week 17 into January
  platform_.Press(key::kRight).Press(key::kUp).Type("31\r");  // week 17's day
  EXPECT_TRUE(Runs());
  EXPECT_EQ(db_.Entry(4, 1, 18).Month(), 12);
  EXPECT_EQ(db_.Entry(4, 1, 18).Day(), 4);
  EXPECT_EQ(Line(18).substr(0, 12), "Thu  Dec   4");
  EXPECT_EQ(db_.Entry(4, 1, 17).Month(), 13);
  EXPECT_EQ(db_.Entry(4, 1, 17).Day(), 31);
  EXPECT_EQ(Line(17).substr(0, 12), "Sat  Jan  31");  // 31 January 1987
}

// January to March follow the season's start (week 1 of its first playing slot, Atlanta), not
// the edited team's own week 1: Buffalo's is moved here, and Buffalo is edited.
TEST_F(Editor, JanuaryFollowsTheSeasonsStartNotTheEditedTeams) {
  const struct {
    int year, month, day;  // the season's opening Sunday
    int buffalo_week1;     // the month code Buffalo's week 1 is moved to
    int stored;            // January typed into week 2
    const char* shown;
  } cases[] = {
      {1988, 2, 7, 11, 1, "Thu  Jan  14"},   // set up in February: 14 January 1988
      {1987, 9, 13, 1, 13, "Wed  Jan  20"},  // set up in September: 20 January 1988
  };
  for (const auto& c : cases) {
    ApplySeasonSetUp(db_, 4, c.year, {16, c.month, c.day});
    db_.Entry(4, 2, 1).SetMonth(c.buffalo_week1);
    platform_.Press(key::kUp).Enter();  // on to Buffalo
    platform_.Press(key::kLeft).Press(key::kLeft).Press(key::kLeft);
    platform_.Press(key::kDown).Type("1\r");
    EXPECT_TRUE(Runs());
    EXPECT_EQ(Cols(1, 45, 62), std::to_string(c.year) + " Buffalo Bills");
    EXPECT_EQ(db_.Entry(4, 2, 2).Month(), c.stored) << c.year;
    EXPECT_EQ(Line(2).substr(0, 12), c.shown);
  }
}

TEST_F(Editor, February29AfterNewYearOnlyInALeapYear) {
  struct Case {
    int year, opening_day;
    const char* shown;  // week 16 after February and then the 29th are typed
    int day;
  };
  const Case cases[] = {
      {1987, 13, "Mon  Feb  29", 29},  // week 16 is 27 December 1987; 1988 is a leap year
      {1986, 7, "Sat  Feb  21", 21},   // week 16 is 21 December 1986; 29 February 1987 is none
  };
  for (const Case& c : cases) {
    ApplySeasonSetUp(db_, 4, c.year, {16, 9, c.opening_day});
    platform_.Press(key::kLeft).Press(key::kLeft).Press(key::kLeft);  // the month
    platform_.Press(key::kUp).Type("2\r");
    platform_.Press(key::kRight).Press(key::kUp).Type("29\r");  // the day of week 16
    EXPECT_TRUE(Runs());
    EXPECT_EQ(db_.Entry(4, 1, 16).Month(), 14) << c.year;
    EXPECT_EQ(db_.Entry(4, 1, 16).Day(), c.day) << c.year;
    EXPECT_EQ(Line(16).substr(0, 12), c.shown);
  }
}

TEST_F(Editor, F5CyclesTheDivisionFrom6To1) {
  platform_.F(5).F(5);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(db_.Team(4, 1).Division(), 2);
  EXPECT_EQ(Cols(2, 50, 60), "AFC Central");
  platform_.F(5);
  db_.Team(4, 1).SetDivision(6);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(db_.Team(4, 1).Division(), 1);
  EXPECT_EQ(Cols(2, 50, 60), "AFC East   ");
  EXPECT_TRUE(ctx_.flags.ScheduleChanged);
}

TEST_F(Editor, TheNextRowHasOnlyTheOpponentField) {
  struct Step {
    std::uint8_t key;
    int row, first, last;  // the marked cells afterwards
  };
  const Step steps[] = {
      {key::kUp, 21, 60, 75},   {key::kLeft, 21, 60, 75}, {key::kRight, 21, 60, 75},
      {key::kUp, 19, 60, 75},   {key::kDown, 21, 60, 75}, {key::kDown, 4, 60, 75},
      {key::kRight, 4, 42, 46}, {key::kUp, 19, 42, 46},   {key::kDown, 4, 42, 46},
  };
  for (std::size_t n = 1; n <= std::size(steps); ++n) {
    for (std::size_t i = 0; i < n; ++i) platform_.Press(steps[i].key);
    EXPECT_TRUE(Runs());
    const Step& last = steps[n - 1];
    EXPECT_TRUE(Marked(last.row, last.first, last.last)) << "step " << n;
  }
  platform_.Press(key::kUp);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(2, 74, 75), " 2");  // the box offers the proposed team
}

TEST_F(Editor, TheNextRowChoosesTheTeamToEdit) {
  db_.Team(4, 2).SetDivision(kDivisionReserved);
  db_.Entry(4, 3, 4).SetOpponent(1);
  platform_.Press(key::kUp);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(21, 61, 76), "Chicago         ");  // a club that does not play is skipped
  platform_.Press(key::kUp).Type("2\r").Enter();
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(1, 45, 60), "1986 Chicago Bea");
  EXPECT_EQ(Line(4), "Sun  Sep  28      Atlanta         ");
  EXPECT_TRUE(Marked(4, 60, 75));
  // The last team proposes the first.
  platform_.Press(key::kUp).Type("28\r");
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(21, 61, 76), "Atlanta         ");
}

TEST_F(Editor, F9WithoutChangesLeavesAtOnce) {
  platform_.Press(key::kDown).F(2).F(7).F(9);
  EXPECT_FALSE(Runs());
  EXPECT_EQ(Cols(5, 41, 80).find("SAVE"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file_.Path()));
}

TEST_F(Editor, F1SavesAndYesSavesOnLeaving) {
  platform_.Type("2\r").F(1);
  EXPECT_TRUE(Runs());
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
  platform_.Type("5\r").F(9).Type("y");
  EXPECT_FALSE(Runs());
  EXPECT_EQ(Cols(5, 43, 71), "Do you want to SAVE (Y/N) ? Y");
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
  SeasonDatabase loaded;
  LoadDatabase(con_, file_, loaded);
  ASSERT_FALSE(file_.LoadFailed());
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      EXPECT_TRUE(SameRecord(loaded.Team(s, t), db_.Team(s, t)));
  EXPECT_EQ(loaded.Entry(4, 1, 1).Opponent(), 5);
  EXPECT_EQ(loaded.Year(4), 1986);
}

TEST_F(Editor, NoReloadsTheWholeFileResultsIncluded) {
  ASSERT_TRUE(ctx_.SaveDatabase());
  const SeasonDatabase saved = db_;
  db_.Entry(4, 9, 2).PointsFor = 7;  // an unsaved result of another screen
  db_.Season(2).Year = 1985;
  platform_.Type("2\r").F(9).Type("n");
  EXPECT_FALSE(Runs());
  EXPECT_EQ(Cols(5, 43, 71), "Do you want to SAVE (Y/N) ? N");
  EXPECT_EQ(Cols(7, 43, 75), "Reloading previous schedule . . .");
  ExpectSeasonsAsBefore(saved);
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

TEST_F(Editor, AFailedSaveKeepsTheEditsToSaveLater) {
  std::filesystem::remove_all(folder_.Path());  // nowhere to write
  platform_.Type("2\r").F(1).F(9).Type("Y");
  EXPECT_TRUE(Runs());  // still editing
  EXPECT_EQ(db_.Entry(4, 1, 1).Opponent(), 2);
  EXPECT_TRUE(ctx_.flags.ScheduleChanged);
  EXPECT_EQ(Cols(1, 45, 64), "1986 Atlanta Falcons");
  EXPECT_EQ(Line(1), "Sun  Sep   7      Buffalo         ");
  EXPECT_EQ(Cols(5, 43, 71).find("SAVE"), std::string::npos);
  platform_.Type("2\r").F(9).Type("N");
  EXPECT_FALSE(Runs());
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

TEST_F(Editor, F6MarksAWeekWithoutOpponentAsABye) {
  db_.Entry(4, 1, 3).SetBye(true);  // shown as a bye from the start
  db_.Entry(4, 1, 4).SetOpponent(6);
  platform_.F(6);                           // week 1 becomes a bye
  platform_.Press(key::kDown).Type("7\r");  // week 3's bye gives way to a game
  platform_.F(6);                           // week 4 has an opponent: nothing
  EXPECT_TRUE(Runs());
  EXPECT_TRUE(db_.Entry(4, 1, 1).IsBye());
  EXPECT_EQ(Line(1), "Sun  Sep   7      bye             ");
  EXPECT_FALSE(db_.Entry(4, 1, 2).IsBye());
  EXPECT_FALSE(db_.Entry(4, 1, 3).IsBye());
  EXPECT_EQ(db_.Entry(4, 1, 3).Opponent(), 7);
  EXPECT_EQ(Line(3), "Sun  Sep  21      Denver          ");
  EXPECT_FALSE(db_.Entry(4, 1, 4).IsBye());
  EXPECT_TRUE(Marked(7, 60, 75));
  EXPECT_TRUE(ctx_.flags.ScheduleChanged);
  // F6 again takes the mark off.
  platform_.F(6);
  EXPECT_TRUE(Runs());
  EXPECT_FALSE(db_.Entry(4, 1, 1).IsBye());
  EXPECT_EQ(Line(1), "Sun  Sep   7                      ");
}

// A bye has no venue: marking one clears "at", its "at" field keeps 0, and a bye a file brings
// with "at" shows none; the mark is bit 0 alone, the spare byte's other bits stay.
TEST_F(Editor, AByeIsNeverAt) {
  db_.Entry(4, 1, 1).SetAway(true);  // an away week without opponent yet
  db_.Entry(4, 1, 1).spare = 0x6A;
  db_.Entry(4, 1, 3).SetAway(true);  // a bye with "at" from elsewhere
  db_.Entry(4, 1, 3).SetBye(true);
  platform_.F(6);                                           // week 1 becomes a bye
  platform_.Press(key::kUp).Press(key::kLeft).Type("1\r");  // ignored on the bye
  EXPECT_TRUE(Runs());
  const WeekEntry& week1 = db_.Entry(4, 1, 1);
  EXPECT_TRUE(week1.IsBye());
  EXPECT_FALSE(week1.Away());
  EXPECT_EQ(week1.spare, 0x6B);
  EXPECT_EQ(Line(1), "Sun  Sep   7      bye             ");
  EXPECT_TRUE(Marked(4, 56, 59));  // the cursor stays on the bye's "at"
  EXPECT_EQ(Line(3), "Sun  Sep  21      bye             ");
  // Opened again: 0 is taken on the bye and moves on; an opponent makes week 3 a game again,
  // with the "at" it held.
  platform_.Press(key::kLeft).Type("0\r");
  platform_.Press(key::kDown).Press(key::kRight).Type("9\r");
  EXPECT_TRUE(Runs());
  EXPECT_TRUE(Marked(7, 60, 75));
  EXPECT_EQ(Line(3), "Sun  Sep  21  at  Green Bay       ");
  EXPECT_FALSE(db_.Entry(4, 1, 3).IsBye());
  EXPECT_TRUE(week1.IsBye());
  // F6 takes the mark off week 1, which stays home.
  platform_.F(6);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(week1.spare, 0x6A);
  EXPECT_EQ(Line(1), "Sun  Sep   7                      ");
}

}  // namespace
}  // namespace pylonix
