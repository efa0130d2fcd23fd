// The recovery file's writer and a copy set aside beside it.
#include "season/recovery_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace pylonix {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// Only a whole copy set aside with the same changes takes the recovery file's name back; a copy
// cut short, too long or failing its check stays where it is, and the changes are written anew.
TEST(RecoveryFileWrite, OnlyAWholeCopySetAsideTakesTheNameBack) {
  SeasonDatabase db;
  db.Season(4).Year = 1986;
  db.Season(4).SetWeekCount(3);
  const StatisticsImage base = DatabaseImage(db);
  db.Entry(4, 1, 2).PointsFor = 21;
  std::string whole;
  {
    const TempFolder made;
    ASSERT_EQ(WriteRecoveryFile(made / "pyldata.dat", db, base, 0).status, WriteOutcome::kWritten);
    whole = ReadFileBytes(made / "pyldata.dat.unsaved");
    ASSERT_EQ(whole.size(), kRecoveryFileBytes);
  }
  std::string failing_check = whole;
  failing_check.back() = static_cast<char>(failing_check.back() + 1);
  const struct {
    const char* what;
    std::string copy;
    bool comes_back;
  } cases[] = {
      {"whole", whole, true},
      {"cut short", whole.substr(0, 1000), false},
      {"too long", whole + "x", false},
      {"failing its check", failing_check, false},
  };
  const std::string copy_name = "pyldata.dat.unsaved-2026-12-21-065012";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    folder.Write(copy_name, c.copy);
    ASSERT_EQ(WriteRecoveryFile(folder / "pyldata.dat", db, base, 1).status,
              WriteOutcome::kWritten);
    EXPECT_EQ(std::filesystem::exists(folder / copy_name), !c.comes_back);
    if (!c.comes_back) {
      EXPECT_TRUE(ReadFileBytes(folder / copy_name) == c.copy);
    }
    const std::string written = ReadFileBytes(folder / "pyldata.dat.unsaved");
    EXPECT_EQ(written == whole, c.comes_back);
    SeasonDatabase read;
    const RecoveryFile found = ReadRecoveryFile(folder / "pyldata.dat", read);
    EXPECT_EQ(found.status, RecoveryFile::kReadable) << found.problem;
    EXPECT_TRUE(DatabaseImage(read) == DatabaseImage(db));
  }
}

}  // namespace
}  // namespace pylonix
