// The teams of pylonix-league analyze by name: the franchise a typed name means in a scores
// CSV's seasons, through the club table, and the slot it names in a statistics file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/analyze_sources.h"
#include "league/club_names.h"
#include "platform/result.h"
#include "season/season_database.h"

namespace pylonix::league {

// The club (its id) that `name` means in every season of `years` (ascending, at least one), as
// import resolves names in each of them, letter case aside and the screens' names ("N.Y.
// Giants", "L.A.") taken too. A name the seasons of the span do not know means the club it
// names in any other season. A name of two clubs of one season, or of different clubs in
// different seasons, is an error listing them (the name as the club table writes it).
Result<std::string> ClubNamed(ClubDirectory& clubs, std::string_view name,
                              const std::vector<int>& years);

// The club's name as the screens write it (the location and a blank, or "N.Y. Giants"), of the
// latest season of its names up to `year` (or its first name, for a club founded later).
std::string ClubShownName(std::string_view id, int year);

// The slot of a club (as the club table names it in the season) in a season's store, or 0.
int SlotOfClub(const SeasonDatabase& db, int slot_season, const TeamName& club);

// The slot of a statistics file that `name` names: one of its newest season's list, by the
// slot's own names as the program's team choice offers them (letter case aside); else the slot
// of the club the name means through the club table (`club`, when the run's scores CSV seasons
// have resolved it already), found by the club's name in a season of the file.
Result<int> SlotInFile(const Source& source, ClubDirectory& clubs, std::string_view name,
                       const std::string& club);

}  // namespace pylonix::league
