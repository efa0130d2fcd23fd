// A CSV file read whole through libcsv: its heading and its rows, each row with the line it
// starts on, so that every message about a row can name its line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pylonix::league {

struct CsvRow {
  int line = 0;  // 1-based; the heading is line 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> heading;
  std::vector<CsvRow> rows;

  // The index of the heading's column `name`, or nullopt.
  std::optional<std::size_t> Column(std::string_view name) const;
};

// Parses `text` (RFC 4180 quoting; a leading UTF-8 byte order mark and CR LF line ends are
// accepted; blank lines are passed over). On malformed quoting or an empty file: nullopt and
// `error` says what and on which line.
std::optional<CsvTable> ParseCsv(std::string_view text, std::string& error);

// Reads and parses the file at `path`; a file that cannot be read is reported in `error`.
std::optional<CsvTable> ReadCsvFile(const std::filesystem::path& path, std::string& error);

// One field as a CSV writer quotes it: as it stands, or in double quotes (inner quotes doubled)
// when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

}  // namespace pylonix::league
