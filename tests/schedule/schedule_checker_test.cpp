/*
 * Runs the check of season 4 against a scripted platform and console, then reads back what it
 * left: screen cells, recorded pauses and the SCHEDULE.ERR file. Each test builds a round-robin
 * league in which both entries of a game agree, and all but the first test then damage it. Keys
 * have to be queued before the check starts, because it waits for F9 at its end. A league without
 * errors must leave an existing report alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "schedule/schedule_check.h"
#include "schedule/schedule_fixture.h"
#include "schedule/schedule_screens.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace pylonix {
namespace {

using testing::ScheduleFixture;

class ScheduleChecker : public ScheduleFixture {
 protected:
  std::filesystem::path Report() const { return folder_.Path() / "SCHEDULE.ERR"; }
  std::string ReportText() const { return testing::ReadFileBytes(Report()); }
  // The time stamp is set to a fixed value, so a rewrite shows up even if it stored the same text
  // again.
  void WriteOldReport() {
    folder_.Write("SCHEDULE.ERR", "an older report\n");
    std::filesystem::last_write_time(Report(), std::filesystem::file_time_type{});
  }
  // Runs the check of season 4 to its F9, after `keys` typed at the final wait.
  void RunCheck(const std::string& keys = "") {
    platform_.Type(keys).F(9);
    CheckSchedule(ctx_, 4);
    EXPECT_EQ(platform_.KeysLeft(), 0u) << "the check ended before F9";
  }
  long Pauses(int units) const {
    return std::count(platform_.sleeps.begin(), platform_.sleeps.end(), units);
  }
  // The status field from `column`, 20 cells wide, cut at the screen's edge on the right side.
  std::string Status(int row, int column) const {
    // Both columns are inclusive: a left status covers 23 to 42, a right one starts at 63 and
    // stops at 80 instead of 82.
    return Cols(row, column, std::min(column + 19, 80));
  }
  static std::string StatusText(std::string word, int column) {
    // Pads to the width Status reads, 20 cells at column 23 and 81 - 63 = 18 at column 63, so
    // leftover characters after the word fail the comparison.
    word.resize(std::min(20, 81 - column), ' ');
    return word;
  }
};

TEST_F(ScheduleChecker, TwentyEightTeamsInTwoColumnsAllOkAndNoFile) {
  BuildLeague(28, 3);
  WriteOldReport();
  RunCheck("12\r");
  EXPECT_EQ(Cols(1, 26, 44), "1986 Schedule Check");
  for (int t = 1; t <= 28; ++t) {
    // Teams 1 to 14 take rows 3 to 16 on the left; team 15 starts again at row 3 on the right.
    const int row = 2 + (t <= 14 ? t : t - 14);
    const int column = t <= 14 ? 5 : 45;
    const std::string name = "Town " + std::to_string(t) + " ";
    EXPECT_EQ(Cols(row, column, column + 17), name + std::string(18 - name.size(), ' ')) << t;
    EXPECT_EQ(Status(row, column + 18), StatusText("OK", column + 18)) << t;
  }
  EXPECT_EQ(con_.RowText(17), std::string(80, ' '));
  for (const int row : {22, 23, 24}) EXPECT_EQ(con_.RowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(Cols(25, 26, 42), "Press F9 to EXIT ");
  // One short pause for each team and week, 84 here.
  EXPECT_EQ(Pauses(100), 28 * 3);
  EXPECT_EQ(Pauses(800), 0);
  // The old report is neither replaced nor touched.
  EXPECT_EQ(ReportText(), "an older report\n");
  EXPECT_EQ(std::filesystem::last_write_time(Report()), std::filesystem::file_time_type{});
}

TEST_F(ScheduleChecker, AnOddCountPutsOneTeamMoreOnTheLeft) {
  // With eight teams the round robin pairs slot 8 with slot week % 7 + 1, which is 2 in week 1 and
  // 3 in week 2.
  BuildLeague(8, 2);
  db_.Team(4, 8) = TeamRecord{};  // deleted, as a deletion leaves it
  db_.Team(4, 8).Location.Set(kNoTeam);
  db_.CountTeams();
  db_.Team(4, 3).SetDivision(kDivisionReserved);
  RunCheck();
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(Cols(2 + t, 5, 10), "Town " + std::to_string(t));
  for (int t = 5; t <= 7; ++t) EXPECT_EQ(Cols(t - 2, 45, 50), "Town " + std::to_string(t));
  // Row 6 on the right is where an eighth team would stand.
  EXPECT_EQ(Cols(6, 41, 80), std::string(40, ' '));
  // Teams 2 and 3 played slot 8, gone now; the reserved slot 3 is not tested.
  EXPECT_EQ(Status(4, 23), StatusText("OOPS", 23));
  EXPECT_EQ(Status(5, 23), StatusText("reserved", 23));
  EXPECT_EQ(Status(6, 23), StatusText("OK", 23));
  EXPECT_EQ(Status(5, 63), StatusText("OK", 63));
  EXPECT_EQ(Cols(23, 14, 60), "Schedule errors are stored in file SCHEDULE.ERR");
  EXPECT_EQ(ReportText(), ScheduleReport(db_, 4, CheckSeasonSchedule(db_, 4).failures));
  EXPECT_EQ(ReportText().find("Town 3 "), std::string::npos);
}

TEST_F(ScheduleChecker, TheFirstFourteenFailuresPauseLonger) {
  BuildLeague(8, 10);
  // Flipping only team 1's side makes both entries of a game claim the same venue, so each game
  // counts as a failure for either team.
  for (int w = 1; w <= 8; ++w) db_.Entry(4, 1, w).SetAway(!db_.Entry(4, 1, w).Away());
  RunCheck();
  // 16 failures: team 1 and its opponent in each of eight weeks.
  EXPECT_EQ(CheckSeasonSchedule(db_, 4).Errors(), 16);
  EXPECT_EQ(Pauses(800), 14);
  // The 80 team weeks pause 100 each, and failures 15 and 16 add 100 instead of 800.
  EXPECT_EQ(Pauses(100), 8 * 10 + 2);
  EXPECT_EQ(Status(3, 23), StatusText("OOPS", 23));
  EXPECT_EQ(con_.RowText(22), std::string(80, ' '));
}

TEST_F(ScheduleChecker, AHundredFailuresShowTheAbortLine) {
  BuildLeague(10, 10);
  // Without opponents all 10 * 10 team weeks fail, enough for the abort line that 16 failures do
  // not bring.
  for (int t = 1; t <= 10; ++t)
    for (int w = 1; w <= 10; ++w) db_.Entry(4, t, w).SetOpponent(0);
  RunCheck();
  EXPECT_EQ(Cols(22, 14, 53), "Too many errors - schedule checker abort");
  EXPECT_EQ(Cols(23, 14, 60), "Schedule errors are stored in file SCHEDULE.ERR");
  EXPECT_EQ(Status(7, 63), StatusText("OOPS", 63));  // team 10: all teams were checked
}

TEST_F(ScheduleChecker, AReportThatCannotBeWrittenSaysWhy) {
  BuildLeague(8, 2);
  db_.Entry(4, 1, 1).SetOpponent(0);
  // Only the folder differs from the fixture's context, so the screen can still be read through
  // con_. RunCheck would use ctx_, hence the separate F9 below.
  StatisticsFile elsewhere(folder_.Path() / "missing");
  Context moved{con_, db_, elsewhere, ctx_.tables, {}};
  platform_.F(9);
  CheckSchedule(moved, 4);
  EXPECT_EQ(Cols(23, 14, 80),
            "Schedule errors could not be stored in SCHEDULE.ERR" + std::string(16, ' '));
  EXPECT_EQ(Cols(24, 14, 40), "(No such file or directory)");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "missing"));
}

TEST_F(ScheduleChecker, AReadOnlyFolderKeepsTheOldReport) {
  BuildLeague(8, 2);
  db_.Entry(4, 1, 1).SetOpponent(0);
  WriteOldReport();
  ::chmod(folder_.Path().c_str(), 0555);
  // Root ignores mode bits, so the check has to run in a callback without superuser rights for the
  // folder's mode to count.
  auto refused = [&] {
    platform_.F(9);
    CheckSchedule(ctx_, 4);
    return Cols(24, 14, 32) == "(Permission denied)";
  };
  EXPECT_TRUE(testing::WithoutSuperuserRights(refused));
  ::chmod(folder_.Path().c_str(), 0755);
  EXPECT_EQ(ReportText(), "an older report\n");
  // No partly written file may remain beside the old report either.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"SCHEDULE.ERR"});
}

}  // namespace
}  // namespace pylonix
