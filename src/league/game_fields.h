// The fields both public game files share the reading of: whole numbers, dates, scores and
// lines in half points, the columns a heading must have and rows of the heading's width.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/csv_table.h"
#include "league/scores_file.h"

namespace pylonix::league {

// A whole number and nothing else.
bool ToInt(std::string_view text, int& value);

// "9/7/1986" (month/day/year) or "1986-09-07": a real day of a year 1900..2200.
bool ParseDate(std::string_view text, GameDate& date);

// A score field: empty for a game not played yet, else 0..99; false with the problem in words.
bool ParseScore(std::string_view text, std::optional<int>& score, std::string& problem);
// Both scores of a game into `game`, or neither (a game not played yet); false with the problem.
bool ParseScores(std::string_view home, std::string_view away, ScoreRow& game,
                 std::string& problem);
// The closing total of a game into `game`: a value that cannot be one leaves the game without a
// total, saying why.
void ReadTotal(std::string_view field, ScoreRow& game);

// Which signs a spread field may carry: the scores file gives the favourite's line, 0 or
// negative; the nflverse file the home side's, either sign.
enum class LineSign { kNotPositive, kAny };

// A spread field in whole and half points, of at most the 50 and a half points the Spread byte
// holds: its value in half points, negative where the field is. False with the problem in words.
bool ParseHalfPoints(std::string_view text, LineSign sign, int& half_points, std::string& problem);

// The named columns of a table, or the first one missing.
template <std::size_t N>
std::optional<std::array<std::size_t, N>> Columns(const CsvTable& table,
                                                  const std::array<std::string_view, N>& names,
                                                  std::string& missing) {
  std::array<std::size_t, N> columns{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto column = table.Column(names[i]);
    if (!column) {
      missing = std::string(names[i]);
      return std::nullopt;
    }
    columns[i] = *column;
  }
  return columns;
}

// False (with an error) for a row whose field count differs from the heading's: an unquoted
// comma or a cut line would otherwise shift the columns after it.
bool WholeRow(const CsvTable& table, const CsvRow& row, std::vector<LineNote>& errors);

// The regular-season game's week number and date (a field of the column `date_column`, written
// in the form `date_form`); false with the problem in words.
bool ParseWeekAndDate(std::string_view week, std::string_view date, const char* date_column,
                      const char* date_form, ScoreRow& game, std::string& problem);
// False, with the problem, for a game whose home club is its visitor.
bool TwoClubs(const ScoreRow& game, std::string& problem);

// Reads one row of a table into `game` (its line and season already set): the problem of a bad
// row, or empty. `game` stands at the end of the games read so far, which it must not add to.
using RowReader = std::function<std::string(const CsvRow& row, ScoreRow& game)>;
// Every row of `table` as both readers take them: a row of the heading's width whose `season`
// field is a year `wanted` accepts goes to `read`, and then to `games.playoffs` or `games.games`;
// rows of other seasons are counted, bad rows are `games.errors`.
void ReadGameRows(const CsvTable& table, std::size_t season, const std::function<bool(int)>& wanted,
                  const RowReader& read, ScoresFile& games);

// The row's field of `column`, or nothing for a row cut short before it.
std::string_view FieldOf(const CsvRow& row, std::optional<std::size_t> column);

}  // namespace pylonix::league
