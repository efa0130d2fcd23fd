// How a team is named wherever the program names it, on screen, in its reports and in the
// league tool's files: its location, and for the two cities with two teams, "N.Y." and "L.A.",
// the nickname after it. Nothing here touches the screen.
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

// The display name as the screens write it: the location and a blank, and for the two-team
// cities the nickname after it. Empty for a slot below 1.
std::string TeamDisplayName(const SeasonDatabase& db, int season, int slot);

}  // namespace pylonix
