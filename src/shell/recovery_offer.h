// The start-up's look at the recovery file an earlier run left (season/recovery_file.h): before
// the menus, the program says it is there and offers it.
#pragma once

#include "app/context.h"

namespace pylonix {

// When a recovery file is there: a whole one is offered, Y taking it up as the store (every
// changed flag set, so leaving an editing screen asks to save it) and N keeping the store as
// loaded; a damaged one is reported and never loaded. Either way it is then set aside under a
// dated name, and the space bar goes on. Nothing happens when there is none.
void OfferRecoveryFile(Context& ctx);

}  // namespace pylonix
