#include "schedule/team_slots.h"

#include <gtest/gtest.h>

#include "schedule/schedule_check.h"
#include "schedule/schedule_fixture.h"
#include "season/tables.h"
#include "support/real_seasons.h"

namespace pylonix {
namespace {

using testing::ScheduleFixture;

class TeamSlots : public ScheduleFixture {
 protected:
  TeamSlots() { BuildLeague(28, 16); }

  // The emptied slot of the current season after a deletion.
  void ExpectNoTeam(int slot) {
    const TeamRecord& team = db_.Team(4, slot);
    EXPECT_EQ(team.Location.View(), "NO_TEAM");
    EXPECT_EQ(team.Nickname.View(), kBlankName);
    for (int w = 1; w <= 16; ++w) {
      const WeekEntry& entry = team.Week(w);
      EXPECT_EQ(entry.GameWord(), 0xF000) << w;
      EXPECT_EQ(entry.Spread, 63);
      EXPECT_EQ(entry.PointsFor, 100);
      EXPECT_EQ(entry.PointsAgainst, 100);
      EXPECT_EQ(entry.spare, 0) << "neither a bye nor a total stays in an emptied slot";
    }
  }
};

TEST_F(TeamSlots, DeletingTheLastTeamEmptiesOnlyItsCurrentSlot) {
  db_.Entry(4, 28, 3).SetBye(true);
  const SeasonDatabase before = db_;
  ASSERT_TRUE(DeleteTeamSlot(db_, 28));

  EXPECT_EQ(db_.TeamCount(4), 27);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(db_.TeamCount(s), 28);
  ExpectNoTeam(28);
  ExpectMovedSlots(
      before, db_, [](int s, int k) { return s == 4 && k == 28 ? 0 : k; },
      [](int, int old) { return old; });
  // The last team's opponents of the current season still name its slot, now empty: the
  // checker lists them.
  EXPECT_EQ(db_.Entry(4, 1, 1).Opponent(), before.Entry(4, 1, 1).Opponent());
  EXPECT_FALSE(CheckSeasonSchedule(db_, 4).failures.empty());
}

TEST_F(TeamSlots, DeletingTeamFiveOf28MovesEverySeasonAndKeepsTheClubInTheHistory) {
  // The spare byte (here the bye mark on a game, which leaves it a game, and totals) and a
  // division travel with their club's record; the deleted club's current totals go with its slot.
  db_.Entry(2, 9, 4).SetBye(true);
  db_.Entry(2, 9, 5).SetTotalCode(43);
  db_.Entry(4, 5, 1).SetTotalCode(126);
  db_.Entry(4, 6, 2).spare = 0xFF;
  db_.Team(3, 5).SetDivision(6);
  const SeasonDatabase before = db_;
  ASSERT_TRUE(DeleteTeamSlot(db_, 5));

  EXPECT_EQ(db_.TeamCount(4), 27);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(db_.TeamCount(s), 28);
  // Slot k holds old slot k + 1 from 5 on; in the older seasons old slot 5 becomes slot 28.
  auto from = [](int s, int k) {
    if (k < 5 || k > 28) return k;
    if (k < 28) return k + 1;
    return s == 4 ? 0 : 5;
  };
  auto to = [](int, int old) {
    if (old == 5) return 28;
    return old > 5 && old <= 28 ? old - 1 : old;
  };
  ExpectMovedSlots(before, db_, from, to);
  ExpectNoTeam(28);
  EXPECT_EQ(db_.Entry(2, 8, 4).spare, kByeMark);
  EXPECT_EQ(db_.Entry(2, 8, 5).TotalCode(), 43);
  EXPECT_EQ(db_.Entry(4, 5, 2).spare, 0xFF);
  EXPECT_EQ(db_.Team(3, 28).Division(), 6);
  EXPECT_EQ(db_.Team(2, 28).Location.View(), "Town 5");
  // The older seasons still agree everywhere; the current one fails exactly at the weeks of
  // the deleted club's former opponents.
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(CheckSeasonSchedule(db_, s).failures.empty()) << s;
  const ScheduleCheck current = CheckSeasonSchedule(db_, 4);
  ASSERT_EQ(current.Errors(), 16);
  for (const ScheduleFailure& failure : current.failures)
    EXPECT_EQ(db_.Entry(4, failure.team, failure.week).Opponent(), 28);
}

TEST_F(TeamSlots, ADeletionOutsideTheCurrentTeamsChangesNothing) {
  const SeasonDatabase before = db_;
  for (const int slot : {0, 29, 40, -1}) EXPECT_FALSE(DeleteTeamSlot(db_, slot)) << slot;
  ExpectMovedSlots(
      before, db_, [](int, int k) { return k; }, [](int, int old) { return old; });
  EXPECT_EQ(db_.TeamCount(4), 28);
}

TEST_F(TeamSlots, AnAddedTeamGetsTheNextSlotEverywhereWithTeamOnesDates) {
  // A Thursday game: the new team's week 2 carries that date.
  db_.Entry(4, 1, 2).SetDay(11);
  db_.Entry(4, db_.Entry(4, 1, 2).Opponent(), 2).SetDay(11);
  db_.Entry(1, 29, 1).SetBye(true);
  db_.Entry(2, 29, 1).SetTotalCode(50);
  db_.Entry(3, 28, 1).SetTotalCode(50);  // moves up with its club
  const SeasonDatabase before = db_;
  ASSERT_EQ(AddTeamSlot(db_), 29);

  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(db_.TeamCount(s), 29);
    const TeamRecord& added = db_.Team(s, 29);
    EXPECT_EQ(added.Division(), s == 4 ? 1 : 99);
    for (int w = 1; w <= 16; ++w) {
      const WeekEntry& entry = added.Week(w);
      EXPECT_EQ(entry.GameWord(), db_.Entry(s, 1, w).GameWord() & 0xFF80) << s << "/" << w;
      EXPECT_EQ(entry.Opponent(), 0);
      EXPECT_FALSE(entry.Away());
      EXPECT_EQ(entry.Spread, 63);
      EXPECT_EQ(entry.PointsFor, 100);
      EXPECT_EQ(entry.PointsAgainst, 100);
      EXPECT_EQ(entry.spare, 0) << s << "/" << w;
    }
  }
  EXPECT_EQ(db_.Entry(4, 29, 2).Day(), 11);
  ExpectMovedSlots(
      before, db_, [](int, int k) { return k == 29  ? 0
                                           : k > 29 ? k - 1
                                                    : k; },
      [](int, int old) { return old >= 29 ? old + 1 : old; });
  // The reserved slot is left out of the check; the current season's new team fails every week
  // until its schedule is typed.
  EXPECT_TRUE(CheckSeasonSchedule(db_, 1).failures.empty());
  EXPECT_EQ(CheckSeasonSchedule(db_, 4).Errors(), 16);
}

TEST_F(TeamSlots, AfterADeletionAnAdditionTakesTheFreedSlotAndPushesTheOldClubUp) {
  const SeasonDatabase original = db_;
  ASSERT_TRUE(DeleteTeamSlot(db_, 5));
  ASSERT_EQ(AddTeamSlot(db_), 28);
  NameTeamInAllSeasons(db_, 28, "Phoenix", "Firebirds");

  EXPECT_EQ(db_.TeamCount(4), 28);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(db_.TeamCount(s), 29);
    EXPECT_EQ(db_.Team(s, 29).Location.View(), "Town 5") << s;
    EXPECT_EQ(db_.Team(s, 28).Division(), 99);
  }
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(db_.Team(s, 28).Location.View(), "Phoenix");
    EXPECT_EQ(db_.Team(s, 28).Nickname.View(), "Firebirds");
  }
  // Against the league before both changes: old slot 5 is slot 29 in the older seasons, and
  // every game of it names 29 on both sides.
  auto from = [](int s, int k) {
    if (k < 5) return k;
    if (k < 28) return k + 1;
    if (k == 29) return s < 4 ? 5 : 0;
    return k >= 30 ? k - 1 : 0;
  };
  auto to = [](int, int old) {
    if (old == 5) return 29;
    return old > 5 && old <= 28 ? old - 1 : old;
  };
  ExpectMovedSlots(original, db_, from, to);
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(CheckSeasonSchedule(db_, s).failures.empty()) << s;
}

TEST_F(TeamSlots, NoAdditionWhileASeasonUsesAll40Slots) {
  BuildLeague(40, 4);
  EXPECT_EQ(SeasonWithoutRoom(db_), 1);
  // Two clubs deleted since: the current season has room, the older ones have none.
  ASSERT_TRUE(DeleteTeamSlot(db_, 40));
  ASSERT_TRUE(DeleteTeamSlot(db_, 1));
  EXPECT_EQ(db_.TeamCount(4), 38);
  EXPECT_EQ(SeasonWithoutRoom(db_), 1);
  const SeasonDatabase before = db_;
  EXPECT_EQ(AddTeamSlot(db_), 0);
  ExpectMovedSlots(
      before, db_, [](int, int k) { return k; }, [](int, int old) { return old; });
  for (int s = 1; s <= kSeasons; ++s) EXPECT_EQ(db_.TeamCount(s), before.TeamCount(s));

  // Once no season holds 40, the addition goes ahead.
  for (int s = 1; s <= 3; ++s) db_.SetTeamCount(s, 39);
  EXPECT_EQ(SeasonWithoutRoom(db_), 0);
  EXPECT_EQ(AddTeamSlot(db_), 39);
  EXPECT_EQ(db_.TeamCount(1), 40);
}

// Real seasons 1983..1986: every schedule agrees to begin with; a club deleted and a new one
// added move every slot and every opponent, and the older seasons still agree afterwards.
class RealTeamSlots : public testing::RealSeasonsFixture<ScheduleFixture> {};

TEST_F(RealTeamSlots, DeleteAndAddRenumberEveryOpponentOfFourRealSeasons) {
  db_ = seasons_.db;
  for (int s = 1; s <= kSeasons; ++s) ASSERT_EQ(CheckSeasonSchedule(db_, s).Errors(), 0) << s;
  const int n = db_.TeamCount(4);
  const int deleted = SlotOf("Miami Dolphins");
  ASSERT_GT(deleted, 0);
  const SeasonDatabase original = db_;
  ASSERT_TRUE(DeleteTeamSlot(db_, deleted));
  ASSERT_EQ(AddTeamSlot(db_), n);

  auto from = [&](int s, int k) {
    if (k < deleted) return k;
    if (k < n) return k + 1;
    if (k == n + 1) return s < 4 ? deleted : 0;
    return k > n + 1 ? k - 1 : 0;
  };
  auto to = [&](int, int old) {
    if (old == deleted) return n + 1;
    return old > deleted && old <= n ? old - 1 : old;
  };
  ExpectMovedSlots(original, db_, from, to);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(CheckSeasonSchedule(db_, s).Errors(), 0) << s;
    EXPECT_EQ(db_.Team(s, n + 1).Location.View(), "Miami") << s;
  }
  // In 1986 the Dolphins' sixteen opponents name the emptied slot behind the new team, which
  // has no games yet: both sides fail every week.
  EXPECT_EQ(CheckSeasonSchedule(db_, 4).Errors(), 16 + 16);
}

}  // namespace
}  // namespace pylonix
