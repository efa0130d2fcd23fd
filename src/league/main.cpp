// pylonix-league: writes a statistics file to start from (a fresh league of the 28 clubs of
// 1986, or the demonstration league of 1983-1986), builds one of real seasons from the public
// scores file or the nflverse schedule file, brings a file up to date from a newer one of
// either, and writes a file's games out as a scores file.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "league/csv_table.h"
#include "league/demo_league.h"
#include "league/league_export.h"
#include "league/league_file.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "league/output_path.h"
#include "league/visible_text.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/file_snapshot.h"
#include "platform/posix/standard_streams.h"
#include "season/statistics_file.h"

namespace {

using namespace pylonix;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Every message shows what it quotes (a file's name, a field) without a control byte.
void Note(const std::string& message) {
  std::fprintf(stderr, "pylonix-league: %s\n", league::Visible(message).c_str());
}

int Fail(const std::string& message) {
  Note(message);
  return kFailed;
}

void Say(const std::string& message) {
  std::printf("pylonix-league: %s\n", league::Visible(message).c_str());
}

void PrintReport(const std::string& report) {
  std::fputs(league::VisibleLines(report).c_str(), stdout);
}

// Reports the outcome of writing `file`; `what` says what was written.
int Written(const WriteOutcome& outcome, const std::string& file, const std::string& what) {
  switch (outcome.status) {
    case WriteOutcome::kWritten:
      Say("wrote " + what + " to " + file);
      return 0;
    case WriteOutcome::kExists:
      return Fail(file + " already exists and was left as it is (--force replaces it)");
    case WriteOutcome::kChanged:
      return Fail(file + " was changed by another program since it was read and was left as it " +
                  "is; run update again");
    case WriteOutcome::kFailed:
      break;
  }
  return Fail("nothing written to " + file + ": " + outcome.reason);
}

// Every command that writes a file first clears what killed runs of this tool or of the program
// left in the folder it writes in (RemoveStaleTemporariesBeside).
int WriteStartingLeague(bool demo, const std::string& file, bool force) {
  RemoveStaleTemporariesBeside(file);
  auto db = std::make_unique<SeasonDatabase>();
  if (demo)
    BuildDemoLeague(*db);
  else
    BuildFreshLeague(*db);
  return Written(WriteLeagueFile(file, *db, force ? ExistingFile::kReplace : ExistingFile::kKeep),
                 file, demo ? "the demo league" : "a fresh league");
}

// The teams file when one is named (read whole: it is small), or none.
Result<std::optional<league::CsvTable>> ReadTeamsFile(const std::string& teams_file) {
  if (teams_file.empty()) return std::optional<league::CsvTable>();
  auto teams = league::ReadCsvFile(teams_file);
  if (!teams) return teams.GetError();
  return std::optional<league::CsvTable>(std::move(teams).Value());
}

// What was left out or kept, when anything was: " (3 lines left out, 1 conflict kept)".
std::string LeftOut(const std::vector<league::LineNote>& left_out,
                    const std::vector<league::LineNote>& kept = {}) {
  std::string said;
  if (!left_out.empty())
    said = league::Counted(static_cast<int>(left_out.size()), "line") + " left out";
  if (!kept.empty())
    said += (said.empty() ? "" : ", ") +
            league::Counted(static_cast<int>(kept.size()), "conflict") + " kept";
  return said.empty() ? "" : " (" + said + ")";
}

int Import(const std::string& scores_file, const std::string& teams_file,
           const std::string& seasons, const std::string& file, bool force, bool skip_bad_lines,
           bool quiet) {
  const auto years = league::ParseSeasonList(seasons);
  if (!years) {
    Fail(years.Message());
    return kBadUsage;
  }
  RemoveStaleTemporariesBeside(file);
  const std::string problem = league::OutputProblem(
      file, force ? league::ExistingOutput::kReplace : league::ExistingOutput::kRefuse);
  if (!problem.empty()) return Fail(problem);
  const auto teams = ReadTeamsFile(teams_file);
  if (!teams) return Fail(teams.Message());
  const league::CsvFilter filter = league::ImportFilter(*years);
  const auto scores = league::ReadCsvFile(scores_file, &filter);
  if (!scores) return Fail(scores.Message());
  const league::ImportResult result =
      league::ImportLeague(*scores, *teams ? &**teams : nullptr, {*years, skip_bad_lines});
  PrintReport(league::FormatImportReport(result, quiet));
  if (!result.Ok())
    return Fail("nothing written to " + file + ": " +
                league::Counted(static_cast<int>(result.errors.size()), "error"));
  return Written(
      WriteLeagueFile(file, *result.db, force ? ExistingFile::kReplace : ExistingFile::kKeep), file,
      league::Counted(static_cast<int>(result.seasons.size()), "season") +
          LeftOut(result.left_out));
}

int Update(const std::string& file, const std::string& scores_file, const std::string& teams_file,
           const league::UpdateOptions& options, bool quiet) {
  RemoveStaleTemporariesBeside(file);
  const std::string problem = league::OutputProblem(file, league::ExistingOutput::kRequired);
  if (!problem.empty()) return Fail(problem);
  auto db = std::make_unique<SeasonDatabase>();
  // The file as it was read: a change made after it, while the scores are filled in, stops the
  // write instead of being lost under it.
  FileSnapshot read;
  if (const Result<void> opened = ReadLeagueFile(file, *db, &read); !opened)
    return Fail(opened.Message());
  const auto teams = ReadTeamsFile(teams_file);
  if (!teams) return Fail(teams.Message());
  const league::CsvFilter filter = league::UpdateFilter(*db);
  const auto scores = league::ReadCsvFile(scores_file, &filter);
  if (!scores) return Fail(scores.Message());
  const league::UpdateResult result =
      league::UpdateLeague(*db, *scores, *teams ? &**teams : nullptr, options);
  PrintReport(league::FormatUpdateReport(result, options, quiet));
  if (!result.Ok())
    return Fail(file + " left as it is: " +
                league::Counted(static_cast<int>(result.errors.size()), "error"));
  if (!result.Changed()) {
    Say("nothing to fill in; " + file + " left as it is" +
        LeftOut(result.left_out,
                options.overwrite ? std::vector<league::LineNote>{} : result.conflicts));
    return 0;
  }
  return Written(WriteLeagueFile(file, *db, ExistingFile::kReplace, &read), file,
                 "the updated file" + LeftOut(result.left_out));
}

int Export(const std::string& file, const std::string& out, bool force) {
  if (!out.empty()) {
    RemoveStaleTemporariesBeside(out);
    const std::string problem = league::OutputProblem(
        out, force ? league::ExistingOutput::kReplace : league::ExistingOutput::kRefuse);
    if (!problem.empty()) return Fail(problem);
  }
  auto db = std::make_unique<SeasonDatabase>();
  if (const Result<void> opened = ReadLeagueFile(file, *db); !opened) return Fail(opened.Message());
  if (!BelievableSeasons(*db))
    return Fail("nothing exported: " + file +
                " is not a statistics file one can trust: a season's year or its number of "
                "weeks is out of range");
  const league::LeagueExport exported = league::ExportLeague(*db);
  for (const std::string& value : exported.left_out) Note(value);
  const std::string& csv = exported.csv;
  if (out.empty()) {
    // Whether it all reached standard output is known once that is closed, at the end.
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return 0;
  }
  const auto bytes = std::as_bytes(std::span(csv));
  const WriteOutcome outcome =
      WriteFileWhole(out, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                     force ? ExistingFile::kReplace : ExistingFile::kKeep);
  return Written(outcome, out, "the games of " + file);
}

int RunLeagueTool(int argc, char** argv) {
  CLI::App app{
      "Writes, fills in and exports pylonix statistics files (FILE is pyldata.dat here unless "
      "named).",
      "pylonix-league"};
  app.set_version_flag("--version", std::string("pylonix-league ") + PYLONIX_VERSION);
  app.require_subcommand(1);
  app.failure_message(CLI::FailureMessage::help);

  std::string file = "pyldata.dat";
  bool force = false;
  for (const auto& [name, help] :
       {std::pair{"new",
                  "the 28 clubs of 1986 and no season yet; start with \"Enter new "
                  "schedule\""},
        std::pair{"demo",
                  "the seasons 1983-1986 with an invented schedule, invented scores and "
                  "spreads; results of 1986 up to week 8, spreads up to week 9"}}) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_flag("--force", force, "replace FILE when it exists");
    command->add_option("FILE", file, "the statistics file to write")->capture_default_str();
  }

  std::string scores, teams, seasons, out;
  bool quiet = false, skip_bad_lines = false;
  league::UpdateOptions update_options;
  CLI::App* import = app.add_subcommand(
      "import",
      "builds a statistics file of one to four real seasons (1980 to the season in progress) "
      "from the spreadspoke scores file or the nflverse schedule file, with a validation "
      "report; on any error nothing is written (unless --skip-bad-lines)");
  import
      ->add_option("SCORES.csv", scores,
                   "the scores file (spreadspoke_scores.csv) or the nflverse file (games.csv)")
      ->required();
  import
      ->add_option("--teams", teams,
                   "optional: a teams file whose names are added to the tool's own club table")
      ->type_name("TEAMS.csv");
  import->add_option("--seasons", seasons, "a range (2019-2022) or a list (1987,2002)")->required();
  import->add_option("-o", file, "the statistics file to write")
      ->type_name("FILE")
      ->capture_default_str();
  import->add_flag("--force", force, "replace FILE when it exists");
  import->add_flag("--skip-bad-lines", skip_bad_lines,
                   "leave out the lines that cannot be read (each named in the report, with the "
                   "clubs it leaves without a game) instead of writing nothing");
  import->add_flag("--quiet", quiet,
                   "print only what needs a look: errors, lines left out and the result");

  CLI::App* update = app.add_subcommand(
      "update",
      "brings FILE's seasons up to date from a newer scores or nflverse file: results, spreads "
      "and totals, and the schedule an import of it gives (games the file lacks added, "
      "unplayed games moved or removed)");
  update->add_option("FILE", file, "the statistics file to bring up to date")->required();
  update
      ->add_option("SCORES.csv", scores,
                   "the scores file (spreadspoke_scores.csv) or the nflverse file (games.csv)")
      ->required();
  update
      ->add_option("--teams", teams,
                   "optional: a teams file whose names are added to the tool's own club table")
      ->type_name("TEAMS.csv");
  update->add_flag("--overwrite", update_options.overwrite,
                   "replace results, spreads and totals that differ from SCORES.csv's, and move "
                   "or remove played games it has elsewhere or no longer");
  update->add_flag("--skip-bad-lines", update_options.skip_bad_lines,
                   "leave out the lines that cannot be read (each named in the report, with the "
                   "clubs it leaves without a game) instead of changing nothing");
  update->add_flag("--quiet", quiet,
                   "print only what needs a look: errors, conflicts, lines left out, games the "
                   "file still lacks and the result");

  CLI::App* exporter = app.add_subcommand(
      "export",
      "writes every game of FILE once in the scores CSV format (to standard output "
      "unless -o names a file)");
  exporter->add_option("FILE", file, "the statistics file to read")->required();
  exporter->add_option("-o", out, "the CSV file to write")->type_name("OUT.csv");
  exporter->add_flag("--force", force, "replace OUT.csv when it exists");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kBadUsage;
  }

  if (app.got_subcommand("new") || app.got_subcommand("demo"))
    return WriteStartingLeague(app.got_subcommand("demo"), file, force);
  if (app.got_subcommand(import))
    return Import(scores, teams, seasons, file, force, skip_bad_lines, quiet);
  if (app.got_subcommand(update)) return Update(file, scores, teams, update_options, quiet);
  return Export(file, out, force);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  try {
    status = RunLeagueTool(argc, argv);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory("pylonix-league");
    status = kFailed;
  }
  // Reports, --help, --version and an export to standard output count only once written.
  return CloseStandardStreams("pylonix-league", status);
}
