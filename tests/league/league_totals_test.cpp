// The closing totals of the scores file (over_under_line): read, imported on both entries of a
// game, filled in by an update, written by the export.
#include <gtest/gtest.h>

#include "league/game_totals.h"
#include "league/league_export.h"
#include "league/league_fixture.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "season/statistics_file.h"

namespace pylonix::league {
namespace {

using testing::Game;
using testing::Parse;

// Codes count half points up from 20, which is code 1, so a code is twice the points less 39: 41
// gives 82 - 39 = 43, 41.5 gives 44 and 82.5 gives 126.
TEST(GameTotals, WholeAndHalfPointsFrom20To82AndAHalfAreKeptAndNothingElse) {
  // left_out tells an empty field from a refused one, since both come back as kTotalNone. Blanks
  // alone mean no total and raise no problem, but a blank after a number ("41 ") is refused. "nan"
  // and "inf" are here because common number parsers accept them.
  const struct {
    const char* text;
    int code;
    bool left_out;
  } cases[] = {
      {"", kTotalNone, false},     {"   ", kTotalNone, false},  {"41", 43, false},
      {"41.0", 43, false},         {"41.5", 44, false},         {"20", 1, false},
      {"82.5", 126, false},        {"19.5", kTotalNone, true},  {"83", kTotalNone, true},
      {"36.6", kTotalNone, true},  {"41.25", kTotalNone, true}, {"-41", kTotalNone, true},
      {"forty", kTotalNone, true}, {"41 ", kTotalNone, true},   {"nan", kTotalNone, true},
      {"inf", kTotalNone, true},
  };
  for (const auto& c : cases) {
    const TotalField field = ParseTotal(c.text);
    EXPECT_EQ(field.code, c.code) << '"' << c.text << '"';
    // The problem text alone marks a refusal; a caller that looked only at the code would take
    // "36.6" for a game without a total.
    EXPECT_EQ(!field.problem.empty(), c.left_out) << '"' << c.text << '"';
  }
  EXPECT_EQ(ParseTotal("36.6").problem,
            "total \"36.6\" is not in whole or half points from 20 to 82.5");
  EXPECT_EQ(FormatTotal(43), "41");
  EXPECT_EQ(FormatTotal(44), "41.5");
  EXPECT_EQ(FormatTotal(1), "20");
  EXPECT_EQ(FormatTotal(126), "82.5");
  EXPECT_EQ(FormatTotal(kTotalNone), "");
  // 127 is one past the last code, so it has no text, just like kTotalNone.
  EXPECT_EQ(FormatTotal(127), "");
  // Reading undoes writing over the whole range of codes, which is what lets an exported file be
  // imported again without a total shifting by half a point.
  for (int code = kFirstTotalCode; code <= kLastTotalCode; ++code)
    EXPECT_EQ(ParseTotal(FormatTotal(code)).code, code);
}

// 1990: the Jets at Miami (41.5), Buffalo at New England (no total), Indianapolis at the Jets
// ("36.6"); week 2 leaves Buffalo and New England without a game.
const std::string kSeason =
    Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "New York Jets", "MIA", "-3.5",
         "41.5") +
    Game("9/9/1990", 1990, 1, "New England Patriots", "10", "13", "Buffalo Bills", "", "", "  ") +
    Game("9/9/1990", 1990, 1, "Indianapolis Colts", "7", "3", "Houston Oilers", "", "", "38") +
    Game("9/16/1990", 1990, 2, "New York Jets", "24", "21", "Indianapolis Colts", "NYJ", "-1",
         "36.6") +
    Game("9/16/1990", 1990, 2, "Miami Dolphins", "", "", "Houston Oilers", "", "", "44");

// Finds a club's slot in season 4 by its location, so the tests don't depend on the order in which
// an import hands out slots. Slots count from 1, which leaves 0 free to mean that no club matched.
int SlotNamed(const SeasonDatabase& db, std::string_view location) {
  for (int t = 1; t <= db.TeamCount(4); ++t)
    if (db.Team(4, t).Location.View() == location) return t;
  return 0;
}

TEST(LeagueTotals, AnImportPutsEachTotalOnBothEntriesAndListsTheOnesLeftOut) {
  const ImportResult result = testing::Import(kSeason, {1990});
  ASSERT_TRUE(result.Ok()) << testing::Errors(result);
  const SeasonDatabase& db = *result.db;
  const int miami = SlotNamed(db, "Miami"), jets = SlotNamed(db, "N.Y."),
            buffalo = SlotNamed(db, "Buffalo"), patriots = SlotNamed(db, "New England"),
            colts = SlotNamed(db, "Indianapolis"), titans = SlotNamed(db, "Houston");
  // 41.5 is 83 half points, and 83 - 39 = 44. Both clubs' entries must hold it, because GameTotal
  // takes a code found on one side only for no total.
  EXPECT_EQ(db.Entry(4, miami, 1).TotalCode(), 44);
  EXPECT_EQ(db.Entry(4, jets, 1).TotalCode(), 44);
  EXPECT_EQ(GameTotal(db, 4, jets, 1), 44);
  // 38 is 76 half points, less 39 is 37.
  EXPECT_EQ(db.Entry(4, colts, 1).TotalCode(), 37);
  EXPECT_EQ(db.Entry(4, titans, 1).TotalCode(), 37);
  // 44 is 88 half points, less 39 is 49. This game has no scores, so a total must not depend on a
  // result.
  EXPECT_EQ(GameTotal(db, 4, miami, 2), 49) << "an unplayed game keeps its total";
  // No total, a total left out, and byes: no code at all, the bye mark alone.
  for (const auto& [slot, week] : {std::pair{buffalo, 1}, {patriots, 1}, {jets, 2}, {colts, 2}})
    EXPECT_EQ(db.Entry(4, slot, week).spare, 0) << slot << "/" << week;
  // The bye mark shares the spare field with the total code, so writing one must leave the other
  // alone. A bye without a total reads exactly 1.
  EXPECT_EQ(db.Entry(4, buffalo, 2).spare, 1);
  EXPECT_EQ(db.Entry(4, patriots, 2).spare, 1);
  // Past the season and in unused slots nothing is written either.
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int w = 3; w <= kMaxGameWeeks; ++w) EXPECT_EQ(db.Entry(4, t, w).spare, 0) << t << "/" << w;

  ASSERT_EQ(result.seasons.size(), 1u);
  // 41.5, 38 and 44 count; the blank field and the refused "36.6" do not.
  EXPECT_EQ(result.seasons[0].totals, 3);
  const std::string report = FormatImportReport(result);
  EXPECT_NE(report.find("Season 1990: 2 weeks, 6 clubs, 5 games, 4 results, 2 spreads, 3 totals, "
                        "2 byes, 0 playoff games skipped\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Totals left out:\n  line 5: Indianapolis Colts at New York Jets: total "
                        "\"36.6\" is not in whole or half points from 20 to 82.5\n"),
            std::string::npos)
      << report;
}

TEST(LeagueTotals, TheExportWritesTheTotalsAndImportingItGivesTheSameFile) {
  ImportResult first = testing::Import(kSeason, {1990});
  ASSERT_TRUE(first.Ok()) << testing::Errors(first);
  SeasonDatabase& db = *first.db;
  // A code on one side only is no total: the export leaves the field empty.
  const int buffalo = SlotNamed(db, "Buffalo");
  // New England's entry for the same game still holds no code, so the two sides disagree.
  db.Entry(4, buffalo, 1).SetTotalCode(50);
  const std::string csv = ExportLeague(db).csv;
  EXPECT_NE(csv.find(",Miami Dolphins,20,17,New York Jets,MIA,-3.5,41.5,,,,,,\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",Indianapolis Colts,7,3,Houston Oilers,,,38,,,,,,\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",New England Patriots,10,13,Buffalo Bills,,,,,,,,,\n"), std::string::npos)
      << csv;
  // The "36.6" was dropped on import, so the export has nothing to write back and the field after
  // the spread is empty.
  EXPECT_NE(csv.find(",New York Jets,24,21,Indianapolis Colts,NYJ,-1,,,,,,,\n"), std::string::npos)
      << csv;
  // Takes the one-sided code out again. The export doesn't write it, so the imported copy would
  // lack it and the images below would differ.
  db.Entry(4, buffalo, 1).SetTotalCode(kTotalNone);
  const ImportResult again = ImportLeague(Parse(ExportLeague(db).csv), nullptr, {{1990}});
  ASSERT_TRUE(again.Ok()) << testing::Errors(again);
  EXPECT_TRUE(DatabaseImage(*again.db) == DatabaseImage(db));
}

// The same season imported without totals, updated from the lines with them.
TEST(LeagueTotals, AnUpdateFillsMissingTotalsAndReplacesADifferentOneOnlyWhenAsked) {
  // The same five games, results and spreads as kSeason, so that totals are the one thing the
  // update can change.
  const std::string without_totals =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "New York Jets", "MIA", "-3.5") +
      Game("9/9/1990", 1990, 1, "New England Patriots", "10", "13", "Buffalo Bills") +
      Game("9/9/1990", 1990, 1, "Indianapolis Colts", "7", "3", "Houston Oilers") +
      Game("9/16/1990", 1990, 2, "New York Jets", "24", "21", "Indianapolis Colts", "NYJ", "-1") +
      Game("9/16/1990", 1990, 2, "Miami Dolphins", "", "", "Houston Oilers");
  // The update works on the database in place, so both settings start from a fresh import.
  for (const bool overwrite : {false, true}) {
    ImportResult imported = testing::Import(without_totals, {1990});
    ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
    SeasonDatabase& db = *imported.db;
    const int miami = SlotNamed(db, "Miami"), jets = SlotNamed(db, "N.Y."),
              patriots = SlotNamed(db, "New England"), buffalo = SlotNamed(db, "Buffalo"),
              colts = SlotNamed(db, "Indianapolis"), titans = SlotNamed(db, "Houston");
    // Week 1: the Colts' game holds 40 already; New England's holds 30, which the scores file
    // does not give (an empty field never clears); Miami's holds a code on one side only.
    db.Entry(4, colts, 1).SetTotalCode(TotalCodeOf(80));
    // TotalCodeOf takes half points: 80 stands for 40 and gives code 41. It is set on both
    // entries, since otherwise it would count as missing and be filled in rather than reported as
    // a conflict.
    db.Entry(4, titans, 1).SetTotalCode(TotalCodeOf(80));
    db.Entry(4, patriots, 1).SetTotalCode(TotalCodeOf(60));
    db.Entry(4, buffalo, 1).SetTotalCode(TotalCodeOf(60));
    // 35 points on the Jets' side alone. The update treats the game as having no total: it fills
    // in 41.5 on both sides without a conflict, even when overwrite is off.
    db.Entry(4, jets, 1).SetTotalCode(TotalCodeOf(70));

    const UpdateResult result =
        UpdateLeague(db, Parse(testing::kScoresHeading + kSeason), nullptr, {overwrite});
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.totals_filled, 2) << "Miami's two games";
    EXPECT_EQ(result.totals_replaced, overwrite ? 1 : 0);
    // Houston at Indianapolis is the one conflict. New England's 30 meets an empty field, which is
    // no disagreement.
    ASSERT_EQ(result.conflicts.size(), 1u);
    EXPECT_EQ(result.conflicts[0].text,
              "1990 week 1 Houston Oilers at Indianapolis Colts: total 40 in the file, 38 in "
              "the scores file" +
                  std::string(overwrite ? ": replaced" : ": kept"));
    ASSERT_EQ(result.totals_left_out.size(), 1u);
    EXPECT_EQ(result.totals_left_out[0].line, 5);
    EXPECT_EQ(GameTotal(db, 4, miami, 1), 44);
    EXPECT_EQ(GameTotal(db, 4, miami, 2), 49);
    EXPECT_EQ(GameTotal(db, 4, colts, 1), overwrite ? 37 : TotalCodeOf(80));
    EXPECT_EQ(GameTotal(db, 4, patriots, 1), TotalCodeOf(60));
    // The refused "36.6" leaves the game without a total; it is listed but never stored in a
    // rounded form.
    EXPECT_EQ(GameTotal(db, 4, jets, 2), kTotalNone);
    const std::string report = FormatUpdateReport(result, {overwrite});
    // Compares the text up to the first semicolon, where the counts of filled and replaced values
    // stand. The replaced part appears only when overwriting.
    EXPECT_EQ(report.substr(0, report.find(';')),
              overwrite ? "0 results, 0 spreads and 2 totals filled in, 0 results, 0 spreads and "
                          "1 total replaced"
                        : "0 results, 0 spreads and 2 totals filled in");
    EXPECT_NE(report.find("Totals left out:\n  line 5: 1990 week 2 Indianapolis Colts at New York "
                          "Jets: total \"36.6\""),
              std::string::npos)
        << report;

    // Run again: nothing left to fill in.
    const UpdateResult second =
        UpdateLeague(db, Parse(testing::kScoresHeading + kSeason), nullptr, {overwrite});
    // Without overwrite the kept 40 still differs from the scores file's 38, but a disagreement
    // that is left standing is not a change.
    EXPECT_FALSE(second.Changed());
  }
}

TEST(LeagueTotals, AnUpdateFromAFileWithoutTheColumnReportsAsBefore) {
  ImportResult imported = testing::Import(kSeason, {1990});
  ASSERT_TRUE(imported.Ok());
  std::string heading = testing::kScoresHeading;
  // 16 is the length of "over_under_line," with its comma. The name must occur in the heading, or
  // replace would throw on the position find returns.
  heading.replace(heading.find("over_under_line,"), 16, "");
  // The row has one field fewer, to match the shortened heading. It gives only one of the five
  // games; the other four must stay as they are.
  std::string lines = "9/9/1990,1990,1,FALSE,Miami Dolphins,20,17,New York Jets,MIA,-3.5,,,,,,\n";
  const auto before = DatabaseImage(*imported.db);
  const UpdateResult result = UpdateLeague(*imported.db, Parse(heading + lines), nullptr, {});
  ASSERT_TRUE(result.Ok());
  EXPECT_FALSE(result.Changed());
  EXPECT_TRUE(DatabaseImage(*imported.db) == before) << "no total is cleared";
  // Without the column the report doesn't mention totals at all, not even as "0 totals".
  EXPECT_EQ(FormatUpdateReport(result, {}),
            "0 results and 0 spreads filled in; 0 conflicts, 0 games not in the file, 0 playoff "
            "games skipped, 0 lines of seasons the file does not hold\n");
}

}  // namespace
}  // namespace pylonix::league
