#include "league/csv_table.h"

#include <csv.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

namespace pylonix::league {

std::optional<std::size_t> CsvTable::Column(std::string_view name) const {
  for (std::size_t i = 0; i < heading.size(); ++i)
    if (heading[i] == name) return i;
  return std::nullopt;
}

namespace {

struct Collector {
  int line = 1;  // the line being fed to the parser
  CsvRow row;
  std::vector<CsvRow> rows;
};

void OnField(void* data, std::size_t size, void* out) {
  auto& collector = *static_cast<Collector*>(out);
  if (collector.row.fields.empty()) collector.row.line = collector.line;
  collector.row.fields.emplace_back(static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* out) {
  auto& collector = *static_cast<Collector*>(out);
  if (collector.row.fields.empty()) collector.row.line = collector.line;
  collector.rows.push_back(std::move(collector.row));
  collector.row = CsvRow{};
}

struct ParserDeleter {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

}  // namespace

std::optional<CsvTable> ParseCsv(std::string_view text, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
    error = "the CSV parser could not start";
    return std::nullopt;
  }
  Collector collector;
  // Fed a line at a time, so that each row knows the line it starts on.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    if (csv_parse(parser.get(), text.data(), length, OnField, OnRowEnd, &collector) != length) {
      error = "line " + std::to_string(collector.line) + ": " +
              csv_strerror(csv_error(parser.get())) + " (a quote that is not closed or stands " +
              "inside a field)";
      return std::nullopt;
    }
    text.remove_prefix(length);
    ++collector.line;
  }
  if (csv_fini(parser.get(), OnField, OnRowEnd, &collector) != 0) {
    error = "line " + std::to_string(collector.line - 1) + ": a quoted field is not closed";
    return std::nullopt;
  }
  if (collector.rows.empty()) {
    error = "the file is empty: no heading line";
    return std::nullopt;
  }
  CsvTable table;
  table.heading = std::move(collector.rows.front().fields);
  collector.rows.erase(collector.rows.begin());
  table.rows = std::move(collector.rows);
  return table;
}

std::optional<CsvTable> ReadCsvFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string() + ": " + std::generic_category().message(errno);
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  auto table = ParseCsv(content.str(), error);
  if (!table) error = path.string() + ": " + error;
  return table;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted(text.size() * 2 + 2, '\0');
  quoted.resize(csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
  return quoted;
}

}  // namespace pylonix::league
