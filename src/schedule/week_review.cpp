// REVIEW SCHEDULE MENU F2 "Review by WEEK": the week grid in its review mode, each game with its
// teams' records up to the week shown and the week's scores. Week numbers and the season keys
// F1..F4 choose what is shown; nothing is typed on the games and nothing is changed.
#include "grid/grid_screen.h"
#include "schedule/schedule_screens.h"
#include "season/week_queries.h"

namespace pylonix {

void ReviewByWeek(Context& ctx) {
  RunWeekGrid(ctx, {GridMode::kReview, FirstWeekWithoutResult, {}, nullptr});
}

}  // namespace pylonix
