// Reading the real games file the way a person with the file and a calendar would: one side of
// a game, its line in half points, its results, the week before, and a record written out as
// the report closes with it. Nothing here looks into the store.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "support/real_seasons.h"

namespace pylonix::testing {

inline const RealTeam& TeamOf(const RealData& data, const std::string& name) {
  for (const RealTeam& team : data.teams)
    if (team.name == name) return team;
  ADD_FAILURE() << "no team " << name;
  return data.teams.front();
}

// The club as the screens name it: the city, a blank, and for the two cities with two clubs
// their short form and the nickname.
inline std::string ShownName(const RealData& data, const std::string& full_name) {
  const std::string& nickname = TeamOf(data, full_name).nickname;
  const std::string city = full_name.substr(0, full_name.size() - nickname.size() - 1);
  if (city == "New York") return "N.Y. " + nickname;
  if (city == "Los Angeles") return "L.A. " + nickname;
  return city + " ";
}

// The date of a game as a game line shows it: weekday, month and day, "Sun Sep  7".
inline std::string DateCells(const RealGame& game) {
  using namespace std::chrono;
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const year_month_day date{year{game.year}, month{static_cast<unsigned>(game.month)},
                            day{static_cast<unsigned>(game.day)}};
  char text[16];
  std::snprintf(text, sizeof text, "%s %s %2d", kDays[weekday{sys_days{date}}.c_encoding()],
                kMonths[game.month - 1], game.day);
  return text;
}

// The result letter of a margin from one side's view.
inline char Letter(int margin) {
  return margin > 0 ? 'W' : margin < 0 ? 'L' : 'T';
}

// One side of a game in the file.
struct Side {
  const RealGame* game;
  bool home;
  const std::string& Name() const { return home ? game->home : game->away; }
  const std::string& OpponentName() const { return home ? game->away : game->home; }
  int Own() const { return home ? game->home_score : game->away_score; }
  int Other() const { return home ? game->away_score : game->home_score; }
  bool Pick() const { return game->favourite_id == "PICK"; }
  // Whether this side gave the points (the file names the Raiders by a later id).
  bool Favourite(const RealData& data) const {
    const std::string favourite = game->favourite_id == "LVR" ? "OAK" : game->favourite_id;
    return !Pick() && favourite == TeamOf(data, Name()).id;
  }
  // The size of the line in half points.
  int Halves() const {
    return Pick() ? 0 : static_cast<int>(std::lround(std::fabs(game->spread) * 2));
  }
  // The side's line in half points: negative when it gives points, 0 for a pick'em.
  int LineInHalves(const RealData& data) const { return Favourite(data) ? -Halves() : Halves(); }
  int AtsMargin(const RealData& data) const { return 2 * (Own() - Other()) + LineInHalves(data); }
};

// The game a club played in the week before, if any.
inline const RealGame* PreviousGame(const RealData& data, const RealGame& game,
                                    const std::string& club) {
  for (const RealGame& other : data.games)
    if (other.season_year == game.season_year && other.week == game.week - 1 &&
        (other.home == club || other.away == club))
      return &other;
  return nullptr;
}

// Won, lost, tied as the closing lines write them: "%3d-%3d-%2d", a blank, and the share of
// wins (a tie half a win) in thousandths, an exact half rounded up, or 1.000 unbeaten.
inline std::string FormattedRecord(const int counts[3]) {
  const int n = counts[0] + counts[1] + counts[2];
  char pct[16];
  if (counts[1] + counts[2] == 0)
    std::snprintf(pct, sizeof pct, "%s", counts[0] == 0 ? " .000" : "1.000");
  else
    std::snprintf(pct, sizeof pct, " .%03d", (1000 * (2 * counts[0] + counts[2]) + n) / (2 * n));
  char text[32];
  std::snprintf(text, sizeof text, "%3d-%3d-%2d %s", counts[0], counts[1], counts[2], pct);
  return text;
}

}  // namespace pylonix::testing
