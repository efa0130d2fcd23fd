#include "league/league_export.h"

#include <array>
#include <string_view>

#include "league/csv_table.h"
#include "league/football_week.h"
#include "league/game_totals.h"

namespace pylonix::league {

namespace {

// The ids the public teams file gives the clubs of the seasons a statistics file holds, by the
// names they played under.
struct KnownClub {
  std::string_view name, id;
};
constexpr std::array<KnownClub, 39> kKnownClubs = {{
    {"Arizona Cardinals", "ARI"},    {"Phoenix Cardinals", "ARI"},
    {"St. Louis Cardinals", "ARI"},  {"Atlanta Falcons", "ATL"},
    {"Baltimore Ravens", "BAL"},     {"Buffalo Bills", "BUF"},
    {"Carolina Panthers", "CAR"},    {"Chicago Bears", "CHI"},
    {"Cincinnati Bengals", "CIN"},   {"Cleveland Browns", "CLE"},
    {"Dallas Cowboys", "DAL"},       {"Denver Broncos", "DEN"},
    {"Detroit Lions", "DET"},        {"Green Bay Packers", "GB"},
    {"Baltimore Colts", "IND"},      {"Indianapolis Colts", "IND"},
    {"Jacksonville Jaguars", "JAX"}, {"Kansas City Chiefs", "KC"},
    {"Los Angeles Chargers", "LAC"}, {"San Diego Chargers", "LAC"},
    {"Los Angeles Rams", "LAR"},     {"St. Louis Rams", "LAR"},
    {"Miami Dolphins", "MIA"},       {"Minnesota Vikings", "MIN"},
    {"New England Patriots", "NE"},  {"New Orleans Saints", "NO"},
    {"New York Giants", "NYG"},      {"New York Jets", "NYJ"},
    {"Los Angeles Raiders", "OAK"},  {"Oakland Raiders", "OAK"},
    {"Philadelphia Eagles", "PHI"},  {"Pittsburgh Steelers", "PIT"},
    {"Seattle Seahawks", "SEA"},     {"San Francisco 49ers", "SF"},
    {"Tampa Bay Buccaneers", "TB"},  {"Houston Oilers", "TEN"},
    {"Tennessee Oilers", "TEN"},     {"Tennessee Titans", "TEN"},
    {"Washington Redskins", "WAS"},
}};

std::string ClubId(const std::string& full_name) {
  for (const KnownClub& club : kKnownClubs)
    if (club.name == full_name) return std::string(club.id);
  return full_name;
}

std::string Score(std::uint8_t points) {
  return std::to_string(points);
}

// The favourite's line from its half points: "-3", "-3.5", "0".
std::string Line(int points, bool half) {
  if (points == 0 && !half) return "0";
  return "-" + std::to_string(points) + (half ? ".5" : "");
}

void WriteGame(std::string& out, const SeasonDatabase& db, int season, int week, int visitor,
               int home, const WeekEntry& v, int total_code) {
  const int year = db.Year(season);
  const TeamRecord& away_team = db.Team(season, visitor);
  const TeamRecord& home_team = db.Team(season, home);
  const std::string away_name = FullName(away_team);
  const std::string home_name = FullName(home_team);
  std::string favourite, line;
  if (v.SpreadPoints() != kSpreadPointsMask) {
    const bool pick = !v.Favourite() && v.SpreadPoints() == 0 && !v.SpreadHalf();
    favourite = pick ? "PICK" : ClubId(v.Favourite() ? away_name : home_name);
    line = Line(v.SpreadPoints(), v.SpreadHalf());
  }
  const bool result = v.HasResult();
  out += FormatDate(EntryDate(year, v)) + "," + std::to_string(year) + "," + std::to_string(week) +
         ",FALSE," + CsvField(home_name) + "," + (result ? Score(v.PointsAgainst) : "") + "," +
         (result ? Score(v.PointsFor) : "") + "," + CsvField(away_name) + "," +
         CsvField(favourite) + "," + line + "," + FormatTotal(total_code) + ",,,,,,\n";
}

}  // namespace

std::string FullName(const TeamRecord& team) {
  std::string location(team.Location.View());
  if (location == "N.Y.") location = "New York";
  if (location == "L.A.") location = "Los Angeles";
  return location + " " + std::string(team.Nickname.View());
}

std::string ExportLeague(const SeasonDatabase& db) {
  std::string out = std::string(kScoresHeading) + "\n";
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
