// The schedule screens with eight divisions: the set-up's question that aligns a season carried
// over from six divisions, the editor's division line and F5 cycle, and a team's addition.
#include <gtest/gtest.h>

#include <string>

#include "league/demo_league.h"
#include "schedule/team_schedule_fixture.h"
#include "schedule/team_slots.h"

namespace pylonix {
namespace {

using testing::TeamScheduleFixture;

class EightDivisionSchedule : public TeamScheduleFixture {
 protected:
  // Season 4 as 2002 of 17 weeks from Sunday 8 September with the fresh league's clubs aligned.
  void SetUp2002() {
    ApplySeasonSetUp(db_, 4, 2002, {17, 9, 8});
    AlignEightDivisions(db_, 4);
    ASSERT_TRUE(db_.EightDivisions(4));
  }
  std::uint8_t Code(int slot) const { return db_.Team(4, slot).Division(); }
};

TEST_F(EightDivisionSchedule, ASeasonFrom2002AsksToAlignTheClubsAndYMapsTheirCodes) {
  db_.Team(4, 2).SetDivision(kDivisionReserved);  // reserved and damaged codes stay
  db_.Team(4, 3).SetDivision(0);
  db_.CountTeams();
  const SeasonDatabase before = db_;
  platform_.Type("2002\r17\r").Enter().Type("8\r");  // 8 September 2002 was a Sunday
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(5, 43, 80), "Align the teams in the eight          ");
  EXPECT_EQ(Cols(6, 43, 80), "divisions of 2002 (Y/N) ?             ");
  for (int row : {3, 7, 18, 21, 24}) EXPECT_EQ(Cols(row, 43, 80), std::string(38, ' ')) << row;
  EXPECT_EQ(db_.Year(4), 0);  // nothing set up before the answer

  platform_.Type("2002\r17\r").Enter().Type("8\rY");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));  // now in the editor
  EXPECT_EQ(db_.Year(4), 2002);
  const int aligned[] = {0, 9, 10, 12, 13, 14, 16};
  for (int slot = 1; slot <= kLeagueClubs; ++slot) {
    const int old_code = before.Team(4, slot).Division();
    const int expected = old_code >= 1 && old_code <= 6 ? aligned[old_code] : old_code;
    EXPECT_EQ(Code(slot), expected) << slot;
  }
  EXPECT_EQ(Code(2), kDivisionReserved);
  EXPECT_EQ(Code(3), 0);
  EXPECT_TRUE(db_.EightDivisions(4));
  EXPECT_EQ(Cols(2, 50, 60), "NFC West   ");  // Atlanta, in the editor
}

TEST_F(EightDivisionSchedule, NKeepsTheSixDivisionsAndBefore2002NothingIsAsked) {
  const SeasonDatabase before = db_;
  platform_.Type("2002\r17\r").Enter().Type("8\rN");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(4), 2002);
  for (int slot = 1; slot <= kTeamSlots; ++slot)
    EXPECT_EQ(Code(slot), before.Team(4, slot).Division());
  EXPECT_FALSE(db_.EightDivisions(4));
  EXPECT_EQ(Cols(2, 50, 60), "NFC West   ");

  BuildFreshLeague(db_);
  platform_.Type("2001\r17\r").Enter().Type("9\r");  // 9 September 2001, straight to the editor
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(1, 45, 60), "2001 Atlanta Fal");
  EXPECT_EQ(Cols(5, 43, 70).find("Align"), std::string::npos);
}

TEST_F(EightDivisionSchedule, ALaterSeasonInheritsTheCodesAndIsNotAsked) {
  SetUp2002();
  const SeasonDatabase before = db_;
  platform_.Type("2003\r17\r").Enter().Type("7\r");  // 7 September 2003
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(1, 45, 60), "2003 Atlanta Fal");
  EXPECT_EQ(db_.Year(3), 2002);
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    EXPECT_EQ(Code(slot), before.Team(4, slot).Division()) << slot;
    EXPECT_EQ(db_.Team(3, slot).Division(), before.Team(4, slot).Division()) << slot;
  }
  EXPECT_TRUE(db_.EightDivisions(3));
  EXPECT_TRUE(db_.EightDivisions(4));
}

// The question that drops a season with results comes first; its N goes back to the year with
// nothing changed and nothing more asked, its Y leads to the alignment question.
TEST_F(EightDivisionSchedule, TheDroppedSeasonIsAskedBeforeTheAlignment) {
  BuildDemoLeague(db_);
  const SeasonDatabase before = db_;
  platform_.Type("2002\r").Enter().Enter().Type("8\rN");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  ExpectSeasonsAsBefore(before);
  EXPECT_EQ(Cols(3, 43, 73), "Schedule for what year ?   1986");
  EXPECT_EQ(Cols(5, 43, 80), std::string(38, ' '));

  platform_.Type("2002\r").Enter().Enter().Type("8\rY");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(5, 43, 70), "Align the teams in the eight");
  ExpectSeasonsAsBefore(before);
  platform_.Type("2002\r").Enter().Enter().Type("8\rYY");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(db_.Year(1), 1984);
  EXPECT_EQ(db_.Year(4), 2002);
  EXPECT_TRUE(db_.EightDivisions(4));
  EXPECT_FALSE(db_.EightDivisions(3));
}

// A complete schedule (every week a bye) of a season answered N can still become eight-division.
TEST_F(EightDivisionSchedule, EraseAndReEnterAsksTheSameQuestion) {
  ApplySeasonSetUp(db_, 4, 2002, {1, 9, 8});
  const auto complete = [&] {
    for (int slot = 1; slot <= kLeagueClubs; ++slot) db_.Entry(4, slot, 1).SetBye(true);
  };
  complete();
  platform_.Type("2002\r2\r1\r").Enter().Type("8\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSchedule));
  EXPECT_EQ(Cols(3, 43, 61), std::string(19, ' '));  // the right half was cleared
  EXPECT_EQ(Cols(5, 43, 70), "Align the teams in the eight");
  EXPECT_EQ(Cols(6, 43, 68), "divisions of 2002 (Y/N) ? ");
  complete();
  platform_.Type("2002\r2\r1\r").Enter().Type("8\rY");
  EnterSchedule(ctx_);  // returns to the menus after the set-up
  EXPECT_TRUE(db_.EightDivisions(4));
  EXPECT_EQ(Code(1), 16);  // Atlanta, NFC West

  // Answered, the season is of eight divisions and is never asked again.
  complete();
  platform_.Type("2002\r2\r1\r").Enter().Type("8\r");
  EnterSchedule(ctx_);
  EXPECT_EQ(Code(1), 16);
}

TEST_F(EightDivisionSchedule, TheDivisionLineShowsTheEffectiveDivisionAndF5CyclesTheEight) {
  SetUp2002();
  const struct {
    int code;
    const char* shown;
    int after_f5;
    const char* shown_after;
  } cases[] = {
      {9, "AFC East   ", 10, "AFC North  "},  {10, "AFC North  ", 11, "AFC South  "},
      {11, "AFC South  ", 12, "AFC West   "}, {12, "AFC West   ", 13, "NFC East   "},
      {13, "NFC East   ", 14, "NFC North  "}, {14, "NFC North  ", 15, "NFC South  "},
      {15, "NFC South  ", 16, "NFC West   "}, {16, "NFC West   ", 9, "AFC East   "},
      {99, "reserved   ", 9, "AFC East   "},  {0, "           ", 9, "AFC East   "},
      {7, "           ", 9, "AFC East   "},   {8, "           ", 9, "AFC East   "},
      {17, "           ", 9, "AFC East   "},  {255, "           ", 9, "AFC East   "},
  };
  for (const auto& c : cases) {
    db_.SetDivision(4, 1, c.code);
    platform_.Enter();  // the opponent field of week 1 stays blank: nothing stored
    EXPECT_TRUE(RunsOutOfKeys([](Context& ctx) { ModifySchedule(ctx, 4, 1); }));
    EXPECT_EQ(Cols(2, 50, 60), c.shown) << c.code;
    platform_.F(5);
    EXPECT_TRUE(RunsOutOfKeys([](Context& ctx) { ModifySchedule(ctx, 4, 1); }));
    EXPECT_EQ(Code(1), c.after_f5) << c.code;
    EXPECT_EQ(Cols(2, 50, 60), c.shown_after) << c.code;
    EXPECT_TRUE(db_.EightDivisions(4));
  }
}

TEST_F(EightDivisionSchedule, InASixDivisionSeasonACodeOfTheEightShowsBlanksAndF5GoesTo1) {
  SetUpCurrentSeason();
  db_.SetDivision(4, 1, 9);
  ASSERT_FALSE(db_.EightDivisions(4));
  platform_.Enter();
  EXPECT_TRUE(RunsOutOfKeys([](Context& ctx) { ModifySchedule(ctx, 4, 1); }));
  EXPECT_EQ(Cols(2, 50, 60), "           ");
  platform_.F(5);
  EXPECT_TRUE(RunsOutOfKeys([](Context& ctx) { ModifySchedule(ctx, 4, 1); }));
  EXPECT_EQ(Code(1), 1);
  EXPECT_EQ(Cols(2, 50, 60), "AFC East   ");
}

TEST_F(EightDivisionSchedule, AnAddedTeamStartsInTheAfcEastOfItsEra) {
  SetUp2002();
  const int added = AddTeamSlot(db_);
  ASSERT_EQ(added, kLeagueClubs + 1);
  EXPECT_EQ(Code(added), kFirstEightDivisionCode);
  EXPECT_TRUE(db_.EightDivisions(4));
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(db_.Team(s, added).Division(), kDivisionReserved);

  BuildFreshLeague(db_);
  EXPECT_EQ(db_.Team(4, AddTeamSlot(db_)).Division(), 1);
}

}  // namespace
}  // namespace pylonix
