// The weekly round: an import of a partial or damaged scores file, then an update from the whole
// file, gives the file a direct import of the whole file gives, whatever was missing; the
// update leaves no empty trailing week of its own making; --quiet keeps what needs a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "league/league_fixture.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "season/display_name.h"
#include "season/statistics_file.h"
#include "support/temp_folder.h"

namespace pylonix::league {
namespace {

using testing::Game;

// The lines of the scores file of 1999, 2000 and 2022, the heading first.
std::vector<std::string> RealLines() {
  const auto path =
      std::filesystem::path(PYLONIX_TEST_DATA) / "nflverse" / "spreadspoke-1999-2000-2022.csv";
  const std::string text = pylonix::testing::ReadFileBytes(path);
  EXPECT_FALSE(text.empty()) << "no fixture " << path;
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines,
                   const std::function<bool(std::size_t, const std::string&)>& keep,
                   const std::function<std::string(const std::string&)>& change = {}) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (i == 0 || keep(i, lines[i])) text += (change && i > 0 ? change(lines[i]) : lines[i]) + "\n";
  return text;
}

bool Has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// Whatever the damaged file lacked comes back with one update from the whole file: a game, a
// week, the first or the last week, every seventh game of a season, lines that could not be
// read; and the update after it finds nothing to do.
TEST(WeeklyRound, AnUpdateFromTheWholeFileGivesTheImportOfTheWholeFile) {
  const std::vector<std::string> lines = RealLines();
  ASSERT_GT(lines.size(), 800u);
  const auto season = [](const std::string& year) {
    return [year](std::size_t, const std::string& line) { return Has(line, "," + year + ","); };
  };
  const auto without = [&](const std::string& year, std::function<bool(const std::string&)> out) {
    return [year, out](std::size_t, const std::string& line) {
      return Has(line, "," + year + ",") && !out(line);
    };
  };
  const auto unreadable = [](const std::string& line) {
    if (line.starts_with("10/23/2022,2022,7,FALSE,Jacksonville Jaguars,"))
      return line.substr(0, line.find("New York Giants")) + "New York" +
             line.substr(line.find("New York Giants") + 15);
    if (line.starts_with("10/23/2022,2022,7,FALSE,Denver Broncos,"))
      return line.substr(0, line.find("New York Jets") + 13) + " (1p";  // cut off
    return line;
  };
  struct Case {
    const char* what;
    int year;
    std::function<bool(std::size_t, const std::string&)> keep;
    std::function<std::string(const std::string&)> change = {};
  };
  const Case cases[] = {
      {"one game", 2022,
       without("2022", [](const std::string& l) { return l.starts_with("10/2/2022,2022,4,"); })},
      {"one game of a week with byes", 2022,
       without("2022",
               [](const std::string& l) { return Has(l, ",2022,9,FALSE,Chicago Bears,"); })},
      {"a whole week", 2022,
       without("2022", [](const std::string& l) { return Has(l, ",2022,9,FALSE,"); })},
      {"the first week", 1999,
       without("1999", [](const std::string& l) { return Has(l, ",1999,1,FALSE,"); })},
      {"the last week", 2000,
       without("2000", [](const std::string& l) { return Has(l, ",2000,17,FALSE,"); })},
      {"every seventh game of a season", 2000,
       [](std::size_t i, const std::string& l) { return Has(l, ",2000,") && i % 7 != 3; }},
      {"two lines that cannot be read", 2022, season("2022"), unreadable},
      {"all of it at once", 2022,
       without("2022",
               [](const std::string& l) {
                 return l.starts_with("10/2/2022,2022,4,") || Has(l, ",2022,9,FALSE,") ||
                        Has(l, ",2022,18,FALSE,");
               }),
       unreadable},
  };
  const CsvTable whole =
      testing::Parse(Joined(lines, [](std::size_t, const std::string&) { return true; }));
  for (const Case& c : cases) {
    const ImportResult direct = ImportLeague(whole, nullptr, {{c.year}});
    ASSERT_TRUE(direct.Ok()) << c.what;
    ImportResult partial =
        ImportLeague(testing::Parse(Joined(lines, c.keep, c.change)), nullptr, {{c.year}, true});
    ASSERT_TRUE(partial.Ok()) << c.what << "\n" << testing::Errors(partial);
    ASSERT_FALSE(DatabaseImage(*partial.db) == DatabaseImage(*direct.db)) << c.what;
    const UpdateResult update = UpdateLeague(*partial.db, whole, nullptr, UpdateOptions{});
    ASSERT_TRUE(update.Ok()) << c.what;
    EXPECT_TRUE(update.conflicts.empty() && update.missing.empty())
        << c.what << "\n"
        << FormatUpdateReport(update, {});
    EXPECT_EQ(update.games_added, static_cast<int>(update.added.size())) << c.what;
    EXPECT_TRUE(DatabaseImage(*partial.db) == DatabaseImage(*direct.db))
        << c.what << "\n"
        << FormatUpdateReport(update, {});
    EXPECT_FALSE(UpdateLeague(*partial.db, whole, nullptr, UpdateOptions{}).Changed()) << c.what;
  }
}

// 1990, week 2: Buffalo at Miami is dated in week 3 (a Monday), where Miami visits the Jets, so
// an import keeps it in week 2. Without the Jets' game the import moved it to week 3, and the
// update from the whole file must put it back before the Jets' game can come in. Played, it
// moves only with --overwrite; without, the Jets' game is a conflict and the file keeps its
// week 3.
TEST(WeeklyRound, AGameAMissingLineLetOutOfPlaceGoesBackForTheGameThatComesIn) {
  const std::string before =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/9/1990", 1990, 1, "New York Jets", "10", "7", "New England Patriots") +
      Game("9/16/1990", 1990, 2, "New England Patriots", "7", "10", "New York Jets");
  const std::string dated_in_week_3 =
      Game("9/24/1990", 1990, 2, "Miami Dolphins", "13", "10", "Buffalo Bills");
  const std::string jets_game =
      Game("9/23/1990", 1990, 3, "New York Jets", "3", "30", "Miami Dolphins");
  const std::string after =
      Game("9/30/1990", 1990, 4, "Buffalo Bills", "", "", "New England Patriots");
  const ImportResult direct = testing::Import(before + dated_in_week_3 + jets_game + after, {1990});
  ASSERT_TRUE(direct.Ok()) << testing::Errors(direct);
  ASSERT_EQ(direct.seasons[0].moved, 0);
  for (const bool played : {false, true})
    for (const bool overwrite : {false, true}) {
      const std::string game =
          played ? dated_in_week_3
                 : Game("9/24/1990", 1990, 2, "Miami Dolphins", "", "", "Buffalo Bills");
      ImportResult partial = testing::Import(before + game + after, {1990});
      ASSERT_EQ(partial.seasons[0].moved, 1);
      const UpdateResult update = UpdateLeague(
          *partial.db,
          testing::Parse(testing::kScoresHeading + before + dated_in_week_3 + jets_game + after),
          nullptr, {.overwrite = overwrite});
      const std::string report = FormatUpdateReport(update, {.overwrite = overwrite});
      const bool repaired = !played || overwrite;
      EXPECT_EQ(DatabaseImage(*partial.db) == DatabaseImage(*direct.db), repaired)
          << played << overwrite << "\n"
          << report;
      EXPECT_EQ(update.games_moved, repaired ? 1 : 0);
      EXPECT_EQ(update.games_added, repaired ? 1 : 0);
      if (!repaired) {
        ASSERT_EQ(update.conflicts.size(), 1u) << report;
        EXPECT_EQ(update.conflicts[0].line, 6);
        EXPECT_EQ(update.conflicts[0].text,
                  "1990 week 3 Miami Dolphins at New York Jets: not added: Miami played Buffalo "
                  "in week 3 of the file; kept (--overwrite moves or removes it)");
      }
    }
}

// The only game of the last week moves back a week: the week it leaves goes, as a direct
// import of the newer file has no such week; a week set up in the program and empty before
// the update stays.
TEST(WeeklyRound, AWeekTheUpdateEmptiesAtTheEndGoes) {
  const std::string weeks_1_to_4 =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/16/1990", 1990, 2, "Buffalo Bills", "20", "17", "Miami Dolphins") +
      Game("9/23/1990", 1990, 3, "Miami Dolphins", "", "", "New York Jets") +
      Game("9/30/1990", 1990, 4, "New York Jets", "", "", "Buffalo Bills");
  const std::string last_in_week_5 =
      Game("10/7/1990", 1990, 5, "Miami Dolphins", "", "", "New England Patriots");
  const std::string moved_to_week_4 =
      Game("9/30/1990", 1990, 4, "Miami Dolphins", "", "", "New England Patriots");
  ImportResult imported = testing::Import(weeks_1_to_4 + last_in_week_5, {1990});
  ASSERT_TRUE(imported.Ok());
  ASSERT_EQ(imported.db->WeekCount(4), 5);
  const std::string newer = weeks_1_to_4 + moved_to_week_4;
  SeasonDatabase set_up_longer = *imported.db;
  const UpdateResult update =
      UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + newer), nullptr, {});
  EXPECT_EQ(update.games_moved, 1);
  EXPECT_EQ(update.weeks_dropped, 1);
  EXPECT_EQ(imported.db->WeekCount(4), 4);
  const ImportResult direct = testing::Import(newer, {1990});
  EXPECT_TRUE(DatabaseImage(*imported.db) == DatabaseImage(*direct.db));
  EXPECT_NE(FormatUpdateReport(update, {})
                .find("0 results, 0 spreads and 0 totals filled in, 1 empty week dropped, 0 games "
                      "added, 1 moved, 0 removed; 0 conflicts"),
            std::string::npos)
      << FormatUpdateReport(update, {});

  // Weeks 6 and 7 set up by hand and empty: they stay, and so does week 5 before them.
  set_up_longer.Season(4).SetWeekCount(7);
  const UpdateResult kept =
      UpdateLeague(set_up_longer, testing::Parse(testing::kScoresHeading + newer), nullptr, {});
  EXPECT_EQ(kept.weeks_dropped, 0);
  EXPECT_EQ(set_up_longer.WeekCount(4), 7);
}

// --quiet leaves out what needs no look (the counts, the games filled in, added or moved) and
// keeps what does: conflicts, games the file still lacks, lines left out and the clubs they
// cost, errors.
TEST(WeeklyRound, QuietKeepsConflictsGamesStillLackingAndLinesLeftOut) {
  const std::string season =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills", "MIA", "-3") +
      Game("9/16/1990", 1990, 2, "Buffalo Bills", "", "", "Miami Dolphins");
  ImportResult imported = testing::Import(season, {1990});
  ASSERT_TRUE(imported.Ok());
  // Miami's 20 typed as 21, on both sides.
  imported.db->Entry(4, 2, 1).PointsFor = imported.db->Entry(4, 1, 1).PointsAgainst = 21;
  const std::string newer =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills", "MIA", "-3") +
      Game("9/16/1990", 1990, 2, "Buffalo Bills", "24", "3", "Miami Dolphins") +
      Game("9/16/1990", 1990, 2, "New York Jets", "9", "7", "New England Patriots") +
      Game("9/23/1990", 1990, 3, "New York", "", "", "Miami Dolphins") +
      Game("9/30/1990", 1990, 4, "Buffalo Bills", "", "", "Miami Dolphins");
  const UpdateOptions options{.skip_bad_lines = true};
  const UpdateResult update =
      UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + newer), nullptr, options);
  ASSERT_TRUE(update.Ok());
  const std::string quiet = FormatUpdateReport(update, options, true);
  EXPECT_EQ(quiet,
            "Conflicts (kept; --overwrite replaces):\n"
            "  line 2: 1990 week 1 Buffalo Bills at Miami Dolphins: result 17-21 in the file, "
            "17-20 in the scores file: kept\n"
            "Games the file's schedule lacks:\n"
            "  line 4: 1990 week 2 New England Patriots at New York Jets: a club the file does "
            "not hold\n"
            "Lines left out:\n"
            "  line 5: team \"New York\" names more than one club of 1990: New York Giants, New "
            "York Jets\n"
            "Clubs without a game for a line left out:\n"
            "  1990 week 3, line 5 left out: Miami, and N.Y. Giants or N.Y. Jets, without a "
            "game\n");
  const std::string full = FormatUpdateReport(update, options);
  for (const char* part : {"1 result", "Games added:\n  line 6: 1990 week 4"})
    EXPECT_NE(full.find(part), std::string::npos) << part << "\n" << full;
}

// A line left out names the clubs it could mean that have no game that week in the written
// file: each name it resolves, and the candidates of one it cannot.
TEST(WeeklyRound, TheImportNamesTheClubsALineLeftOutLeavesWithoutAGame) {
  const std::string lines =
      Game("10/5/2025", 2025, 5, "Dallas Cowboys", "", "", "Philadelphia Eagles") +
      Game("10/5/2025", 2025, 5, "New Orleans Saints", "26", "14", "New York") +
      "10/5/2025,2025,5,FALSE,New York Jets (1p,22,37,Dallas Cowboys,DAL,-1.5,48,,,,,\n" +
      Game("10/5/2025", 2025, 5, "Miami Dolphins", "3", "101", "Buffalo Bills") +
      Game("10/12/2025", 2025, 6, "New York Giants", "", "", "New York Jets") +
      Game("10/12/2025", 2025, 6, "Miami Dolphins", "", "", "Buffalo Bills") +
      "10/12/2025,2025,six,FALSE,Dallas Cowboys,,,New Orleans Saints,,,,,,,,,\n";
  const ImportResult result = testing::Import(lines, {2025}, "", true);
  ASSERT_TRUE(result.Ok()) << testing::Errors(result);
  EXPECT_EQ(result.left_out.size(), 4u);
  EXPECT_EQ(result.left_out_clubs,
            (std::vector<std::string>{
                "2025 week 5, line 3 left out: New Orleans, and N.Y. Giants or N.Y. Jets, without "
                "a game",
                "2025 week 5, line 4 left out: N.Y. Giants or N.Y. Jets without a game",
                "2025 week 5, line 5 left out: Buffalo and Miami without a game"}));
}

}  // namespace
}  // namespace pylonix::league
