// The weekly round of the league tool on real seasons (tests/data/nflverse/): the import's and the
// update's reports, full and --quiet, and the files they write (as a checksum of the image, and
// whether it is the image a direct import of the whole scores file writes), kept as goldens.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "golden/golden_harness.h"
#include "league/csv_table.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "season/statistics_file.h"
#include "support/temp_folder.h"

namespace pylonix::golden {
namespace {

const std::filesystem::path kData = std::filesystem::path(PYLONIX_TEST_DATA) / "nflverse";

// The scores file of 1999, 2000 and 2022, as its lines (the heading first).
std::vector<std::string> ScoresLines() {
  const std::string text = testing::ReadFileBytes(kData / "spreadspoke-1999-2000-2022.csv");
  EXPECT_FALSE(text.empty()) << "no fixture " << (kData / "spreadspoke-1999-2000-2022.csv");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

league::CsvTable Table(const std::string& text) {
  auto table = league::ParseCsv(text);
  EXPECT_TRUE(table) << table.Message();
  return table ? std::move(table).Value() : league::CsvTable{};
}

// FNV-1a over the file's image: a short line that changes with any byte.
std::string Checksum(const SeasonDatabase& db) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::uint8_t byte : DatabaseImage(db)) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The 2022 lines of the scores file with one game taken out (Cleveland at Atlanta, week 4), the
// whole of week 9 taken out, and two lines made unreadable as the published file once had them:
// a club named by its city alone where two clubs share it, and a line cut off in a name.
std::string Damaged2022(const std::vector<std::string>& lines) {
  std::vector<std::string> kept = {lines.front()};
  for (const std::string& line : lines) {
    if (line.find(",2022,") == std::string::npos) continue;
    if (line.find(",2022,9,FALSE,") != std::string::npos) continue;
    if (line.starts_with("10/2/2022,2022,4,FALSE,Atlanta Falcons,")) continue;
    std::string damaged = line;
    if (line.starts_with("10/23/2022,2022,7,FALSE,Jacksonville Jaguars,"))
      damaged.replace(damaged.find("New York Giants"), 15, "New York");
    if (line.starts_with("10/23/2022,2022,7,FALSE,Denver Broncos,"))
      damaged = damaged.substr(0, damaged.find("New York Jets") + 13) + " (1p";
    kept.push_back(damaged);
  }
  return Joined(kept);
}

struct Round {
  std::string out;
  void Report(const std::string& title, const std::string& text) {
    out += "=== " + title + "\n" + text;
  }
  void File(const SeasonDatabase& db, const SeasonDatabase* direct = nullptr) {
    out += "--- image " + Checksum(db);
    if (direct)
      out += DatabaseImage(db) == DatabaseImage(*direct) ? ", the direct import's"
                                                         : ", not the direct import's";
    out += "\n";
  }
};

TEST(LeagueWeekly, ImportAndUpdateReportsAndFiles) {
  const std::vector<std::string> lines = ScoresLines();
  ASSERT_GT(lines.size(), 800u);
  const league::CsvTable scores = Table(Joined(lines));
  Round round;

  const league::ImportResult all = league::ImportLeague(scores, nullptr, {{1999, 2000, 2022}});
  round.Report("import 1999,2000,2022", league::FormatImportReport(all));
  round.Report("import 1999,2000,2022 --quiet", league::FormatImportReport(all, true));
  ASSERT_TRUE(all.Ok());
  round.File(*all.db);

  const league::ImportResult direct = league::ImportLeague(scores, nullptr, {{2022}});
  ASSERT_TRUE(direct.Ok());
  round.Report("import 2022", league::FormatImportReport(direct));
  round.File(*direct.db);

  const league::CsvTable damaged = Table(Damaged2022(lines));
  league::ImportResult partial = league::ImportLeague(damaged, nullptr, {{2022}, true});
  round.Report("import 2022 --skip-bad-lines, damaged", league::FormatImportReport(partial));
  round.Report("import 2022 --skip-bad-lines --quiet, damaged",
               league::FormatImportReport(partial, true));
  ASSERT_TRUE(partial.Ok());
  round.File(*partial.db, direct.db.get());
  const league::ImportResult strict = league::ImportLeague(damaged, nullptr, {{2022}});
  round.Report("import 2022, damaged", league::FormatImportReport(strict));

  SeasonDatabase repaired = *partial.db;
  const league::UpdateResult repair = league::UpdateLeague(repaired, scores, nullptr, {});
  round.Report("update of the damaged import", league::FormatUpdateReport(repair, {}));
  round.Report("update of the damaged import --quiet",
               league::FormatUpdateReport(repair, {}, true));
  round.File(repaired, direct.db.get());
  SeasonDatabase overwritten = *partial.db;
  const league::UpdateResult overwrite =
      league::UpdateLeague(overwritten, scores, nullptr, {.overwrite = true});
  round.Report("update --overwrite of the damaged import",
               league::FormatUpdateReport(overwrite, {.overwrite = true}));
  round.File(overwritten, direct.db.get());

  SeasonDatabase again = *direct.db;
  const league::UpdateResult nothing = league::UpdateLeague(again, scores, nullptr, {});
  round.Report("update of the direct import", league::FormatUpdateReport(nothing, {}));
  round.Report("update of the direct import --quiet",
               league::FormatUpdateReport(nothing, {}, true));

  // Results, spreads and totals from week 12 on not in yet, then the whole file.
  std::vector<std::string> early = {lines.front()};
  for (const std::string& line : lines) {
    if (line.find(",2022,") == std::string::npos) continue;
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    f.resize(11);
    if (f[3] == "FALSE" && std::stoi(f[2]) >= 12) f[5] = f[6] = f[8] = f[9] = f[10] = "";
    std::string joined;
    for (std::size_t i = 0; i < f.size(); ++i) joined += (i ? "," : "") + f[i];
    early.push_back(joined);
  }
  const league::ImportResult weekly = league::ImportLeague(Table(Joined(early)), nullptr, {{2022}});
  ASSERT_TRUE(weekly.Ok());
  round.Report("import 2022 up to week 11", league::FormatImportReport(weekly));
  SeasonDatabase filled = *weekly.db;
  const league::UpdateResult fill = league::UpdateLeague(filled, scores, nullptr, {});
  round.Report("update of the import up to week 11", league::FormatUpdateReport(fill, {}));
  round.File(filled, direct.db.get());

  // A result and a spread typed differently in the file: conflicts, kept or replaced.
  for (const bool replace : {false, true}) {
    SeasonDatabase typed = *direct.db;
    WeekEntry& v = typed.Entry(4, 1, 3);
    WeekEntry& h = typed.Entry(4, v.Opponent(), 3);
    v.PointsFor = h.PointsAgainst = 99;
    v.Spread = 5;
    h.Spread = 5 | kSpreadFavouriteBit;
    const league::UpdateOptions options{.overwrite = replace};
    const league::UpdateResult conflicts = league::UpdateLeague(typed, scores, nullptr, options);
    const std::string flag = replace ? " --overwrite" : "";
    round.Report("update" + flag + " with two conflicts",
                 league::FormatUpdateReport(conflicts, options));
    round.Report("update" + flag + " --quiet with two conflicts",
                 league::FormatUpdateReport(conflicts, options, true));
    round.File(typed, direct.db.get());
  }

  // A bad line and no --skip-bad-lines: nothing changes.
  SeasonDatabase refused = *direct.db;
  const league::UpdateResult bad = league::UpdateLeague(refused, damaged, nullptr, {});
  round.Report("update from the damaged lines", league::FormatUpdateReport(bad, {}));
  round.File(refused, direct.db.get());

  ExpectGolden("league-weekly.txt", round.out);
}

}  // namespace
}  // namespace pylonix::golden
