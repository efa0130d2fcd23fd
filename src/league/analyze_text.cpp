#include "league/analyze_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "league/csv_table.h"
#include "league/game_totals.h"
#include "platform/cp437.h"
#include "season/display_name.h"
#include "season/game_date.h"

namespace pylonix::league {

namespace {

// The width of a --by-season bar at 1.000, in cells.
constexpr int kBarCells = 20;

// A name from a store for CSV and JSON, which are UTF-8 whatever the locale.
std::string Utf8(std::string_view cells) {
  TextStyle utf8;
  return Shown(cells, utf8);
}

// Tenths of a point as a bettor writes them: "3", "3.5".
std::string Points(int tenths) {
  return std::to_string(tenths / 10).append(tenths % 10 != 0 ? ".5" : "");
}

std::string Letter(GameResult result) {
  return result == GameResult::kNone ? std::string() : std::string(1, ResultLetter(result));
}

// How many cells at the start of `cells` are printable ASCII (32..126): a game line is all of
// them but for a half sign.
std::size_t PrintableRun(std::string_view cells) {
  std::size_t run = 0;
  while (run < cells.size() && cells[run] >= 32 && cells[run] < 127) ++run;
  return run;
}

}  // namespace

// "1980-1982, 1985": the years as runs.
std::string YearRuns(const std::vector<int>& years) {
  std::string text;
  for (std::size_t i = 0; i < years.size();) {
    std::size_t j = i;
    while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(years[i]);
    if (j > i) text.append("-").append(std::to_string(years[j]));
    i = j + 1;
  }
  return text;
}

// Code page 437 text as the output shows it: UTF-8 or the program's ASCII stand-ins, the half
// sign as HalfPointText; trailing blanks dropped.
std::string Shown(std::string_view cells, const TextStyle& style) {
  std::string text;
  AppendShown(text, cells, style);
  return text;
}

void AppendShown(std::string& out, std::string_view cells, const TextStyle& style) {
  while (!cells.empty() && cells.back() == ' ') cells.remove_suffix(1);
  const std::size_t start = out.size();
  out.reserve(start + cells.size() + 8);
  while (!cells.empty()) {
    // The printable ASCII up to the next other cell, at once.
    const std::size_t run = PrintableRun(cells);
    out.append(cells.substr(0, run));
    cells.remove_prefix(run);
    if (cells.empty()) break;
    const auto code = static_cast<std::uint8_t>(cells.front());
    cells.remove_prefix(1);
    if (code == cp437::kHalfSign)
      out += HalfPointText(style);
    else if (style.utf8)
      out += cp437::ToUtf8(code);
    else
      out += cp437::AsciiFallback(code);
  }
  while (out.size() > start && out.back() == ' ') out.pop_back();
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

GameFields FieldsOf(const SeasonDatabase& db, const MatchedGame& game, const GameEntries& entries) {
  const WeekEntry& entry = entries.entry;
  GameFields fields;
  fields.season = db.Year(game.season);
  fields.week = game.week;
  const CalendarMonth month = CalendarMonthOf(entry.Month(), fields.season);
  // YYYY-MM-DD, digit by digit (snprintf costs more than the rest of the row).
  const auto digits = [](int value, int count) {
    if (value < 0 || value >= (count == 4 ? 10000 : 100)) {  // as %0*d writes it
      char text[16];
      std::snprintf(text, sizeof text, "%0*d", count, value);
      return std::string(text);
    }
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0 && value > 0; --i, value /= 10)
      text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    return text;
  };
  fields.date = digits(month.year, 4) + "-" + digits(month.month, 2) + "-" + digits(entry.Day(), 2);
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
    fields.spread = received == 0
                        ? std::string("0")
                        : std::string(received > 0 ? "+" : "-").append(Points(std::abs(received)));
  }
  fields.ats = Letter(AgainstSpreadResult(entry));
  const int total = GameTotal(entries, game.slot);
  fields.total = FormatTotal(total);
  const GameResult over_under = OverUnderResult(entry, total);
  if (over_under != GameResult::kNone)
    fields.ou.assign(1, over_under == GameResult::kWon    ? 'O'
                        : over_under == GameResult::kLost ? 'U'
                                                          : 'P');
  return fields;
}

const char* const kCsvHeading =
    "season,week,date,team,opponent,venue,points_for,points_against,su,spread,ats,total,ou\n";

void AppendCsvRow(std::string& out, const GameFields& f) {
  const auto whole = [&out](int n) {
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  };
  const auto number = [&](const std::optional<int>& n) {
    if (n) whole(*n);
    out += ',';
  };
  whole(f.season);
  out += ',';
  whole(f.week);
  out += ',';
  for (const std::string* text : {&f.date, &f.team, &f.opponent, &f.venue}) {
    AppendCsvField(out, *text);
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
  std::string json = "[";  // appended: GCC 12 warns falsely on "[" + text
  json.append(std::to_string(record.won)).append(", ").append(std::to_string(record.lost));
  return json.append(", ").append(std::to_string(record.tied)).append("]");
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

std::string HalfPointText(const TextStyle& style) {
  return style.utf8 ? std::string(cp437::ToUtf8(cp437::kHalfSign))
                    : std::string(1, cp437::AsciiFallback(cp437::kHalfSign));
}

}  // namespace pylonix::league
