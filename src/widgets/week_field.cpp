/*
 * Sorts one field read three ways: a confirmed number becomes the shown week, a season key
 * switches to a slot holding a Year, anything else goes back to the caller.
 */
#include "widgets/week_field.h"

#include "widgets/season_frame.h"

namespace pylonix {

std::optional<FieldCode> ReadWeekField(Console& con, const SeasonDatabase& db, SeasonWeek& shown) {
  const FieldCode key = con.ReadNumber(1, 49, shown.week, 1, db.WeekCount(shown.season));
  if (key.kind == FieldCode::kValue) {
    shown.week = key.value;
    return std::nullopt;
  }
  if (const std::optional<int> season = SeasonKey(key)) {
    if (db.Year(*season) != 0) shown.season = *season;
    return std::nullopt;
  }
  return key;
}

}  // namespace pylonix
