// Changes no save has written survive the program's end in the recovery file, and the next
// start offers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "league/demo_league.h"
#include "league/league_file.h"
#include "season/recovery_file.h"
#include "season/statistics_file.h"
#include "season/week_games.h"
#include "season/week_queries.h"
#include "shell/program.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace pylonix {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedPlatform;
using testing::StagedPlatform;
using testing::TempFolder;

std::string DemoImage() {
  SeasonDatabase demo;
  BuildDemoLeague(demo);
  const auto image = DatabaseImage(demo);
  return std::string(image.begin(), image.end());
}

// The demo league in a folder of its own.
struct DemoFolder {
  TempFolder dir;
  const std::string image = DemoImage();
  DemoFolder() { dir.Write("pyldata.dat", image); }
  std::string Statistics() const { return ReadFileBytes(dir / "pyldata.dat"); }
  std::string Recovery() const { return ReadFileBytes(dir / "pyldata.dat.unsaved"); }
  // A recovery file as an earlier run left it: the demo with 1983's first score changed to 77.
  std::string KeepAChange() const {
    SeasonDatabase changed;
    BuildDemoLeague(changed);
    changed.Entry(1, 1, 1).PointsFor = 77;
    WriteRecoveryFile(dir / "pyldata.dat", changed);
    return Recovery();
  }
  // The names beginning "pyldata.dat.unsaved-": recovery files set aside.
  std::vector<std::string> SetAside() const {
    std::vector<std::string> names;
    for (const std::string& name : dir.Names())
      if (name.starts_with("pyldata.dat.unsaved-")) names.push_back(name);
    return names;
  }
};

using Batch = std::function<void(ScriptedPlatform&)>;

// Past the title and the notice, then the batches in turn.
StagedPlatform& Session(StagedPlatform& platform, const std::vector<Batch>& batches) {
  platform.Later([](ScriptedPlatform& p) { p.Type(" "); }).Later([](ScriptedPlatform& p) {
    p.Type(" ");
  });
  for (const Batch& batch : batches) platform.Later(batch);
  return platform;
}

// A result typed on the results screen, a spread on the spreads screen: each still unsaved
// when the terminal closes. The store as it stood goes to the recovery file; the statistics
// file is untouched, and the line for standard error says where the changes are.
TEST(RecoveryFile, AHangUpKeepsUnsavedResultsAndSpreads) {
  const struct {
    const char* what;
    int screen;  // MAIN MENU key
  } cases[] = {{"results", 3}, {"spreads", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoFolder folder;
    StagedPlatform platform;
    Session(platform, {[&](ScriptedPlatform& p) { p.F(c.screen); },
                       [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").HangUp(); }});
    EXPECT_THROW(RunProgram(platform, folder.dir.path()), testing::ProgramEnded);
    EXPECT_TRUE(folder.Statistics() == folder.image);
    const std::string kept = folder.Recovery();
    ASSERT_EQ(kept.size(), kFileBytes);
    EXPECT_FALSE(kept == folder.image);
    EXPECT_NE(platform.ending_note.find("pyldata.dat.unsaved; the next start offers them"),
              std::string::npos)
        << platform.ending_note;
  }
}

TEST(RecoveryFile, NothingIsWrittenWithoutUnsavedChanges) {
  DemoFolder folder;
  StagedPlatform platform;
  // A result typed and saved, then the hang-up: the store and the file agree.
  Session(platform, {[](ScriptedPlatform& p) { p.F(3); },
                     [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").F(5).HangUp(); }});
  EXPECT_THROW(RunProgram(platform, folder.dir.path()), testing::ProgramEnded);
  EXPECT_TRUE(platform.ended);
  EXPECT_EQ(platform.ending_note, "");
  EXPECT_FALSE(folder.Statistics() == folder.image);
  EXPECT_EQ(folder.dir.Names(), std::vector<std::string>{"pyldata.dat"});

  // No to the save question reloads the file: nothing is left to keep at F9.
  DemoFolder declined;
  StagedPlatform again;
  Session(again, {[](ScriptedPlatform& p) { p.F(3); },
                  [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").F(9); },
                  [](ScriptedPlatform& p) { p.Type("n"); }, [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(again, declined.dir.path());
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.closing_note, "");
  EXPECT_EQ(declined.dir.Names(), std::vector<std::string>{"pyldata.dat"});
}

// "Erase it & re-enter" changes the store and returns to the menus without a save; F9 in MAIN
// MENU then ends the program with the re-entered season kept in the recovery file.
TEST(RecoveryFile, F9InMainMenuAfterEraseAndReEnterKeepsTheSeason) {
  DemoFolder folder;
  StagedPlatform platform;
  Session(platform,
          {[](ScriptedPlatform& p) { p.F(5); }, [](ScriptedPlatform& p) { p.F(3); },
           [](ScriptedPlatform& p) { p.F(1); }, [](ScriptedPlatform& p) { p.Type("1985\r"); },
           [](ScriptedPlatform& p) { p.Type("2\r"); }, [](ScriptedPlatform& p) { p.Type("y"); },
           [](ScriptedPlatform& p) { p.Type("16\r9\r8\r"); }, [](ScriptedPlatform& p) { p.F(9); },
           [](ScriptedPlatform& p) { p.F(9); }, [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.path());
  EXPECT_EQ(end.status, 0);
  EXPECT_TRUE(folder.Statistics() == folder.image);
  ASSERT_EQ(folder.Recovery().size(), kFileBytes);
  SeasonDatabase kept;
  ASSERT_EQ(ReadRecoveryFile(folder.dir / "pyldata.dat", kept).status, RecoveryFile::kReadable);
  // 1985's games are gone: the season was set up again from 8 September.
  EXPECT_EQ(kept.Year(3), 1985);
  EXPECT_EQ(kept.Entry(3, 1, 1).Opponent(), 0);
  EXPECT_EQ(kept.Entry(3, 1, 1).Day(), 8);
  EXPECT_FALSE(kept.Entry(3, 1, 1).HasResult());
  EXPECT_NE(end.closing_note.find("kept in"), std::string::npos) << end.closing_note;
}

// Out of memory in the middle of a screen: the run ends with status 1 and says so, the store
// as it stood goes to the recovery file and the closing note says where.
TEST(RecoveryFile, RunningOutOfMemoryKeepsTheUnsavedChanges) {
  DemoFolder folder;
  StagedPlatform platform;
  Session(platform, {[](ScriptedPlatform& p) { p.F(3); },
                     [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r"); },
                     [](ScriptedPlatform&) { throw std::bad_alloc(); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.path());
  EXPECT_EQ(end.status, 1);
  EXPECT_TRUE(end.out_of_memory);
  EXPECT_TRUE(folder.Statistics() == folder.image);
  SeasonDatabase kept;
  ASSERT_EQ(ReadRecoveryFile(folder.dir / "pyldata.dat", kept).status, RecoveryFile::kReadable);
  SeasonDatabase demo;
  BuildDemoLeague(demo);
  const SeasonWeek typed = StartingWeek(demo, FirstWeekWithoutResult(demo));
  const int visitor = CollectWeekGames(demo, typed.season, typed.week).Visitor(1);
  EXPECT_EQ(kept.Entry(typed.season, visitor, typed.week).PointsFor, 24);
  EXPECT_NE(end.closing_note.find("kept in"), std::string::npos) << end.closing_note;
}

// The next start offers what was kept, after the notice: Y takes it up as the store, and the
// next save writes it; the recovery file is set aside under a dated name either way.
TEST(RecoveryFile, TheNextStartOffersItAndYTakesItUp) {
  DemoFolder folder;
  const std::string kept = folder.KeepAChange();
  ASSERT_EQ(kept.size(), kFileBytes);

  StagedPlatform platform;
  std::vector<std::string> offer;
  Session(platform, {[&](ScriptedPlatform& p) {
                       for (int r = 1; r <= 25; ++r) offer.push_back(p.Row(r));
                       p.Type("y");
                     },
                     [](ScriptedPlatform& p) { p.Type(" "); },
                     // A result typed and saved: the save writes the store taken up.
                     [](ScriptedPlatform& p) { p.F(3); },
                     [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").F(5); },
                     [](ScriptedPlatform& p) { p.F(9); }, [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.path());
  EXPECT_EQ(end.status, 0);
  ASSERT_EQ(offer.size(), 25u);
  EXPECT_EQ(offer[7].substr(4, 22), "When Pylonix ended on ");
  EXPECT_EQ(offer[8].substr(4, 46), "had written were kept in pyldata.dat.unsaved. ");
  EXPECT_EQ(offer[13].substr(4, 36), "Take up the unsaved changes (Y/N) ? ");
  SeasonDatabase saved;
  const Result<void> read = ReadLeagueFile(folder.dir / "pyldata.dat", saved);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(saved.Entry(1, 1, 1).PointsFor, 77);
  EXPECT_EQ(saved.Entry(4, 1, 9).PointsFor, 24);
  EXPECT_EQ(end.closing_note, "");
  const auto aside = folder.SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadFileBytes(folder.dir / aside[0]) == kept);
  EXPECT_FALSE(std::filesystem::exists(folder.dir / "pyldata.dat.unsaved"));
}

TEST(RecoveryFile, NKeepsTheStatisticsFileAndSetsTheRecoveryFileAside) {
  DemoFolder folder;
  const std::string kept = folder.KeepAChange();
  ASSERT_EQ(kept.size(), kFileBytes);
  StagedPlatform platform;
  std::string shown;
  Session(platform, {[](ScriptedPlatform& p) { p.Type("n"); },
                     [&](ScriptedPlatform& p) {
                       shown = p.Row(16);
                       p.Type(" ");
                     },
                     [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.path());
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.closing_note, "");
  EXPECT_TRUE(folder.Statistics() == folder.image);
  const auto aside = folder.SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadFileBytes(folder.dir / aside[0]) == kept);
  EXPECT_EQ(shown.substr(4, 13 + aside[0].size() + 1), "Set aside as " + aside[0] + ".");
  EXPECT_EQ(folder.dir.Names().size(), 2u);
}

// A recovery file that is not what the program writes is reported, set aside and never
// loaded: cut short, too long, or with seasons no file has; a named pipe is not even opened.
TEST(RecoveryFile, ADamagedOneIsReportedAndSetAsideNeverLoaded) {
  const std::string demo = DemoImage();
  std::string odd_year = demo;
  odd_year[40 * 216 + 36] = 0x7F;  // season 1's year: 1983 becomes 1919
  const struct {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"short", demo.substr(0, 1000), "is damaged: it holds 1000 bytes, not the 35424 of a"},
      {"long", demo + "x", "is damaged: it holds 35425 bytes, not the 35424 of a"},
      {"year", odd_year, "is damaged: it holds seasons no statistics file has."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoFolder folder;
    folder.dir.Write("pyldata.dat.unsaved", c.bytes);
    StagedPlatform platform;
    std::vector<std::string> shown;
    Session(platform, {[&](ScriptedPlatform& p) {
                         for (int r = 1; r <= 25; ++r) shown.push_back(p.Row(r));
                         p.Type(" ");
                       },
                       [](ScriptedPlatform& p) { p.F(3); }, [](ScriptedPlatform& p) { p.F(9); },
                       [](ScriptedPlatform& p) { p.F(9); }});
    const ProgramEnd end = RunProgram(platform, folder.dir.path());
    EXPECT_EQ(end.status, 0);
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[8].substr(4, std::string(c.problem).size()), c.problem);
    EXPECT_EQ(shown[9].substr(4, 47), "It is not loaded; pyldata.dat is used as it is.");
    EXPECT_TRUE(folder.Statistics() == folder.image);
    EXPECT_EQ(end.closing_note, "");  // nothing was taken up, so nothing is unsaved
    const auto aside = folder.SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFileBytes(folder.dir / aside[0]) == c.bytes);
  }
}

// Writing the recovery file never goes through a link planted under its name, and a recovery
// file already there (another run's) is set aside, not replaced.
TEST(RecoveryFile, WritingItNeitherFollowsALinkNorReplacesAnotherRunsFile) {
  DemoFolder folder;
  TempFolder outside;
  outside.Write("precious", "keep me");
  std::filesystem::create_symlink(outside / "precious", folder.dir / "pyldata.dat.unsaved");
  SeasonDatabase db;
  BuildDemoLeague(db);
  ASSERT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", db).status, WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(outside / "precious"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.dir / "pyldata.dat.unsaved"));
  EXPECT_TRUE(folder.Recovery() == folder.image);
  // The link was set aside under a dated name, still a link.
  ASSERT_EQ(folder.SetAside().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.dir / folder.SetAside()[0]));

  db.Entry(4, 1, 9).PointsFor = 31;
  ASSERT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", db).status, WriteOutcome::kWritten);
  EXPECT_EQ(folder.SetAside().size(), 2u);
  EXPECT_FALSE(folder.Recovery() == folder.image);
}

}  // namespace
}  // namespace pylonix
