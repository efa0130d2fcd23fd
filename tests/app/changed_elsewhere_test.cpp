// Two programs on one statistics file: a save never silently replaces what the other one saved.
// The second save asks on the bottom row; N keeps the file and the screen's changes, Y replaces
// the file; a reload takes the file as it is now.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/database_file.h"
#include "results/grid_fixture.h"
#include "results/results_screens.h"
#include "schedule/schedule_screens.h"

namespace pylonix {
namespace {

using testing::ScriptedPlatform;

constexpr std::string_view kQuestion =
    " pyldata.dat was changed by another program. Replace it (Y/N) ? ";
constexpr std::string_view kKept =
    " Not saved: pyldata.dat keeps the other program's changes; yours stay here.";

std::string Row(std::string_view text) {
  std::string row(text);
  row.resize(kScreenColumns, ' ');
  return row;
}

std::string Image(const SeasonDatabase& db) {
  const auto image = DatabaseImage(db);
  return std::string(image.begin(), image.end());
}

// Week 1 of 1986: game 1 is 1 at 2, game 2 is 3 at 4. The fixture's program saves the league
// first; the other program loads it.
class TwoPrograms : public testing::GridFixture {
 protected:
  TwoPrograms() {
    Schedule(4, 1, 3, 4, 9, 7);
    Schedule(4, 1, 1, 2, 9, 7);
  }
  void SetUp() override {
    ASSERT_TRUE(ctx_.SaveDatabase());
    LoadDatabase(other_.con, other_.file, other_.db);
    ASSERT_FALSE(other_.file.LoadFailed());
  }
  std::string FileBytes() const { return testing::ReadFileBytes(folder_ / "pyldata.dat"); }
  // The first program saves a result of game 1; no question may come (the script is empty).
  void FirstSavesAResult() {
    db_.Entry(4, 1, 1).PointsFor = 24;
    db_.Entry(4, 2, 1).PointsAgainst = 24;
    ASSERT_TRUE(ctx_.SaveDatabase());
    ASSERT_EQ(FileBytes(), Image(db_));
  }
  // Runs the other program's results screen; true when it ended by itself.
  bool OtherEntersResults() {
    try {
      EnterResults(other_.ctx);
    } catch (const testing::ScriptExhausted&) {
      return false;
    }
    return true;
  }

  // Another program on the same file: its own keyboard, screen and store, loaded at start.
  SeasonDatabase other_db_;
  testing::ScriptedProgram other_{folder_.Path(), other_db_};
};

// The other program types a score of game 1 and saves with F5: it is asked, answers N and
// leaves with F9, which asks to save again since nothing was saved.
TEST_F(TwoPrograms, TheSecondSaveAsksAndNoKeepsTheFirstProgramsFile) {
  FirstSavesAResult();
  const std::string first = FileBytes();
  other_.platform.Press(key::kDown).Type("17\r").F(5).Type("n").F(9);
  EXPECT_FALSE(OtherEntersResults());  // waiting for the answer to the save question

  EXPECT_EQ(FileBytes(), first);
  EXPECT_EQ(other_.db.Entry(4, 1, 1).PointsFor, 17);
  EXPECT_EQ(other_.db.Entry(4, 2, 1).PointsAgainst, 17);
  EXPECT_TRUE(other_.ctx.flags.ResultsChanged);
  EXPECT_EQ(other_.con.RowText(24).substr(18, 28), "Do you want to SAVE (Y/N) ? ");
  EXPECT_EQ(other_.platform.sleeps, std::vector<int>{kSaveMessageDelay});
  EXPECT_EQ(other_.con.RowText(25).substr(0, 14), "  F1 : NO YEAR");  // the key line is back
}

// The question and the N answer's message in the style of the failed save: the whole bottom
// row highlighted, then what it covered put back. Here the other writer rewrites the file in
// place and puts its time back, which the file's bytes still give away.
TEST_F(TwoPrograms, TheQuestionAndTheAnswerStandOnTheBottomRowAndGoAway) {
  const std::filesystem::path path = folder_ / "pyldata.dat";
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  db_.Entry(4, 3, 1).PointsFor = 9;
  const std::string rewritten = Image(db_);
  testing::WriteFileBytes(path, rewritten);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

  Console& con = other_.con;
  ScriptedPlatform& shown = other_.platform;
  con.MoveTo(25, 1);
  con.WriteText("under the question");
  con.MoveTo(10, 7);
  other_.db.Entry(4, 1, 1).PointsFor = 17;
  EXPECT_THROW(other_.ctx.SaveDatabase(), testing::ScriptExhausted);
  EXPECT_EQ(shown.Row(25), Row(kQuestion));
  EXPECT_EQ(shown.Attr(25, 1), con.colours.Highlight);
  EXPECT_EQ(shown.Attr(25, 80), con.colours.Highlight);
  EXPECT_EQ(shown.CursorRow(), 25);
  EXPECT_EQ(shown.CursorColumn(), static_cast<int>(kQuestion.size()) + 1);

  shown.Type("n");
  EXPECT_FALSE(other_.ctx.SaveDatabase());
  EXPECT_EQ(shown.Row(25), Row(kKept));
  EXPECT_EQ(shown.Attr(25, 40), con.colours.Highlight);
  EXPECT_EQ(shown.sleeps, std::vector<int>{kSaveMessageDelay});
  EXPECT_EQ(con.RowText(25), Row("under the question"));
  EXPECT_EQ(con.AttrAt(25, 1), con.colours.Normal);
  EXPECT_EQ(con.CursorRow(), 10);
  EXPECT_EQ(con.CursorColumn(), 7);
  EXPECT_EQ(FileBytes(), rewritten);
  EXPECT_EQ(other_.db.Entry(4, 1, 1).PointsFor, 17);
}

// Y replaces the file; from then on the other program saves without a question, and the first
// one is the one asked.
TEST_F(TwoPrograms, YesReplacesTheFileAndThenTheFirstProgramIsAsked) {
  FirstSavesAResult();
  other_.db.Entry(4, 3, 1).PointsFor = 10;
  other_.platform.Type("y");
  EXPECT_TRUE(other_.ctx.SaveDatabase());
  EXPECT_EQ(FileBytes(), Image(other_.db));
  EXPECT_EQ(other_.platform.Row(25).substr(0, 64), kQuestion);
  EXPECT_EQ(other_.platform.KeysLeft(), 0u);

  other_.db.Entry(4, 4, 1).PointsAgainst = 10;
  EXPECT_TRUE(other_.ctx.SaveDatabase());  // no keys: no question
  EXPECT_EQ(FileBytes(), Image(other_.db));

  platform_.Type("n");
  EXPECT_FALSE(ctx_.SaveDatabase());
  EXPECT_EQ(FileBytes(), Image(other_.db));
}

// The N answer to "Do you want to SAVE" reads the file as the first program left it, and the
// next save compares with that: it goes through without a question.
TEST_F(TwoPrograms, AReloadTakesTheFileAsItIsNow) {
  FirstSavesAResult();
  other_.platform.Press(key::kDown).Type("17\r").F(9).Type("n");
  EXPECT_TRUE(OtherEntersResults());
  EXPECT_EQ(other_.db.Entry(4, 1, 1).PointsFor, 24);
  EXPECT_FALSE(other_.ctx.flags.ResultsChanged);

  other_.db.Entry(4, 3, 1).PointsFor = 10;
  EXPECT_TRUE(other_.ctx.SaveDatabase());  // no keys: no question
  EXPECT_EQ(FileBytes(), Image(other_.db));
  EXPECT_EQ(other_.db.Entry(4, 1, 1).PointsFor, 24);
}

// A team change declined at the question is taken back out of the store, and the bottom row
// says so rather than that the changes stay.
TEST_F(TwoPrograms, ATeamChangeDeclinedSaysTheChangeWasNotMade) {
  FirstSavesAResult();
  const std::string first = FileBytes();
  std::string said;
  other_.platform.Type("Phoenix\r").Type("Firebirds\r").Type("n");
  AddTeam(other_.ctx);
  ASSERT_FALSE(other_.platform.frames_at_sleep.empty());
  for (std::size_t i = 0; i < other_.platform.sleeps.size(); ++i)
    if (other_.platform.sleeps[i] == kSaveMessageDelay) said = other_.platform.RowAtSleep(i, 25);
  EXPECT_EQ(said, Row(" pyldata.dat keeps the other program's changes: the change was not made."));
  EXPECT_EQ(other_.db.TeamCount(4), 8);
  EXPECT_EQ(FileBytes(), first);
}

// A save onto a named pipe says what is there, as the writer knows it.
TEST_F(TwoPrograms, ASaveOntoANamedPipeSaysSo) {
  std::filesystem::remove(folder_ / "pyldata.dat");
  ASSERT_EQ(::mkfifo((folder_ / "pyldata.dat").c_str(), 0600), 0);
  EXPECT_FALSE(SaveDatabase(other_.con, other_.file, other_.db));
  ASSERT_FALSE(other_.platform.sleeps.empty());
  EXPECT_EQ(other_.platform.RowAtSleep(other_.platform.sleeps.size() - 1, 25),
            Row(" The save failed: pyldata.dat is a named pipe (FIFO), not a regular file."));
}

}  // namespace
}  // namespace pylonix
