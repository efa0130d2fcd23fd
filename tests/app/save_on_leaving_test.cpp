// The save question asked when an editing screen is left with changes, at a position and with a
// reload text of the caller's choosing.
#include "app/save_on_leaving.h"

#include <gtest/gtest.h>

#include "app/database_file.h"
#include "results/grid_fixture.h"

namespace pylonix {
namespace {

using SaveOnLeavingTest = testing::GridFixture;

// The schedule editor's form: the question at row 5, column 43, the reload text two rows below.
constexpr SaveOnLeaving kEditorQuestion{5, 43, "Reloading previous schedule . . .", 7, 43};

TEST_F(SaveOnLeavingTest, NoWritesTheReloadTextWhereAskedAndReadsTheFileAgain) {
  ASSERT_TRUE(ctx.SaveDatabase());
  db.Team(4, 3).Location.Set("Unsaved");
  platform.Type("n");
  EXPECT_TRUE(AskSaveOnLeaving(ctx, kEditorQuestion));
  EXPECT_EQ(Cols(5, 43, 71), "Do you want to SAVE (Y/N) ? N");
  EXPECT_EQ(Cols(7, 43, 75), "Reloading previous schedule . . .");
  EXPECT_EQ(db.Team(4, 3).Location.View(), "Town 3");
}

TEST_F(SaveOnLeavingTest, YesWritesTheFileAndAFailedWriteBlanksTheQuestionAndStays) {
  db.Team(4, 3).Location.Set("Saved");
  platform.Type("y");
  EXPECT_TRUE(AskSaveOnLeaving(ctx, kEditorQuestion));
  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  ASSERT_FALSE(file.LoadFailed());
  EXPECT_EQ(loaded.Team(4, 3).Location.View(), "Saved");
  EXPECT_EQ(Cols(7, 43, 75), std::string(33, ' '));

  std::filesystem::remove_all(folder.path());  // nowhere to write
  platform.Type("y");
  EXPECT_FALSE(AskSaveOnLeaving(ctx, kEditorQuestion));
  EXPECT_EQ(Cols(5, 43, 72), std::string(30, ' '));
  EXPECT_EQ(db.Team(4, 3).Location.View(), "Saved");
}

}  // namespace
}  // namespace pylonix
