#include "schedule/schedule_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "schedule/schedule_fixture.h"
#include "support/temp_folder.h"

namespace pylonix {
namespace {

using testing::ScheduleFixture;

class ScheduleCheckTest : public ScheduleFixture {
 protected:
  ScheduleCheckTest() { BuildLeague(8, 20); }

  // Both entries of the team's game of the week lose their opponent.
  void ClearGame(int week, int team) {
    WeekEntry& entry = db_.Entry(4, team, week);
    db_.Entry(4, entry.Opponent(), week).SetOpponent(0);
    entry.SetOpponent(0);
  }

  std::vector<std::pair<int, int>> Failures() {
    std::vector<std::pair<int, int>> found;
    for (const ScheduleFailure& f : CheckSeasonSchedule(db_, 4).failures)
      found.emplace_back(f.team, f.week);
    return found;
  }
};

TEST_F(ScheduleCheckTest, AConsistentSeasonAgreesEverywhere) {
  const ScheduleCheck check = CheckSeasonSchedule(db_, 4);
  EXPECT_EQ(check.Errors(), 0);
  EXPECT_FALSE(check.TooManyErrors());
  ASSERT_EQ(check.teams.size(), 8u);
  for (const TeamCheck& team : check.teams) {
    EXPECT_EQ(team.failures, 0);
    for (int w = 1; w <= 20; ++w) EXPECT_TRUE(team.agrees[w]) << team.team << "/" << w;
  }
}

// Each fault is planted in week 3 on team 1's home game against team 7.
TEST_F(ScheduleCheckTest, EachSideOfAFaultyGameIsTestedOnItsOwn) {
  ASSERT_EQ(db_.Entry(4, 1, 3).Opponent(), 7);
  ASSERT_FALSE(db_.Entry(4, 1, 3).Away());
  struct Case {
    const char* fault;
    std::function<void(SeasonDatabase&)> plant;
    std::vector<std::pair<int, int>> failures;
  };
  const std::vector<Case> cases = {
      {"the 7th on one side, the 14th on the other",
       [](SeasonDatabase& d) {
         d.Entry(4, 1, 3).SetDay(7);
         d.Entry(4, 7, 3).SetDay(14);
       },
       {{1, 3}, {7, 3}}},
      {"another month on one side",
       [](SeasonDatabase& d) { d.Entry(4, 7, 3).SetMonth(10); },
       {{1, 3}, {7, 3}}},
      {"both home", [](SeasonDatabase& d) { d.Entry(4, 7, 3).SetAway(false); }, {{1, 3}, {7, 3}}},
      {"both away", [](SeasonDatabase& d) { d.Entry(4, 1, 3).SetAway(true); }, {{1, 3}, {7, 3}}},
      {"one side without opponent",
       [](SeasonDatabase& d) { d.Entry(4, 1, 3).SetOpponent(0); },
       {{1, 3}, {7, 3}}},
      // Team 5's own game agrees; team 1 names 5, which does not name it back.
      {"one side names a third team",
       [](SeasonDatabase& d) { d.Entry(4, 1, 3).SetOpponent(5); },
       {{1, 3}, {7, 3}}},
      {"both without opponent",
       [](SeasonDatabase& d) {
         d.Entry(4, 1, 3).SetOpponent(0);
         d.Entry(4, 7, 3).SetOpponent(0);
       },
       {{1, 3}, {7, 3}}},
      {"both without opponent, both byes",
       [](SeasonDatabase& d) {
         for (const int t : {1, 7}) {
           d.Entry(4, t, 3).SetOpponent(0);
           d.Entry(4, t, 3).SetBye(true);
         }
       },
       {}},
      {"a bye on one side only",
       [](SeasonDatabase& d) {
         d.Entry(4, 1, 3).SetOpponent(0);
         d.Entry(4, 1, 3).SetBye(true);
       },
       {{7, 3}}},
  };
  const SeasonDatabase league = db_;
  for (const Case& c : cases) {
    db_ = league;
    c.plant(db_);
    EXPECT_EQ(Failures(), c.failures) << c.fault;
  }
}

TEST_F(ScheduleCheckTest, ReservedSlotsAreLeftOut) {
  // Team 8 did not play this season: no games, and its opponents had byes instead.
  for (int w = 1; w <= 20; ++w) {
    WeekEntry& opponent = db_.Entry(4, db_.Entry(4, 8, w).Opponent(), w);
    opponent.SetOpponent(0);
    opponent.SetBye(true);
    db_.Entry(4, 8, w).SetOpponent(0);
  }
  EXPECT_EQ(CheckSeasonSchedule(db_, 4).Errors(), 20);
  db_.Team(4, 8).SetDivision(kDivisionReserved);
  const ScheduleCheck check = CheckSeasonSchedule(db_, 4);
  EXPECT_EQ(check.Errors(), 0);
  ASSERT_EQ(check.teams.size(), 8u);
  EXPECT_TRUE(check.teams[7].reserved);
  EXPECT_FALSE(check.teams[6].reserved);
}

// A team is started while at most 100 failures are counted, and then tested to its last week.
TEST_F(ScheduleCheckTest, TheCheckStopsOnlyBeyondAHundredFailures) {
  struct Case {
    int cleared_weeks;  // every game of weeks 1..n loses both opponents: 8 failures a week
    int games_in_next;  // and this many games of week n + 1: 2 failures each
    std::size_t teams;  // teams started
    int errors;
  };
  const Case cases[] = {
      {12, 1, 8, 98},  {12, 2, 8, 100},
      {12, 3, 8, 102}, {20, 0, 6, 120},  // 100 after team 5: team 6 still starts, team 7 does not
      {17, 0, 6, 102},                   // 102 after team 6: team 7 does not start
  };
  const SeasonDatabase league = db_;
  for (const Case& c : cases) {
    db_ = league;
    for (int w = 1; w <= c.cleared_weeks; ++w)
      for (int t = 1; t <= 8; ++t)
        if (db_.Entry(4, t, w).Opponent() != 0) ClearGame(w, t);
    for (int game = 0, t = 1; game < c.games_in_next; ++t)
      if (db_.Entry(4, t, c.cleared_weeks + 1).Opponent() != 0) {
        ClearGame(c.cleared_weeks + 1, t);
        ++game;
      }
    const ScheduleCheck check = CheckSeasonSchedule(db_, 4);
    EXPECT_EQ(check.teams.size(), c.teams) << c.cleared_weeks << "+" << c.games_in_next;
    EXPECT_EQ(check.Errors(), c.errors) << c.cleared_weeks << "+" << c.games_in_next;
    EXPECT_EQ(check.TooManyErrors(), c.errors >= 100);
  }
}

TEST(ErrorName, TheDisplayNamePaddedTo16) {
  SeasonDatabase db;
  struct Case {
    const char* location;
    const char* nickname;
    const char* name;
  };
  const Case cases[] = {
      {"Green Bay", "Packers", "Green Bay       "},
      {"N.Y.", "Jets", "N.Y. Jets       "},
      {"L.A.", "Rams", "L.A. Rams       "},
      {"L.A.", "Express Football", "L.A. Express Football"},  // longer: kept whole
      {"N.Y", "Jets", "N.Y             "},
      {"San Francisco 49", "", "San Francisco 49 "},
  };
  for (const Case& c : cases) {
    db.Team(1, 3).Location.Set(c.location);
    db.Team(1, 3).Nickname.Set(c.nickname);
    EXPECT_EQ(ErrorName(db, 1, 3), c.name) << c.location;
  }
  EXPECT_EQ(ErrorName(db, 1, 0), "");
  EXPECT_EQ(ErrorLine(db, 1, 0, 1), "");
}

// A 1986 season of four clubs and two weeks with faults planted on purpose.
class ScheduleReportTest : public ScheduleFixture {
 protected:
  ScheduleReportTest() {
    FreshSeason(4, 1986, 2, 4);
    Name(1, "N.Y.", "Giants");
    Name(2, "Dallas", "Cowboys");
    Name(3, "L.A.", "Rams");
    Name(4, "Green Bay", "Packers");
    // Week 1: the Giants at Dallas on the 7th, but Dallas has the game on the 14th.
    Schedule(4, 1, 1, 2, 9, 7);
    db_.Entry(4, 2, 1).SetDay(14);
    Schedule(4, 1, 3, 4, 9, 7);
    // Week 2: Dallas at the Giants on Saturday 3 January 1987, but Dallas is marked home; the
    // Rams' Thanksgiving game has no opponent; Green Bay has a bye.
    Schedule(4, 2, 2, 1, 13, 3);
    db_.Entry(4, 2, 2).SetAway(false);
    db_.Entry(4, 3, 2).SetMonth(11);
    db_.Entry(4, 3, 2).SetDay(27);
    db_.Entry(4, 4, 2).SetBye(true);
  }
  void Name(int slot, const char* location, const char* nickname) {
    db_.Team(4, slot).Location.Set(location);
    db_.Team(4, slot).Nickname.Set(nickname);
  }
};

TEST_F(ScheduleReportTest, ListsEveryFailureWithBothGameLines) {
  const ScheduleCheck check = CheckSeasonSchedule(db_, 4);
  const std::string giants_week1 = "N.Y. Giants     : Sun Sep  7 at Dallas          ";
  const std::string dallas_week1 = "Dallas          : Sun Sep 14    N.Y. Giants     ";
  const std::string giants_week2 = "N.Y. Giants     : Sat Jan  3    Dallas          ";
  const std::string dallas_week2 = "Dallas          : Sat Jan  3    N.Y. Giants     ";
  const std::string expected = "\n\n" + std::string(22, ' ') + "1986 Schedule Errors\n\n" +
                               giants_week1 + "\n" + dallas_week1 + "\n\n" +  //
                               giants_week2 + "\n" + dallas_week2 + "\n\n" +  //
                               dallas_week1 + "\n" + giants_week1 + "\n\n" +  //
                               dallas_week2 + "\n" + giants_week2 + "\n\n" +  //
                               "L.A. Rams       : Thu Nov 27    \n\n\n";
  EXPECT_EQ(ScheduleReport(db_, 4, check.failures), expected);
}

TEST_F(ScheduleReportTest, TheReportIsWrittenWholeOrNotAtAll) {
  const std::filesystem::path report = folder_.Path() / "SCHEDULE.ERR";
  const std::string text = ScheduleReport(db_, 4, CheckSeasonSchedule(db_, 4).failures);
  ASSERT_EQ(WriteScheduleReport(folder_.Path(), text).status, WriteOutcome::kWritten);
  EXPECT_EQ(testing::ReadFileBytes(report), text);

  // A disk that fills up half way: the old report stays, and nothing else is left behind.
  int calls = 0;
  const WriteCall full_disk = [&](int fd, const std::uint8_t* data, std::size_t size) -> long {
    if (++calls > 1) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(size, 10));
  };
  const WriteOutcome outcome = WriteScheduleReport(folder_.Path(), "a newer report\n", full_disk);
  EXPECT_EQ(outcome.status, WriteOutcome::kFailed);
  EXPECT_EQ(outcome.error, ENOSPC);
  EXPECT_EQ(testing::ReadFileBytes(report), text);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"SCHEDULE.ERR"});
}

// A symbolic link planted as SCHEDULE.ERR is replaced by the report: neither a file outside
// the folder nor the statistics file it leads to is ever written. Anything else there that is
// no regular file is refused.
TEST_F(ScheduleReportTest, TheReportNeverWritesThroughALink) {
  const std::string text = ScheduleReport(db_, 4, CheckSeasonSchedule(db_, 4).failures);
  testing::TempFolder outside;
  outside.Write("precious", "keep me");
  folder_.Write("pyldata.dat", "the statistics file");
  const std::filesystem::path report = folder_.Path() / "SCHEDULE.ERR";
  for (const std::filesystem::path& target :
       {outside / "precious", std::filesystem::path("pyldata.dat")}) {
    SCOPED_TRACE(target.string());
    std::filesystem::remove(report);
    std::filesystem::create_symlink(target, report);
    ASSERT_EQ(WriteScheduleReport(folder_.Path(), text).status, WriteOutcome::kWritten);
    EXPECT_FALSE(std::filesystem::is_symlink(report));
    EXPECT_EQ(testing::ReadFileBytes(report), text);
    EXPECT_EQ(testing::ReadFileBytes(outside / "precious"), "keep me");
    EXPECT_EQ(testing::ReadFileBytes(folder_.Path() / "pyldata.dat"), "the statistics file");
  }
  std::filesystem::remove(report);
  std::filesystem::create_directory(report);
  const WriteOutcome refused = WriteScheduleReport(folder_.Path(), text);
  EXPECT_EQ(refused.status, WriteOutcome::kFailed);
  EXPECT_EQ(refused.kind, "a folder");
}

}  // namespace
}  // namespace pylonix
