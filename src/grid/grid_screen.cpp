/*
 * Runs one loop that reads the field under the cursor and offers each key first to the policy's
 * typing functions, then to the session's shared keys, until the session reports leaving.
 */
#include "grid/grid_screen.h"

namespace pylonix {

void RunWeekGrid(Context& ctx, const GridPolicy& policy) {
  WeekGridSession grid(ctx, policy.mode, policy.first_open(ctx.db), policy.saving);
  const GridKeys& keys = GridKeysOf(policy.mode);
  const GridTyping* typing = policy.typing;
  grid.Rebuild();
  while (!grid.Leaving()) {
    const bool on_game = typing != nullptr && grid.Row() != 0;
    const GridField field = on_game ? typing->field(grid) : GridField{};
    const FieldCode key = grid.ReadField(field.column, field.shown, field.maximum);
    const std::optional<GridAction> action = keys.ActionFor(key);
    // On row 0 a value is a week number, so it is left for TakeSharedKey.
    if (on_game && key.kind == FieldCode::kValue) {
      typing->store(grid, key.value);
      grid.AdvanceAfterStore();
      continue;
    }
    // The field is read again as it was.
    if (action == GridAction::kNothing) continue;
    if (action == GridAction::kHalfPoint) {
      if (on_game && typing->store_half && typing->store_half(grid, key.value))
        grid.AdvanceAfterStore();
      continue;
    }
    // Must come before TakeSharedKey, which may move the cursor off the game whose field has to
    // show its stored value again.
    if (on_game) typing->redraw(grid);
    if (grid.TakeSharedKey(key, action, typing != nullptr)) continue;
    if (typing && (key.kind == FieldCode::kLeft || key.kind == FieldCode::kRight))
      typing->sideways(grid, key.kind == FieldCode::kLeft);
  }
}

}  // namespace pylonix
