// Screens not built yet: choosing one of them only redraws the menus.
#include "schedule/schedule_screens.h"

namespace pylonix {

void EnterSchedule(Context&) {}
void DeleteTeam(Context&) {}
void AddTeam(Context&) {}
void MoveTeam(Context&) {}
void ModifySchedule(Context&, int, int) {}
void ReviewByTeam(Context&) {}
void ReviewByWeek(Context&) {}
void CheckSchedule(Context&, int) {}

}  // namespace pylonix
