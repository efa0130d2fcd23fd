// The screens of the analysis subsystem, started from the Pylonix Analysis MENU: the upcoming
// games (F1) and the analysis screen with its query and report (F2). Each runs its own key loop
// until F9.
#pragma once

#include "app/context.h"

namespace pylonix {

void UpcomingGames(Context& ctx);
void AnalysisScreen(Context& ctx);

}  // namespace pylonix
