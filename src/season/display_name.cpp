#include "season/display_name.h"

#include <string_view>

namespace pylonix {

std::string TeamDisplayName(const SeasonDatabase& db, int season, int slot) {
  if (slot < 1) return {};
  const TeamRecord& team = db.Team(season, slot);
  const std::string_view location = team.Location.View();
  std::string name(location);
  name += ' ';
  if (location == "N.Y." || location == "L.A.") name += team.Nickname.View();
  return name;
}

}  // namespace pylonix
