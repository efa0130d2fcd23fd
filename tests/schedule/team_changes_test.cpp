#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "app/database_file.h"
#include "schedule/schedule_fixture.h"
#include "schedule/schedule_screens.h"

namespace pylonix {
namespace {

using testing::ScheduleFixture;

// Eight clubs over four seasons of four weeks, the team list on rows 1..6 of the left half.
class TeamChanges : public ScheduleFixture {
 protected:
  TeamChanges() { BuildLeague(8, 4); }

  // What a dialogue wrote from column 43.
  std::string Right(int row) const { return Cols(row, 43, 80); }
  static std::string Padded(std::string text) {
    text.resize(38, ' ');
    return text;
  }

  // The statistics file read back into a store of its own.
  SeasonDatabase Saved() {
    SeasonDatabase back;
    StatisticsFile reader(folder_.Path());
    reader.Load(back);
    EXPECT_FALSE(reader.LoadFailed());
    return back;
  }
  bool SavedAsInMemory() { return DatabaseImage(Saved()) == DatabaseImage(db_); }
  bool FileWritten() const { return std::filesystem::exists(folder_.Path() / "pyldata.dat"); }
  bool Paused(int units) const {
    return std::find(platform_.sleeps.begin(), platform_.sleeps.end(), units) !=
           platform_.sleeps.end();
  }
  void FailEverySave() {
    file_.write_call = [](int, const std::uint8_t*, std::size_t) -> long {
      errno = ENOSPC;
      return -1;
    };
  }
};

TEST_F(TeamChanges, DeletionAsksForATeamIgnoresOtherKeysAndSavesAtOnce) {
  platform_.F(1).Press(key::kUp).Type("9\r");  // 9 is no team: not accepted
  platform_.Type("03\ry");
  DeleteTeam(ctx_);
  EXPECT_EQ(Right(5), Padded("1986 Team Deletion"));
  EXPECT_EQ(Right(7), Padded("Delete which team ?   3"));
  EXPECT_EQ(Right(9), Padded("Thank you."));
  EXPECT_EQ(Cols(2, 1, 40), "\xBA  1 Town 1          5 Town 5          \xBA");
  EXPECT_EQ(db_.TeamCount(4), 7);
  EXPECT_EQ(db_.Team(4, 3).Location.View(), "Town 4");
  EXPECT_EQ(db_.Team(1, 8).Location.View(), "Town 3");
  EXPECT_TRUE(SavedAsInMemory());
  EXPECT_EQ(Saved().TeamCount(4), 7);
  EXPECT_TRUE(Paused(2000));
}

// The club is named on the bottom row and the user asked before anything is deleted or
// saved; N leaves the list as it was. A club without any game is deleted without a question.
TEST_F(TeamChanges, DeletingAClubWithGamesIsAskedFirst) {
  const SeasonDatabase before = db_;
  platform_.Type("3\r");
  EXPECT_THROW(DeleteTeam(ctx_), testing::ScriptExhausted);
  EXPECT_EQ(platform_.Row(25).substr(0, 45), " Delete Town 3 and its 1986 schedule (Y/N) ? ");
  platform_.Type("3\rn");
  DeleteTeam(ctx_);
  EXPECT_TRUE(SameRecord(db_.Team(4, 3), before.Team(4, 3)));
  EXPECT_EQ(db_.TeamCount(4), 8);
  EXPECT_FALSE(FileWritten());

  for (int s = 1; s <= kSeasons; ++s)
    for (int w = 1; w <= kWeekSlots; ++w) db_.Entry(s, 5, w).SetOpponent(0);
  platform_.Type("5\r");
  DeleteTeam(ctx_);
  EXPECT_EQ(db_.TeamCount(4), 7);
  EXPECT_TRUE(SavedAsInMemory());
}

TEST_F(TeamChanges, F9LeavesTheDeletionWithoutAChange) {
  const SeasonDatabase before = db_;
  platform_.Type("4").F(9);
  DeleteTeam(ctx_);
  EXPECT_TRUE(SameRecord(db_.Team(4, 4), before.Team(4, 4)));
  EXPECT_EQ(db_.TeamCount(4), 8);
  EXPECT_FALSE(FileWritten());
}

TEST_F(TeamChanges, AdditionAsksForLocationAndNameAndRefusesTheEndMarker) {
  platform_.Type("NO_TEAM\r").Type("Phoenix\r").Type("Firebirds\r");
  AddTeam(ctx_);
  EXPECT_EQ(Right(5), Padded("1986 Team Addition"));
  EXPECT_EQ(Right(7), Padded("What is the location of this"));
  EXPECT_EQ(Right(8), Padded("new team ? Phoenix"));
  EXPECT_EQ(Right(10), Padded("What is the name of this"));
  EXPECT_EQ(Right(11), Padded("new team ? Firebirds"));
  EXPECT_EQ(Right(13), Padded("Thank you."));
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(db_.TeamCount(s), 9);
    EXPECT_EQ(db_.Team(s, 9).Location.View(), "Phoenix");
    EXPECT_EQ(db_.Team(s, 9).Nickname.View(), "Firebirds");
  }
  EXPECT_TRUE(SavedAsInMemory());
  EXPECT_EQ(Saved().TeamCount(1), 9);
}

TEST_F(TeamChanges, AFortyFirstTeamIsRefused) {
  BuildLeague(40, 2);
  const auto before = DatabaseImage(db_);
  AddTeam(ctx_);  // no key is read
  EXPECT_EQ(Right(5), Padded("Sorry, this program can only"));
  EXPECT_EQ(Right(6), Padded("store the information for"));
  EXPECT_EQ(Right(7), Padded("40 teams."));
  EXPECT_TRUE(Paused(5000));
  EXPECT_EQ(DatabaseImage(db_), before);
  EXPECT_FALSE(FileWritten());
}

TEST_F(TeamChanges, AnAdditionThatWouldPushAnOlderSeasonsClubOutIsRefused) {
  BuildLeague(40, 2);
  platform_.Type("40\ry");
  DeleteTeam(ctx_);
  const auto before = DatabaseImage(db_);
  AddTeam(ctx_);
  EXPECT_EQ(Right(5), Padded("Sorry, the 1983 season holds"));
  EXPECT_EQ(Right(6), Padded("40 teams already: no team can"));
  EXPECT_EQ(Right(7), Padded("be added without losing one."));
  EXPECT_EQ(DatabaseImage(db_), before);
  EXPECT_TRUE(SavedAsInMemory());
}

TEST_F(TeamChanges, AMovedTeamKeepsItsOldLocationInTheOlderSeasons) {
  platform_.F(9).Type("3\r").Type("Phoenix\r");  // F9 does not leave the move
  MoveTeam(ctx_);
  EXPECT_EQ(Right(5), Padded("1986 Team Move"));
  EXPECT_EQ(Right(7), Padded("Move which team ?  3"));
  EXPECT_EQ(Right(9), Padded("The Club 3 are moving from"));
  EXPECT_EQ(Right(10), Padded("Town 3 to ? Phoenix"));
  EXPECT_EQ(Right(12), Padded("Thank you."));
  EXPECT_EQ(db_.Team(4, 3).Location.View(), "Phoenix");
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(db_.Team(s, 3).Location.View(), "Town 3");
  EXPECT_TRUE(SavedAsInMemory());
}

TEST_F(TeamChanges, AMoveWithoutTeamsEndsWithAMessage) {
  for (int t = 8; t >= 1; --t) {
    platform_.Type(std::to_string(t) + "\ry");
    DeleteTeam(ctx_);
  }
  ASSERT_EQ(db_.TeamCount(4), 0);
  MoveTeam(ctx_);
  EXPECT_EQ(Right(7), Padded("Sorry, there are no teams"));
  EXPECT_EQ(Right(8), Padded("to move."));
}

// A failed save shows why and takes the change back, so that the same dialogue repeated
// afterwards finds the same teams; what other screens changed and did not save stays.
TEST_F(TeamChanges, AFailedSaveLeavesTheStoreAsBefore) {
  db_.Entry(4, 1, 1).PointsFor = 42;  // typed on another screen, not saved yet
  const auto before = DatabaseImage(db_);
  FailEverySave();
  platform_.Type("2\ry");
  DeleteTeam(ctx_);
  EXPECT_EQ(Right(9), Padded("Thank you."));
  EXPECT_EQ(Right(10), Padded("The change was not made."));
  EXPECT_TRUE(Paused(kSaveMessageDelay));
  EXPECT_EQ(DatabaseImage(db_), before);
  EXPECT_EQ(db_.TeamCount(4), 8);
  EXPECT_FALSE(FileWritten());

  platform_.Type("Phoenix\r").Type("Firebirds\r");
  AddTeam(ctx_);
  EXPECT_EQ(DatabaseImage(db_), before);
  for (int s = 1; s <= kSeasons; ++s) EXPECT_EQ(db_.TeamCount(s), 8);
}

}  // namespace
}  // namespace pylonix
