// The store side of the team changes: a club deleted from or added to the current season moves
// the slots of all four seasons, and every Opponent that names a moved slot follows it. Slot k
// stays the same club in every season, so the analysis can follow a club across the years.
// Nothing here touches the screen or the file.
#pragma once

#include <string_view>

#include "season/season_database.h"

namespace pylonix {

// The season whose list of teams is changed; the older seasons keep their history.
inline constexpr int kCurrentSeason = kSeasons;

// Deletes current team `slot` (1..TeamCount of the current season): in every season the slots
// behind it move one down. The older seasons keep the deleted club, as the last of the current
// slots with its old games; in the current season that slot becomes "NO_TEAM" and the season has
// one team less. Opponents that named the club name its new slot, those of the moved slots
// follow them. False (and nothing changed) for a slot outside the current teams.
bool DeleteTeamSlot(SeasonDatabase& db, int slot);

// A team can be added only while no season uses all 40 slots: the oldest season that does, or 0
// when every season has room. An older season can hold 40 slots when the current one holds
// fewer (clubs deleted since); adding then would push that season's last club out.
int SeasonWithoutRoom(const SeasonDatabase& db);

// Adds a team behind the current ones: slot TeamCount + 1 of the current season in every season,
// the slots behind it one up, every Opponent from that slot on renumbered. The new slot's weeks
// carry the dates of slot 1's games of the same weeks, no opponent, home, no spread and no
// result; it is reserved (Division 99) in the older seasons and in AFC East in the current one.
// Every season's TeamCount rises by one. Returns the new slot, or 0 (and nothing changed) when
// SeasonWithoutRoom() names a season.
int AddTeamSlot(SeasonDatabase& db);

// Names `slot` the same in every season, as a newly added team is.
void NameTeamInAllSeasons(SeasonDatabase& db, int slot, std::string_view location,
                          std::string_view nickname);

}  // namespace pylonix
