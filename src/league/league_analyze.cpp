#include "league/league_analyze.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "analysis/analysis_query.h"
#include "analysis/evaluation.h"
#include "analysis/report_text.h"
#include "league/club_names.h"
#include "league/club_table.h"
#include "league/csv_table.h"
#include "league/game_weeks.h"
#include "league/league_import.h"
#include "league/scores_file.h"
#include "platform/cp437.h"
#include "platform/result.h"
#include "season/display_name.h"
#include "season/game_date.h"
#include "season/league_file.h"
#include "season/statistics_file.h"
#include "season/tables.h"

namespace pylonix::league {

namespace {

namespace fs = std::filesystem;

// More seasons than any span of real ones; only there to bound what a typed range can ask for.
constexpr int kMostSeasons = 1000;
// The bounds the analysis screen accepts.
constexpr int kMostSpreadPoints = 50;
constexpr int kMostScorePoints = 63;
constexpr int kMostTotalPoints = 99;
// The width of a --by-season bar at 1.000, in cells.
constexpr int kBarCells = 20;

Error Problem(ErrorKind kind, std::string message) {
  return Error{kind, std::move(message)};
}

// A typed value in quotes, a byte below 32 or 127 shown as \xNN, so that no message carries a
// control byte to the terminal.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 15];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
    return std::nullopt;
  return value;
}

// "1980-1982, 1985": the years as runs.
std::string YearRuns(const std::vector<int>& years) {
  std::string text;
  for (std::size_t i = 0; i < years.size();) {
    std::size_t j = i;
    while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(years[i]);
    if (j > i) text += "-" + std::to_string(years[j]);
    i = j + 1;
  }
  return text;
}

// ---------------------------------------------------------------------------------------------
// The conditions: the options read into the query's items.

Result<std::optional<SpreadBound>> SpreadOption(const std::optional<std::string>& text,
                                                const std::string& option) {
  if (!text) return std::optional<SpreadBound>();
  std::string_view digits = *text;
  bool half = false;
  if (digits.ends_with(".5")) {
    half = true;
    digits.remove_suffix(2);
  } else if (digits.ends_with(".0")) {
    digits.remove_suffix(2);
  }
  const std::optional<int> whole = WholeNumber(digits);
  if (!whole || *whole > kMostSpreadPoints)
    return Problem(ErrorKind::kOutOfRange,
                   option + " " + Quoted(*text) +
                       ": a spread bound is 0 to 50 points, whole or with a half (3, 3.5)");
  return std::optional<SpreadBound>(SpreadBound{*whole, half});
}

Result<std::optional<int>> PointsOption(const std::optional<std::string>& text,
                                        const std::string& option, int most) {
  if (!text) return std::optional<int>();
  const std::optional<int> points = WholeNumber(*text);
  if (!points || *points > most)
    return Problem(ErrorKind::kOutOfRange, option + " " + Quoted(*text) + ": a bound of 0 to " +
                                               std::to_string(most) + " whole points");
  return std::optional<int>(points);
}

Result<int> DayOption(const std::string& text) {
  for (int day = 1; day <= 7; ++day)
    if (SameLetters(text, kDayNames[day]) || SameLetters(text, kDayNames[day].substr(0, 3)))
      return day;
  return Problem(ErrorKind::kOutOfRange,
                 "--day " + Quoted(text) + ": a day is Sun, Mon, Tue, Wed, Thu, Fri or Sat");
}

Result<WeekRange> WeeksOption(const std::string& text) {
  const std::size_t dash = text.find('-');
  const std::optional<int> low = WholeNumber(std::string_view(text).substr(0, dash));
  const std::optional<int> high =
      dash == std::string::npos ? low : WholeNumber(std::string_view(text).substr(dash + 1));
  const auto week = [](const std::optional<int>& w) {
    return w && *w >= 1 && *w <= kMostImportWeeks;
  };
  if (!week(low) || !week(high))
    return Problem(ErrorKind::kOutOfRange,
                   "--weeks " + Quoted(text) + ": weeks are LOW-HIGH (or one week), each 1 to 20");
  if (*high < *low)
    return Problem(ErrorKind::kOutOfRange,
                   "--weeks " + Quoted(text) + ": the range runs backwards; write LOW-HIGH");
  return WeekRange{*low, *high};
}

// A division by its name in either era, or by its code.
Result<int> DivisionOption(const std::string& text, const std::string& option) {
  constexpr std::array<int, 14> kCodes = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
  const std::optional<int> number = WholeNumber(text);
  for (const int code : kCodes)
    if ((number && *number == code) || SameLetters(text, DivisionName(code))) return code;
  return Problem(ErrorKind::kOutOfRange,
                 option + " " + Quoted(text) +
                     ": a division is named (AFC East, AFC Central, AFC North, AFC South, AFC "
                     "West, the same of the NFC) or given by its code, 1-6 or 9-16");
}

Result<int> ConferenceOption(const std::string& text, const std::string& option) {
  if (SameLetters(text, "AFC")) return 1;
  if (SameLetters(text, "NFC")) return 2;
  return Problem(ErrorKind::kOutOfRange,
                 option + " " + Quoted(text) + ": a conference is AFC or NFC");
}

Error TwoChoices(const std::string& first, const std::string& second) {
  return Problem(ErrorKind::kOutOfRange,
                 first + " and " + second + " are two choices of one kind; give one of them");
}

// The TEAM or OPPONENT block's items from its options (`prefix` --team or --opponent); the
// team's name, which only a season's store turns into a slot, is given back.
Result<std::optional<std::string>> SetSide(AnalysisQuery& query, int block, const SideOptions& side,
                                           const std::string& prefix) {
  const std::pair<bool, std::string> choices[] = {
      {side.team.has_value(), prefix},
      {side.division.has_value(), prefix + "-division"},
      {side.conference.has_value(), prefix + "-conference"},
      {side.all, prefix + "-all"}};
  const std::string* chosen = nullptr;
  for (const auto& [given, option] : choices) {
    if (!given) continue;
    if (chosen) return TwoChoices(*chosen, option);
    chosen = &option;
  }
  if (side.home && side.away) return TwoChoices(prefix + "-home", prefix + "-away");
  if (side.division) {
    Result<int> code = DivisionOption(*side.division, prefix + "-division");
    if (!code) return code.GetError();
    query(block, kDivisionNo) = static_cast<std::int16_t>(*code);
  } else if (side.conference) {
    Result<int> conference = ConferenceOption(*side.conference, prefix + "-conference");
    if (!conference) return conference.GetError();
    query(block, kConferenceNo) = static_cast<std::int16_t>(*conference);
  } else if (!side.team) {
    query(block, kAllTeams) = 1;  // no choice: all teams
  }
  query(block, kHomeOnly) = side.home ? 1 : 0;
  query(block, kAwayOnly) = side.away ? 1 : 0;
  const std::tuple<int, const std::optional<std::string>&, const char*> bounds[] = {
      {kDogMoreThan, side.dog_more_than, "-dog-more-than"},
      {kDogLessThan, side.dog_less_than, "-dog-less-than"},
      {kFavMoreThan, side.fav_more_than, "-fav-more-than"},
      {kFavLessThan, side.fav_less_than, "-fav-less-than"}};
  for (const auto& [item, text, option] : bounds) {
    Result<std::optional<SpreadBound>> bound = SpreadOption(text, prefix + option);
    if (!bound) return bound.GetError();
    query.SetSpread(block, item, *bound);
  }
  return side.team;
}

Result<void> SetTimeAndEvent(AnalysisQuery& query, const AnalyzeOptions& options) {
  if (options.weeks) {
    Result<WeekRange> weeks = WeeksOption(*options.weeks);
    if (!weeks) return weeks.GetError();
    query.SetWeeks(*weeks);
  }
  if (options.event_same_week && options.event_week_before)
    return TwoChoices("--event-same-week", "--event-week-before");
  query(kTimeBlock, kWeekOfEvent) = options.event_same_week ? 1 : 0;
  query(kTimeBlock, kWeekAfterEvent) = options.event_week_before ? 1 : 0;
  const EventOptions& event = options.event;
  const std::tuple<int, const std::optional<std::string>&, const char*, int> bounds[] = {
      {kScoreMoreThan, event.score_more_than, "--score-more-than", kMostScorePoints},
      {kScoreLessThan, event.score_less_than, "--score-less-than", kMostScorePoints},
      {kLoseMoreThan, event.lose_more_than, "--lose-more-than", kMostScorePoints},
      {kLoseLessThan, event.lose_less_than, "--lose-less-than", kMostScorePoints},
      {kWinMoreThan, event.win_more_than, "--win-more-than", kMostScorePoints},
      {kWinLessThan, event.win_less_than, "--win-less-than", kMostScorePoints},
      {kTotalMoreThan, event.total_more_than, "--total-more-than", kMostTotalPoints},
      {kTotalLessThan, event.total_less_than, "--total-less-than", kMostTotalPoints}};
  const char* first_event = nullptr;
  for (const auto& [item, text, option, most] : bounds) {
    Result<std::optional<int>> points = PointsOption(text, option, most);
    if (!points) return points.GetError();
    query.SetEventBound(item, *points);
    if (text && !first_event) first_event = option;
  }
  if (event.day) {
    Result<int> day = DayOption(*event.day);
    if (!day) return day.GetError();
    query(kEventBlock, kGameDay) = static_cast<std::int16_t>(*day);
    if (!first_event) first_event = "--day";
  }
  if (first_event && !options.event_same_week && !options.event_week_before)
    return Problem(ErrorKind::kOutOfRange,
                   std::string(first_event) +
                       " is a condition on a game's result or day: add --event-same-week (the "
                       "listed game itself) or --event-week-before (the team's game of the week "
                       "before)");
  return {};
}

// The query every season starts from (no season chosen, no team slot yet), and the names of
// the TEAM and OPPONENT blocks' teams.
struct Conditions {
  AnalysisQuery query;
  std::array<std::optional<std::string>, 2> names;
};

Result<Conditions> ReadConditions(const AnalyzeOptions& options) {
  Conditions conditions;
  conditions.query.Clear();
  const std::pair<int, const SideOptions*> sides[] = {{kTeamBlock, &options.team},
                                                      {kOpponentBlock, &options.opponent}};
  for (const auto& [block, side] : sides) {
    Result<std::optional<std::string>> name =
        SetSide(conditions.query, block, *side, block == kTeamBlock ? "--team" : "--opponent");
    if (!name) return name.GetError();
    conditions.names[block - 1] = *name;
  }
  if (Result<void> time = SetTimeAndEvent(conditions.query, options); !time) return time.GetError();
  return conditions;
}

// ---------------------------------------------------------------------------------------------
// The sources: scores CSV files and statistics files.

struct Source {
  std::string name;
  // A scores CSV, parsed in pieces side by side (each piece whole lines of the file): its rows of
  // the seasons asked for, by season (as the piece and the row in it), and those whose season
  // field cannot be read.
  std::vector<CsvTable> parts;
  using RowAt = std::pair<std::size_t, std::size_t>;
  std::map<int, std::vector<RowAt>> rows;
  std::vector<RowAt> unplaced;
  // A statistics file: its store and the slot of each of its seasons.
  std::unique_ptr<SeasonDatabase> db;
  std::map<int, int> slots;

  bool Csv() const { return !parts.empty(); }
  CsvRow& Row(const RowAt& at) { return parts[at.first].rows[at.second]; }
  std::vector<int> Years() const {
    std::vector<int> years;
    if (Csv())
      for (const auto& [year, rows_of_year] : rows) years.push_back(year);
    else
      for (const auto& [year, slot] : slots) years.push_back(year);
    return years;
  }
};

// How many pieces a CSV is parsed in, side by side.
std::size_t CsvReaders() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

// Where `text` is cut into about `pieces` runs of whole lines: after a line end outside any
// quoted field (an even count of quotes before it), since a quoted field may hold a line end.
// The first cut is after the heading; the last is the end.
std::vector<std::size_t> LineCuts(std::string_view text, std::size_t pieces) {
  std::vector<std::size_t> cuts;
  std::size_t quotes = 0;
  std::size_t counted = 0;  // quotes counted in text[0, counted)
  const auto cut_after = [&](std::size_t from) {
    for (std::size_t end; (end = text.find('\n', from)) != std::string_view::npos; from = end + 1) {
      quotes += static_cast<std::size_t>(
          std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                     text.begin() + static_cast<std::ptrdiff_t>(end), '"'));
      counted = end;
      if (quotes % 2 == 0) return end + 1;
    }
    return text.size();
  };
  cuts.push_back(cut_after(0));
  for (std::size_t k = 1; k < pieces && cuts.back() < text.size(); ++k)
    cuts.push_back(cut_after(std::max(text.size() * k / pieces, cuts.back())));
  if (cuts.back() != text.size()) cuts.push_back(text.size());
  return cuts;
}

// The first line of a scores CSV: text with commas, no control byte (a statistics file starts
// with a name's length byte).
bool CsvHeading(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  head = head.substr(0, head.find('\n'));
  if (head.ends_with('\r')) head.remove_suffix(1);
  if (head.find(',') == std::string_view::npos) return false;
  return std::none_of(head.begin(), head.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 32 && byte != '\t') || byte == 127;
  });
}

std::string KindOfFile(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "not a regular file";
  }
}

// The season column of a scores file's heading.
std::optional<std::size_t> SeasonColumn(const CsvTable& table) {
  if (auto column = table.Column("schedule_season")) return column;
  return table.Column("season");
}

// The file whole in memory, parsed in pieces of whole lines side by side, each piece behind the
// heading, with the rows of other seasons dropped as they are parsed and the line numbers those
// of the file.
Result<void> ReadCsvSource(Source& source, const std::function<bool(int)>& wanted) {
  // The file's bytes as read, not cleared first.
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  {
    std::ifstream file(source.name, std::ios::binary | std::ios::ate);
    const std::streamoff end = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (end >= 0) {
      size = static_cast<std::size_t>(end);
      bytes.reset(new char[std::max<std::size_t>(size, 1)]);
      file.seekg(0);
      file.read(bytes.get(), end);
    }
    if (end < 0 || !file)
      return Problem(ErrorKind::kUnreadable,
                     "cannot read " + source.name + ": " + std::strerror(errno));
  }
  const std::string_view text(bytes.get(), size);
  const std::vector<std::size_t> cuts = LineCuts(text, CsvReaders());
  // The line ends before each piece, for the line numbers of its rows.
  std::vector<int> lines_before(cuts.size(), 0);
  for (std::size_t k = 0; k < cuts.size(); ++k)
    lines_before[k] =
        (k ? lines_before[k - 1] : 0) +
        static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(k ? cuts[k - 1] : 0),
                                    text.begin() + static_cast<std::ptrdiff_t>(cuts[k]), '\n'));
  const std::string_view heading = text.substr(0, cuts.front());
  const std::size_t pieces = cuts.size() - 1;
  std::vector<std::optional<CsvTable>> parts(std::max<std::size_t>(pieces, 1));
  std::vector<std::string> errors(parts.size());
  const CsvFilter filter = SeasonFilter(wanted);
  const auto parse = [&](std::size_t k) {
    if (pieces == 0) {  // the heading alone
      parts[k] = ParseCsv(text, errors[k], &filter);
      return;
    }
    const std::string_view lines = text.substr(cuts[k], cuts[k + 1] - cuts[k]);
    parts[k] = ParseCsv(std::string(heading).append(lines), errors[k], &filter);
    // Line 2 of the piece is the line after the cut.
    if (parts[k])
      for (CsvRow& row : parts[k]->rows) row.line += lines_before[k] - 1;
  };
  std::vector<std::thread> readers;
  for (std::size_t k = 1; k < parts.size(); ++k) readers.emplace_back(parse, k);
  parse(0);
  for (std::thread& reader : readers) reader.join();
  for (std::size_t k = 0; k < parts.size(); ++k)
    if (!parts[k]) return Problem(ErrorKind::kMalformed, source.name + ": " + errors[k]);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    CsvTable& table = *parts[k];
    const std::optional<std::size_t> column = SeasonColumn(table);
    if (!column)
      return Problem(ErrorKind::kMalformed,
                     source.name + ": no schedule_season column; not a scores file");
    int last_year = 0;
    std::vector<Source::RowAt>* rows_of_year = nullptr;  // the file runs season by season
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const CsvRow& row = table.rows[i];
      const std::optional<int> year =
          *column < row.fields.size() ? WholeNumber(row.fields[*column]) : std::nullopt;
      if (!year || !wanted(*year)) {
        source.unplaced.emplace_back(k, i);
        continue;
      }
      if (!rows_of_year || *year != last_year) rows_of_year = &source.rows[last_year = *year];
      rows_of_year->emplace_back(k, i);
    }
    source.parts.push_back(std::move(table));
  }
  return {};
}

Result<void> ReadStatisticsSource(Source& source, const std::function<bool(int)>& wanted) {
  source.db = std::make_unique<SeasonDatabase>();
  std::string error;
  if (!ReadLeagueFile(source.name, *source.db, error))
    return Problem(ErrorKind::kUnreadable, error);
  if (!BelievableSeasons(*source.db))
    return Problem(ErrorKind::kMalformed,
                   source.name +
                       " is neither a scores CSV nor a statistics file (its seasons hold years "
                       "or week counts no statistics file has)");
  for (int s = 1; s <= kSeasons; ++s) {
    const int year = source.db->Year(s);
    if (year != 0 && wanted(year)) source.slots[year] = s;  // a year held twice: the later slot
  }
  return {};
}

// Reads a source as a scores CSV (known by its heading) or a statistics file (known by its size
// and believable seasons), keeping the seasons `wanted` accepts.
Result<Source> ReadSource(const std::string& name, const std::function<bool(int)>& wanted) {
  Source source;
  source.name = name;
  std::error_code code;
  const fs::file_status status = fs::status(name, code);
  if (!fs::exists(status))
    return Problem(ErrorKind::kNotFound,
                   "cannot read " + name + ": " + (code ? code.message() : std::strerror(ENOENT)));
  if (!fs::is_regular_file(status))
    return Problem(ErrorKind::kNotRegular,
                   name + " is " + KindOfFile(status) + ", not a scores CSV or a statistics file");
  std::ifstream file(name, std::ios::binary);
  std::string head(4096, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  if (file.bad() || (!file && !file.eof()))
    return Problem(ErrorKind::kUnreadable, "cannot read " + name + ": " + std::strerror(errno));
  head.resize(static_cast<std::size_t>(file.gcount()));
  file.close();
  Result<void> read = Result<void>();
  if (CsvHeading(head)) {
    read = ReadCsvSource(source, wanted);
  } else {
    const std::uintmax_t size = fs::file_size(name, code);
    if (code || size < kFileBytes)
      return Problem(ErrorKind::kMalformed,
                     name + " is neither a scores CSV (its first line is no heading) nor a " +
                         "statistics file (" + std::to_string(code ? 0 : size) +
                         " bytes, fewer than its 35424)");
    read = ReadStatisticsSource(source, wanted);
  }
  if (!read) return read.GetError();
  return source;
}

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
  std::string body;
  AnalysisRecords records;
  int games = 0;
};

// A season of a CSV alone: the import's own reading and placing of its games, in a store of
// its own whose fourth slot holds it. The season's rows (each belongs to one season) are lent to
// its table and given back after, so that no thread allocates or frees them.
void ImportSeason(Source& source, const SeasonPlan& plan, bool skip, SeasonResult& result) {
  std::vector<Source::RowAt> rows = source.rows.at(plan.year);
  if (plan.takes_unplaced) rows.insert(rows.end(), source.unplaced.begin(), source.unplaced.end());
  CsvTable season;
  season.heading = source.parts.front().heading;
  season.rows.reserve(rows.size());
  for (const Source::RowAt& at : rows) season.rows.push_back(std::move(source.Row(at)));
  ImportResult imported = ImportLeague(season, nullptr, {{plan.year}, skip});
  for (std::size_t i = 0; i < rows.size(); ++i) source.Row(rows[i]) = std::move(season.rows[i]);
  result.errors = std::move(imported.errors);
  result.left_out = std::move(imported.left_out);
  result.imported = std::move(imported.db);
}

// Runs work(0) .. work(count - 1) on a few threads; the seasons are independent of each other.
// An exception of any of them is thrown again here.
void ForEachSeason(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t threads =
      std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::atomic<std::size_t> next{0};
  std::mutex failed_lock;
  std::exception_ptr failed;
  const auto run = [&] {
    try {
      for (std::size_t i; (i = next++) < count;) work(i);
    } catch (...) {
      const std::lock_guard lock(failed_lock);
      if (!failed) failed = std::current_exception();
      next = count;
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  for (std::thread& thread : pool) thread.join();
  if (failed) std::rethrow_exception(failed);
}

// The messages of bad lines, source by source, as the import names them.
struct LineMessages {
  std::vector<std::string> errors;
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
// Team names: a club in a CSV's seasons, a slot in a statistics file.

// The slot of a club (as the club table names it in the season) in a season's store.
int SlotOfClub(const SeasonDatabase& db, int slot_season, const TeamName& club) {
  for (int t = 1; t <= db.TeamCount(slot_season); ++t) {
    const TeamRecord& team = db.Team(slot_season, t);
    NameField location, nickname;
    location.Set(club.location);
    nickname.Set(club.nickname);
    if (team.Location.View() == location.View() && team.Nickname.View() == nickname.View())
      return t;
  }
  return 0;
}

// The names a statistics file's slot answers to: full, location (as stored and written out),
// nickname and the display name.
bool SlotNamed(const TeamRecord& team, std::string_view name) {
  const std::string location = FullLocation(team.Location.View());
  const std::string nickname(team.Nickname.View());
  return name == location + " " + nickname || name == location || name == team.Location.View() ||
         name == nickname || name == DisplayName(team);
}

std::string FullName(const TeamRecord& team) {
  return FullLocation(team.Location.View()) + " " + std::string(team.Nickname.View());
}

// The slot of season 4 of a statistics file that `name` names, as the program's team choice
// offers season 4's list.
Result<int> SlotInFile(const Source& source, const std::string& name) {
  const SeasonDatabase& db = *source.db;
  std::vector<int> slots;
  for (int t = 1; t <= db.TeamCount(4); ++t)
    if (SlotNamed(db.Team(4, t), name)) slots.push_back(t);
  if (slots.size() == 1) return slots.front();
  std::string names;
  if (slots.empty()) {
    for (int t = 1; t <= db.TeamCount(4); ++t) {
      const std::string full = FullName(db.Team(4, t));
      if (full.find(name) != std::string::npos) names += (names.empty() ? "" : ", ") + full;
    }
    return Problem(ErrorKind::kNotFound,
                   "unknown team " + Quoted(name) + ": no club of " + source.name +
                       " (its newest season) is named so" +
                       (names.empty() ? "" : " (did you mean " + names + "?)"));
  }
  for (const int t : slots) names += (names.empty() ? "" : ", ") + FullName(db.Team(4, t));
  return Problem(ErrorKind::kNotFound, "team " + Quoted(name) + " names more than one club of " +
                                           source.name + ": " + names);
}

// The club a name means through the club table in every season of `years` where it names one:
// the same franchise in all of them, or an error naming the candidates.
Result<std::string> ClubNamed(ClubDirectory& clubs, const std::string& name,
                              const std::vector<int>& years) {
  std::map<std::string, std::vector<int>> seasons_of;  // club id -> the seasons it is named
  std::map<std::string, std::string> full_name;
  SeasonClubs::Found newest;
  for (const int year : years) {
    const SeasonClubs::Found found = clubs.Season(year).Find(name);
    if (!found.team) {
      const std::string problem = NameProblem(name, year, found);
      if (found.candidates.size() > 1 && problem.find("more than one") != std::string::npos)
        return Problem(ErrorKind::kNotFound, problem);
      newest = found;
      continue;
    }
    seasons_of[found.team->id].push_back(year);
    full_name.try_emplace(found.team->id, found.team->name);
  }
  if (seasons_of.empty())
    return Problem(ErrorKind::kNotFound, NameProblem(name, years.back(), newest));
  if (seasons_of.size() > 1) {
    std::vector<std::pair<std::vector<int>, std::string>> by_first_season;
    for (const auto& [id, seasons] : seasons_of) by_first_season.emplace_back(seasons, id);
    std::sort(by_first_season.begin(), by_first_season.end());
    std::string clubs_named;
    for (const auto& [seasons, id] : by_first_season)
      clubs_named +=
          (clubs_named.empty() ? "" : ", ") + full_name[id] + " (" + YearRuns(seasons) + ")";
    return Problem(ErrorKind::kNotFound, "team " + Quoted(name) +
                                             " names different clubs in these seasons: " +
                                             clubs_named + "; name the club you mean");
  }
  return seasons_of.begin()->first;
}

// ---------------------------------------------------------------------------------------------
// Text.

// Code page 437 text as the output shows it: UTF-8 or the program's ASCII stand-ins, the half
// sign as HalfPointText; trailing blanks dropped.
std::string Shown(std::string_view cells, const TextStyle& style) {
  while (!cells.empty() && cells.back() == ' ') cells.remove_suffix(1);
  if (std::all_of(cells.begin(), cells.end(), [](char c) { return c >= 32 && c < 127; }))
    return std::string(cells);
  std::string text;
  text.reserve(cells.size() + 8);
  for (const char c : cells) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code < 127)
      text += c;
    else if (code == cp437::kHalfSign)
      text += HalfPointText(style);
    else if (style.utf8)
      text += cp437::ToUtf8(code);
    else
      text += cp437::AsciiFallback(code);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A name from a store for CSV and JSON, which are UTF-8 whatever the locale.
std::string Utf8(std::string_view cells) {
  TextStyle utf8;
  return Shown(cells, utf8);
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 32) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(c >> 4) & 15];
      json += kHex[c & 15];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// Tenths of a point as a bettor writes them: "3", "3.5".
std::string Points(int tenths) {
  return std::to_string(tenths / 10) + (tenths % 10 != 0 ? ".5" : "");
}

// One matched game's fields, for CSV and JSON.
struct GameFields {
  int season = 0;
  int week = 0;
  std::string date, team, opponent, venue;
  std::optional<int> points_for, points_against;
  std::string su, spread, ats, total, ou;  // empty when the game has none
};

std::string Letter(GameResult result) {
  return result == GameResult::kNone ? std::string() : std::string(1, ResultLetter(result));
}

GameFields FieldsOf(const SeasonDatabase& db, const MatchedGame& game, const GameEntries& entries) {
  const WeekEntry& entry = entries.entry;
  GameFields fields;
  fields.season = db.Year(game.season);
  fields.week = game.week;
  const CalendarMonth month = CalendarMonthOf(entry.Month(), fields.season);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", month.year, month.month, entry.Day());
  fields.date = date;
  fields.team = Utf8(TeamDisplayName(db, game.season, game.slot));
  fields.opponent = Utf8(TeamDisplayName(db, game.season, game.opponent));
  fields.venue = entry.Away() ? "away" : "home";
  if (entry.HasResult()) {
    fields.points_for = entry.PointsFor;
    fields.points_against = entry.PointsAgainst;
  }
  fields.su = Letter(StraightUpResult(entry));
  if (entry.SpreadPoints() != kSpreadUnset) {
    const int received = kPointsReceived[entry.Spread];
    fields.spread = received == 0 ? "0" : (received > 0 ? "+" : "-") + Points(std::abs(received));
  }
  fields.ats = Letter(AgainstSpreadResult(entry));
  const int total = GameTotal(entries, game.slot);
  if (total != kTotalNone) fields.total = Points(TotalHalfPoints(total) * 5);
  const GameResult over_under = OverUnderResult(entry, total);
  if (over_under != GameResult::kNone)
    fields.ou = over_under == GameResult::kWon ? "O" : over_under == GameResult::kLost ? "U" : "P";
  return fields;
}

const char* const kCsvHeading =
    "season,week,date,team,opponent,venue,points_for,points_against,su,spread,ats,total,ou\n";

void AppendCsvRow(std::string& out, const GameFields& f) {
  const auto number = [&out](const std::optional<int>& n) {
    if (n) out += std::to_string(*n);
    out += ',';
  };
  out += std::to_string(f.season);
  out += ',';
  out += std::to_string(f.week);
  out += ',';
  for (const std::string* text : {&f.date, &f.team, &f.opponent, &f.venue}) {
    out += CsvField(*text);
    out += ',';
  }
  number(f.points_for);
  number(f.points_against);
  for (const std::string* text : {&f.su, &f.spread, &f.ats, &f.total}) {
    out += *text;
    out += ',';
  }
  out += f.ou;
  out += '\n';
}

void AppendJsonObject(std::string& out, const GameFields& f) {
  const auto number = [](const std::optional<int>& n) { return n ? std::to_string(*n) : "null"; };
  const auto letter = [](const std::string& l) { return l.empty() ? "null" : JsonString(l); };
  // A spread and a total as numbers: "+3.5" is 3.5.
  const auto amount = [](const std::string& a) {
    return a.empty() ? "null" : a.front() == '+' ? a.substr(1) : a;
  };
  out += "{\"season\": " + std::to_string(f.season) + ", \"week\": " + std::to_string(f.week) +
         ", \"date\": " + JsonString(f.date) + ", \"team\": " + JsonString(f.team) +
         ", \"opponent\": " + JsonString(f.opponent) + ", \"venue\": " + JsonString(f.venue) +
         ", \"points_for\": " + number(f.points_for) +
         ", \"points_against\": " + number(f.points_against) + ", \"su\": " + letter(f.su) +
         ", \"spread\": " + amount(f.spread) + ", \"ats\": " + letter(f.ats) +
         ", \"total\": " + amount(f.total) + ", \"ou\": " + letter(f.ou) + "}";
}

std::string JsonRecord(const WinLossTie& record) {
  return "[" + std::to_string(record.won) + ", " + std::to_string(record.lost) + ", " +
         std::to_string(record.tied) + "]";
}

// The --by-season bar of a percentage: kBarCells cells at 1.000, drawn in eighths with the
// block characters in UTF-8, in whole cells of '#' elsewhere.
std::string Bar(int pct, const TextStyle& style) {
  if (!style.utf8)
    return std::string(static_cast<std::size_t>((pct * kBarCells + 500) / 1000), '#');
  static constexpr std::array<std::string_view, 8> kEighths = {"",  "▏", "▎", "▍",
                                                               "▌", "▋", "▊", "▉"};
  const int eighths = (pct * kBarCells * 8 + 500) / 1000;
  std::string bar;
  for (int i = 0; i < eighths / 8; ++i) bar += "█";
  return bar + std::string(kEighths[static_cast<std::size_t>(eighths % 8)]);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// ---------------------------------------------------------------------------------------------
// The run.

class AnalyzeRun {
 public:
  AnalyzeRun(const AnalyzeOptions& options, const TextStyle& style)
      : options_(options), style_(style) {}

  AnalyzeOutcome Run() {
    if (!Prepare()) return Failed();
    results_.resize(seasons_.size());
    ForEachSeason(seasons_.size(), [this](std::size_t i) { RunSeason(i); });
    if (!Gather()) return Failed();
    Output();
    return std::move(outcome_);
  }

 private:
  bool Fail(std::string message) {
    outcome_.err += "pylonix-league: " + message + "\n";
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
      std::string error;
      const auto years = ParseSeasonList(*options_.seasons, error, kMostSeasons);
      if (!years) return Fail("--seasons: " + error);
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
    if (holders.empty()) return Fail("the sources give no season from 1980 on");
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
      std::vector<int> csv_years;
      for (const SeasonPlan& season : seasons_)
        if (sources_[season.source].Csv()) csv_years.push_back(season.year);
      std::string club;
      if (!csv_years.empty()) {
        Result<std::string> named = ClubNamed(clubs_, *name, csv_years);
        if (!named) return Fail(named.GetError());
        club = *named;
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
          Result<int> slot = SlotInFile(source, *name);
          if (!slot) return Fail(slot.GetError());
          file_slots[season.source] = *slot;
        }
        season.file_slot[side] = file_slots[season.source];
        team_words_[side] =
            TeamDisplayName(*source.db, source.slots.at(season.year), season.file_slot[side]);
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
      ImportSeason(source, plan, options_.skip_bad_lines, result);
      if (!result.errors.empty() || !result.imported) return;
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
        body += Shown(GameLineText(*db, game), style_);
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

  // The seasons' notes in season order, and the first failure's messages.
  bool Gather() {
    LineMessages messages;
    for (std::size_t i = 0; i < seasons_.size(); ++i) {
      const std::string& source = sources_[seasons_[i].source].name;
      for (const LineNote& note : results_[i].errors) messages.Add(messages.errors, source, note);
      for (const LineNote& note : results_[i].left_out)
        messages.Add(messages.left_out, source, note);
    }
    left_out_ = std::move(messages.left_out);
    if (messages.errors.empty()) return true;
    for (const std::string& error : messages.errors) Fail(error);
    if (!options_.skip_bad_lines)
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
      line += (i ? ", " : "") + sources_[i].name + " (" +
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
      line += (first ? "" : "; ") + YearRuns(years) + " from " + sources_[source].name;
      first = false;
    }
    return line;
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
    if (!left_out_.empty()) {
      out += "Lines left out:\n";
      for (const std::string& line : left_out_) out += "  " + line + "\n";
    }
    out += "\n";
  }

  // Notes that stand beside CSV or JSON on standard error.
  void Notes() {
    std::string& err = outcome_.err;
    if (const std::string overlap = OverlapLine(); !overlap.empty())
      err += "pylonix-league: " + overlap + "\n";
    if (!left_out_.empty()) {
      err += "pylonix-league: lines left out:\n";
      for (const std::string& line : left_out_) err += "  " + line + "\n";
    }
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
  ClubDirectory clubs_;
  std::array<std::string, 2> team_words_;  // block -> the named team as the description names it
};

}  // namespace

TextStyle LocaleTextStyle() {
  std::setlocale(LC_CTYPE, "");
  return TextStyle{std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0};
}

std::string HalfPointText(const TextStyle& style) {
  return style.utf8 ? std::string(cp437::ToUtf8(cp437::kHalfSign))
                    : std::string(1, cp437::AsciiFallback(cp437::kHalfSign));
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
