// How pylonix-league analyze writes: the report's code page 437 cells as text of the locale (the
// half point in one place), the fields of a game for CSV and JSON, and the --by-season bar.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/evaluation.h"
#include "league/league_analyze.h"
#include "season/season_database.h"
#include "season/win_loss_tie.h"

namespace pylonix::league {

// "1980-1982, 1985": the years as runs.
std::string YearRuns(const std::vector<int>& years);

// Code page 437 cells as the output shows them: UTF-8, or the program's ASCII stand-ins, the
// half sign as HalfPointText; trailing blanks dropped.
std::string Shown(std::string_view cells, const TextStyle& style);
// The same appended to `out`: the blanks it drops are only those of `cells`.
void AppendShown(std::string& out, std::string_view cells, const TextStyle& style);

// A string of JSON, in quotes.
std::string JsonString(std::string_view text);

// One matched game's fields, for CSV and JSON: numbers, and text empty where the game has none.
struct GameFields {
  int season = 0;
  int week = 0;
  std::string date, team, opponent, venue;
  std::optional<int> points_for, points_against;
  std::string su, spread, ats, total, ou;
};
GameFields FieldsOf(const SeasonDatabase& db, const MatchedGame& game, const GameEntries& entries);

extern const char* const kCsvHeading;
void AppendCsvRow(std::string& out, const GameFields& fields);
void AppendJsonObject(std::string& out, const GameFields& fields);
std::string JsonRecord(const WinLossTie& record);

// The --by-season bar of a percentage.
std::string Bar(int pct, const TextStyle& style);

// Blanks before `text` up to `width`.
std::string Padded(std::string text, std::size_t width);

}  // namespace pylonix::league
