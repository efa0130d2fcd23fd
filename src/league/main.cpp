// pylonix-league: writes a statistics file to start from (a fresh league of the 28 clubs of
// 1986, or the demonstration league of 1983-1986), builds one of real seasons from the public
// scores file or the nflverse schedule file, brings a file up to date from a newer one of
// either, writes a file's games out as a scores file, and runs the analysis over any span of
// seasons.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "league/csv_table.h"
#include "league/demo_league.h"
#include "league/league_analyze.h"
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

// Exit status of a command that was understood but could not do its work: a file that cannot be
// read or written, or input with errors.
constexpr int kFailed = 1;
// Exit status for a command line that cannot be carried out as typed. The parser's errors end in
// it, and so does a season list that Import cannot read.
constexpr int kBadUsage = 2;

// Every message shows what it quotes (a file's name, a field) without a control byte.
void Note(const std::string& message) {
  // The text goes in as an argument of %s and not as the format itself, so a percent sign in a
  // file name is printed as it stands. Standard error keeps notes apart from a CSV that export
  // sends to standard output.
  std::fprintf(stderr, "pylonix-league: %s\n", league::Visible(message).c_str());
}

// Hands back kFailed so that a caller can report and leave in one statement, `return Fail(...)`. A
// caller that needs another status calls it for the message alone, as Import does for a bad season
// list.
int Fail(const std::string& message) {
  Note(message);
  return kFailed;
}

// For news of a run that went well, on standard output; what goes wrong is told through Note on
// standard error.
void Say(const std::string& message) {
  std::printf("pylonix-league: %s\n", league::Visible(message).c_str());
}

// A report runs over several lines, so it goes through VisibleLines where a single message goes
// through Visible. fputs adds no line end, so the report has to bring its own.
void PrintReport(const std::string& report) {
  std::fputs(league::VisibleLines(report).c_str(), stdout);
}

// Reports the outcome of writing `file`; `what` says what was written.
int Written(const WriteOutcome& outcome, const std::string& file, const std::string& what) {
  // There is no default case: kFailed leaves the switch for the shared return below, which is the
  // one message that carries the outcome's reason. A new status would end there too unless it gets
  // a case of its own.
  switch (outcome.status) {
    case WriteOutcome::kWritten:
      Say("wrote " + what + " to " + file);
      return 0;
    case WriteOutcome::kExists:
      return Fail(file + " already exists and was left as it is (--force replaces it)");
    // This status belongs to a write that was given the snapshot of an earlier read. Update is the
    // one command here that passes one, which is why the message can name it.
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
  // The output is not looked at beforehand here: without --force the write itself finds that the
  // file exists, and Written turns that into the message and status 1.
  return Written(WriteLeagueFile(file, *db, force ? ExistingFile::kReplace : ExistingFile::kKeep),
                 file, demo ? "the demo league" : "a fresh league");
}

// The teams file when one is named (read whole: it is small), or none.
Result<std::optional<league::CsvTable>> ReadTeamsFile(const std::string& teams_file) {
  // No name is a success that holds an empty optional, which keeps "no teams file wanted" apart
  // from the error of a named file that cannot be read. Callers therefore test the Result first
  // and the optional inside it second.
  if (teams_file.empty()) return std::optional<league::CsvTable>();
  auto teams = league::ReadCsvFile(teams_file);
  if (!teams) return teams.GetError();
  // The table is moved out of the Result rather than copied, so `teams` cannot be const here.
  return std::optional<league::CsvTable>(std::move(teams).Value());
}

// What was left out or kept, when anything was: " (3 lines left out, 1 conflict kept)".
std::string LeftOut(const std::vector<league::LineNote>& left_out,
                    const std::vector<league::LineNote>& kept = {}) {
  // Traced: three lines and no conflict give " (3 lines left out)", no line and one conflict give
  // " (1 conflict kept)", and two empty lists give an empty string.
  std::string said;
  if (!left_out.empty())
    said = league::Counted(static_cast<int>(left_out.size()), "line") + " left out";
  // The comma is put in only when the first part is there, so a text of conflicts alone does not
  // begin with one.
  if (!kept.empty())
    said += (said.empty() ? "" : ", ") +
            league::Counted(static_cast<int>(kept.size()), "conflict") + " kept";
  // The leading space is part of the result: callers append it straight to a sentence, and with
  // nothing to tell the sentence stays unchanged.
  return said.empty() ? "" : " (" + said + ")";
}

// Works from the cheap checks to the costly ones: season list, output name, teams file, scores
// file. The new database comes from ImportLeague and is written only when the result has no error,
// so a failed import leaves FILE as it was.
int Import(const std::string& scores_file, const std::string& teams_file,
           const std::string& seasons, const std::string& file, bool force, bool skip_bad_lines,
           bool quiet) {
  const auto years = league::ParseSeasonList(seasons);
  if (!years) {
    // Called for its message only; the status it returns is dropped, because a bad --seasons value
    // counts as bad usage (2) and not as a failed run (1).
    Fail(years.Message());
    return kBadUsage;
  }
  RemoveStaleTemporariesBeside(file);
  // Asked before any input is read, so that a refused output name does not cost the reading of a
  // whole scores file. The write at the end applies the same rule again, which covers a file that
  // turns up in between.
  const std::string problem = league::OutputProblem(
      file, force ? league::ExistingOutput::kReplace : league::ExistingOutput::kRefuse);
  if (!problem.empty()) return Fail(problem);
  const auto teams = ReadTeamsFile(teams_file);
  if (!teams) return Fail(teams.Message());
  // Built from the seasons asked for and handed to the reader, so the choice of rows is made while
  // the scores file is read.
  const league::CsvFilter filter = league::ImportFilter(*years);
  const auto scores = league::ReadCsvFile(scores_file, &filter);
  if (!scores) return Fail(scores.Message());
  // The first star opens the Result, the second the optional: with a teams file the importer gets
  // a pointer to the table, otherwise null. The table belongs to `teams`, which must stay alive
  // during the call.
  const league::ImportResult result =
      league::ImportLeague(*scores, *teams ? &**teams : nullptr, {*years, skip_bad_lines});
  // Printed before the result is tested, so that the errors are listed in full above the closing
  // line that merely counts them.
  PrintReport(league::FormatImportReport(result, quiet));
  if (!result.Ok())
    return Fail("nothing written to " + file + ": " +
                league::Counted(static_cast<int>(result.errors.size()), "error"));
  return Written(
      WriteLeagueFile(file, *result.db, force ? ExistingFile::kReplace : ExistingFile::kKeep), file,
      league::Counted(static_cast<int>(result.seasons.size()), "season") +
          LeftOut(result.left_out));
}

// Reads FILE into memory, lets UpdateLeague change that copy, and writes it back whole. Every
// return before the last line leaves the file on disk untouched, whatever has happened to the
// copy.
int Update(const std::string& file, const std::string& scores_file, const std::string& teams_file,
           const league::UpdateOptions& options, bool quiet) {
  RemoveStaleTemporariesBeside(file);
  // The file must be there already, since update has nothing to start from without it; import and
  // export ask with kRefuse or kReplace instead.
  const std::string problem = league::OutputProblem(file, league::ExistingOutput::kRequired);
  if (!problem.empty()) return Fail(problem);
  auto db = std::make_unique<SeasonDatabase>();
  // The file as it was read: a change made after it, while the scores are filled in, stops the
  // write instead of being lost under it.
  FileSnapshot read;
  // Besides filling the database this records the state of the file in `read`, which the write at
  // the end compares against. The snapshot has to come from this same read: one taken later could
  // miss a change made in between.
  if (const Result<void> opened = ReadLeagueFile(file, *db, &read); !opened)
    return Fail(opened.Message());
  const auto teams = ReadTeamsFile(teams_file);
  if (!teams) return Fail(teams.Message());
  // The filter depends on what the database holds, so FILE has to be read before the scores file.
  const league::CsvFilter filter = league::UpdateFilter(*db);
  const auto scores = league::ReadCsvFile(scores_file, &filter);
  if (!scores) return Fail(scores.Message());
  // Changes *db in place, and the result tells what was done. The database may go to disk only
  // after Ok() and Changed() have both been asked.
  const league::UpdateResult result =
      league::UpdateLeague(*db, *scores, *teams ? &**teams : nullptr, options);
  PrintReport(league::FormatUpdateReport(result, options, quiet));
  if (!result.Ok())
    return Fail(file + " left as it is: " +
                league::Counted(static_cast<int>(result.errors.size()), "error"));
  // An update that finds nothing new is a success with status 0 and does not rewrite the file.
  // Conflicts alone do not count as a change, so a run without --overwrite that meets only
  // differing values ends here.
  if (!result.Changed()) {
    // Without --overwrite the conflicts are values that stayed as the file had them, so they are
    // counted as kept. With it the scores file wins, and an empty list is passed so that none is
    // called kept.
    Say("nothing to fill in; " + file + " left as it is" +
        LeftOut(result.left_out,
                options.overwrite ? std::vector<league::LineNote>{} : result.conflicts));
    return 0;
  }
  // kReplace because the file is known to exist; the snapshot is what holds the write back, with
  // kChanged, if the file is no longer the one that was read.
  return Written(WriteLeagueFile(file, *db, ExistingFile::kReplace, &read), file,
                 "the updated file" + LeftOut(result.left_out));
}

int Export(const std::string& file, const std::string& out, bool force) {
  // An empty `out` means standard output, where there is no folder to clear and no existing file
  // to protect.
  if (!out.empty()) {
    RemoveStaleTemporariesBeside(out);
    const std::string problem = league::OutputProblem(
        out, force ? league::ExistingOutput::kReplace : league::ExistingOutput::kRefuse);
    if (!problem.empty()) return Fail(problem);
  }
  auto db = std::make_unique<SeasonDatabase>();
  if (const Result<void> opened = ReadLeagueFile(file, *db); !opened) return Fail(opened.Message());
  // Tested before ExportLeague goes through the seasons: a file can be read without an error and
  // still hold a year or a number of weeks out of range, and then no row at all is written.
  if (!BelievableSeasons(*db))
    return Fail("nothing exported: " + file +
                " is not a statistics file one can trust: a season's year or its number of "
                "weeks is out of range");
  const league::LeagueExport exported = league::ExportLeague(*db);
  // What the export had to leave out goes to standard error, so these notes never land among the
  // CSV rows on standard output. They do not change the exit status.
  for (const std::string& value : exported.left_out) Note(value);
  const std::string& csv = exported.csv;
  if (out.empty()) {
    // Whether it all reached standard output is known once that is closed, at the end.
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return 0;
  }
  // A view of the string's own bytes, not a copy: `exported` must live until the write is done.
  // The cast below is needed because as_bytes gives std::byte and the writer takes std::uint8_t.
  const auto bytes = std::as_bytes(std::span(csv));
  const WriteOutcome outcome =
      WriteFileWhole(out, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                     force ? ExistingFile::kReplace : ExistingFile::kKeep);
  return Written(outcome, out, "the games of " + file);
}

// Prints what league::Analyze hands back and passes on its status unchanged, so this command's
// exit status is settled there and not by Fail or Written.
int Analyze(const league::AnalyzeOptions& options) {
  const league::AnalyzeOutcome outcome = league::Analyze(options, league::LocaleTextStyle());
  // Written by length, piece by piece, so the output need not be joined into one long string
  // first.
  for (const std::string& piece : outcome.out) std::fwrite(piece.data(), 1, piece.size(), stdout);
  std::fputs(outcome.err.c_str(), stderr);
  return outcome.status;
}

// The analyze command's options: the four blocks of the analysis screen by name, and the
// output.
void AddAnalyzeOptions(CLI::App& analyze, league::AnalyzeOptions& options) {
  // The parser keeps references to the members of `options` and fills them during app.parse, after
  // this function has returned. The caller's object must therefore outlive the parse and must not
  // be moved before it.
  analyze
      .add_option("SOURCE", options.sources,
                  "scores CSV files (the format import reads; their seasons from 1980) and "
                  "statistics files (every season they hold), any number")
      ->required();
  // Registers an option whose value is kept as typed. The target stays without a value unless the
  // option is given, so "not given" differs from an empty text. Numbers, names and ranges are not
  // checked at this point. The callback holds a reference to the target, which must be a member of
  // `options` and not a local of this function.
  const auto text = [](CLI::App& command, const std::string& name,
                       std::optional<std::string>& target, const std::string& help,
                       const std::string& type, const std::string& group) {
    command
        .add_option_function<std::string>(
            name, [&target](const std::string& value) { target = value; }, help)
        ->type_name(type)
        ->group(group);
  };
  // One pass per side gives both teams the same set of options under their own prefix, so an
  // option added in this loop appears for --team and for --opponent alike.
  for (const auto& [side, prefix, group, who] :
       {std::tuple{&options.team, std::string("--team"), std::string("TEAM"),
                   std::string("the team")},
        std::tuple{&options.opponent, std::string("--opponent"), std::string("OPPONENT"),
                   std::string("the opponent")}}) {
    text(analyze, prefix, side->team,
         who +
             ": a club by any of its names (full, location or nickname, any letter case, or as "
             "the screens show it), that franchise in every season; in a statistics file a "
             "club of its newest season first",
         "NAME", group);
    text(analyze, prefix + "-division", side->division,
         who +
             "'s division: AFC East, AFC Central, AFC North, AFC South, AFC West, the same of "
             "the NFC, or its code 1-6, 9-16; East and West take in both eras",
         "NAME|N", group);
    text(analyze, prefix + "-conference", side->conference, who + "'s conference", "AFC|NFC",
         group);
    analyze.add_flag(prefix + "-all", side->all, "all teams (also when none of the four is given)")
        ->group(group);
    analyze.add_flag(prefix + "-home", side->home, who + " at home")->group(group);
    analyze.add_flag(prefix + "-away", side->away, who + " away")->group(group);
    // The name is joined to the prefix: "--opponent" and "-dog-more-than" make
    // --opponent-dog-more-than, stored in the opponent's own dog_more_than.
    for (const auto& [name, target, words] :
         {std::tuple{"-dog-more-than", &side->dog_more_than, "an underdog by X or more"},
          std::tuple{"-dog-less-than", &side->dog_less_than, "an underdog by X or less"},
          std::tuple{"-fav-more-than", &side->fav_more_than, "a favourite by X or more"},
          std::tuple{"-fav-less-than", &side->fav_less_than, "a favourite by X or less"}})
      text(analyze, prefix + name, *target,
           who + " " + words + " (0 to 50 points, halves as 3.5; a pick'em is a favourite)", "X",
           group);
  }
  text(analyze, "--seasons", options.seasons,
       "a range (1980-2022) or a list (1983,1990); by default every season the sources give",
       "RANGE", "TIME");
  text(analyze, "--weeks", options.weeks, "weeks LOW to HIGH of each season (1 to 20)", "LOW-HIGH",
       "TIME");
  // This flag and the next are independent for the parser: neither excludes the other, and an
  // EVENT condition without either is not refused here.
  analyze
      .add_flag("--event-same-week", options.event_same_week,
                "the EVENT conditions are tested on the listed game itself")
      ->group("TIME");
  analyze
      .add_flag("--event-week-before", options.event_week_before,
                "the EVENT conditions are tested on the team's game of the week before")
      ->group("TIME");
  // A reference, not a copy: the options below have to store into the caller's object.
  league::EventOptions& event = options.event;
  for (const auto& [name, target, words] :
       {std::tuple{"--score-more-than", &event.score_more_than, "the team scored N or more"},
        std::tuple{"--score-less-than", &event.score_less_than, "the team scored N or fewer"},
        std::tuple{"--lose-more-than", &event.lose_more_than, "lost (or tied) by N or more"},
        std::tuple{"--lose-less-than", &event.lose_less_than, "lost (or tied) by N or fewer"},
        std::tuple{"--win-more-than", &event.win_more_than, "won (or tied) by N or more"},
        std::tuple{"--win-less-than", &event.win_less_than, "won (or tied) by N or fewer"}})
    text(analyze, name, *target, std::string(words) + " (0 to 63)", "N", "EVENT");
  text(analyze, "--total-more-than", event.total_more_than,
       "both scores together N or more (0 to 99)", "N", "EVENT");
  text(analyze, "--total-less-than", event.total_less_than,
       "both scores together N or fewer (0 to 99)", "N", "EVENT");
  text(analyze, "--day", event.day, "the game was played on that day", "Sun|Mon|...", "EVENT");
  analyze.add_flag("--by-season", options.by_season,
                   "one row per season (games, records, a bar of the record against the spread) "
                   "instead of the game lines");
  // A word outside the three is a parse error, so it ends with status 2 before any source is read.
  analyze.add_option("--format", options.format, "text for a person, csv or json for a program")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->type_name("FORMAT")
      ->capture_default_str();
  analyze.add_flag("--skip-bad-lines", options.skip_bad_lines,
                   "leave out the lines of the seasons asked for that cannot be read (each named) "
                   "instead of analysing nothing");
  analyze.footer(
      "A block without a team choice (--team, --team-division, --team-conference, --team-all; "
      "the same for --opponent) means All Teams: a command line is not the form, where such a "
      "block matches nothing. \"More than\" and \"less than\" take in the bound itself. The "
      "EVENT conditions need --event-same-week or --event-week-before. A season two sources "
      "hold is taken from the one named last. Nothing is written to a source. Exit status 2 "
      "for a bad option, name, bound, source or line.");
}

// The parser's own words (a usage error quotes what was typed, --help prints the usage), shown
// as every message of the tool: no raw control byte.
int ExitFromParse(const CLI::App& app, const CLI::Error& e) {
  // The parser would print by itself; these streams catch its text so that it can pass through
  // VisibleLines before it reaches the terminal.
  std::ostringstream out, err;
  const int status = app.exit(e, out, err);
  std::fputs(league::VisibleLines(out.str()).c_str(), stdout);
  std::fputs(league::VisibleLines(err.str()).c_str(), stderr);
  return status;
}

// Declares the variables, binds the options of each command to them, parses, then runs the one
// command chosen. The variables stand in this function because the parser writes to them by
// reference and the commands read them after the parse.
int RunLeagueTool(int argc, char** argv) {
  CLI::App app{
      "Writes, fills in and exports pylonix statistics files (FILE is pyldata.dat here unless "
      "named), and analyses any span of seasons.",
      "pylonix-league"};
  app.set_version_flag("--version", std::string("pylonix-league ") + PYLONIX_VERSION);
  // Exactly one command must be given. The variables shared between commands and the last return
  // of this function both rely on it.
  app.require_subcommand(1);
  // A usage error prints the help text along with the error instead of the short hint.
  app.failure_message(CLI::FailureMessage::help);

  // Shared by new, demo, import, update and export, which is possible because one run has one
  // command. The default name counts for the first three; update and export require FILE.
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
  // `quiet` serves import and update alike, but `skip_bad_lines` is import's alone: update and
  // analyze store theirs in their own options.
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
  // Here -o sets `out`, while import's -o sets `file`: for export FILE is the input. Left out,
  // `out` stays empty and Export writes to standard output.
  exporter->add_option("-o", out, "the CSV file to write")->type_name("OUT.csv");
  exporter->add_flag("--force", force, "replace OUT.csv when it exists");

  league::AnalyzeOptions analyze_options;
  CLI::App* analyze = app.add_subcommand(
      "analyze",
      "the analysis screen's query over any span of seasons, read from scores CSV files and "
      "statistics files: the matching games under their season headings and their records "
      "straight up, against the spread and over/under");
  AddAnalyzeOptions(*analyze, analyze_options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return ExitFromParse(app, e);
  } catch (const CLI::ParseError& e) {
    // The parser's own error number is dropped, so that each usage error ends with the same
    // status.
    ExitFromParse(app, e);
    return kBadUsage;
  }

  // These two are asked for by name because the loop that added them kept no pointer to either.
  if (app.got_subcommand("new") || app.got_subcommand("demo"))
    return WriteStartingLeague(app.got_subcommand("demo"), file, force);
  if (app.got_subcommand(import))
    return Import(scores, teams, seasons, file, force, skip_bad_lines, quiet);
  if (app.got_subcommand(update)) return Update(file, scores, teams, update_options, quiet);
  if (app.got_subcommand(analyze)) return Analyze(analyze_options);
  // With one command required and the other five ruled out above, export is what remains. A new
  // command needs its own test before this line, or it would run as an export.
  return Export(file, out, force);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  try {
    // Lack of memory is caught here for all commands, so it ends in a message and a status and not
    // in an abort. It is not reported through Note, which builds strings and so may need memory
    // itself.
    status = RunLeagueTool(argc, argv);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory("pylonix-league");
    status = kFailed;
  }
  // Reports, --help, --version and an export to standard output count only once written.
  return CloseStandardStreams("pylonix-league", status);
}
