// Taking up a recovery file after the statistics file was changed behind it (by the league
// tool's update, another run of the program): the session's changes, what the recovery file
// holds that its base does not, are applied onto the file as it is now, game by game, keyed by
// season Year, slot and week. The two entries of a game go together; a game that both the
// session and the file changed since the base keeps the file's entries as they are now.
#pragma once

#include <string>
#include <vector>

#include "season/season_database.h"

namespace pylonix {

// Whether the session's changes can be applied game by game: `base`, `kept` (the recovery
// file's store) and `now` (the statistics file as it is now) hold the same seasons (years in the
// same season slots) and the same clubs in the same team slots (a season set up or a team added,
// deleted or moved since gives other ones), and the session left each season's number of weeks
// as its base had it (a season set up again is no change of single games). The file may have
// added weeks since.
bool ChangesMergeable(const SeasonDatabase& base, const SeasonDatabase& kept,
                      const SeasonDatabase& now);

// Applies the session's changes onto `now`, which ChangesMergeable allows: every game of a
// week, with the entries of all the slots its entries in the three stores name, and every
// team's division. Returns one line for each game or division changed in both places, which
// kept `now`'s value: "1986 week 9, Atlanta at Buffalo", "1986, the division of Buffalo".
std::vector<std::string> MergeSessionChanges(const SeasonDatabase& base, const SeasonDatabase& kept,
                                             SeasonDatabase& now);

}  // namespace pylonix
