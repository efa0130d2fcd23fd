#include "league/league_export.h"

#include <chrono>
#include <string_view>

#include "league/club_table.h"
#include "league/csv_table.h"
#include "league/football_week.h"
#include "league/game_totals.h"
#include "platform/cp437.h"

namespace pylonix::league {

namespace {

// The id of the club that played under `full_name` in some season, else the name itself.
std::string ClubId(const std::string& full_name) {
  // With the length checked first, location and nickname cannot overlap and exactly one character
  // is left between them: "Green Bay" and "Packers" need 9 + 7 + 1 = 17.
  for (const Club& club : Clubs())
    for (const ClubName& name : club.names)
      if (!name.location.empty() &&
          full_name.size() == name.location.size() + name.nickname.size() + 1 &&
          full_name.starts_with(name.location) && full_name.ends_with(name.nickname))
        return std::string(club.id);
  return full_name;
}

std::string Score(std::uint8_t points) {
  return std::to_string(points);
}

// The favourite's line from its half points: "-3", "-3.5", "0".
std::string Line(int points, bool half) {
  if (points == 0 && !half) return "0";
  std::string line = "-";  // appended, not added: GCC 12 warns falsely on "-" + text
  line += std::to_string(points);
  if (half) line += ".5";
  return line;
}

// The most whole points a spread of the scores file has (50 and a half).
constexpr int kMostSpreadPoints = 50;

void WriteGame(LeagueExport& out, const SeasonDatabase& db, int season, int week, int visitor,
               int home, const WeekEntry& v, int total_code) {
  const int year = db.Year(season);
  const TeamRecord& away_team = db.Team(season, visitor);
  const TeamRecord& home_team = db.Team(season, home);
  const std::string away_name = FullName(away_team);
  const std::string home_name = FullName(home_team);
  const std::string game =
      std::to_string(year) + " week " + std::to_string(week) + " " + away_name + " at " + home_name;
  // A date no calendar has (only damage gives one) cannot be written as the game's: the game
  // stays out, so that the export imports again.
  const GameDate date = EntryDate(year, v);
  const std::chrono::year_month_day day{std::chrono::year(date.year),
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  if (v.Month() < 1 || v.Month() > 15 || !day.ok()) {
    out.left_out.push_back(game + ": month " + std::to_string(v.Month()) + ", day " +
                           std::to_string(v.Day()) + ", a date no calendar has: left out");
    return;
  }
  std::string favourite, line;
  if (v.SpreadPoints() > kMostSpreadPoints && v.SpreadPoints() != kSpreadPointsMask) {
    out.left_out.push_back(game + ": a spread of " + std::to_string(v.SpreadPoints()) +
                           " points, more than a spread holds: written without a spread");
  } else if (v.SpreadPoints() != kSpreadPointsMask) {
    const bool pick = !v.Favourite() && v.SpreadPoints() == 0 && !v.SpreadHalf();
    favourite = pick ? "PICK" : ClubId(v.Favourite() ? away_name : home_name);
    line = Line(v.SpreadPoints(), v.SpreadHalf());
  }
  // A score has two digits and 100 is none: anything above is damage, never a result.
  for (const int points : {v.PointsFor, v.PointsAgainst})
    if (points > kScoreUnset)
      out.left_out.push_back(game + ": a score of " + std::to_string(points) +
                             ", which no game has: written without a result");
  const bool result = v.Played();
  out.csv += FormatDate(date) + "," + std::to_string(year) + "," + std::to_string(week) +
             ",FALSE," + CsvField(home_name) + "," + (result ? Score(v.PointsAgainst) : "") + "," +
             (result ? Score(v.PointsFor) : "") + "," + CsvField(away_name) + "," +
             CsvField(favourite) + "," + line + "," + FormatTotal(total_code) + ",,,,,,\n";
}

}  // namespace

std::string FullName(const TeamRecord& team) {
  return cp437::TextToUtf8(FullLocation(team.Location.View())) + " " +
         cp437::TextToUtf8(team.Nickname.View());
}

LeagueExport ExportLeague(const SeasonDatabase& db) {
  LeagueExport out;
  out.csv = std::string(kScoresHeading) + "\n";
  for (int s = 1; s <= kSeasons; ++s) {
    if (db.Year(s) == 0) continue;
    const int teams = db.TeamCount(s);
    for (int w = 1; w <= db.WeekCount(s); ++w)
      for (int t = 1; t <= teams; ++t) {
        if (db.Team(s, t).Reserved()) continue;
        const WeekEntry& e = db.Entry(s, t, w);
        const int o = e.Opponent();
        if (o == 0 || o > teams) continue;
        const int total = GameTotal(db, s, t, w);
        if (e.Away()) {
          WriteGame(out, db, s, w, t, o, e, total);
          continue;
        }
        // A home entry whose visitor's entry does not name it: the game seen from the visitor.
        const WeekEntry& back = db.Entry(s, o, w);
        if (back.Opponent() == t && back.Away()) continue;
        WeekEntry v = e;
        v.PointsFor = e.PointsAgainst;
        v.PointsAgainst = e.PointsFor;
        if (e.SpreadPoints() != kSpreadPointsMask)
          v.Spread = static_cast<std::uint8_t>(e.Spread ^ kSpreadFavouriteBit);
        WriteGame(out, db, s, w, o, t, v, total);
      }
  }
  return out;
}

}  // namespace pylonix::league
