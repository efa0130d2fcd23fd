// How a team is named wherever the program names it, on screen and in its reports. Nothing
// here touches the screen.
#pragma once

#include <string>

#include "season/season_database.h"

namespace pylonix {

// The display name: the location and a blank, and for the two-team cities "N.Y." and "L.A."
// the nickname after it. Empty for a slot below 1.
std::string TeamDisplayName(const SeasonDatabase& db, int season, int slot);

}  // namespace pylonix
