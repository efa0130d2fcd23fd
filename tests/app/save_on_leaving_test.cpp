// The save question asked when an editing screen is left with changes, at a position and with a
// reload text of the caller's choosing.
#include "app/save_on_leaving.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/database_file.h"
#include "results/grid_fixture.h"

namespace pylonix {
namespace {

using SaveOnLeavingTest = testing::GridFixture;

// The schedule editor's form: the question at row 5, column 43, the reload text two rows below.
constexpr SaveOnLeaving kEditorQuestion{5, 43, "Reloading previous schedule . . .", 7, 43};

TEST_F(SaveOnLeavingTest, NoWritesTheReloadTextWhereAskedAndReadsTheFileAgain) {
  ASSERT_TRUE(ctx_.SaveDatabase());
  db_.Team(4, 3).Location.Set("Unsaved");
  platform_.Type("n");
  EXPECT_TRUE(AskSaveOnLeaving(ctx_, kEditorQuestion));
  EXPECT_EQ(Cols(5, 43, 71), "Do you want to SAVE (Y/N) ? N");
  EXPECT_EQ(Cols(7, 43, 75), "Reloading previous schedule . . .");
  EXPECT_EQ(db_.Team(4, 3).Location.View(), "Town 3");
  // The answer and the text were on the screen, held for one pause, before the caller goes on.
  ASSERT_EQ(platform_.sleeps, std::vector<int>{kReloadPause});
  EXPECT_EQ(platform_.RowAtSleep(0, 5).substr(42, 29), "Do you want to SAVE (Y/N) ? N");
  EXPECT_EQ(platform_.RowAtSleep(0, 7).substr(42, 33), "Reloading previous schedule . . .");
}

TEST_F(SaveOnLeavingTest, AFailedReloadShowsItsOwnLinesAfterTheReloadText) {
  // No file to read: the reload text is shown first, then the load's two lines with their pause.
  platform_.Type("N");
  EXPECT_TRUE(AskSaveOnLeaving(ctx_, {24, 19, "Reloading previous results", 0, 0}));
  ASSERT_EQ(platform_.sleeps.size(), 2u);
  EXPECT_EQ(platform_.sleeps[0], kReloadPause);
  EXPECT_EQ(platform_.RowAtSleep(0, 24).substr(18, 56),
            "Do you want to SAVE (Y/N) ? N Reloading previous results");
  EXPECT_EQ(platform_.RowAtSleep(1, 23).substr(20, 40),
            "Statistics file \"PYLDATA.DAT\" not found.");
}

TEST_F(SaveOnLeavingTest, YesWritesTheFileAndAFailedWriteBlanksTheQuestionAndStays) {
  db_.Team(4, 3).Location.Set("Saved");
  platform_.Type("y");
  EXPECT_TRUE(AskSaveOnLeaving(ctx_, kEditorQuestion));
  SeasonDatabase loaded;
  LoadDatabase(con_, file_, loaded);
  ASSERT_FALSE(file_.LoadFailed());
  EXPECT_EQ(loaded.Team(4, 3).Location.View(), "Saved");
  EXPECT_EQ(Cols(7, 43, 75), std::string(33, ' '));
  EXPECT_TRUE(platform_.sleeps.empty()) << "a save does not pause";

  std::filesystem::remove_all(folder_.Path());  // nowhere to write
  platform_.Type("y");
  EXPECT_FALSE(AskSaveOnLeaving(ctx_, kEditorQuestion));
  EXPECT_EQ(Cols(5, 43, 72), std::string(30, ' '));
  EXPECT_EQ(db_.Team(4, 3).Location.View(), "Saved");
}

}  // namespace
}  // namespace pylonix
