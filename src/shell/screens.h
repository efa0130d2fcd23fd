// The screens the menus start. Each runs its own key loop until F9 and returns; the menu
// dispatcher then redraws the menus that were showing (season set-up and the team changes
// redraw them themselves).
#pragma once

#include "app/context.h"

namespace pylonix {

void StandingsScreen(Context& ctx);
void EnterResults(Context& ctx);
void EnterSpreads(Context& ctx);
void EnterSchedule(Context& ctx);
void DeleteTeam(Context& ctx);
void AddTeam(Context& ctx);
void MoveTeam(Context& ctx);
void ModifySchedule(Context& ctx, int season, int slot);
void ReviewByTeam(Context& ctx);
void ReviewByWeek(Context& ctx);
void CheckSchedule(Context& ctx, int season);
void UpcomingGames(Context& ctx);
void AnalysisScreen(Context& ctx);

}  // namespace pylonix
