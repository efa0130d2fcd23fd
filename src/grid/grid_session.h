// The state of the week grid screen while it runs: the season and week shown, the game list, the
// cursor, and the keys every mode shares (the week number, the season keys, the rows, F5 and F9).
#pragma once

#include <optional>

#include "app/context.h"
#include "app/save_on_leaving.h"
#include "season/week_queries.h"
#include "widgets/week_grid.h"

namespace pylonix {

// The save question of the week grid screens starts at this column of its row.
inline constexpr int kGridQuestionColumn = 19;

// What a mode saves: the changed flag of the context that a stored value sets, and the
// question asked when the screen is left with it set. A mode that changes nothing has no flag.
struct GridSaving {
  bool ChangedFlags::*changed = nullptr;
  SaveOnLeaving question{};
};

class WeekGridSession {
 public:
  // Opens on the first open week; the mode's changed flag is cleared here.
  WeekGridSession(Context& ctx, GridMode mode, SeasonWeek first_open, GridSaving saving);

  Context& GetContext() { return ctx_; }
  int Season() const { return at_.season; }
  int Week() const { return at_.week; }
  int Row() const { return row_; }
  GridSide Side() const { return side_; }
  const WeekGames& Games() const { return games_; }
  bool Leaving() const { return leaving_; }

  // The cursor's game: its visitor's entry, and its home team's entry, or null when the
  // visitor has no opponent or the home team's entry is a bye (nothing is ever stored on a
  // bye). Only valid on a game row.
  WeekEntry& VisitorEntry();
  WeekEntry* HomeEntry();

  // Draws the grid for the current season and week and marks the cursor. A cursor row beyond
  // the listed games moves to the last one (row 0 when there is none), so a value is never
  // stored for a game that is not listed.
  void Rebuild();
  void Mark(bool highlighted);

  // Reads the cursor's field: the week number on row 0, otherwise the game field at
  // `game_column` showing `game_initial` (field::kBlank for blank) and accepting 0..`game_maximum`.
  // A week field left without Enter shows the week again; a game field is the caller's to
  // redraw.
  FieldCode ReadField(int game_column, int game_initial, int game_maximum);

  // The keys that work alike in every mode: a week number on row 0, F1..F4 (a season slot with a
  // Year, same week number), F5 (`action` kSave) and F9 (kExit, asking first when something
  // changed), and with `rows` Up and Down (wrapping between row 0 and the last game). True when
  // `key` was one of them; Leaving() then tells whether the screen ends.
  bool TakeSharedKey(const FieldCode& key, std::optional<GridAction> action, bool rows);

  void SwitchSide();
  // After a stored value: the results grid goes visitor, home, next game's visitor; the spreads
  // grid to the next game; after the last game to row 0. Sets the changed flag.
  void AdvanceAfterStore();
  // Sets the changed flag: something is stored that no save has written.
  void MarkChanged();

 private:
  bool Changed() const { return saving_.changed != nullptr && ctx_.flags.*saving_.changed; }
  void SetChanged(bool changed);
  void MoveVertically(bool up);
  // F5. The flag is cleared only when the file was written.
  void Save();
  // F9: Y saves, N reloads the file and shows the reload message. False after a failed save,
  // so the typed data stays in memory and the user can save again or answer N.
  bool Finish();

  Context& ctx_;
  GridMode mode_;
  GridSaving saving_;
  SeasonWeek at_;
  WeekGames games_;
  int row_ = 0;
  GridSide side_ = GridSide::kVisitor;
  bool leaving_ = false;
};

// The initial value of a two-digit field for a stored byte: blank for no value (100), and for a
// value a damaged file put above 99.
inline int FieldInitial(int value) {
  return value >= 0 && value <= 99 ? value : field::kBlank;
}

}  // namespace pylonix
