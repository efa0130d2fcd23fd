// The screens of the schedule subsystem, started from SCHEDULE MENU and its submenus: season
// set-up and schedule entry, the team changes, the schedule editor and the reviews by team and
// by week, and the schedule checker. Each runs its own key loop until F9; season set-up and the
// team changes redraw the menus themselves.
#pragma once

#include "app/context.h"

namespace pylonix {

void EnterSchedule(Context& ctx);
void DeleteTeam(Context& ctx);
void AddTeam(Context& ctx);
void MoveTeam(Context& ctx);
void ModifySchedule(Context& ctx, int season, int slot);
void ReviewByTeam(Context& ctx);
void ReviewByWeek(Context& ctx);
void CheckSchedule(Context& ctx, int season);

}  // namespace pylonix
