// Changes no save has written survive the program's end in the recovery file, and the next
// start offers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>
#include <span>
#include <string>
#include <string_view>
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
#include "support/unprivileged.h"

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
  // The store the recovery file holds, without its trailer.
  std::string RecoveredImage() const { return Recovery().substr(0, kFileBytes); }
  // A recovery file as an earlier run left it: the demo with 1983's first score changed to 77,
  // made on the demo as it is.
  std::string KeepAChange() const {
    SeasonDatabase changed;
    BuildDemoLeague(changed);
    const StatisticsImage base = DatabaseImage(changed);
    changed.Entry(1, 1, 1).PointsFor = 77;
    WriteRecoveryFile(dir / "pyldata.dat", changed, base, std::time(nullptr));
    return Recovery();
  }
  // The statistics file changed behind a recovery file so that it no longer holds the same
  // clubs: the demo with a club added in slot 29.
  void AddAClub() const {
    SeasonDatabase grown;
    BuildDemoLeague(grown);
    grown.Team(4, 29).Location.Set("Phoenix");
    grown.CountTeams();
    const auto image = DatabaseImage(grown);
    dir.Write("pyldata.dat", std::string(image.begin(), image.end()));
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
    EXPECT_THROW(RunProgram(platform, folder.dir.Path()), testing::ProgramEnded);
    EXPECT_TRUE(folder.Statistics() == folder.image);
    ASSERT_EQ(folder.Recovery().size(), kRecoveryFileBytes);
    EXPECT_FALSE(folder.RecoveredImage() == folder.image);
    // It knows what it was made from: the statistics file as loaded.
    SeasonDatabase kept;
    const RecoveryFile found = ReadRecoveryFile(folder.dir / "pyldata.dat", kept);
    ASSERT_EQ(found.status, RecoveryFile::kReadable);
    EXPECT_TRUE(std::string(found.base.begin(), found.base.end()) == folder.image);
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
  EXPECT_THROW(RunProgram(platform, folder.dir.Path()), testing::ProgramEnded);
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
  const ProgramEnd end = RunProgram(again, declined.dir.Path());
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
  const ProgramEnd end = RunProgram(platform, folder.dir.Path());
  EXPECT_EQ(end.status, 0);
  EXPECT_TRUE(folder.Statistics() == folder.image);
  ASSERT_EQ(folder.Recovery().size(), kRecoveryFileBytes);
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
  const ProgramEnd end = RunProgram(platform, folder.dir.Path());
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
  ASSERT_EQ(kept.size(), kRecoveryFileBytes);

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
  const ProgramEnd end = RunProgram(platform, folder.dir.Path());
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
  ASSERT_EQ(kept.size(), kRecoveryFileBytes);
  StagedPlatform platform;
  std::string shown;
  Session(platform, {[](ScriptedPlatform& p) { p.Type("n"); },
                     [&](ScriptedPlatform& p) {
                       shown = p.Row(16);
                       p.Type(" ");
                     },
                     [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.Path());
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.closing_note, "");
  EXPECT_TRUE(folder.Statistics() == folder.image);
  const auto aside = folder.SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadFileBytes(folder.dir / aside[0]) == kept);
  EXPECT_EQ(shown.substr(4, 13 + aside[0].size() + 1), "Set aside as " + aside[0] + ".");
  EXPECT_EQ(folder.dir.Names().size(), 2u);
}

// A recovery file as the program writes it: `image`, then the trailer with `base`; a check sum
// that is off by `check_off`.
std::string TrailedImage(const std::string& image, const std::string& base, int check_off = 0) {
  TempFolder folder;
  SeasonDatabase db, was;
  const auto decode = [](const std::string& bytes, SeasonDatabase& into) {
    DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), kFileBytes),
                        into);
  };
  decode(image, db);
  StatisticsImage base_image;
  std::copy(base.begin(), base.end(), base_image.begin());
  WriteRecoveryFile(folder / "pyldata.dat", db, base_image, 0);
  std::string bytes = ReadFileBytes(folder / "pyldata.dat.unsaved");
  bytes.back() = static_cast<char>(bytes.back() + check_off);
  return bytes;
}

// A recovery file that is not what the program writes is reported, set aside and never
// loaded: cut short, too long, with seasons no file has or a trailer that does not check out;
// a named pipe is not even opened.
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
      {"trailer", TrailedImage(demo, demo, 1), "is damaged: it fails its own check."},
      {"base's year", TrailedImage(demo, odd_year), "is damaged: it holds seasons no statistics"},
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
    const ProgramEnd end = RunProgram(platform, folder.dir.Path());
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
  const StatisticsImage base = DatabaseImage(db);
  ASSERT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", db, base, 0).status,
            WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(outside / "precious"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.dir / "pyldata.dat.unsaved"));
  EXPECT_TRUE(folder.RecoveredImage() == folder.image);
  // The link was set aside under a dated name, still a link.
  ASSERT_EQ(folder.SetAside().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.dir / folder.SetAside()[0]));

  db.Entry(4, 1, 9).PointsFor = 31;
  ASSERT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", db, base, 0).status,
            WriteOutcome::kWritten);
  EXPECT_EQ(folder.SetAside().size(), 2u);
  EXPECT_FALSE(folder.RecoveredImage() == folder.image);

  // A write that fails (a full disk) leaves the other run's file where the next start offers it.
  const std::string other = folder.Recovery();
  db.Entry(4, 1, 9).PointsFor = 32;
  const WriteCall full_disk = [](int, const std::uint8_t*, std::size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", db, base, 0, full_disk).status,
            WriteOutcome::kFailed);
  EXPECT_TRUE(folder.Recovery() == other);
  EXPECT_EQ(folder.SetAside().size(), 2u);
}

// A result of `points_for`-`points_against` for the game of `slot` in week `week` of 1986, on
// both entries.
void TypeResult(SeasonDatabase& db, int week, int slot, int points_for, int points_against) {
  WeekEntry& entry = db.Entry(4, slot, week);
  WeekEntry& other = db.Entry(4, entry.Opponent(), week);
  entry.PointsFor = other.PointsAgainst = static_cast<std::uint8_t>(points_for);
  entry.PointsAgainst = other.PointsFor = static_cast<std::uint8_t>(points_against);
}

std::vector<std::string> Rows(ScriptedPlatform& p) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 25; ++r) rows.push_back(p.Row(r));
  return rows;
}

std::string Padded(std::string text) {
  text.insert(0, 4, ' ');
  text.resize(80, ' ');
  return text;
}

// The hang-up of the issue: results typed in 1986's week 9 were kept; then pyldata.dat got two
// more weeks of games (as the league tool's update adds them) and results of its own in week 9,
// one of them for a game the session had typed too. The offer says the file changed and how
// many games both changed; Y and a save keep the added weeks, the file's results and the typed
// ones, the file's where both typed; standard error names that game when the program ends.
// Results typed in 1986's week 9 and kept; then the file got two more weeks and results of
// its own in week 9, one of them for a game typed in the session too (Chicago at Green Bay).
void KeepChangesBehindAnUpdate(const DemoFolder& folder) {
  SeasonDatabase session;
  BuildDemoLeague(session);
  const StatisticsImage base = DatabaseImage(session);
  TypeResult(session, 9, 1, 24, 17);  // Atlanta at Buffalo
  TypeResult(session, 9, 3, 10, 3);   // Chicago at Green Bay
  ASSERT_EQ(WriteRecoveryFile(folder.dir / "pyldata.dat", session, base, 0).status,
            WriteOutcome::kWritten);
  SeasonDatabase updated;
  BuildDemoLeague(updated);
  updated.Season(4).SetWeekCount(18);
  for (const int week : {17, 18}) {
    updated.Entry(4, 1, week).SetOpponent(2);
    updated.Entry(4, 2, week).SetOpponent(1);
    updated.Entry(4, 2, week).SetAway(true);
  }
  TypeResult(updated, 9, 3, 21, 20);  // Chicago at Green Bay, as the file has it
  TypeResult(updated, 9, 4, 13, 6);   // Cincinnati at San Diego, the file's alone
  const auto updated_image = DatabaseImage(updated);
  folder.dir.Write("pyldata.dat", std::string(updated_image.begin(), updated_image.end()));
}

constexpr std::string_view kNotTakenUp =
    "pylonix: not taken up from pyldata.dat.unsaved, as pyldata.dat changed it too: 1986 week 9, "
    "Chicago at Green Bay";

TEST(RecoveryFile, ChangesMadeOnAnOlderFileGoOntoTheNewerOneGameByGame) {
  DemoFolder folder;
  KeepChangesBehindAnUpdate(folder);

  StagedPlatform platform;
  std::vector<std::string> offer, taken;
  Session(platform, {[&](ScriptedPlatform& p) {
                       offer = Rows(p);
                       p.Type("y");
                     },
                     [&](ScriptedPlatform& p) {
                       taken = Rows(p);
                       p.Type(" ");
                     },
                     [](ScriptedPlatform& p) { p.F(3); }, [](ScriptedPlatform& p) { p.F(5); },
                     [](ScriptedPlatform& p) { p.F(9); }, [](ScriptedPlatform& p) { p.F(9); }});
  const ProgramEnd end = RunProgram(platform, folder.dir.Path());
  EXPECT_EQ(end.status, 0);
  const std::string& note = end.closing_note;
  ASSERT_EQ(offer.size(), 25u);
  EXPECT_EQ(offer[5].substr(4, 22), "When Pylonix ended on ");
  EXPECT_EQ(offer[7], Padded("pyldata.dat was changed after these changes were made."));
  EXPECT_EQ(offer[9],
            Padded("Y  takes them up game by game into pyldata.dat as it is now (the next save"));
  EXPECT_EQ(offer[10],
            Padded("   writes both); where both changed a game, pyldata.dat's stays: 1 game."));
  EXPECT_EQ(offer[11], Padded("N  keeps pyldata.dat as it is and sets them aside."));
  EXPECT_EQ(offer[13].substr(4, 36), "Take up the unsaved changes (Y/N) ? ");
  EXPECT_EQ(taken[17], Padded("The game not taken up is named when Pylonix ends."));

  SeasonDatabase saved;
  const Result<void> read = ReadLeagueFile(folder.dir / "pyldata.dat", saved);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(saved.WeekCount(4), 18);
  EXPECT_EQ(saved.Entry(4, 1, 18).Opponent(), 2);
  EXPECT_EQ(saved.Entry(4, 1, 9).PointsFor, 24);
  EXPECT_EQ(saved.Entry(4, 3, 9).PointsFor, 21);
  EXPECT_EQ(saved.Entry(4, 4, 9).PointsFor, 13);
  EXPECT_EQ(note, kNotTakenUp);
}

// The game not taken up is named on standard error also when the program is ended from outside
// before the space bar that follows Y: the names go with the changes kept again.
TEST(RecoveryFile, AHangUpRightAfterYStillNamesTheGamesNotTakenUp) {
  DemoFolder folder;
  KeepChangesBehindAnUpdate(folder);
  StagedPlatform platform;
  Session(platform,
          {[](ScriptedPlatform& p) { p.Type("y"); }, [](ScriptedPlatform& p) { p.HangUp(); }});
  EXPECT_THROW(RunProgram(platform, folder.dir.Path()), testing::ProgramEnded);
  const std::string& note = platform.ending_note;
  EXPECT_EQ(note.substr(0, note.find('\n')), kNotTakenUp);
  EXPECT_NE(note.find("are kept in"), std::string::npos) << note;
}

// When the seasons or the clubs are not the same any more, Y takes the recovery file whole and
// the offer says that it replaces the newer file; a file of an earlier version, without a base,
// is offered with the warning that its age cannot be checked, and Y takes it whole too.
TEST(RecoveryFile, WithoutAComparableBaseYTakesItWholeAndTheOfferSaysSo) {
  SeasonDatabase session;
  BuildDemoLeague(session);
  const StatisticsImage base = DatabaseImage(session);
  TypeResult(session, 9, 1, 24, 17);
  const auto session_image = DatabaseImage(session);
  const struct {
    const char* what;
    bool with_base;
    std::vector<std::string> lines;  // rows from the first line of the offer
    int first_row;
  } cases[] = {
      {"a team added since",
       true,
       {"pyldata.dat was changed after these changes were made.",
        "It no longer holds the same seasons and teams: they can only be taken", "up whole.", "",
        "Y  takes them up whole: the next save writes them over the newer",
        "   pyldata.dat, and what was changed there since is lost."},
       4},
      {"an earlier version's file",
       false,
       {"Their age cannot be checked: they may be older than pyldata.dat.", "",
        "Y  takes them up again; the next save writes them to pyldata.dat."},
       7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoFolder folder;
    if (c.with_base) {
      WriteRecoveryFile(folder.dir / "pyldata.dat", session, base, 0);
      folder.AddAClub();
    } else {
      folder.dir.Write("pyldata.dat.unsaved",
                       std::string(session_image.begin(), session_image.end()));
    }
    StagedPlatform platform;
    std::vector<std::string> offer;
    Session(platform, {[&](ScriptedPlatform& p) {
                         offer = Rows(p);
                         p.Type("y");
                       },
                       [](ScriptedPlatform& p) { p.Type(" "); },
                       [](ScriptedPlatform& p) { p.F(3); }, [](ScriptedPlatform& p) { p.F(5); },
                       [](ScriptedPlatform& p) { p.F(9); }, [](ScriptedPlatform& p) { p.F(9); }});
    EXPECT_EQ(RunProgram(platform, folder.dir.Path()).status, 0);
    ASSERT_EQ(offer.size(), 25u);
    EXPECT_EQ(offer[c.first_row - 1].substr(4, 22), "When Pylonix ended on ");
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(offer[c.first_row + 1 + i], Padded(c.lines[i])) << i;
    EXPECT_TRUE(folder.Statistics() == std::string(session_image.begin(), session_image.end()));
  }
}

// Taking the changes up and leaving again without a save keeps them once: the copy set aside at
// the start takes the recovery file's name back, unchanged, and the next start offers it. So
// also when they were taken up whole over a newer file (the copy keeps the base that says so)
// or came from an earlier version's file.
TEST(RecoveryFile, TakenUpAndLeftUnsavedTheSetAsideCopyComesBack) {
  const struct {
    const char* what;
    std::function<std::string(const DemoFolder&)> keep;
  } cases[] = {
      {"made on the file as it is", [](const DemoFolder& f) { return f.KeepAChange(); }},
      {"taken up whole over a newer file",
       [](const DemoFolder& f) {
         const std::string kept = f.KeepAChange();
         f.AddAClub();
         return kept;
       }},
      {"an earlier version's file",
       [](const DemoFolder& f) {
         const std::string kept = f.KeepAChange().substr(0, kFileBytes);
         f.dir.Write("pyldata.dat.unsaved", kept);
         return kept;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoFolder folder;
    const std::string kept = c.keep(folder);
    StagedPlatform platform;
    Session(platform,
            {[](ScriptedPlatform& p) { p.Type("y"); }, [](ScriptedPlatform& p) { p.Type(" "); },
             [](ScriptedPlatform& p) { p.F(9); }});
    const ProgramEnd end = RunProgram(platform, folder.dir.Path());
    EXPECT_EQ(end.status, 0);
    const std::string& note = end.closing_note;
    EXPECT_NE(note.find("are kept in"), std::string::npos) << note;
    EXPECT_TRUE(folder.SetAside().empty());
    EXPECT_TRUE(folder.Recovery() == kept);
  }

  // With another change before the end it is no copy: the one set aside stays aside.
  DemoFolder folder;
  const std::string kept = folder.KeepAChange();
  StagedPlatform again;
  Session(again, {[](ScriptedPlatform& p) { p.Type("y"); },
                  [](ScriptedPlatform& p) { p.Type(" "); }, [](ScriptedPlatform& p) { p.F(3); },
                  [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").HangUp(); }});
  EXPECT_THROW(RunProgram(again, folder.dir.Path()), testing::ProgramEnded);
  const auto aside = folder.SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadFileBytes(folder.dir / aside[0]) == kept);
  EXPECT_FALSE(folder.RecoveredImage() == kept.substr(0, kFileBytes));
}

// In a folder the program may not write, the recovery file taken up cannot be set aside: it
// stays, and the end says the changes are kept in it, as they are, not that they are lost.
TEST(RecoveryFile, TakenUpInAFolderThatCannotBeWrittenItStaysAndIsSaidToBeKept) {
  DemoFolder folder;
  const std::string kept = folder.KeepAChange();
  std::filesystem::permissions(folder.dir.Path(), std::filesystem::perms(0555));
  std::vector<std::string> taken;
  const bool ran = testing::WithoutSuperuserRights([&] {
    StagedPlatform platform;
    Session(platform, {[](ScriptedPlatform& p) { p.Type("y"); },
                       [&](ScriptedPlatform& p) {
                         taken = Rows(p);
                         p.Type(" ");
                       },
                       [](ScriptedPlatform& p) { p.F(9); }});
    const ProgramEnd end = RunProgram(platform, folder.dir.Path());
    return taken[15].starts_with("    It could not be set aside (Permission denied);") &&
           end.closing_note.find("are kept in") != std::string::npos &&
           end.closing_note.find("lost") == std::string::npos;
  });
  // Another change made there cannot be kept, and the end says so, and that the earlier
  // changes stay.
  const bool ran_again = testing::WithoutSuperuserRights([&] {
    StagedPlatform platform;
    Session(platform,
            {[](ScriptedPlatform& p) { p.Type("y"); }, [](ScriptedPlatform& p) { p.Type(" "); },
             [](ScriptedPlatform& p) { p.F(3); },
             [](ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").HangUp(); }});
    try {
      RunProgram(platform, folder.dir.Path());
    } catch (const testing::ProgramEnded&) {
    }
    const std::string& note = platform.ending_note;
    return note.find("are lost: ") != std::string::npos &&
           note.find("; the earlier ones in ") != std::string::npos &&
           note.find("pyldata.dat.unsaved stay, and the next start offers them") !=
               std::string::npos;
  });
  std::filesystem::permissions(folder.dir.Path(), std::filesystem::perms(0700));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(ran_again);
  EXPECT_TRUE(folder.Recovery() == kept);
  EXPECT_TRUE(folder.SetAside().empty());
}

}  // namespace
}  // namespace pylonix
