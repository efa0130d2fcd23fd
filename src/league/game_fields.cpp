/*
 * Turns the text fields of a games table into checked values in ScoreRow records. The small
 * parsers return false for text they refuse, and those that take a `problem` argument leave a
 * message there for the caller to report. ReadGameRows drives the pass over a table: it checks a
 * row's width and season, hands the row to the caller's reader, and files the result under games,
 * playoffs or errors. A bad row costs only itself, and the pass goes on with the next.
 */
#include "league/game_fields.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "league/game_totals.h"
#include "league/visible_text.h"

namespace pylonix::league {

namespace {

// The longest line the Spread byte holds as the spreads screen takes it: 50 and a half.
constexpr int kMostHalfPoints = 101;

}  // namespace

// The whole text must be the number: "12a", " 12" and "+12" fail, as does a value too large for
// int, while "-3" passes. `value` may be changed even on failure ("12a" leaves 12).
bool ToInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDate(std::string_view text, GameDate& date) {
  int a = 0, b = 0, c = 0;
  // The first '/' or '-', found a byte at a time (find_first_of searches its set for each byte).
  std::size_t first = 0;
  while (first < text.size() && text[first] != '/' && text[first] != '-') ++first;
  if (first == text.size()) return false;
  // Both separators must be the same, so "9/7-1986" is refused.
  const auto second = text.find(text[first], first + 1);
  if (second == std::string_view::npos) return false;
  if (!ToInt(text.substr(0, first), a) || !ToInt(text.substr(first + 1, second - first - 1), b) ||
      !ToInt(text.substr(second + 1), c))
    return false;
  date = text[first] == '/' ? GameDate{c, a, b} : GameDate{a, b, c};  // M/D/YYYY or YYYY-MM-DD
  const std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  // `date` is already overwritten here, so a caller must not use it after a false return.
  return date.year >= 1900 && date.year <= 2200 && ymd.ok();
}

// An empty field is a success that leaves `score` untouched, which is how a game without a result
// stays without one.
bool ParseScore(std::string_view text, std::optional<int>& score, std::string& problem) {
  if (text.empty()) return true;
  int value = 0;
  if (!ToInt(text, value) || value < 0) {
    problem = "score \"" + Visible(text) + "\" is not a whole number";
    return false;
  }
  if (value > 99) {
    problem = "score " + std::string(text) + " is more than the 99 a score can hold";
    return false;
  }
  score = value;
  return true;
}

bool ParseScores(std::string_view home, std::string_view away, ScoreRow& game,
                 std::string& problem) {
  if (!ParseScore(home, game.home_score, problem) || !ParseScore(away, game.away_score, problem))
    return false;
  if (game.home_score.has_value() != game.away_score.has_value()) {
    problem = "one score without the other";
    return false;
  }
  return true;
}

// A total that cannot be read does not refuse the row: its problem travels with the game.
void ReadTotal(std::string_view field, ScoreRow& game) {
  TotalField total = ParseTotal(field);
  game.total_code = total.code;
  game.total_problem = std::move(total.problem);
}

bool ParseHalfPoints(std::string_view text, LineSign sign, int& half_points, std::string& problem) {
  double value = 0;
  if (text.empty() || !ReadNumber(text, value) || !std::isfinite(value)) {
    problem = "spread \"" + Visible(text) + "\" is not a number";
    return false;
  }
  if (sign == LineSign::kNotPositive && value > 0) {
    problem = "spread " + std::string(text) + " is positive; the favourite's line is 0 or negative";
    return false;
  }
  const double halves = 2 * value;
  // Doubling is exact in binary floating point, so whole and half points give whole numbers: -3.5
  // becomes -7, while -3.25 becomes -6.5 and is refused.
  if (halves != std::floor(halves)) {
    problem = "spread " + std::string(text) + " is not in whole or half points";
    return false;
  }
  // Must come before the cast below, since converting a double outside int's range is undefined.
  if (std::abs(halves) > kMostHalfPoints) {
    problem = "spread " + std::string(text) + " is more than the 50 and a half points it can hold";
    return false;
  }
  half_points = static_cast<int>(halves);
  return true;
}

bool WholeRow(const CsvTable& table, const CsvRow& row, std::vector<LineNote>& errors) {
  // Fields the filter left unparsed still count, so they do not make a row too short.
  if (row.fields.size() == table.heading.size()) return true;
  errors.push_back({row.line, std::to_string(row.fields.size()) + " fields where the heading has " +
                                  std::to_string(table.heading.size())});
  return false;
}

bool ParseWeekAndDate(std::string_view week, std::string_view date, const char* date_column,
                      const char* date_form, ScoreRow& game, std::string& problem) {
  if (!ToInt(week, game.week) || game.week < 1) {
    problem = "week \"" + Visible(week) + "\" is not a week number";
    return false;
  }
  if (!ParseDate(date, game.date)) {
    problem =
        std::string(date_column) + " \"" + Visible(date) + "\" is not a date (" + date_form + ")";
    return false;
  }
  return true;
}

// `home` must be set before the call, because the message reads its name.
bool TwoClubs(const ScoreRow& game, std::string& problem) {
  if (game.home != game.away) return true;
  problem = game.home->name + " plays itself";
  return false;
}

void ReadGameRows(const CsvTable& table, std::size_t season, const std::function<bool(int)>& wanted,
                  const RowReader& read, ScoresFile& games) {
  // Each row is read in place, at the end of the regular season's games (room made for every
  // row at once); a row of another season, a bad row and a playoff game are taken off again.
  games.games.reserve(games.games.size() + table.rows.size());
  for (const CsvRow& row : table.rows) {
    // Past this check `season`, an index into the heading, is also valid for the row.
    if (!WholeRow(table, row, games.errors)) continue;
    ScoreRow& game = games.games.emplace_back();
    game.line = row.line;
    if (!ToInt(row.fields[season], game.season)) {
      games.errors.push_back(
          {row.line, "season \"" + Visible(row.fields[season]) + "\" is not a year"});
      games.games.pop_back();
      continue;
    }
    // Rows of other seasons are counted but never reach `read`, so faults in their remaining
    // fields go unreported.
    if (!wanted(game.season)) {
      ++games.other_seasons;
      games.games.pop_back();
      continue;
    }
    // `read` returns an empty text for success. The row it fills must still be the last of
    // games.games afterwards, as pop_back removes whichever is last.
    const std::string problem = read(row, game);
    if (!problem.empty()) {
      games.errors.push_back({row.line, problem});
      games.games.pop_back();
    } else if (game.playoff) {
      // Moved out before pop_back destroys the element `game` refers to.
      games.playoffs.push_back(std::move(game));
      games.games.pop_back();
    }
  }
}

// A column the heading lacks and a row too short both read as an empty field.
std::string_view FieldOf(const CsvRow& row, std::optional<std::size_t> column) {
  return column && *column < row.fields.size() ? row.fields[*column] : std::string_view();
}

}  // namespace pylonix::league
