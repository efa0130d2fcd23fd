#include "league/csv_table.h"

#include <csv.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace pylonix::league {

// Fields live in blocks that never move, so that the rows' views stay valid as the arena grows.
struct CsvTable::Arena {
  static constexpr std::size_t kBlock = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks;
  std::size_t used = kBlock;  // of the last block

  std::string_view Keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kBlock) {  // a block of its own; the next field starts a new one
      blocks.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
      used = kBlock;
      std::memcpy(blocks.back().get(), text.data(), text.size());
      return {blocks.back().get(), text.size()};
    }
    if (used + text.size() > kBlock) {
      blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
      used = 0;
    }
    char* place = blocks.back().get() + used;
    std::memcpy(place, text.data(), text.size());
    used += text.size();
    return {place, text.size()};
  }
};

CsvTable::CsvTable() : arena_(std::make_unique<Arena>()) {}
CsvTable::CsvTable(CsvTable&&) noexcept = default;
CsvTable& CsvTable::operator=(CsvTable&&) noexcept = default;
CsvTable::~CsvTable() = default;

std::optional<std::size_t> CsvTable::Column(std::string_view name) const {
  for (std::size_t i = 0; i < heading.size(); ++i)
    if (heading[i] == name) return i;
  return std::nullopt;
}

std::string_view CsvTable::Keep(std::string_view text) {
  return arena_->Keep(text);
}

namespace {

// The parser's callbacks: the current row's fields gather in a scratch buffer that is reused
// from row to row; a wanted row is copied into the table's arena at its end, any other row is
// left there as soon as its filtered field is read.
class Collector {
 public:
  Collector(CsvTable& table, const CsvFilter* filter) : table_(table), filter_(filter) {}

  // Told of every line end outside a field (CSV_REPALL_NL), and of every line end inside one by
  // the field, it knows the line each row starts on.
  static void OnField(void* data, std::size_t size, void* self) {
    static_cast<Collector*>(self)->Field({static_cast<const char*>(data), size});
  }
  static void OnRowEnd(int end, void* self) {
    auto& collector = *static_cast<Collector*>(self);
    if (collector.count_ > 0 || end == -1) collector.RowEnd();
    if (end == '\n') ++collector.line_;
    collector.between_rows_ = end == '\n';
  }

  // The index of the filtered column once the heading is read, else none.
  std::optional<std::size_t> FilterColumn() const {
    if (!heading_read_ || filter_column_ == kNoColumn) return std::nullopt;
    return filter_column_;
  }
  // The last of the filter's read columns the heading has, once it is read, else none.
  std::optional<std::size_t> LastReadColumn() const {
    if (!heading_read_ || last_read_ == kNoColumn) return std::nullopt;
    return last_read_;
  }
  bool Dropping() const { return dropping_; }
  // Fields of the current row that the parser is not given, each empty.
  void SkipFields(std::size_t count) {
    if (dropping_) return;
    count_ += count;
    starts_.insert(starts_.end(), count, scratch_.size());
  }
  // True when the last thing read was a line end outside any field.
  bool BetweenRows() const { return between_rows_; }
  // Whether the fields the parser ends next lie in a line without quotes, which no field of them
  // can run past: then none holds a line end to count.
  void SetPlainLine(bool plain) { plain_line_ = plain; }

  bool HasRows() const { return heading_read_; }

 private:
  void Field(std::string_view text) {
    between_rows_ = false;
    if (count_ == 0) row_line_ = line_;
    if (!plain_line_ && text.find('\n') != std::string_view::npos)
      line_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const std::size_t index = count_++;
    if (dropping_) return;
    if (heading_read_ && index == filter_column_ && !filter_->wanted(text)) {
      dropping_ = true;
      return;
    }
    starts_.push_back(scratch_.size());
    scratch_.append(text);
  }

  void RowEnd() {
    if (count_ == 0) return;  // the end of the file after a line end
    if (!heading_read_) {
      for (std::size_t i = 0; i < starts_.size(); ++i)
        table_.heading.emplace_back(FieldOf(scratch_, i));
      heading_read_ = true;
      if (filter_) {
        for (const std::string& name : filter_->columns)
          if (const auto column = table_.Column(name); column && filter_column_ == kNoColumn)
            filter_column_ = *column;
        for (const std::string_view name : filter_->read)
          if (const auto column = table_.Column(name))
            last_read_ = last_read_ == kNoColumn ? *column : std::max(last_read_, *column);
      }
    } else if (dropping_) {
      ++table_.dropped;
    } else {
      CsvRow& row = table_.rows.emplace_back();
      row.line = row_line_;
      const std::string_view kept = table_.Keep(scratch_);
      row.fields.resize(starts_.size());
      for (std::size_t i = 0; i + 1 < starts_.size(); ++i)
        row.fields[i] = {kept.data() + starts_[i], starts_[i + 1] - starts_[i]};
      row.fields.back() = {kept.data() + starts_.back(), kept.size() - starts_.back()};
    }
    scratch_.clear();
    starts_.clear();
    count_ = 0;
    dropping_ = false;
  }

  // Field `i` of the row gathered in `text` (the scratch buffer or its copy in the arena).
  std::string_view FieldOf(std::string_view text, std::size_t i) const {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text.size();
    return text.substr(starts_[i], end - starts_[i]);
  }

  static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  CsvTable& table_;
  const CsvFilter* filter_;
  std::size_t filter_column_ = kNoColumn;
  std::size_t last_read_ = kNoColumn;
  bool heading_read_ = false;
  bool dropping_ = false;
  bool between_rows_ = true;
  bool plain_line_ = false;
  std::size_t count_ = 0;
  int line_ = 1;  // the line the parser is on
  int row_line_ = 0;
  std::string scratch_;
  std::vector<std::size_t> starts_;
};

struct ParserDeleter {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

// Feeds a file to libcsv piece by piece, as it is read.
class CsvFeeder {
 public:
  CsvFeeder(CsvTable& table, const CsvFilter* filter) : collector_(table, filter) {}

  bool Start() {
    parser_.reset(new csv_parser);
    if (csv_init(parser_.get(), CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
      error_ = "the CSV parser could not start";
      return false;
    }
    return true;
  }

  // What went wrong, once Start, Feed or Finish returned false.
  const std::string& Error() const { return error_; }

  bool Feed(std::string_view text) {
    if (first_ && !text.empty()) {
      first_ = false;
      if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    }
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      if (end == std::string_view::npos) {  // the rest of the line comes next
        line_begun_ = true;
        in_quotes_ ^= std::count(text.begin(), text.end(), '"') % 2 != 0;
        collector_.SetPlainLine(false);
        return Parse(text);
      }
      if (!FeedLine(text.substr(0, end + 1))) return false;
      text.remove_prefix(end + 1);
    }
    return true;
  }

  bool Finish() {
    collector_.SetPlainLine(false);
    if (csv_fini(parser_.get(), Collector::OnField, Collector::OnRowEnd, &collector_) != 0) {
      error_ = "line " + std::to_string(lines_ + (ends_with_line_end_ ? 0 : 1)) +
               ": a quoted field is not closed";
      return false;
    }
    if (!collector_.HasRows()) {
      error_ = "the file is empty: no heading line";
      return false;
    }
    return true;
  }

 private:
  // One whole line, its line end included, or the rest of one the last Feed began. A line
  // without quotes that starts a row is given to the parser up to the end of its filtered field
  // first; when the filter refuses the row, the parser is given the line end at once and the
  // rest of the line is never parsed. Of a row it keeps, the fields after the last read column
  // are only counted (each comma one more field), unless a lone carriage return among them
  // would end the row early for the parser. Any other line is the parser's as it stands.
  bool FeedLine(std::string_view line) {
    // A row starts here after a line end outside quotes: the quotes fed so far are even (the
    // strict parser takes a quote only to open or close a field, or doubled inside one).
    const bool begun = std::exchange(line_begun_, false);
    const bool row_start = !begun && !in_quotes_ && collector_.BetweenRows();
    const std::size_t quotes = CountOf(line, '"');
    in_quotes_ ^= quotes % 2 != 0;
    // A field with a line end is quoted: a field this line ends closes its quote in it, unless
    // the last Feed gave the parser its closing quote.
    collector_.SetPlainLine(!begun && quotes == 0);
    if (!row_start || quotes != 0) return Parse(line);
    Commas commas(line);
    std::size_t fed = 0;  // the part of the line the parser has
    if (const auto column = collector_.FilterColumn()) {
      if (const std::size_t cut = commas.Ending(*column); cut != kNone) {
        if (!Parse(line.substr(0, cut + 1))) return false;
        if (collector_.Dropping()) return Parse("\n");
        fed = cut + 1;
      }
    }
    // A carriage return but the line end's own would end the row early for the parser.
    const std::size_t carriage_return = line.find('\r');
    const bool lone_return = carriage_return != kNone && carriage_return + 2 < line.size();
    if (const auto last = collector_.LastReadColumn(); last && !lone_return) {
      if (const std::size_t cut = commas.Ending(*last); cut != kNone && cut + 1 >= fed) {
        if (!Parse(line.substr(fed, cut + 1 - fed))) return false;
        // The fields after it are counted by their commas; the last is the parser's, ended by
        // the line end.
        collector_.SkipFields(commas.All() - (*last + 1));
        return Parse("\n");
      }
    }
    return Parse(line.substr(fed));
  }

  static constexpr std::size_t kNone = std::string_view::npos;

  // The commas of a line, found only as far as asked: where the comma that ends a field stands,
  // and how many the line has.
  class Commas {
   public:
    explicit Commas(std::string_view line) : line_(line) {}

    // Where field `column` ends in a comma, or kNone for a line of fewer fields (or a field
    // before the comma found last).
    std::size_t Ending(std::size_t column) {
      if (column + 1 < found_) return kNone;
      while (found_ <= column) {
        const std::size_t at = line_.find(',', found_ == 0 ? 0 : last_ + 1);
        if (at == kNone) return kNone;
        last_ = at;
        ++found_;
      }
      return last_;
    }
    // Every comma of the line.
    std::size_t All() const {
      const auto rest = line_.begin() + static_cast<std::ptrdiff_t>(found_ == 0 ? 0 : last_ + 1);
      return found_ + static_cast<std::size_t>(std::count(rest, line_.end(), ','));
    }

   private:
    std::string_view line_;
    std::size_t found_ = 0;  // the commas found
    std::size_t last_ = 0;   // where the last of them stands
  };

  // `text` holds at most one line end, at its end: Feed gives whole lines or parts of one.
  bool Parse(std::string_view text) {
    if (text.empty()) return true;
    const std::size_t parsed = csv_parse(parser_.get(), text.data(), text.size(),
                                         Collector::OnField, Collector::OnRowEnd, &collector_);
    if (parsed != text.size()) {
      error_ = "line " +
               std::to_string(lines_ + 1 + std::count(text.begin(), text.begin() + parsed, '\n')) +
               ": " + csv_strerror(csv_error(parser_.get())) +
               " (a quote that is not closed or stands inside a field)";
      return false;
    }
    ends_with_line_end_ = text.back() == '\n';
    lines_ += ends_with_line_end_;
    return true;
  }

  Collector collector_;
  std::unique_ptr<csv_parser, ParserDeleter> parser_;
  bool first_ = true;
  bool line_begun_ = false;   // the parser has the first part of the line Feed has next
  bool in_quotes_ = false;    // an odd count of quotes fed
  std::ptrdiff_t lines_ = 0;  // line ends fed
  bool ends_with_line_end_ = false;
  std::string error_;
};

}  // namespace

Result<CsvTable> ParseCsv(std::string_view text, const CsvFilter* filter) {
  return ParseCsvLines({}, text, filter);
}

Result<CsvTable> ParseCsvLines(std::string_view heading, std::string_view lines,
                               const CsvFilter* filter) {
  CsvTable table;
  // Room for a row a line: growing row by row would copy the rows again and again.
  table.rows.reserve(CountOf(lines, '\n') + 1);
  CsvFeeder feeder(table, filter);
  if (!feeder.Start() || !feeder.Feed(heading) || !feeder.Feed(lines) || !feeder.Finish())
    return Error{ErrorKind::kMalformed, feeder.Error()};
  return table;
}

Result<CsvTable> ReadCsvFile(const std::filesystem::path& path, const CsvFilter* filter) {
  const auto unreadable = [&path](int error) {
    return Error{error == ENOENT ? ErrorKind::kNotFound : ErrorKind::kUnreadable,
                 "cannot read " + path.string() + ": " + std::generic_category().message(error)};
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return unreadable(errno);
  CsvTable table;
  CsvFeeder feeder(table, filter);
  bool ok = feeder.Start();
  static constexpr std::size_t kChunk = 64 * 1024;
  std::array<char, kChunk> chunk;
  while (ok) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return unreadable(error);
    }
    if (got == 0) break;
    ok = feeder.Feed({chunk.data(), static_cast<std::size_t>(got)});
  }
  ::close(fd);
  if (!ok || !feeder.Finish())
    return Error{ErrorKind::kMalformed, path.string() + ": " + feeder.Error()};
  return table;
}

std::size_t CountOf(std::string_view text, char c) {
  std::size_t count = 0;
  for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1))
    ++count;
  return count;
}

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

void AppendCsvField(std::string& out, std::string_view text) {
  // A byte at a time: find_first_of would search its set of four for each byte.
  if (std::none_of(text.begin(), text.end(),
                   [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
    out += text;
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + text.size() * 2 + 2);
  out.resize(start + csv_write(out.data() + start, text.size() * 2 + 2, text.data(), text.size()));
}

}  // namespace pylonix::league
