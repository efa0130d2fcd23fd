// Screens not built yet: choosing one of them only redraws the menus.
#include "schedule/schedule_screens.h"

namespace pylonix {

void EnterSchedule(Context&) {}
void ModifySchedule(Context&, int, int) {}
void ReviewByTeam(Context&) {}

}  // namespace pylonix
