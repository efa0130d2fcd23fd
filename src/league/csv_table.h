// A CSV file read through libcsv: its heading and its rows, each row with the line it starts
// on, so that every message about a row can name its line. A file is fed to the parser in
// fixed-size chunks, and a row whose filtered column says it is not wanted is dropped in the
// parser's callbacks, so that only the wanted rows' fields are kept, in one arena.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace pylonix::league {

struct CsvRow {
  int line = 0;                          // 1-based; the heading is line 1
  std::vector<std::string_view> fields;  // into the table's arena
};

// Rows are kept only where `wanted` accepts the field of the first of `columns` the heading has;
// a row without that field is kept, and so is every row of a heading without such a column.
// `read` names the columns the table's reader reads: in a line without quotes, the fields after
// the last of them the heading has are counted but not parsed, and come back empty (none named,
// or none in the heading: every field as it stands).
struct CsvFilter {
  CsvFilter(std::vector<std::string> filtered, std::function<bool(std::string_view)> accepts,
            std::vector<std::string_view> read_columns = {})
      : columns(std::move(filtered)), wanted(std::move(accepts)), read(std::move(read_columns)) {}

  std::vector<std::string> columns;
  std::function<bool(std::string_view)> wanted;
  std::vector<std::string_view> read;
};

class CsvTable {
 public:
  CsvTable();
  CsvTable(CsvTable&&) noexcept;
  CsvTable& operator=(CsvTable&&) noexcept;
  ~CsvTable();

  std::vector<std::string> heading;
  std::vector<CsvRow> rows;
  int dropped = 0;  // rows the filter did not want

  // The index of the heading's column `name`, or nullopt.
  std::optional<std::size_t> Column(std::string_view name) const;
  // A copy of `text` in the arena, alive as long as the table.
  std::string_view Keep(std::string_view text);

 private:
  struct Arena;
  std::unique_ptr<Arena> arena_;
};

// Parses `text` (RFC 4180 quoting; a leading UTF-8 byte order mark and CR LF line ends are
// accepted; blank lines are passed over). Malformed quoting or an empty file is a kMalformed
// error that says what and on which line.
Result<CsvTable> ParseCsv(std::string_view text, const CsvFilter* filter = nullptr);
// The same for a file given in two parts: its first lines (`heading`, whole lines) and the rest,
// as though they stood one after the other, without copying them together.
Result<CsvTable> ParseCsvLines(std::string_view heading, std::string_view lines,
                               const CsvFilter* filter = nullptr);

// Reads and parses the file at `path` in fixed-size chunks; a file that cannot be opened or read
// is a kNotFound or kUnreadable error, its text as ParseCsv's, after the file's name.
Result<CsvTable> ReadCsvFile(const std::filesystem::path& path, const CsvFilter* filter = nullptr);

// How often `c` stands in `text`, found by memchr: quick where `c` is seldom (line ends, quotes).
std::size_t CountOf(std::string_view text, char c);

// One field as a CSV writer quotes it: as it stands, or in double quotes (inner quotes doubled)
// when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);
// The same appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace pylonix::league
