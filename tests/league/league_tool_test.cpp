// The companion program pylonix-league as a user runs it, and the run folder `make run`
// prepares with it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "league/demo_league.h"
#include "league/league_analyze.h"
#include "season/statistics_file.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The tests build shell command lines for the tool, run them through RunCommand, and check the
// exit status, the printed text and the bytes left in the fixture's temporary folder. Status 0 is
// success, 1 a request that was understood but refused, and 2 bad arguments. Expected files come
// from the library builders or from an earlier import, so tool and library have to agree byte for
// byte. Steps inside a test depend on their order, since a file left by one command can decide
// whether the next is refused.
struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

RunResult RunCommand(const std::string& command) {
  TempFolder capture;
  const fs::path out = capture.Path() / "out";
  const int raw = std::system((command + " >'" + out.string() + "' 2>&1").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileBytes(out)};
}

const std::string kLeagueTool = std::string(PYLONIX_BINARY_DIR) + "/pylonix-league";

class LeagueToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests' own build makes the tool: without it every test here fails, never passes unseen.
    ASSERT_TRUE(fs::exists(kLeagueTool)) << kLeagueTool << " is not built";
  }
  std::string Target(const char* name = "pyldata.dat") const {
    return std::string("'").append((folder_.Path() / name).string()).append("'");
  }
  TempFolder folder_;
};

TEST_F(LeagueToolTest, RefusesBadArgumentsWithItsUsage) {
  // The shell splits these strings into separate arguments: "demo a.dat b.dat" passes two output
  // paths, and the empty string runs the tool with no argument at all.
  for (const char* args : {"", "play", "new --replace", "demo a.dat b.dat", "new -f"}) {
    const RunResult result = RunCommand(kLeagueTool + " " + args);
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_NE(result.output.find("Usage: pylonix-league"), std::string::npos) << args;
  }
  const RunResult help = RunCommand(kLeagueTool + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Usage:"), std::string::npos);
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(LeagueToolTest, WritesTheSameFilesAsTheLibraryEveryTime) {
  auto db = std::make_unique<SeasonDatabase>();
  for (const bool demo : {false, true}) {
    if (demo)
      BuildDemoLeague(*db);
    else
      BuildFreshLeague(*db);
    const auto image = DatabaseImage(*db);
    const std::string command = kLeagueTool + (demo ? " demo " : " new ");
    EXPECT_EQ(RunCommand(command + Target("first.dat")).status, 0);
    EXPECT_EQ(RunCommand("cd '" + folder_.Path().string() + "' && " + command).status, 0);
    EXPECT_EQ(ReadFileBytes(folder_.Path() / "first.dat"), std::string(image.begin(), image.end()));
    EXPECT_EQ(ReadFileBytes(folder_.Path() / "pyldata.dat"),
              std::string(image.begin(), image.end()));
    fs::remove(folder_.Path() / "first.dat");
    fs::remove(folder_.Path() / "pyldata.dat");
  }
}

TEST_F(LeagueToolTest, NeverOverwritesWithoutForce) {
  WriteFileBytes(folder_.Path() / "pyldata.dat", "mine");
  for (const char* command : {" new ", " demo "}) {
    const RunResult result = RunCommand(kLeagueTool + command + Target());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("already exists"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFileBytes(folder_.Path() / "pyldata.dat"), "mine");
  }
  EXPECT_EQ(RunCommand(kLeagueTool + " new --force " + Target()).status, 0);
  EXPECT_EQ(fs::file_size(folder_.Path() / "pyldata.dat"), 164u * 216u);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"pyldata.dat"});
}

// --force replaces the file a link leads to and keeps the link; a pipe or a folder, here or
// at the end of a link, is refused with what it is.
TEST_F(LeagueToolTest, ForceFollowsALinkAndReplacesOnlyARegularFile) {
  const fs::path folder = folder_.Path();
  WriteFileBytes(folder / "league.dat", "mine");
  fs::create_symlink("league.dat", folder / "pyldata.dat");
  const RunResult linked = RunCommand(kLeagueTool + " new --force " + Target());
  EXPECT_EQ(linked.status, 0) << linked.output;
  EXPECT_TRUE(fs::is_symlink(folder / "pyldata.dat"));
  EXPECT_EQ(fs::file_size(folder / "league.dat"), 164u * 216u);

  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink("pipe", folder / "to-pipe");
  fs::create_directory(folder / "sub");
  const std::string refused = ", not a regular file; only a regular file is replaced";
  struct Case {
    const char* name;
    std::string message;
  };
  for (const Case& c : {Case{"pipe", "is a named pipe (FIFO)" + refused},
                        Case{"to-pipe", "leads to " + (folder / "pipe").string() +
                                            ", which is a named pipe (FIFO)" + refused},
                        Case{"sub", "is a folder" + refused}}) {
    const std::string path = (folder / c.name).string();
    const RunResult result = RunCommand(kLeagueTool + " demo --force " + Target(c.name));
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_NE(result.output.find("nothing written to " + path + ": " + path + " " + c.message),
              std::string::npos)
        << result.output;
  }
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_empty(folder / "sub"));
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{"league.dat", "pipe", "pyldata.dat", "sub", "to-pipe"}));
}

TEST_F(LeagueToolTest, ReportsAnUnwritableFolderWithTheReason) {
  const RunResult result = RunCommand(kLeagueTool + " demo " + Target("missing/pyldata.dat"));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("nothing written"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("No such file or directory"), std::string::npos) << result.output;
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(LeagueToolTest, PrepareRunWritesTheDemoOnceAndKeepsTheUsersFile) {
  const fs::path script =
      fs::path(__FILE__).parent_path().parent_path().parent_path() / "tools" / "prepare-run.sh";
  ASSERT_TRUE(fs::exists(script)) << script << " not found";
  const fs::path run = folder_.Path() / "run";
  const std::string command = std::string("'")
                                  .append(script.string())
                                  .append("' '")
                                  .append(PYLONIX_BINARY_DIR)
                                  .append("' '")
                                  .append(run.string())
                                  .append("'");
  ASSERT_EQ(RunCommand(command).status, 0);
  auto db = std::make_unique<SeasonDatabase>();
  BuildDemoLeague(*db);
  const auto image = DatabaseImage(*db);
  EXPECT_EQ(ReadFileBytes(run / "pyldata.dat"), std::string(image.begin(), image.end()));

  WriteFileBytes(run / "pyldata.dat", "changed by the user");
  EXPECT_EQ(RunCommand(command).status, 0);
  EXPECT_EQ(ReadFileBytes(run / "pyldata.dat"), "changed by the user");
}

TEST_F(LeagueToolTest, TellsItsVersion) {
  const RunResult result = RunCommand(kLeagueTool + " --version");
  EXPECT_EQ(result.status, 0);
  // The whole output is compared, so the version here has to change with the tool's, and a line on
  // stderr would fail as well.
  EXPECT_EQ(result.output, "pylonix-league 2.10.0\n");
}

// A season the scores file has no regular-season game of (only a playoff game) is refused,
// and nothing is written.
TEST_F(LeagueToolTest, RefusesASeasonWithoutRegularSeasonGames) {
  const std::string columns =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
      "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail\n";
  WriteFileBytes(
      folder_.Path() / "scores.csv",
      columns +
          "9/7/1986,1986,1,FALSE,Chicago Bears,41,31,Cleveland Browns,CHI,-7,,,FALSE,,,,\n"
          "1/3/1989,1988,Wildcard,TRUE,Chicago Bears,20,12,Cleveland Browns,CHI,-3,,,"
          "FALSE,,,,\n");
  WriteFileBytes(folder_.Path() / "teams.csv",
                 "team_name,team_name_short,team_id,team_id_pfr,team_conference,team_division,"
                 "team_conference_pre2002,team_division_pre2002\n"
                 "Chicago Bears,Bears,CHI,CHI,NFC,NFC North,NFC,NFC Central\n"
                 "Cleveland Browns,Browns,CLE,CLE,AFC,AFC North,AFC,AFC Central\n");
  const std::string import = kLeagueTool + " import " + Target("scores.csv") + " --teams " +
                             Target("teams.csv") + " --seasons ";
  const RunResult refused = RunCommand(import + "1986,1988 -o " + Target());
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("no regular-season game of 1988"), std::string::npos)
      << refused.output;
  EXPECT_FALSE(fs::exists(folder_.Path() / "pyldata.dat"));
  // The same file with 1986 alone imports.
  const RunResult imported = RunCommand(import + "1986 -o " + Target());
  EXPECT_EQ(imported.status, 0) << imported.output;
  EXPECT_TRUE(fs::exists(folder_.Path() / "pyldata.dat"));
}

// Import, update and export as a user runs them on the public data set: a file only where the
// import has no error, never over a file without --force, and an update in place.
TEST_F(LeagueToolTest, ImportsUpdatesAndExportsTheRealSeasons) {
  const fs::path scores_file = testing::TestDataFile(testing::kScoresFile);
  const fs::path teams_file = testing::TestDataFile(testing::kTeamsFile);
  ASSERT_TRUE(fs::exists(scores_file)) << scores_file << " is missing";
  ASSERT_TRUE(fs::exists(teams_file)) << teams_file << " is missing";
  const std::string scores = "'" + scores_file.string() + "'";
  const std::string teams = " --teams '" + teams_file.string() + "'";
  const std::string import = kLeagueTool + " import " + scores + teams;

  EXPECT_EQ(RunCommand(import + " --seasons 1983-1987 -o " + Target()).status, 2);
  // The output path is checked before any work and any report.
  RunResult result = RunCommand(import + " --seasons 1983-1986 -o " + Target("none/pyldata.dat"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "pylonix-league: cannot write " +
                               (folder_.Path() / "none/pyldata.dat").string() + ": its folder " +
                               (folder_.Path() / "none").string() + " does not exist\n");
  EXPECT_TRUE(folder_.Names().empty());

  result = RunCommand("cd '" + folder_.Path().string() + "' && " + import + " --seasons 1983-1986");
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("Season 1986: 16 weeks, 28 clubs, 224 games, 224 results, 224 "
                               "spreads, 224 totals, 0 byes, 9 playoff games skipped"),
            std::string::npos)
      << result.output;
  const std::string imported = ReadFileBytes(folder_.Path() / "pyldata.dat");
  EXPECT_EQ(imported.size(), 164u * 216u);
  // Without the teams file the club table names the same clubs in the same divisions.
  result = RunCommand(kLeagueTool + " import " + scores + " --seasons 1983-1986 --quiet -o " +
                      Target("table.dat"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            "pylonix-league: wrote 4 seasons to " + (folder_.Path() / "table.dat").string() + "\n");
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "table.dat"), imported);
  WriteFileBytes(folder_.Path() / "pyldata.dat", "mine");
  result = RunCommand(import + " --seasons 1983-1986 -o " + Target());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("already exists"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "pyldata.dat"), "mine");
  EXPECT_EQ(RunCommand(import + " --seasons 1983-1986 --force -o " + Target()).status, 0);
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "pyldata.dat"), imported);

  result = RunCommand(kLeagueTool + " update " + Target() + " " + scores + teams);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("nothing to fill in"), std::string::npos) << result.output;

  result = RunCommand(kLeagueTool + " export " + Target() + " -o " + Target("games.csv"));
  EXPECT_EQ(result.status, 0) << result.output;
  WriteFileBytes(folder_.Path() / "games.csv", "mine");
  result = RunCommand(kLeagueTool + " export " + Target() + " -o " + Target("games.csv"));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("already exists"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "games.csv"), "mine");
  result = RunCommand(kLeagueTool + " export " + Target() + " --force -o " + Target("games.csv"));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(RunCommand(kLeagueTool + " import " + Target("games.csv") + teams +
                       " --seasons 1983-1986 -o " + Target("again.dat"))
                .status,
            0);
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "again.dat"), imported);
  const RunResult printed = RunCommand(kLeagueTool + " export " + Target());
  EXPECT_EQ(printed.output, ReadFileBytes(folder_.Path() / "games.csv"));
}

// The trimmed real seasons the commands below read.
const std::string kSeasonsFile =
    std::string("'") + PYLONIX_TEST_DATA + "/nflverse/spreadspoke-1999-2000-2022.csv'";

// True when the tool's output holds no byte a terminal could act on but its line ends.
bool NoRawControls(const std::string& output) {
  for (const char c : output) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return false;
  }
  return true;
}

// What a killed writer left in a folder goes at the next run of any command that writes there,
// whatever file it was writing; a temporary file of a running process stays.
TEST_F(LeagueToolTest, EveryCommandThatWritesAFileRemovesWhatAKilledRunLeftBesideIt) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::string dead = std::to_string(child), alive = std::to_string(::getppid());
  const struct {
    const char* file;
    std::string command;
  } cases[] = {
      {"pyldata.dat", " new --force " + Target()},
      {"pyldata.dat", " demo --force " + Target()},
      {"pyldata.dat", " import " + kSeasonsFile + " --seasons 2022 --force -o " + Target()},
      {"pyldata.dat", " update " + Target() + " " + kSeasonsFile},
      {"games.csv", " export " + Target() + " --force -o " + Target("games.csv")},
  };
  for (const auto& c : cases) {
    // Appended, not added: GCC 12 warns falsely on "." + std::string&& (-Wrestrict).
    std::string stale = ".", running = ".";
    stale.append(c.file).append(".new-").append(dead).append("-0");
    running.append(c.file).append(".new-").append(alive).append("-0");
    // Appended, not added: GCC 12 warns falsely on "." + std::string&& (-Wrestrict).
    std::string other = ".pyldata.dat.unsaved.new-";
    other.append(dead).append("-0");
    WriteFileBytes(folder_.Path() / stale, "left by a killed run");
    WriteFileBytes(folder_.Path() / other, "left by a killed run of the program");
    WriteFileBytes(folder_.Path() / running, "being written");
    const RunResult result = RunCommand(kLeagueTool + c.command);
    EXPECT_EQ(result.status, 0) << c.command << "\n" << result.output;
    EXPECT_FALSE(fs::exists(folder_.Path() / stale)) << c.command;
    EXPECT_FALSE(fs::exists(folder_.Path() / other)) << c.command;
    EXPECT_TRUE(fs::exists(folder_.Path() / running)) << c.command;
    fs::remove(folder_.Path() / running);
  }
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"games.csv", "pyldata.dat"}));
}

// --quiet hides the counts but not a conflict, and the result line says it was kept.
TEST_F(LeagueToolTest, AQuietUpdateShowsTheConflictItKeeps) {
  ASSERT_EQ(
      RunCommand(kLeagueTool + " import " + kSeasonsFile + " --seasons 2022 --quiet -o " + Target())
          .status,
      0);
  const std::string changed =
      ReadFileBytes(std::string(PYLONIX_TEST_DATA) + "/nflverse/spreadspoke-1999-2000-2022.csv");
  const std::string game = "9/8/2022,2022,1,FALSE,Los Angeles Rams,10,31,Buffalo Bills,";
  const std::size_t at = changed.find(game);
  ASSERT_NE(at, std::string::npos);
  folder_.Write("newer.csv", changed.substr(0, at) +
                                 "9/8/2022,2022,1,FALSE,Los Angeles Rams,10,34,Buffalo Bills," +
                                 changed.substr(at + game.size()));
  const std::string update = kLeagueTool + " update " + Target() + " " + Target("newer.csv");
  const std::string file = (folder_.Path() / "pyldata.dat").string();
  const RunResult quiet = RunCommand(update + " --quiet");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.output,
            "Conflicts (kept; --overwrite replaces):\n"
            "  line 520: 2022 week 1 Buffalo Bills at Los Angeles Rams: result 31-10 in the file, "
            "34-10 in the scores file: kept\n"
            "pylonix-league: nothing to fill in; " +
                file + " left as it is (1 conflict kept)\n");
  const RunResult replaced = RunCommand(update + " --quiet --overwrite");
  EXPECT_EQ(replaced.status, 0);
  EXPECT_NE(replaced.output.find("pylonix-league: wrote the updated file to " + file),
            std::string::npos)
      << replaced.output;
}

// A damaged score or spread is exported as none and a game of a damaged date left out, each
// named on standard error, so the export imports again; a name is written as the screens show it; a
// file whose seasons no program wrote is refused and nothing is written.
TEST_F(LeagueToolTest, ExportWritesOnlySoundData) {
  auto db = std::make_unique<SeasonDatabase>();
  BuildDemoLeague(*db);
  // Damage on both entries of a game, as the export reads either, in 1984 (the demo's Colts
  // are Indianapolis in 1983 too, which the club table does not take back).
  const int opponent = db->Entry(2, 1, 1).Opponent();
  db->Entry(2, 1, 1).PointsFor = db->Entry(2, opponent, 1).PointsAgainst = 150;
  db->Entry(2, 1, 2).Spread = db->Entry(2, db->Entry(2, 1, 2).Opponent(), 2).Spread = 55;
  // A day 0: no date a scores file can give, so the game stays out.
  db->Entry(2, 1, 3).SetDay(0);
  db->Entry(2, db->Entry(2, 1, 3).Opponent(), 3).SetDay(0);
  auto image = DatabaseImage(*db);
  folder_.Write("pyldata.dat", std::string(image.begin(), image.end()));
  const RunResult exported =
      RunCommand(kLeagueTool + " export " + Target() + " -o " + Target("games.csv"));
  EXPECT_EQ(exported.status, 0) << exported.output;
  EXPECT_NE(exported.output.find(": a score of 150, which no game has: written without a result"),
            std::string::npos)
      << exported.output;
  EXPECT_NE(exported.output.find(": a spread of 55 points, more than a spread holds: written "
                                 "without a spread"),
            std::string::npos)
      << exported.output;
  EXPECT_NE(exported.output.find(", day 0, a date no calendar has: left out"), std::string::npos)
      << exported.output;
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "games.csv").find(",150,"), std::string::npos);
  const RunResult again = RunCommand(kLeagueTool + " import " + Target("games.csv") +
                                     " --seasons 1984-1986 -o " + Target("again.dat"));
  EXPECT_EQ(again.status, 0) << again.output;

  // A name's code page 437 bytes, control codes among them, as the screens show them.
  BuildDemoLeague(*db);
  db->Team(2, 3).Nickname.Set("Be\x1b[2Jars\x84");
  image = DatabaseImage(*db);
  folder_.Write("named.dat", std::string(image.begin(), image.end()));
  const RunResult named = RunCommand(kLeagueTool + " export " + Target("named.dat"));
  EXPECT_EQ(named.status, 0);
  EXPECT_TRUE(NoRawControls(named.output));
  EXPECT_NE(named.output.find("Chicago Be\u2190[2Jars\u00e4"), std::string::npos);

  std::mt19937 random(1986);
  std::string bytes(164 * 216, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  folder_.Write("random.dat", bytes);
  const RunResult refused =
      RunCommand(kLeagueTool + " export " + Target("random.dat") + " -o " + Target("out.csv"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("nothing exported: "), std::string::npos) << refused.output;
  EXPECT_FALSE(fs::exists(folder_.Path() / "out.csv"));
  EXPECT_EQ(RunCommand(kLeagueTool + " export " + Target("random.dat")).status, 1);
}

// A scores file's bytes reach the terminal visibly, each message on its own whole line.
TEST_F(LeagueToolTest, NoRawControlByteReachesTheTerminal) {
  folder_.Write("scores.csv",
                "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,"
                "score_home,score_away,team_away,team_favorite_id,spread_favorite\n"
                "9/9/1990,1990,1,FALSE,Miami Dolphins,\x1b]0;owned\a\x1b[2J,17,Buffalo Bills,,\n" +
                    std::string("9/9/1990,1990,1,FALSE,New York\0 Jets,1,0,Chicago Bears,,\n", 57));
  for (const char* flags : {"", " --skip-bad-lines"}) {
    const RunResult result = RunCommand(kLeagueTool + " import " + Target("scores.csv") +
                                        " --seasons 1990 -o " + Target() + flags);
    EXPECT_TRUE(NoRawControls(result.output)) << flags << "\n" << result.output;
    EXPECT_NE(result.output.find("  line 3: unknown team \"New York\\0 Jets\": no club of 1990 "
                                 "is named so"),
              std::string::npos)
        << result.output;
  }
}

// The parser's usage errors quote what was typed: visibly too.
TEST_F(LeagueToolTest, AUsageErrorQuotesWhatWasTypedVisibly) {
  for (const auto& [args, typed] :
       {std::pair{"import x.csv --seasons 1990", "--\x1b]0;owned\a\x1b[2J"},
        std::pair{"analyze x.csv --format", "\x1b[2J"}}) {
    const RunResult result = RunCommand(kLeagueTool + " " + args + " '" + typed + "'");
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_TRUE(NoRawControls(result.output)) << result.output;
    EXPECT_NE(result.output.find("\\x1b[2J"), std::string::npos) << result.output;
  }
}

// analyze as a user types it: the conditions by name, status 2 for an option or a value it does
// not know, a --help that says what a block without a team choice means, the half point of a
// locale without UTF-8, and its source left as it was.
TEST_F(LeagueToolTest, AnalyzeTakesItsConditionsByNameAndLeavesItsSourceAlone) {
  const std::string scores =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,team_favorite_id,spread_favorite,over_under_line\n"
      "9/7/1986,1986,1,FALSE,Chicago Bears,41,31,Cleveland Browns,CHI,-7.5,40\n"
      "9/14/1986,1986,2,FALSE,Cleveland Browns,14,17,Chicago Bears,CLE,-1,36.5\n";
  WriteFileBytes(folder_.Path() / "scores.csv", scores);
  const std::string analyze = kLeagueTool + " analyze " + Target("scores.csv");
  RunResult result = RunCommand(analyze + " --team Bears --team-home --format csv");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(result.output,
            "season,week,date,team,opponent,venue,points_for,points_against,su,spread,ats,total,"
            "ou\n1986,1,1986-09-07,Chicago,Cleveland,home,41,31,W,-7.5,W,40,O\n");
  result = RunCommand("LC_ALL=C " + analyze + " --team 'Chicago Bears'");
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string half = league::HalfPointText(league::TextStyle{false});
  EXPECT_NE(result.output.find("Fv 7" + half + " W\n"), std::string::npos) << result.output;
  EXPECT_EQ(std::count_if(result.output.begin(), result.output.end(),
                          [](char c) { return static_cast<unsigned char>(c) >= 128; }),
            0);
  for (const char* bad : {" --team-colour blue", " --format xml", " --weeks", ""}) {
    const std::string command = bad[0] == '\0' ? kLeagueTool + " analyze" : analyze + bad;
    result = RunCommand(command);
    EXPECT_EQ(result.status, 2) << bad;
    EXPECT_NE(result.output.find("Usage: pylonix-league analyze"), std::string::npos) << bad;
  }
  result = RunCommand(analyze + " --team Bears --team-division 'NFC Central'");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output,
            "pylonix-league: --team and --team-division are two choices of one kind; give one of "
            "them\n");
  result = RunCommand(kLeagueTool + " analyze --help");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.output.find("means All Teams"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("--event-week-before"), std::string::npos) << result.output;
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "scores.csv"), scores);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"scores.csv"});
}

// The league tool carries the evaluation and the report's words, and nothing of the screens:
// no console, no analysis screen, no terminal library.
TEST_F(LeagueToolTest, AnalyzeLinksTheEvaluationAndNoScreen) {
  const RunResult symbols = RunCommand("nm -C '" + kLeagueTool + "'");
  ASSERT_EQ(symbols.status, 0) << symbols.output.substr(0, 200);
  EXPECT_NE(symbols.output.find("pylonix::QueryPlan::QueryPlan"), std::string::npos);
  EXPECT_NE(symbols.output.find("pylonix::GameLineText"), std::string::npos);
  for (const char* screen : {"pylonix::Console::", "pylonix::AnalysisSelection",
                             "pylonix::RunAnalysis", "initscr", "newterm"})
    EXPECT_EQ(symbols.output.find(screen), std::string::npos) << screen;
  const RunResult libraries = RunCommand("ldd '" + kLeagueTool + "'");
  EXPECT_EQ(libraries.output.find("curses"), std::string::npos) << libraries.output;
}

}  // namespace
}  // namespace pylonix
