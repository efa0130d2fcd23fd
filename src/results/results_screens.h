// The screens of the results subsystem, started from MAIN MENU: final scores (F3) and point
// spreads (F4) typed on the week grid. Each runs its own key loop until F9.
#pragma once

#include "app/context.h"

namespace pylonix {

void EnterResults(Context& ctx);
void EnterSpreads(Context& ctx);

}  // namespace pylonix
