// What the results and the spreads screens share: the season and week shown, the game list, the
// cursor on the week grid, the season keys, saving and the question when leaving.
#pragma once

#include <string_view>

#include "results/week_grid.h"
#include "shell/context.h"

namespace pylonix {

struct SeasonWeek {
  int season = 4;
  int week = 1;
};

// The week a screen opens on, from a first open week given as season x 256 + week. A week 0 (the
// open game is the first of its season and the slot before holds no weeks) or a season without
// weeks opens on week 1 of the next season that has weeks, or failing one on the last week of
// the latest season that has weeks.
SeasonWeek StartingWeek(const SeasonDatabase& db, int first_open);

class WeekGridSession {
 public:
  WeekGridSession(Context& ctx, GridMode mode, int first_open);

  int season() const { return at_.season; }
  int week() const { return at_.week; }
  int row() const { return row_; }
  GridSide side() const { return side_; }
  const WeekGames& games() const { return games_; }

  // The cursor's game: its visitor's entry, and its home team's entry, or null when the
  // visitor has no opponent. Only valid on a game row.
  WeekEntry& VisitorEntry();
  WeekEntry* HomeEntry();

  // Draws the grid for the current season and week and marks the cursor. A cursor row beyond
  // the listed games moves to the last one (row 0 when there is none), so a value is never
  // stored for a game that is not listed.
  void Rebuild();
  void Mark(bool highlighted);

  // The week number typed on row 0.
  void ShowWeek(int week);
  // F1..F4: a season slot with a Year; the week number stays. False when it has no Year.
  bool SwitchSeason(int season);
  // Up and Down, wrapping between row 0 and the last game.
  void MoveVertically(int code);
  void SwitchSide();
  // After a stored value: the results grid goes visitor, home, next game's visitor; the spreads
  // grid to the next game; after the last game to row 0.
  void AdvanceAfterStore();

  // F5. The flag is cleared only when the file was written.
  void Save(bool& changed);
  // F9: asks whether to save when something changed; Y saves, N reloads the file and shows
  // `reload_message`. True when the screen is to be left; false after a failed save, so the
  // typed data stays in memory and the user can save again or answer N.
  bool Finish(bool& changed, int prompt_row, std::string_view reload_message);

 private:
  Context& ctx_;
  GridMode mode_;
  SeasonWeek at_;
  WeekGames games_;
  int row_ = 0;
  GridSide side_ = GridSide::kVisitor;
};

// The value a field decodes to, for the screens' key tables.
struct FieldCode {
  enum Kind { kValue, kUp, kDown, kLeft, kRight, kFunction, kExit } kind;
  int value = 0;     // kValue and kFunction: the number in the field
  int function = 0;  // kFunction: 1..8
};
FieldCode DecodeField(int code);

// The initial value of a two-digit field for a stored byte: blank (100) for no value, and for a
// value a damaged file put above 99.
inline int FieldInitial(int value) {
  return value >= 0 && value <= 99 ? value : 100;
}

}  // namespace pylonix
