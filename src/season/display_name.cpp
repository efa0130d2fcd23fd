/*
 * Joins location and nickname afresh from the team record on each call, so no name is cached.
 */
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

std::string TeamDisplayName(const SeasonDatabase& db, int season, int slot) {
  if (slot < 1) return {};
  const TeamRecord& team = db.Team(season, slot);
  std::string name = DisplayName(team);
  // One-team cities end in a blank here: "Denver" becomes "Denver ", while "N.Y. Jets" stays as it
  // is.
  if (!NamedWithNickname(team.Location.View())) name += ' ';
  return name;
}

}  // namespace pylonix
