// Screens not built yet: choosing one of them only redraws the menus.
#include "schedule/schedule_screens.h"

namespace pylonix {

void DeleteTeam(Context&) {}
void AddTeam(Context&) {}
void MoveTeam(Context&) {}
void ReviewByWeek(Context&) {}
void CheckSchedule(Context&, int) {}

}  // namespace pylonix
