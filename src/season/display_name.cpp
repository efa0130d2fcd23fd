#include "season/display_name.h"

namespace pylonix {

bool NamedWithNickname(std::string_view location) {
  return location == "N.Y." || location == "L.A.";
}

std::string DisplayName(const TeamRecord& team) {
  std::string name(team.Location.View());
  if (NamedWithNickname(team.Location.View())) name.append(" ").append(team.Nickname.View());
  return name;
}

}  // namespace pylonix
