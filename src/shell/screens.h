// The screens the menus start, as each subsystem declares them. Each runs its own key loop
// until F9 and returns; the menu dispatcher then redraws the menus that were showing (season
// set-up and the team changes redraw them themselves).
#pragma once

#include "analysis/analysis_screens.h"
#include "results/results_screens.h"
#include "schedule/schedule_screens.h"
#include "standings/standings_screen.h"
