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

// An import of `partial` brought up to date from `whole`: the file a direct import of `whole`
// gives when `repaired`, else one that keeps a single conflict, `conflict`.
struct Repair {
  UpdateResult update;
  int moved_by_import = 0;  // games the import of `partial` moved by their date
};
Repair ExpectRepaired(const std::string& partial, const std::string& whole, bool overwrite,
                      bool repaired, const std::string& conflict) {
  const ImportResult direct = testing::Import(whole, {1990});
  ImportResult imported = testing::Import(partial, {1990});
  EXPECT_TRUE(direct.Ok() && imported.Ok()) << testing::Errors(direct) << testing::Errors(imported);
  if (!direct.Ok() || !imported.Ok()) return {};
  Repair repair{UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + whole), nullptr,
                             {.overwrite = overwrite}),
                imported.seasons[0].moved};
  const std::string report = FormatUpdateReport(repair.update, {.overwrite = overwrite});
  EXPECT_EQ(DatabaseImage(*imported.db) == DatabaseImage(*direct.db), repaired) << overwrite << "\n"
                                                                                << report;
  if (!repaired) {
    EXPECT_EQ(repair.update.conflicts.size(), 1u) << report;
    if (!repair.update.conflicts.empty()) {
      EXPECT_EQ(repair.update.conflicts[0].text, conflict);
    }
  }
  return repair;
}

// 1990: Buffalo at Miami, labelled week 2, is dated on the Monday of week 3, where Miami visits
// the Jets; the games around them.
const std::string kWeeks1And2 =
    Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
    Game("9/9/1990", 1990, 1, "New York Jets", "10", "7", "New England Patriots") +
    Game("9/16/1990", 1990, 2, "New England Patriots", "7", "10", "New York Jets");
const std::string kBuffaloAtMiami =
    Game("9/24/1990", 1990, 2, "Miami Dolphins", "13", "10", "Buffalo Bills");
const std::string kUnplayedBuffaloAtMiami =
    Game("9/24/1990", 1990, 2, "Miami Dolphins", "", "", "Buffalo Bills");
const std::string kJetsGame =
    Game("9/23/1990", 1990, 3, "New York Jets", "3", "30", "Miami Dolphins");
const std::string kWeek4 =
    Game("9/30/1990", 1990, 4, "Buffalo Bills", "", "", "New England Patriots");

// An import keeps Buffalo at Miami in week 2. Without the Jets' game the import moved it to week
// 3, and the update from the whole file must put it back before the Jets' game can come in.
// Played, it moves only with --overwrite; without, the Jets' game is a conflict and the file
// keeps its week 3.
TEST(WeeklyRound, AGameAMissingLineLetOutOfPlaceGoesBackForTheGameThatComesIn) {
  const ImportResult direct =
      testing::Import(kWeeks1And2 + kBuffaloAtMiami + kJetsGame + kWeek4, {1990});
  ASSERT_TRUE(direct.Ok()) << testing::Errors(direct);
  ASSERT_EQ(direct.seasons[0].moved, 0);
  for (const bool played : {false, true})
    for (const bool overwrite : {false, true}) {
      const std::string game = played ? kBuffaloAtMiami : kUnplayedBuffaloAtMiami;
      const bool repaired = !played || overwrite;
      const Repair repair = ExpectRepaired(
          kWeeks1And2 + game + kWeek4, kWeeks1And2 + kBuffaloAtMiami + kJetsGame + kWeek4,
          overwrite, repaired,
          "1990 week 3 Miami Dolphins at New York Jets: not added: Miami played Buffalo in week 3 "
          "of the file; kept (--overwrite moves or removes it)");
      EXPECT_EQ(repair.moved_by_import, 1) << played;
      EXPECT_EQ(repair.update.games_moved, repaired ? 1 : 0) << played;
      EXPECT_EQ(repair.update.games_added, repaired ? 1 : 0) << played;
      if (!repaired && !repair.update.conflicts.empty()) {
        EXPECT_EQ(repair.update.conflicts[0].line, 6);
      }
    }
}

// Buffalo at Miami, labelled week 2 and dated in week 3, where an import without the Jets' game
// put it, must give its place to the Jets' game, but Buffalo's week 2 still holds a played game
// the newer file has in week 5: it stays in week 3 and is filled in there, and the Jets' game
// is kept out by it. With --overwrite the played game moves, and the file is that of a direct
// import.
TEST(WeeklyRound, AGameThatMustGiveUpItsPlaceButCannotGoStaysAndIsFilledIn) {
  const std::string partial =
      kWeeks1And2 + Game("9/16/1990", 1990, 2, "Buffalo Bills", "24", "10", "Indianapolis Colts") +
      kUnplayedBuffaloAtMiami + kWeek4;
  const std::string whole =
      kWeeks1And2 + kBuffaloAtMiami + kJetsGame + kWeek4 +
      Game("10/7/1990", 1990, 5, "Buffalo Bills", "24", "10", "Indianapolis Colts");
  const ImportResult direct = testing::Import(whole, {1990});
  ASSERT_TRUE(direct.Ok()) << testing::Errors(direct);
  for (const bool overwrite : {false, true}) {
    ImportResult imported = testing::Import(partial, {1990});
    ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
    ASSERT_EQ(imported.seasons[0].moved, 1);
    const UpdateResult update =
        UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + whole), nullptr,
                     {.overwrite = overwrite});
    const std::string report = FormatUpdateReport(update, {.overwrite = overwrite});
    ASSERT_TRUE(update.Ok()) << report;
    EXPECT_TRUE(update.missing.empty()) << report;
    EXPECT_EQ(DatabaseImage(*imported.db) == DatabaseImage(*direct.db), overwrite) << report;
    if (overwrite) {
      EXPECT_TRUE(update.conflicts.empty()) << report;
      continue;
    }
    EXPECT_EQ(update.results_filled, 1) << report;  // in week 3
    EXPECT_EQ(update.games_moved + update.games_added, 0) << report;
    std::vector<std::string> conflicts;
    for (const LineNote& note : update.conflicts) conflicts.push_back(note.text);
    EXPECT_EQ(conflicts,
              (std::vector<std::string>{
                  "1990 week 3 Miami Dolphins at New York Jets: not added: Miami played Buffalo in "
                  "week 3 of the file; kept (--overwrite moves or removes it)",
                  "1990 week 5 Indianapolis Colts at Buffalo Bills: in week 2 of the file, played; "
                  "kept there (--overwrite moves it)"}))
        << report;
  }
}

// A played game the import put in the week of its date, which the newer file's Jets game needs,
// stays there without --overwrite, and is still filled in from the newer file: here its spread.
TEST(WeeklyRound, APlayedGameKeptInTheWeekOfItsDateIsStillFilledIn) {
  const std::string partial = kWeeks1And2 + kBuffaloAtMiami + kWeek4;
  const std::string whole =
      kWeeks1And2 +
      Game("9/24/1990", 1990, 2, "Miami Dolphins", "13", "10", "Buffalo Bills", "MIA", "-3") +
      kJetsGame + kWeek4;
  ImportResult imported = testing::Import(partial, {1990});
  ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
  ASSERT_EQ(imported.seasons[0].moved, 1);
  const UpdateResult update =
      UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + whole), nullptr, {});
  const std::string report = FormatUpdateReport(update, {});
  ASSERT_TRUE(update.Ok()) << report;
  EXPECT_EQ(update.spreads_filled, 1) << report;
  EXPECT_EQ(update.games_moved + update.games_added, 0) << report;
  ASSERT_EQ(update.conflicts.size(), 1u) << report;
  EXPECT_EQ(update.conflicts[0].text,
            "1990 week 3 Miami Dolphins at New York Jets: not added: Miami played Buffalo in week "
            "3 of the file; kept (--overwrite moves or removes it)");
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

// 1990, weeks 1 and 2 of four clubs of the AFC East, played.
const std::string kOpening =
    Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
    Game("9/9/1990", 1990, 1, "New York Jets", "10", "7", "New England Patriots") +
    Game("9/16/1990", 1990, 2, "Buffalo Bills", "10", "7", "New York Jets");

// The update of the weekly round from today's file, whose bad lines --skip-bad-lines leaves out:
// a game of the file that such a line may be (one of its clubs named there) stays, played or
// not, with --overwrite too, and is named; a game the file no longer lists at all still goes.
TEST(WeeklyRound, ALineLeftOutNeverTakesAGameOutOfTheFile) {
  const std::string cancelled =
      Game("9/23/1990", 1990, 3, "New England Patriots", "", "", "New York Jets");
  // Week 1's Buffalo at Miami with a score mistyped, week 2's game cut off after its home club.
  const std::string newer =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "2O", "17", "Buffalo Bills") +
      Game("9/9/1990", 1990, 1, "New York Jets", "10", "7", "New England Patriots") +
      "9/16/1990,1990,2,FALSE,Buffalo Bills,\n" +
      Game("9/23/1990", 1990, 3, "Buffalo Bills", "", "", "Miami Dolphins");
  const CsvTable newer_table = testing::Parse(testing::kScoresHeading + newer);
  for (const bool overwrite : {false, true}) {
    ImportResult imported = testing::Import(kOpening + cancelled, {1990}, "");
    ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
    const UpdateOptions options{.overwrite = overwrite, .skip_bad_lines = true};
    const UpdateResult update = UpdateLeague(*imported.db, newer_table, nullptr, options);
    ASSERT_TRUE(update.Ok());
    const std::string report = FormatUpdateReport(update, options, true);
    EXPECT_EQ(update.left_out.size(), 2u) << report;
    EXPECT_EQ(update.games_removed, 1) << report;  // the Jets at New England alone
    EXPECT_EQ(update.games_added, 1) << report;
    EXPECT_NE(report.find("Games kept for a line left out:\n"
                          "  line 2: 1990 week 1 Buffalo at Miami: may be this line's game; kept\n"
                          "  line 4: 1990 week 2 N.Y. Jets at Buffalo: may be this line's game; "
                          "kept\n"),
              std::string::npos)
        << report;
    const SeasonDatabase& db = *imported.db;  // Buffalo, Miami, N.Y. Jets, New England
    for (const auto& [slot, week] : {std::pair{1, 1}, {2, 1}, {1, 2}, {3, 2}})
      EXPECT_NE(db.Entry(4, slot, week).Opponent(), 0) << overwrite << " " << slot << " " << week;
    EXPECT_EQ(db.Entry(4, 4, 3).Opponent(), 0) << report;
    EXPECT_EQ(db.Entry(4, 1, 3).Opponent(), 2) << report;
  }
}

// A played game that an import of the newer file places in another week (here the week of its
// date, which the game the partial file held there kept it from) is named as a conflict and
// moves with --overwrite: the update never leaves the file apart from the import in silence.
TEST(WeeklyRound, APlayedGameOutOfItsWeekIsAConflictAndMovesWithOverwrite) {
  // Labelled week 3, played on the Sunday of week 2.
  const std::string early =
      Game("9/16/1990", 1990, 3, "Miami Dolphins", "27", "24", "New England Patriots");
  const std::string third =
      Game("9/23/1990", 1990, 3, "New York Jets", "3", "6", "Buffalo Bills") +
      Game("9/23/1990", 1990, 3, "Houston Oilers", "", "", "Indianapolis Colts");
  const std::string whole =
      kOpening + early + third +
      Game("9/30/1990", 1990, 4, "New England Patriots", "", "", "Miami Dolphins");
  // The partial file has Miami's week-4 game in week 2, which keeps the early game in week 3.
  const std::string partial =
      kOpening + early + third +
      Game("9/16/1990", 1990, 2, "New England Patriots", "", "", "Miami Dolphins");
  ASSERT_EQ(testing::Import(whole, {1990}).seasons.at(0).moved, 1);
  for (const bool overwrite : {false, true})
    EXPECT_EQ(ExpectRepaired(partial, whole, overwrite, overwrite,
                             "1990 week 2 New England Patriots at Miami Dolphins: in week 3 of the "
                             "file, played; kept there (--overwrite moves it)")
                  .moved_by_import,
              0);
}

// A game the newer file puts on another day of the same week (a flexed game) takes that date,
// as an import of the newer file gives it; a played game's date changes only with --overwrite.
TEST(WeeklyRound, AGameOnAnotherDayOfItsWeekTakesTheNewDate) {
  const std::string sunday =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/16/1990", 1990, 2, "Buffalo Bills", "", "", "Miami Dolphins");
  const std::string flexed =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/17/1990", 1990, 2, "Buffalo Bills", "", "", "Miami Dolphins");
  ImportResult imported = testing::Import(sunday, {1990}, "");
  ASSERT_TRUE(imported.Ok());
  const UpdateResult update =
      UpdateLeague(*imported.db, testing::Parse(testing::kScoresHeading + flexed), nullptr, {});
  EXPECT_EQ(update.dates_changed, 1);
  EXPECT_TRUE(DatabaseImage(*imported.db) == DatabaseImage(*testing::Import(flexed, {1990}, "").db))
      << FormatUpdateReport(update, {});
  EXPECT_NE(FormatUpdateReport(update, {})
                .find("Dates changed:\n  line 3: 1990 week 2 Miami Dolphins at Buffalo Bills: "
                      "date 9/16/1990 in the file, 9/17/1990 in the scores file: changed\n"),
            std::string::npos)
      << FormatUpdateReport(update, {});

  // Played on the Sunday by the file, on the Saturday by the newer one: a conflict.
  const std::string saturday =
      Game("9/8/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/17/1990", 1990, 2, "Buffalo Bills", "", "", "Miami Dolphins");
  for (const bool overwrite : {false, true}) {
    SeasonDatabase db = *imported.db;
    const UpdateResult played =
        UpdateLeague(db, testing::Parse(testing::kScoresHeading + saturday), nullptr, {overwrite});
    ASSERT_EQ(played.conflicts.size(), 1u) << FormatUpdateReport(played, {overwrite});
    EXPECT_EQ(played.conflicts[0].text,
              std::string("1990 week 1 Buffalo Bills at Miami Dolphins: date 9/9/1990 in the "
                          "file, 9/8/1990 in the scores file: ") +
                  (overwrite ? "replaced" : "kept"));
    EXPECT_EQ(db.Entry(4, 2, 1).Day(), overwrite ? 8 : 9);
    EXPECT_EQ(db.Entry(4, 1, 1).Day(), overwrite ? 8 : 9);
  }
}

// A line left out that names one club twice names it once among the clubs without a game.
TEST(WeeklyRound, ALineOfAClubPlayingItselfNamesTheClubOnce) {
  const std::string lines =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
      Game("9/9/1990", 1990, 1, "New York Jets", "", "", "New York Jets");
  const ImportResult result = testing::Import(lines, {1990}, "", true);
  ASSERT_TRUE(result.Ok()) << testing::Errors(result);
  EXPECT_EQ(result.left_out_clubs,
            std::vector<std::string>{"1990 week 1, line 3 left out: N.Y. Jets without a game"});
}

}  // namespace
}  // namespace pylonix::league
