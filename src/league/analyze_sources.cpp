#include "league/analyze_sources.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "league/analyze_conditions.h"
#include "league/game_fields.h"
#include "league/league_file.h"
#include "league/scores_file.h"
#include "season/statistics_file.h"

namespace pylonix::league {

namespace {

namespace fs = std::filesystem;

// Where `text` is cut into about `pieces` runs of whole lines: after a line end outside any
// quoted field (an even count of quotes before it), since a quoted field may hold a line end.
// The first cut is after the heading; the last is the end.
std::vector<std::size_t> LineCuts(std::string_view text, std::size_t pieces) {
  std::vector<std::size_t> cuts;
  std::size_t quotes = 0;
  std::size_t counted = 0;  // quotes counted in text[0, counted)
  const auto cut_after = [&](std::size_t from) {
    for (std::size_t end; (end = text.find('\n', from)) != std::string_view::npos; from = end + 1) {
      quotes += CountOf(text.substr(counted, end - counted), '"');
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
  // A few pieces a thread, taken in turn: the rows of seasons not asked for cost little, and a
  // thread may start late.
  const std::size_t threads = AnalyzeThreads();
  const std::vector<std::size_t> cuts = LineCuts(text, threads == 1 ? 1 : 4 * threads);
  const std::string_view heading = text.substr(0, cuts.front());
  const std::size_t pieces = cuts.size() - 1;
  std::vector<std::optional<CsvTable>> parts(std::max<std::size_t>(pieces, 1));
  std::vector<std::string> errors(parts.size());
  // Of each piece, side by side: its line ends, and the season of each of its rows (0 where the
  // season field is not a year asked for).
  std::vector<int> line_ends(parts.size(), 0);
  std::vector<std::vector<int>> seasons(parts.size());
  const CsvFilter filter = SeasonFilter(wanted);
  const auto parse = [&](std::size_t k) {
    Result<CsvTable> parsed =
        pieces == 0  // the heading alone
            ? ParseCsv(text, &filter)
            : ParseCsvLines(heading, text.substr(cuts[k], cuts[k + 1] - cuts[k]), &filter);
    if (!parsed) {
      errors[k] = parsed.Message();
      return;
    }
    CsvTable& table = parts[k].emplace(std::move(parsed).Value());
    if (pieces > 0)
      line_ends[k] = static_cast<int>(CountOf(text.substr(cuts[k], cuts[k + 1] - cuts[k]), '\n'));
    const std::optional<std::size_t> column = SeasonColumn(table);
    if (!column) return;
    seasons[k].reserve(table.rows.size());
    for (const CsvRow& row : table.rows) {
      const std::optional<int> year = WholeNumber(FieldOf(row, column));
      seasons[k].push_back(year && wanted(*year) ? *year : 0);
    }
  };
  SideBySide(parts.size(), parse);
  for (std::size_t k = 0; k < parts.size(); ++k)
    if (!parts[k]) return Problem(ErrorKind::kMalformed, source.name + ": " + errors[k]);
  // The line ends before each piece: the heading's, then those of the pieces before it.
  int lines_before = static_cast<int>(CountOf(heading, '\n'));
  for (std::size_t k = 0; k < parts.size(); ++k) {
    CsvTable& table = *parts[k];
    if (!SeasonColumn(table))
      return Problem(ErrorKind::kMalformed,
                     source.name + ": no schedule_season column; not a scores file");
    int last_year = 0;
    std::vector<Source::RowAt>* rows_of_year = nullptr;  // the file runs season by season
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      // Line 2 of the piece is the line after the cut.
      if (pieces > 0) table.rows[i].line += lines_before - 1;
      const int year = seasons[k][i];
      if (year == 0) {
        source.unplaced.emplace_back(k, i);
        continue;
      }
      if (!rows_of_year || year != last_year) rows_of_year = &source.rows[last_year = year];
      rows_of_year->emplace_back(k, i);
    }
    lines_before += line_ends[k];
    source.parts.push_back(std::move(table));
  }
  return {};
}

Result<void> ReadStatisticsSource(Source& source, const std::function<bool(int)>& wanted) {
  source.db = std::make_unique<SeasonDatabase>();
  if (const Result<void> read = ReadLeagueFile(source.name, *source.db); !read)
    return read.GetError();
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

}  // namespace

std::size_t AnalyzeThreads() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0
                         ? CPU_COUNT(&cores)
                         : static_cast<int>(std::thread::hardware_concurrency());
  return static_cast<std::size_t>(std::clamp(usable + 1, 1, 8));
}

void SideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t threads = std::min(count, AnalyzeThreads());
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
                         " bytes, fewer than its " + std::to_string(kFileBytes) + ")");
    read = ReadStatisticsSource(source, wanted);
  }
  if (!read) return read.GetError();
  return source;
}

}  // namespace pylonix::league
