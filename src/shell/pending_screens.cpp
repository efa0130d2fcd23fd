// Screens not built yet: choosing one of them only redraws the menus.
#include "analysis/analysis_screens.h"
#include "schedule/schedule_screens.h"

namespace pylonix {

void EnterSchedule(Context&) {}
void ModifySchedule(Context&, int, int) {}
void ReviewByTeam(Context&) {}
void UpcomingGames(Context&) {}

}  // namespace pylonix
