// How a team is named wherever the program names it: its location, and for the two cities with
// two teams, "N.Y." and "L.A.", the nickname after it. Nothing here touches the screen.
#pragma once

#include <string>
#include <string_view>

#include "season/season_database.h"

namespace pylonix {

// True for the locations of the two-team cities, "N.Y." and "L.A." (exactly), whose display
// name carries the nickname.
bool NamedWithNickname(std::string_view location);

// The display name as text: the location, and for the two-team cities a blank and the nickname.
std::string DisplayName(const TeamRecord& team);

}  // namespace pylonix
