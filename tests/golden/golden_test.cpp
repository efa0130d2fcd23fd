// The goldens: what today's program shows, prints and writes for the fixture files, kept under
// tests/golden/data/ and compared cell for cell and byte for byte. Regenerate them with
// `pylonix_golden_tests --capture` (a --gtest_filter narrows it), then read the diff.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "golden/golden_fixtures.h"
#include "golden/golden_harness.h"
#include "league/league_export.h"
#include "season/recovery_file.h"
#include "season/statistics_file.h"
#include "support/temp_folder.h"

namespace pylonix::golden {
namespace {

enum class Kind {
  kFile,     // the fixture's bytes, as a hex dump
  kExport,   // the league tool's export of the fixture
  kSession,  // the program run on the fixture with the script
  kUpdate,   // the league tool's update of the 1991-1994 import; the script "overwrite" or empty
};

struct Case {
  std::string name;
  Kind kind;
  std::string fixture;
  std::string script;
  FolderSetup prepare = {};  // sessions: the folder changed before the start
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The standings of every season: the week the screen opens on, weeks 1 and 9 in the compact
// view and the season's last week `weeks` in all three views.
std::string EverySeasonsStandings(int weeks) {
  std::string keys = "F1 @opening";
  const std::string last = std::to_string(weeks);
  for (int s = 1; s <= 4; ++s) {
    const std::string season = std::to_string(s);
    keys += " F" + season + " '1' Enter @season" + season + "-week1 '9' Enter @season" + season +
            "-week9 '" + last + "' Enter @season" + season + "-week" + last + " F5 @season" +
            season + "-week" + last + "-view2 F5 @season" + season + "-week" + last + "-view3 F5";
  }
  return keys + " F9 F9";
}

// In the analysis screen: every division and conference in the TEAM block and once in the
// OPPONENT block (against all teams), each described, reported on screen (two pages, one for a
// conference) and printed. The time block is set first: every year, weeks 1 - 1 for divisions;
// 1986 alone, week 1 for conferences.
std::string DivisionQueries() {
  std::string keys = "F2 F2 @analysis F2 'D' F3 'A' 'G' '1' Enter '1' Enter @time-every-year";
  int pages = 2;
  const auto run = [&](const std::string& label) {
    keys += " F5 @" + label + "-page1";
    for (int p = 2; p <= pages; ++p) keys += " Space @" + label + "-page" + std::to_string(p);
    keys += " Enter F6 @" + label + "-printed";
  };
  for (int d = 1; d <= 6; ++d) {
    const std::string n = std::to_string(d);
    keys += " F1 'B' @team-division-picker '" + n + "' Enter @team-division" + n;
    run("team-division" + n);
  }
  keys += " F2 'B' '5' Enter F1 'D' @opponent-division5";
  run("opponent-division5");
  keys += " F2 'D' F3 'A' 'E' 'G' 'G' '1' Enter '1' Enter @time-1986-week1";
  pages = 1;
  for (int c = 1; c <= 2; ++c) {
    const std::string n = std::to_string(c);
    keys += " F1 'C' @team-conference-picker '" + n + "' Enter @team-conference" + n;
    run("team-conference" + n);
  }
  keys += " F2 'C' '1' Enter F1 'D' @opponent-conference1";
  run("opponent-conference1");
  return keys + " F9 F9 F9";
}

// The schedule editor of 1986 on the damaged league: the division cells of row 2 for every
// damaged code (odd slots 1..25) and every code 1..6 (slots 2, 4, 6, 8, 12, 14), each followed
// through seven F5; the next team is typed on the "Next schedule" row; F9 and Y save.
std::string EditorDivisions() {
  std::string keys = "F5 F2 F4";
  bool first = true;
  for (int slot : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2, 4, 6, 8, 12, 14}) {
    const std::string n = std::to_string(slot);
    if (!first) keys += " Up '" + n + "' Enter";
    first = false;
    keys += " @slot" + n + "[2,50-60]";
    for (int k = 1; k <= 7; ++k) keys += " F5 @slot" + n + "-F5-" + std::to_string(k) + "[2,50-60]";
  }
  return keys + " F9 'Y' F9 F9";
}

// One analysis query of 1986, All Teams against All Teams, the event in the week of the game:
// weeks 1..`high` with a score of at least `more` (and at most `less` when not 0) points; its
// screen pages (F9 at the first break when `cut`, else the space bar through `pages` pages), then
// printed.
std::string ReportQuery(const std::string& label, int high, int more, int less, int pages,
                        bool cut) {
  std::string keys = " F2 F2 'D' F1 'D' F3 'E' 'H' 'G' '1' Enter '" + std::to_string(high) +
                     "' Enter F4 'A' '" + std::to_string(more) + "' Enter";
  if (less != 0) keys += " 'B' '" + std::to_string(less) + "' Enter";
  keys += " F5 @" + label + "-page1";
  if (cut) {
    keys += " F9 @" + label + "-after-F9";
  } else {
    for (int p = 2; p <= pages; ++p) keys += " Space @" + label + "-page" + std::to_string(p);
    keys += " Enter";
  }
  return keys + " F6 F9";
}

// When the recovery files of the goldens were kept: 21 December 1986, 06:50:12 by the local
// clock, whatever the zone.
std::time_t KeptAt() {
  std::tm local{};
  local.tm_year = 86;
  local.tm_mon = 11;
  local.tm_mday = 21;
  local.tm_hour = 6;
  local.tm_min = 50;
  local.tm_sec = 12;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void SetModifiedTime(const std::filesystem::path& path, std::time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Beside the demo league, the recovery file a hang-up left: 1986 week 9's first game given a
// result of 24-17 on the league as it is, kept at KeptAt() (the file's own time is now).
void KeepATypedResult(const std::filesystem::path& folder) {
  const std::string& image = Fixture("demo").bytes;
  auto db = std::make_unique<SeasonDatabase>();
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(
                          reinterpret_cast<const std::uint8_t*>(image.data()), kFileBytes),
                      *db);
  const StatisticsImage base = DatabaseImage(*db);
  WeekEntry& entry = db->Entry(4, 1, 9);
  WeekEntry& other = db->Entry(4, entry.Opponent(), 9);
  entry.PointsFor = other.PointsAgainst = 24;
  entry.PointsAgainst = other.PointsFor = 17;
  ASSERT_EQ(WriteRecoveryFile(folder / "pyldata.dat", *db, base, KeptAt()).status,
            WriteOutcome::kWritten);
}

// The demo league as its image, and the image of a store.
std::unique_ptr<SeasonDatabase> Demo() {
  const std::string& image = Fixture("demo").bytes;
  auto db = std::make_unique<SeasonDatabase>();
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(
                          reinterpret_cast<const std::uint8_t*>(image.data()), kFileBytes),
                      *db);
  return db;
}

void WriteStatisticsFile(const std::filesystem::path& folder, const SeasonDatabase& db) {
  const StatisticsImage image = DatabaseImage(db);
  testing::WriteFileBytes(folder / "pyldata.dat", std::string(image.begin(), image.end()));
}

// After KeepATypedResult, the league changed behind the recovery file: `how` "weeks" gives
// 1986 two more weeks with a game each and a result of its own to week 9's first game (the one
// the session typed) and to its second; "team" adds a club to 1986; "old" makes the recovery file
// an earlier version's, the store alone.
FolderSetup ChangedBehind(const std::string& how) {
  return [how](const std::filesystem::path& folder) {
    KeepATypedResult(folder);
    auto db = Demo();
    if (how == "weeks") {
      db->Season(4).SetWeekCount(18);
      for (const int week : {17, 18}) {
        db->Entry(4, 1, week).SetOpponent(2);
        db->Entry(4, 2, week).SetOpponent(1);
        db->Entry(4, 2, week).SetAway(true);
      }
      for (const int slot : {1, 3}) {
        WeekEntry& entry = db->Entry(4, slot, 9);
        WeekEntry& other = db->Entry(4, entry.Opponent(), 9);
        entry.PointsFor = other.PointsAgainst = 20;
        entry.PointsAgainst = other.PointsFor = 13;
      }
      WriteStatisticsFile(folder, *db);
    } else if (how == "team") {
      db->Team(4, 29).Location.Set("Phoenix");
      db->Team(4, 29).Nickname.Set("Firebirds");
      db->CountTeams();
      WriteStatisticsFile(folder, *db);
    } else {
      const std::string kept = testing::ReadFileBytes(folder / "pyldata.dat.unsaved");
      testing::WriteFileBytes(folder / "pyldata.dat.unsaved", kept.substr(0, kFileBytes));
      SetModifiedTime(folder / "pyldata.dat.unsaved", KeptAt());
    }
  };
}

// The statistics file replaced by something that is none: a folder, a named pipe, a file of
// 1000 bytes, or nothing at all.
FolderSetup NoStatisticsFile(const std::string& what) {
  return [what](const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "pyldata.dat";
    std::filesystem::remove(path);
    if (what == "folder") std::filesystem::create_directory(path);
    if (what == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (what == "short") testing::WriteFileBytes(path, Fixture("demo").bytes.substr(0, 1000));
  };
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const char* fixture :
       {"fresh", "demo", "damaged", "spare", "import-1983", "import-1991", "import-1998"})
    cases.push_back({std::string("file-") + fixture, Kind::kFile, fixture, ""});
  for (const char* fixture : {"demo", "spare", "import-1983", "import-1991", "import-1998"})
    cases.push_back({std::string("export-") + fixture, Kind::kExport, fixture, ""});
  cases.push_back({"standings-demo", Kind::kSession, "demo", EverySeasonsStandings(16)});
  cases.push_back({"standings-damaged", Kind::kSession, "damaged", EverySeasonsStandings(16)});
  cases.push_back({"standings-1998", Kind::kSession, "import-1998", EverySeasonsStandings(17)});
  cases.push_back({"standings-1983", Kind::kSession, "import-1983", EverySeasonsStandings(16)});
  cases.push_back({"standings-1991", Kind::kSession, "import-1991", EverySeasonsStandings(16)});
  cases.push_back({"standings-fresh", Kind::kSession, "fresh", "F1 @opening F5 @view2 F9 F9"});
  cases.push_back({"divisions-demo", Kind::kSession, "demo", DivisionQueries()});
  cases.push_back({"divisions-damaged", Kind::kSession, "damaged", DivisionQueries()});
  cases.push_back({"divisions-1998", Kind::kSession, "import-1998", DivisionQueries()});
  cases.push_back({"editor-divisions-damaged", Kind::kSession, "damaged", EditorDivisions()});
  cases.push_back({"report-pages-demo", Kind::kSession, "demo",
                   "F2" + ReportQuery("games18", 2, 24, 0, 1, false) +
                       ReportQuery("games19", 4, 28, 37, 2, false) +
                       ReportQuery("games20", 5, 29, 38, 2, false) +
                       ReportQuery("games21", 5, 29, 40, 2, false) +
                       ReportQuery("games21-cut", 5, 29, 40, 2, true) + " F9 F9"});
  // The week grids: the opening week, two scores typed, another week and season; saved with F5
  // (results) or at F9 (spreads).
  const std::string results =
      "F3 @results-opening Down @row1 '24' Enter '17' Enter @typed Up Up '3' Enter @week3 F1 "
      "@1983-week3 F5 @saved F9 F9";
  const std::string spreads =
      "F4 @spreads-opening Down @row1 '3' Enter @three '7' F7 @seven-half Left @visitor-favoured "
      "Up Right @home-favoured F3 @1985 F9 @question 'Y' F9";
  // The upcoming games: the opening game, the next two and back, week 3, season 2.
  const std::string upcoming =
      "F2 F1 @upcoming-opening F5 @next F5 @next2 F6 @previous '3' Enter @week3 F2 @1984-week3 F9 "
      "F9 F9";
  for (const char* fixture : {"demo", "spare", "import-1983", "import-1991", "import-1998"}) {
    const std::string suffix = std::string("-") + (fixture[0] == 'i' ? fixture + 7 : fixture);
    cases.push_back({"results" + suffix, Kind::kSession, fixture, results});
    cases.push_back({"spreads" + suffix, Kind::kSession, fixture, spreads});
    cases.push_back({"upcoming" + suffix, Kind::kSession, fixture, upcoming});
  }
  // The editor changes one team's opponent and venue and saves with F1; the checker then
  // reports the two sides that disagree on the screen and in SCHEDULE.ERR.
  // The fresh league: every screen that opens without a season.
  cases.push_back({"screens-fresh", Kind::kSession, "fresh",
                   "F3 @results F9 F4 @spreads F9 F2 F1 @upcoming F9 F2 @analysis F2 'D' F1 'D' F5 "
                   "@report Enter F6 F9 F9 F5 F2 @modify-menu F9 F4 @check-menu F9 F9 F9"});
  cases.push_back({"standings-spare", Kind::kSession, "spare", EverySeasonsStandings(16)});
  cases.push_back({"divisions-1983", Kind::kSession, "import-1983", DivisionQueries()});
  cases.push_back({"divisions-1991", Kind::kSession, "import-1991", DivisionQueries()});
  cases.push_back({"divisions-spare", Kind::kSession, "spare", DivisionQueries()});
  cases.push_back({"report-pages-spare", Kind::kSession, "spare",
                   "F2" + ReportQuery("games18", 2, 24, 0, 1, false) +
                       ReportQuery("games19", 4, 28, 37, 2, false) + " F9 F9"});
  // Every game of 1991-1994 from the home side, printed: 80-character lines and the records.
  cases.push_back({"report-home-1991-printed", Kind::kSession, "import-1991",
                   "F2 F2 'D' 'E' F2 'D' F3 'A' F6 @printed F9 F9 F9"});
  // The editor of 1998 (31 clubs, Cleveland's slot 8 reserved and never offered): the division
  // cells of the first teams through one F5 each, saved at F9.
  std::string editor_1998 = "F5 F2 F1";
  for (int slot : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
    const std::string n = std::to_string(slot);
    if (slot > 1) editor_1998 += " Up '" + n + "' Enter";
    editor_1998 += " @slot" + n + "[2,50-60] F5 @slot" + n + "-F5[2,50-60]";
  }
  cases.push_back(
      {"editor-divisions-1998", Kind::kSession, "import-1998", editor_1998 + " F9 'Y' F9 F9"});
  // A team added to 1986 (its division byte 1, reserved slots in the older seasons), saved by
  // the addition itself; its standings and the division picker's report afterwards.
  cases.push_back({"add-team-demo", Kind::kSession, "demo",
                   "F5 F3 F3 'Phoenix' Enter 'Firebirds' Enter @added F9 F9 F1 @standings F9 F9"});
  cases.push_back({"update-1991", Kind::kUpdate, "import-1991", ""});
  cases.push_back({"update-1991-overwrite", Kind::kUpdate, "import-1991", "overwrite"});
  cases.push_back({"editor-checker-demo", Kind::kSession, "demo",
                   "F5 F2 F4 '5' Enter Left '0' Enter F1 F9 F4 F4 @checker F9 F9 F9"});
  cases.push_back({"checker-1998", Kind::kSession, "import-1998",
                   "F5 F4 F1 @checker-1998 F9 F4 F2 @checker-1999 F9 F9 F9"});
  // What the start offers when an earlier run kept changes no save had written: Y takes them up
  // and a save writes them; N sets them aside; a damaged file is reported and set aside.
  cases.push_back({"recovery-yes-demo", Kind::kSession, "demo",
                   "@offer 'y' @taken Space F3 @results F5 F9 F9", KeepATypedResult});
  cases.push_back({"recovery-no-demo", Kind::kSession, "demo", "@offer 'n' @set-aside Space F9",
                   KeepATypedResult});
  cases.push_back({"recovery-damaged-demo", Kind::kSession, "demo", "@damaged Space F9",
                   [](const std::filesystem::path& folder) {
                     testing::WriteFileBytes(folder / "pyldata.dat.unsaved",
                                             Fixture("demo").bytes.substr(0, 1000));
                     SetModifiedTime(folder / "pyldata.dat.unsaved", KeptAt());
                   }});
  // The league changed after the recovery file was kept: weeks and results added (Y applies
  // the typed result game by game), a team added (Y can only take the file whole), or an
  // earlier version's file without a base (its age cannot be checked).
  for (const char* how : {"weeks", "team", "old"})
    cases.push_back({std::string("recovery-changed-") + how, Kind::kSession, "demo",
                     "@offer 'y' @taken Space F3 @results F5 F9 F9", ChangedBehind(how)});
  // A start without a statistics file it can read: the lines below the title.
  for (const char* what : {"missing", "folder", "pipe", "short"})
    cases.push_back({std::string("load-") + what, Kind::kSession, "demo",
                     "@row23[23,1-80] @row24[24,1-80]", NoStatisticsFile(what)});
  return cases;
}

class Golden : public ::testing::TestWithParam<Case> {};

// The text a case's golden holds, or why it cannot be made here (the test data is missing).
std::string GoldenText(const Case& c, std::string& missing) {
  if (c.kind == Kind::kUpdate) {
    const UpdateRun run = RunUpdate(c.script == "overwrite");
    missing = run.missing;
    return "the bytes the update changed\n" + ByteChanges(run.before, run.after);
  }
  const FixtureImage& fixture = Fixture(c.fixture);
  missing = fixture.missing;
  if (!missing.empty()) return "";
  if (c.kind == Kind::kFile) return HexDump(fixture.bytes);
  if (c.kind == Kind::kSession)
    return "fixture " + c.fixture + "\nkeys " + c.script + "\n" +
           RunSession(fixture.bytes, c.script, c.prepare);
  testing::TempFolder folder("pylonix-golden");
  testing::WriteFileBytes(folder / "pyldata.dat", fixture.bytes);
  auto db = std::make_unique<SeasonDatabase>();
  if (!StatisticsFile(folder.Path()).Load(*db)) return "the fixture does not load\n";
  return league::ExportLeague(*db).csv;
}

TEST_P(Golden, MatchesToday) {
  const Case& c = GetParam();
  std::string missing;
  const std::string text = GoldenText(c, missing);
  ASSERT_EQ(missing, "") << "the fixture cannot be made";
  ExpectGolden(c.name + ".txt", text);
}

INSTANTIATE_TEST_SUITE_P(Today, Golden, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace pylonix::golden

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--capture") == 0) pylonix::golden::capture_mode = true;
  return RUN_ALL_TESTS();
}
