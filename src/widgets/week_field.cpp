/*
 * Turns one key read in the week field into a change of week or season, or passes it on.
 */
#include "widgets/week_field.h"

namespace pylonix {

std::optional<FieldCode> ReadWeekField(Console& con, const SeasonDatabase& db, SeasonWeek& shown) {
  const FieldCode key = con.ReadNumber(1, 49, shown.week, 1, db.WeekCount(shown.season));
  if (key.kind == FieldCode::kValue) {
    shown.week = key.value;
    return std::nullopt;
  }
  // Function keys above 4 fall through to the caller.
  if (key.kind == FieldCode::kFunction && key.function <= 4) {
    if (db.Year(key.function) != 0) shown.season = key.function;
    return std::nullopt;
  }
  return key;
}

}  // namespace pylonix
