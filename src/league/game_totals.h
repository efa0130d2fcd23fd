// A game's closing total as the scores file writes it (its over_under_line, "41" or "41.5")
// and as the store keeps it: one code on both entries of the game.
#pragma once

#include <string>
#include <string_view>

#include "season/season_database.h"

namespace pylonix::league {

// An over_under_line field read: its code, and what is wrong with a value that cannot be one
// (such a game comes in without a total). An empty field, or one of blanks, is no total.
struct TotalField {
  int code = kTotalNone;
  std::string problem;  // empty unless the value was left out
};
TotalField ParseTotal(std::string_view text);

// The whole of `text` as a number, as std::from_chars reads it; false when it is no number or
// more than one. Lines and totals as the files write them ("-3.5", "44") are read at once.
bool ReadNumber(std::string_view text, double& value);

// Puts the code (kTotalNone to clear) on both entries of a game, as a spread is written.
void WriteGameTotal(WeekEntry& visitor, WeekEntry& home, int code);

// The field the export writes: "41", "41.5", or nothing for kTotalNone.
std::string FormatTotal(int code);

}  // namespace pylonix::league
