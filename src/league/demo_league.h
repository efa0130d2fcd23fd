// The two leagues the companion program pylonix-league writes: a fresh league of the 28 clubs
// of 1986 with no season set up, and the demonstration league of the seasons 1983-1986 with an
// invented schedule, invented scores and invented point spreads.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "season/season_database.h"

namespace pylonix {

struct Club {
  std::string_view Location;
  std::string_view Nickname;
  std::uint8_t Division;  // 1 AFC East .. 6 NFC West
};

inline constexpr int kLeagueClubs = 28;

// The clubs of the 1986 season in slot order (alphabetical by display name). The cities with
// two clubs are written "N.Y." and "L.A." so that their display names carry the nickname.
inline constexpr std::array<Club, kLeagueClubs> kClubs1986 = {{
    {"Atlanta", "Falcons", 6},      {"Buffalo", "Bills", 1},
    {"Chicago", "Bears", 5},        {"Cincinnati", "Bengals", 2},
    {"Cleveland", "Browns", 2},     {"Dallas", "Cowboys", 4},
    {"Denver", "Broncos", 3},       {"Detroit", "Lions", 5},
    {"Green Bay", "Packers", 5},    {"Houston", "Oilers", 2},
    {"Indianapolis", "Colts", 1},   {"Kansas City", "Chiefs", 3},
    {"L.A.", "Raiders", 3},         {"L.A.", "Rams", 6},
    {"Miami", "Dolphins", 1},       {"Minnesota", "Vikings", 5},
    {"New England", "Patriots", 1}, {"New Orleans", "Saints", 6},
    {"N.Y.", "Giants", 4},          {"N.Y.", "Jets", 1},
    {"Philadelphia", "Eagles", 4},  {"Pittsburgh", "Steelers", 2},
    {"St. Louis", "Cardinals", 4},  {"San Diego", "Chargers", 3},
    {"San Francisco", "49ers", 6},  {"Seattle", "Seahawks", 3},
    {"Tampa Bay", "Buccaneers", 5}, {"Washington", "Redskins", 4},
}};

// The demonstration league: season 1 is 1983 .. season 4 is 1986, 16 weeks each.
inline constexpr int kDemoFirstYear = 1983;
inline constexpr int kDemoWeeks = 16;
// In the current season (season 4) results stand up to this week, spreads one week further.
inline constexpr int kDemoLastResultWeek = 8;
inline constexpr int kDemoLastSpreadWeek = 9;

// No names, Division 0 and every week empty (GameWord 0xF000, Spread 63, both scores 100).
void EraseTeamRecord(TeamRecord& team);

// A slot no club uses: Location "NO_TEAM", a Nickname of 16 blanks, Division 0, and every
// week empty.
void MakeUnusedSlot(TeamRecord& team);

// The 28 clubs in slots 1..28 of all four seasons, slots 29..40 "NO_TEAM"; every Year and
// WeekCount 0, so the user's first step is to enter a new schedule. Every week of every slot
// is empty: GameWord 0xF000, Spread 63, both scores 100.
void BuildFreshLeague(SeasonDatabase& db);

// The fresh league with the seasons 1983..1986 set up, scheduled and played (the current
// season only up to kDemoLastResultWeek). The same store on every call.
void BuildDemoLeague(SeasonDatabase& db);

// The first Sunday of September of `year` (1980..2099).
int FirstSundayOfSeptember(int year);

}  // namespace pylonix
