#include "league/league_analyze.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "analysis/analysis_query.h"
#include "analysis/evaluation.h"
#include "analysis/report_text.h"
#include "league/analyze_conditions.h"
#include "league/analyze_sources.h"
#include "league/analyze_teams.h"
#include "league/analyze_text.h"
#include "league/club_names.h"
#include "league/club_table.h"
#include "league/league_import.h"
#include "league/scores_file.h"
#include "league/visible_text.h"
#include "platform/result.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

// More seasons than any span of real ones; only there to bound what a typed range can ask for.
constexpr int kMostSeasons = 1000;

// ---------------------------------------------------------------------------------------------
// The seasons: which source each is taken from, and its store.

// One season of the run: where it comes from, and what names its teams.
struct SeasonPlan {
  int year = 0;
  std::size_t source = 0;
  // A CSV's season: the lines whose season cannot be read go with the first season taken from
  // the file, to be reported.
  bool takes_unplaced = false;
  // The TEAM and OPPONENT blocks' named team: the club as the club table names it that season
  // (a CSV's; null when it did not play), or the slot in a statistics file.
  std::array<const TeamName*, 2> club{};
  std::array<int, 2> file_slot{};
};

// What one season's run gives: its store when imported, the import's notes, its part of the
// output and its records.
struct SeasonResult {
  std::unique_ptr<SeasonDatabase> imported;
  std::vector<LineNote> errors;
  std::vector<LineNote> left_out;
  std::vector<std::string> left_out_clubs;  // the clubs a line left out leaves without a game
  std::string body;
  AnalysisRecords records;
  int games = 0;
};

// A season of a CSV alone: the import's own reading and placing of its games, in a store of
// its own whose fourth slot holds it. The season's rows (each belongs to one season) are lent to
// its table and given back after, so that no thread allocates or frees them. The lines that
// cannot be read are always left out here, so that they stay told apart from the errors that
// leaving lines out cannot mend (a missing column, a club playing twice in a week).
void ImportSeason(Source& source, const SeasonPlan& plan, SeasonResult& result) {
  std::vector<Source::RowAt> rows = source.rows.at(plan.year);
  if (plan.takes_unplaced && !source.unplaced.empty()) {
    // In the order of the file, as the import reads a file (and finds a line's row).
    rows.insert(rows.end(), source.unplaced.begin(), source.unplaced.end());
    std::sort(rows.begin(), rows.end(), [&source](const Source::RowAt& a, const Source::RowAt& b) {
      return source.Row(a).line < source.Row(b).line;
    });
  }
  CsvTable season;
  season.heading = source.parts.front().heading;
  season.rows.reserve(rows.size());
  for (const Source::RowAt& at : rows) season.rows.push_back(std::move(source.Row(at)));
  ImportResult imported = ImportLeague(season, nullptr, {{plan.year}, true});
  for (std::size_t i = 0; i < rows.size(); ++i) source.Row(rows[i]) = std::move(season.rows[i]);
  result.errors = std::move(imported.errors);
  result.left_out = std::move(imported.left_out);
  result.left_out_clubs = std::move(imported.left_out_clubs);
  result.imported = std::move(imported.db);
}

// The messages of bad lines, source by source, as the import names them.
struct LineMessages {
  std::vector<std::string> errors;
  std::vector<std::string> bad_lines;  // lines that cannot be read, without --skip-bad-lines
  std::vector<std::string> left_out;
  std::set<std::string> seen;  // an error about a whole file is said once

  void Add(std::vector<std::string>& to, const std::string& source, const LineNote& note) {
    std::string text = source + ": " +
                       (note.line > 0 ? "line " + std::to_string(note.line) + ": " : "") +
                       note.text;
    if (seen.insert(text).second) to.push_back(std::move(text));
  }
};

// ---------------------------------------------------------------------------------------------
// The run.

class AnalyzeRun {
 public:
  AnalyzeRun(const AnalyzeOptions& options, const TextStyle& style)
      : options_(options), style_(style) {}

  AnalyzeOutcome Run() {
    if (!Prepare()) return Failed();
    results_.resize(seasons_.size());
    SideBySide(seasons_.size(), [this](std::size_t i) { RunSeason(i); });
    if (!Gather()) return Failed();
    Output();
    return std::move(outcome_);
  }

 private:
  bool Fail(const std::string& message) {
    outcome_.err += "pylonix-league: " + Visible(message) + "\n";
    return false;
  }
  bool Fail(const Error& error) { return Fail(error.message); }
  AnalyzeOutcome Failed() {
    outcome_.status = 2;
    outcome_.out.clear();
    return std::move(outcome_);
  }

  bool Prepare() {
    if (options_.format != "text" && options_.format != "csv" && options_.format != "json")
      return Fail("--format " + Quoted(options_.format) + ": the formats are text, csv and json");
    if (options_.by_season && options_.format != "text")
      return Fail("--by-season is a form of the text output; leave out --format " +
                  options_.format);
    Result<Conditions> conditions = ReadConditions(options_);
    if (!conditions) return Fail(conditions.GetError());
    conditions_ = std::move(*conditions);
    if (options_.seasons) {
      const auto years = ParseSeasonList(*options_.seasons, kMostSeasons);
      if (!years) return Fail("--seasons: " + years.Message());
      span_ = std::set<int>(years->begin(), years->end());
    }
    const auto wanted = [this](int year) {
      return year >= kFirstClubYear && (!span_ || span_->count(year) > 0);
    };
    for (const std::string& name : options_.sources) {
      Result<Source> source = ReadSource(name, wanted);
      if (!source) return Fail(source.GetError());
      sources_.push_back(std::move(*source));
    }
    return ChooseSeasons() && ResolveTeams();
  }

  // The seasons asked for (every one the sources give, by default), each from the last source
  // that holds it.
  bool ChooseSeasons() {
    std::map<int, std::vector<std::size_t>> holders;
    for (std::size_t i = 0; i < sources_.size(); ++i)
      for (const int year : sources_[i].Years()) holders[year].push_back(i);
    if (span_) {
      std::vector<int> missing;
      for (const int year : *span_)
        if (!holders.count(year)) missing.push_back(year);
      if (!missing.empty())
        return Fail((missing.size() == 1 ? "season " : "seasons ") + YearRuns(missing) +
                    ": no source gives " + (missing.size() == 1 ? "it" : "them") +
                    " (a scores CSV gives its seasons from " + std::to_string(kFirstClubYear) +
                    " on, a statistics file the seasons it holds)");
    }
    if (holders.empty())
      return Fail(
          "the sources give no season (a scores CSV gives its seasons from 1980 on, a statistics "
          "file the seasons it holds)");
    std::set<std::size_t> csv_read;
    for (const auto& [year, from] : holders) {
      SeasonPlan plan;
      plan.year = year;
      plan.source = from.back();
      plan.takes_unplaced = sources_[plan.source].Csv() && csv_read.insert(plan.source).second;
      seasons_.push_back(plan);
      if (from.size() > 1) overlaps_[plan.source].push_back(year);
    }
    return true;
  }

  // Each block's named team: a club through the club table in the CSV's seasons, a slot of its
  // newest season in a statistics file.
  bool ResolveTeams() {
    for (int block : {kTeamBlock, kOpponentBlock}) {
      const std::optional<std::string>& name = conditions_.names[block - 1];
      if (!name) continue;
      const std::size_t side = block - 1;
      // The option the name was given to, as every other condition's message starts.
      const std::string option = block == kTeamBlock ? "--team: " : "--opponent: ";
      std::vector<int> csv_years;
      for (const SeasonPlan& season : seasons_)
        if (sources_[season.source].Csv()) csv_years.push_back(season.year);
      std::string club;
      if (!csv_years.empty()) {
        Result<std::string> named = ClubNamed(clubs_, *name, csv_years);
        if (!named) return Fail(option + named.Message());
        club = *named;
        // Named so where the club played no season of the span.
        team_words_[side] = ClubShownName(club, csv_years.back());
      }
      std::map<std::size_t, int> file_slots;
      for (SeasonPlan& season : seasons_) {
        const Source& source = sources_[season.source];
        if (source.Csv()) {
          season.club[side] = clubs_.Season(season.year).WithId(club);
          if (season.club[side])
            team_words_[side] = season.club[side]->DisplayName() +
                                (NamedWithNickname(season.club[side]->location) ? "" : " ");
          continue;
        }
        if (!file_slots.count(season.source)) {
          Result<int> slot = SlotInFile(source, clubs_, *name, club);
          if (!slot) return Fail(option + slot.Message());
          file_slots[season.source] = *slot;
        }
        const int slot = file_slots[season.source];
        const int slot_season = source.slots.at(season.year);
        season.file_slot[side] = slot;
        // A slot emptied since (a club gone) names no team in that season.
        if (slot <= source.db->TeamCount(slot_season))
          team_words_[side] = TeamDisplayName(*source.db, slot_season, slot);
      }
    }
    return true;
  }

  // One season: its store (a CSV's imported), the query on its slot and teams, and its part of
  // the output.
  void RunSeason(std::size_t i) {
    const SeasonPlan& plan = seasons_[i];
    SeasonResult& result = results_[i];
    Source& source = sources_[plan.source];
    const SeasonDatabase* db = source.db.get();
    int slot = 0;
    if (source.Csv()) {
      ImportSeason(source, plan, result);
      if (!result.errors.empty() || !result.imported) return;
      if (!result.left_out.empty() && !options_.skip_bad_lines) return;  // nothing is analysed
      db = result.imported.get();
      slot = kSeasons;
    } else {
      slot = source.slots.at(plan.year);
    }
    AnalysisQuery query = conditions_.query;
    query(kTimeBlock, kSeasonChosen1 + slot - 1) = 1;
    for (int block : {kTeamBlock, kOpponentBlock}) {
      const std::size_t side = block - 1;
      if (!conditions_.names[side]) continue;
      const int team = source.Csv()
                           ? (plan.club[side] ? SlotOfClub(*db, slot, *plan.club[side]) : 0)
                           : plan.file_slot[side];
      query(block, kTeamNo) = static_cast<std::int16_t>(team);
    }
    const std::string& format = options_.format;
    std::string& body = result.body;
    ForEachMatch(query, *db, [&](const MatchedGame& game, const GameEntries& entries) {
      result.records.Count(game, entries);
      if (++result.games == 1 && format == "text" && !options_.by_season)
        body += SeasonHeadingText(db->Year(game.season)) + "\n";
      if (options_.by_season) return true;
      if (format == "text") {
        AppendShown(body, GameLineText(*db, game), style_);
        body += '\n';
      } else if (format == "csv") {
        AppendCsvRow(body, FieldsOf(*db, game, entries));
      } else {
        body += "\n  ";
        AppendJsonObject(body, FieldsOf(*db, game, entries));
        body += ',';
      }
      return true;
    });
    result.imported.reset();  // its part of the output is made
  }

  // The seasons' notes in season order, and the first failure's messages. Without
  // --skip-bad-lines a line that cannot be read is an error, and the option is suggested only
  // when such a line is among the errors.
  bool Gather() {
    LineMessages messages;
    const bool skip = options_.skip_bad_lines;
    for (std::size_t i = 0; i < seasons_.size(); ++i) {
      const std::string source = Visible(sources_[seasons_[i].source].name);
      for (const LineNote& note : results_[i].errors) messages.Add(messages.errors, source, note);
      for (const LineNote& note : results_[i].left_out)
        messages.Add(skip ? messages.left_out : messages.bad_lines, source, note);
      if (skip)
        for (const std::string& clubs : results_[i].left_out_clubs)
          left_out_clubs_.push_back(source + ": " + clubs);
    }
    left_out_ = std::move(messages.left_out);
    if (messages.errors.empty() && messages.bad_lines.empty()) return true;
    for (const std::string& error : messages.errors) Fail(error);
    for (const std::string& error : messages.bad_lines) Fail(error);
    if (!messages.bad_lines.empty())
      Fail("nothing analysed; --skip-bad-lines leaves such lines out, each named");
    return false;
  }

  std::vector<int> Years() const {
    std::vector<int> years;
    for (const SeasonPlan& season : seasons_) years.push_back(season.year);
    return years;
  }

  // The description lines of each block, as the form's descriptions read.
  std::array<std::vector<std::string>, 4> Descriptions(const TextStyle& style) const {
    AnalysisQuery query = conditions_.query;
    for (int block : {kTeamBlock, kOpponentBlock})
      if (conditions_.names[block - 1]) query(block, kTeamNo) = 1;  // any slot: the name is given
    DescriptionNames names{team_words_[0], team_words_[1], YearRuns(Years())};
    std::array<std::vector<std::string>, 4> lines;
    for (int block = kTeamBlock; block <= kEventBlock; ++block) {
      for (const std::string& line : BlockDescription(query, block, names)) {
        const std::string shown = Shown(line, style);
        if (!shown.empty()) lines[block - 1].push_back(shown);
      }
    }
    return lines;
  }

  std::string SourcesLine() const {
    std::string line = "Sources: ";
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      std::vector<int> taken;
      for (const SeasonPlan& season : seasons_)
        if (season.source == i) taken.push_back(season.year);
      line += (i ? ", " : "") + Visible(sources_[i].name) + " (" +
              (taken.empty() ? "no season taken" : YearRuns(taken)) + ")";
    }
    return line;
  }

  // One line for every season held by more than one source.
  std::string OverlapLine() const {
    if (overlaps_.empty()) return {};
    std::string line = "Held by more than one source, each taken from the one named last: ";
    bool first = true;
    for (const auto& [source, years] : overlaps_) {
      line += (first ? "" : "; ") + YearRuns(years) + " from " + Visible(sources_[source].name);
      first = false;
    }
    return line;
  }

  // The title and the lines under it, indented; nothing for no lines.
  static void AppendList(std::string& out, const char* title,
                         const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    out += title;
    out += '\n';
    for (const std::string& line : lines) out += "  " + line + "\n";
  }

  void Header(std::string& out) const {
    out += "Pylonix Analysis\n";
    constexpr std::array<const char*, 4> kTitles = {"TEAM SELECTION", "OPPONENT SELECTION",
                                                    "TIME SELECTION", "EVENT SELECTION"};
    const auto descriptions = Descriptions(style_);
    for (int block = 0; block < 4; ++block) {
      std::string title = kTitles[block];
      title.resize(20, ' ');
      if (descriptions[block].empty()) out += kTitles[block] + std::string("\n");
      for (const std::string& line : descriptions[block]) {
        out += title + line + "\n";
        title.assign(20, ' ');
      }
    }
    out += SourcesLine() + "\n";
    if (const std::string overlap = OverlapLine(); !overlap.empty()) out += overlap + "\n";
    AppendList(out, "Lines left out:", left_out_);
    AppendList(out, "Clubs without a game for a line left out:", left_out_clubs_);
    out += "\n";
  }

  // Notes that stand beside CSV or JSON on standard error.
  void Notes() {
    std::string& err = outcome_.err;
    if (const std::string overlap = OverlapLine(); !overlap.empty())
      err += "pylonix-league: " + overlap + "\n";
    AppendList(err, "pylonix-league: lines left out:", left_out_);
    AppendList(err, "pylonix-league: clubs without a game for a line left out:", left_out_clubs_);
  }

  // The output in pieces: what comes before the games, each season's part as it was made (not
  // copied together), what closes it.
  void Output() {
    AnalysisRecords total;
    for (const SeasonResult& result : results_) Add(total, result.records);
    const std::string& format = options_.format;
    std::string head;
    if (format == "text") {
      Header(head);
    } else {
      Notes();
    }
    if (format == "csv") head += kCsvHeading;
    if (format == "json") JsonHead(head);
    outcome_.out.push_back(std::move(head));
    for (SeasonResult& result : results_)
      if (!result.body.empty()) outcome_.out.push_back(std::move(result.body));
    std::string tail;
    if (format == "json") {
      JsonTail(tail, total);
    } else if (options_.by_season) {
      BySeason(tail, total);
    } else if (format == "text") {
      Closing(tail, total);
    }
    outcome_.out.push_back(std::move(tail));
  }

  static void Add(AnalysisRecords& total, const AnalysisRecords& season) {
    for (auto [to, from] : {std::pair{&total.straight_up, &season.straight_up},
                            std::pair{&total.against_spread, &season.against_spread},
                            std::pair{&total.over_under, &season.over_under}}) {
      to->won += from->won;
      to->lost += from->lost;
      to->tied += from->tied;
    }
  }

  int Games() const {
    int games = 0;
    for (const SeasonResult& result : results_) games += result.games;
    return games;
  }

  void Closing(std::string& out, const AnalysisRecords& total) const {
    if (Games() == 0) {
      out += "NO MATCHES FOUND\n";
      return;
    }
    const ClosingText closing = ClosingLines(total, CountCells::kGrown);
    out += "\n" + closing.records + "\n";
    if (!closing.over_under.empty())
      out += std::string(static_cast<std::size_t>(closing.over_under_column), ' ') +
             closing.over_under + "\n";
  }

  void BySeason(std::string& out, const AnalysisRecords& total) const {
    // Cells wide enough for every row's counts, the total's included.
    RecordWidths widths;
    for (const WinLossTie* record :
         {&total.straight_up, &total.against_spread, &total.over_under}) {
      widths.won = std::max(widths.won, static_cast<int>(std::to_string(record->won).size()));
      widths.lost = std::max(widths.lost, static_cast<int>(std::to_string(record->lost).size()));
      widths.tied = std::max(widths.tied, static_cast<int>(std::to_string(record->tied).size()));
    }
    const bool over_under = total.AnyOverUnder();
    const std::string blank_record(RecordText(WinLossTie{}, CountCells::kGrown, widths).size(),
                                   ' ');
    const std::size_t record_width = blank_record.size();
    const int all_games = Games();
    const std::size_t games_width = std::max<std::size_t>(5, std::to_string(all_games).size());
    const auto column = [](std::string text, std::size_t width) {
      text.resize(std::max(text.size(), width), ' ');
      return text;
    };
    out += "season " + Padded("games", games_width) + "  " + column("straight up", record_width) +
           "  " + column("against spread", record_width) + "  " +
           (over_under ? column("over/under", record_width) + "  " : "") + "ATS\n";
    const auto row = [&](const std::string& label, int games, const AnalysisRecords& records) {
      std::string line = Padded(label, 6) + " " + Padded(std::to_string(games), games_width) +
                         "  " + RecordText(records.straight_up, CountCells::kGrown, widths) + "  " +
                         RecordText(records.against_spread, CountCells::kGrown, widths) + "  ";
      if (over_under)
        line += (records.AnyOverUnder() ? RecordText(records.over_under, CountCells::kGrown, widths)
                                        : blank_record) +
                "  ";
      const WinLossTie& ats = records.against_spread;
      if (ats.won + ats.lost + ats.tied > 0) line += Bar(WinningPct(ats), style_);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    };
    for (std::size_t i = 0; i < seasons_.size(); ++i)
      row(std::to_string(seasons_[i].year), results_[i].games, results_[i].records);
    row("total", all_games, total);
  }

  void JsonHead(std::string& out) const {
    constexpr std::array<const char*, 4> kKeys = {"team", "opponent", "time", "event"};
    const auto descriptions = Descriptions(TextStyle{true});  // JSON is UTF-8 in any locale
    out += "{\"query\": {";
    for (int block = 0; block < 4; ++block) {
      out += std::string(block ? ", " : "") + "\"" + kKeys[block] + "\": [";
      for (std::size_t i = 0; i < descriptions[block].size(); ++i)
        out += (i ? ", " : "") + JsonString(descriptions[block][i]);
      out += "]";
    }
    out += "},\n \"seasons\": [";
    const std::vector<int> years = Years();
    for (std::size_t i = 0; i < years.size(); ++i)
      out += (i ? ", " : "") + std::to_string(years[i]);
    out += "],\n \"games\": [";
  }

  // Each game is followed by a comma; the last one's is taken off here.
  void JsonTail(std::string& out, const AnalysisRecords& total) {
    std::string& last = outcome_.out.back();
    if (last.ends_with(',')) {
      last.pop_back();
      out += "\n ]";
    } else {
      out += "]";
    }
    out += ",\n";
    out += " \"records\": {\"straight_up\": " + JsonRecord(total.straight_up) +
           ", \"against_spread\": " + JsonRecord(total.against_spread) +
           ", \"over_under\": " + (total.AnyOverUnder() ? JsonRecord(total.over_under) : "null") +
           "}}\n";
  }

  const AnalyzeOptions& options_;
  const TextStyle style_;
  AnalyzeOutcome outcome_;
  Conditions conditions_;
  std::optional<std::set<int>> span_;
  std::vector<Source> sources_;
  std::vector<SeasonPlan> seasons_;  // ascending years
  std::vector<SeasonResult> results_;
  std::map<std::size_t, std::vector<int>> overlaps_;  // source -> years it won over another
  std::vector<std::string> left_out_;
  std::vector<std::string> left_out_clubs_;
  ClubDirectory clubs_;
  std::array<std::string, 2> team_words_;  // block -> the named team as the description names it
};

}  // namespace

TextStyle LocaleTextStyle() {
  std::setlocale(LC_CTYPE, "");
  return TextStyle{std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0};
}

std::string AnalyzeOutcome::Out() const {
  std::string whole;
  for (const std::string& piece : out) whole += piece;
  return whole;
}

AnalyzeOutcome Analyze(const AnalyzeOptions& options, const TextStyle& style) {
  return AnalyzeRun(options, style).Run();
}

}  // namespace pylonix::league
