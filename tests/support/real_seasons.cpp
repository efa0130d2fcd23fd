/*
 * Reads a games file and a teams file into plain records, then builds a season store from them.
 * ReadRealData parses the rows and keeps the regular-season games of the wanted years.
 * BuildRealSeasons passes over the games once to find the clubs and give them slots, prepares the
 * seasons, then enters each game on both teams' records. That first pass also rejects unknown team
 * names, which the later pass relies on. Games find their teams by name, while favourites and
 * slots are matched by team id.
 */
#include "support/real_seasons.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "support/spread_bytes.h"

namespace pylonix::testing {

namespace {

constexpr int kFirstYear = 1983;
constexpr int kWeeks = 16;

// std::getline yields nothing after a closing comma, so "a,b," would give two fields instead of
// three; the empty third is added by hand. The carriage return goes first, or it would hide that
// comma and stick to the last value.
std::vector<std::string> SplitRow(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// The whole text must be one number in range: "16" passes, while "", "16a" and " 16" fail.
bool ToInt(const std::string& text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDate(const std::string& text, RealGame& game) {
  const auto first = text.find('/');
  const auto second = text.find('/', first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  return ToInt(text.substr(0, first), game.month) &&
         ToInt(text.substr(first + 1, second - first - 1), game.day) &&
         ToInt(text.substr(second + 1), game.year);
}

// Rows of a CSV file after its heading, each with at least `columns` fields.
std::optional<std::vector<std::vector<std::string>>> ReadRows(const std::filesystem::path& path,
                                                              std::size_t columns) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    if (line.empty() || line == "\r") continue;
    auto fields = SplitRow(line);
    // One short row rejects the whole file, so callers may index up to columns - 1 without
    // checking.
    if (fields.size() < columns) return std::nullopt;
    rows.push_back(std::move(fields));
  }
  return rows;
}

int DivisionNumber(const std::string& name) {
  static const std::array<std::string_view, 6> kNames = {"AFC East", "AFC Central", "AFC West",
                                                         "NFC East", "NFC Central", "NFC West"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<int>(i) + 1;
  return 0;
}

// The games file names the Raiders by a later team_id than the teams file does.
std::string CanonicalId(const std::string& id) {
  return id == "LVR" ? "OAK" : id;
}

const RealTeam* TeamNamed(const RealData& data, const std::string& name) {
  for (const RealTeam& team : data.teams)
    if (team.name == name) return &team;
  return nullptr;
}

// The location as the program shows it: the name without its nickname, the two-team cities
// abbreviated so that the nickname is shown after them.
std::string LocationOf(const RealTeam& team) {
  std::string location = team.name;
  const std::string suffix = " " + team.nickname;
  // "New York Giants" with the nickname "Giants" is cut to "New York" and then shown as "N.Y.".
  // The size test keeps the subtraction from wrapping; a name without that ending stays whole.
  if (location.size() > suffix.size() &&
      location.compare(location.size() - suffix.size(), suffix.size(), suffix) == 0)
    location.resize(location.size() - suffix.size());
  if (location == "New York") return "N.Y.";
  if (location == "Los Angeles") return "L.A.";
  return location;
}

// The Spread byte of the favourite; the underdog's differs in bit 7 alone.
bool FavouriteSpread(double line, std::uint8_t& spread) {
  // The sign is dropped: -3.5 gives 3 points and a fraction of 0.5. Halves are exact in binary, so
  // they can be compared directly; 3.25 and 51 are refused, while 50.5 still passes.
  const double magnitude = std::fabs(line);
  const int points = static_cast<int>(magnitude);
  const double fraction = magnitude - points;
  if (points > 50 || (fraction != 0.0 && fraction != 0.5)) return false;
  spread = Fav(points, fraction != 0.0);
  return true;
}

}  // namespace

std::optional<RealData> ReadRealData(const std::filesystem::path& directory) {
  const auto game_rows = ReadRows(directory / kScoresFile, 11);
  const auto team_rows = ReadRows(directory / kTeamsFile, 8);
  if (!game_rows || !team_rows) return std::nullopt;
  RealData data;
  for (const auto& row : *team_rows) data.teams.push_back({row[0], row[1], row[2], row[7]});
  for (const auto& row : *game_rows) {
    RealGame game;
    if (!ToInt(row[1], game.season_year)) return std::nullopt;
    // Rows of other years are dropped before their scores and spread are parsed, so blanks there
    // do no harm. In a regular-season row of the wanted years, one unreadable number fails the
    // whole read.
    if (game.season_year < kFirstYear || game.season_year >= kFirstYear + kSeasons) continue;
    if (row[3] != "FALSE") continue;  // regular season only
    if (!ParseDate(row[0], game) || !ToInt(row[2], game.week) || !ToInt(row[5], game.home_score) ||
        !ToInt(row[6], game.away_score))
      return std::nullopt;
    game.home = row[4];
    game.away = row[7];
    game.favourite_id = row[8];
    try {
      game.spread = std::stod(row[9]);
    } catch (...) {
      return std::nullopt;
    }
    data.games.push_back(std::move(game));
  }
  return data;
}

int RealSeasons::SlotOfId(const std::string& id) const {
  for (std::size_t i = 0; i < club_ids.size(); ++i)
    if (club_ids[i] == CanonicalId(id)) return static_cast<int>(i) + 1;
  return 0;
}

int RealSeasons::SlotOfName(const RealData& data, const std::string& name) const {
  const RealTeam* team = TeamNamed(data, name);
  return team ? SlotOfId(team->id) : 0;
}

RealSeasons BuildRealSeasons(const RealData& data, std::string& error) {
  RealSeasons result;
  error.clear();
  // Slots: every club that plays, in the order the teams file first lists it.
  std::map<std::string, bool> plays;
  for (const RealGame& game : data.games)
    for (const std::string* name : {&game.home, &game.away}) {
      const RealTeam* team = TeamNamed(data, *name);
      if (!team) {
        error = "unknown team " + *name;
        return result;
      }
      plays[team->id] = true;
    }
  // Walking the teams file makes the slot order independent of the order of the games. The
  // SlotOfId test skips later rows whose id already has a slot.
  for (const RealTeam& team : data.teams)
    if (plays.count(team.id) && result.SlotOfId(team.id) == 0) result.club_ids.push_back(team.id);
  if (result.club_ids.size() > static_cast<std::size_t>(kTeamSlots)) {
    error = "more clubs than slots";
    return result;
  }

  SeasonDatabase& db = result.db;
  for (int season = 1; season <= kSeasons; ++season) {
    db.Season(season).Year = static_cast<std::int16_t>(kFirstYear + season - 1);
    db.Season(season).SetWeekCount(kWeeks);
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      TeamRecord& team = db.Team(season, slot);
      if (slot > static_cast<int>(result.club_ids.size())) team.Location.Set(kNoTeam);
      team.SetDivision(kDivisionReserved);  // until the club is seen playing that season
    }
  }

  for (const RealGame& game : data.games) {
    const int season = game.season_year - kFirstYear + 1;
    // ReadRealData filters the year but not the week, so a week 17 is refused here, before it can
    // index a record.
    if (season < 1 || season > kSeasons || game.week < 1 || game.week > kWeeks) {
      error = "game outside the four seasons";
      return result;
    }
    const RealTeam* home_team = TeamNamed(data, game.home);
    const RealTeam* away_team = TeamNamed(data, game.away);
    // Neither pointer can be null: the first pass returned early on an unknown name.
    const int home = result.SlotOfId(home_team->id);
    const int away = result.SlotOfId(away_team->id);

    std::uint8_t home_spread = 0x80;  // a pick'em: the home side carries the favourite bit
    if (game.favourite_id != "PICK") {
      std::uint8_t favourite = 0;
      if (!FavouriteSpread(game.spread, favourite)) {
        error = "unusable spread in " + game.home;
        return result;
      }
      const std::string id = CanonicalId(game.favourite_id);
      // The byte is worked out for the home side. When the visitors are favoured, the bit is
      // flipped off here and the flip for the away side below turns it on again.
      if (id == home_team->id)
        home_spread = favourite;
      else if (id == away_team->id)
        home_spread = favourite ^ 0x80;
      else {
        error = "favourite " + game.favourite_id + " plays neither side";
        return result;
      }
    }

    // January of the following year continues the season's count: a game of 1/1/1984 in season
    // 1983 gets month 13.
    const int month = game.month + (game.year > game.season_year ? 12 : 0);
    // Both views of one game: slots and scores swap places, and bit 7 of the spread is flipped, so
    // a pick'em stores 0x80 at home and 0x00 away.
    const struct {
      const RealTeam* team;
      int slot, opponent, points_for, points_against;
      bool away;
      std::uint8_t spread;
    } sides[] = {{home_team, home, away, game.home_score, game.away_score, false, home_spread},
                 {away_team, away, home, game.away_score, game.home_score, true,
                  static_cast<std::uint8_t>(home_spread ^ 0x80)}};
    for (const auto& side : sides) {
      TeamRecord& record = db.Team(season, side.slot);
      WeekEntry& entry = record.Week(game.week);
      // Slots start at 1, so a non-zero opponent marks a week already filled. A club listed
      // against itself also ends here, at its second side.
      if (entry.Opponent() != 0) {
        error = side.team->name + " plays twice in one week";
        return result;
      }
      const int division = DivisionNumber(side.team->division);
      if (division == 0) {
        error = "no division for " + side.team->name;
        return result;
      }
      // Taken from the team row this game's name matched, so a club can show another location in
      // another season while keeping its slot.
      record.Nickname.Set(side.team->nickname);
      record.Location.Set(LocationOf(*side.team));
      record.SetDivision(static_cast<std::uint8_t>(division));
      entry.SetOpponent(side.opponent);
      entry.SetAway(side.away);
      entry.SetDay(game.day);
      entry.SetMonth(month);
      entry.Spread = side.spread;
      entry.PointsFor = static_cast<std::uint8_t>(side.points_for);
      entry.PointsAgainst = static_cast<std::uint8_t>(side.points_against);
    }
  }
  db.CountTeams();
  return result;
}

}  // namespace pylonix::testing
