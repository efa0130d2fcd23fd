// The start-up's look at the recovery file an earlier run left (season/recovery_file.h): before
// the menus, the program says it is there and offers it.
#pragma once

#include <string>

#include "app/context.h"

namespace pylonix {

// When a recovery file is there: a whole one is offered, Y taking it up as the store (every
// changed flag set, so leaving an editing screen asks to save it) and N keeping the store as
// loaded; a damaged one is reported and never loaded. When the statistics file was changed
// after the recovery file was written, the offer says so and Y applies the session's changes
// game by game onto the file as loaded (season/recovery_merge.h), or, when the two no longer
// hold the same seasons and teams, takes the recovery file whole in place of the newer file.
// Either way the recovery file is then set aside under a dated name, and the space bar goes on.
// Nothing happens when there is none.
// `notes` gets the lines for standard error once the terminal is given back, as soon as Y is
// typed (so an ending from outside before the space bar says them too): each game Y could not
// take up because the statistics file changed it too (nothing when there is none).
void OfferRecoveryFile(Context& ctx, std::string& notes);

}  // namespace pylonix
