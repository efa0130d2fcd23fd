#include "league/scores_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include "league/club_names.h"
#include "league/game_totals.h"
#include "season/display_name.h"
#include "season/season_database.h"

namespace pylonix::league {

namespace {

// The longest line the Spread byte holds as the spreads screen takes it: 50 and a half.
constexpr int kMostHalfPoints = 101;

std::string Text(std::string_view text) {
  return std::string(text);
}

bool ToInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDate(std::string_view text, GameDate& date) {
  int a = 0, b = 0, c = 0;
  const auto first = text.find_first_of("/-");
  const auto second = first == std::string_view::npos ? first : text.find(text[first], first + 1);
  if (second == std::string_view::npos) return false;
  if (!ToInt(text.substr(0, first), a) || !ToInt(text.substr(first + 1, second - first - 1), b) ||
      !ToInt(text.substr(second + 1), c))
    return false;
  date = text[first] == '/' ? GameDate{c, a, b} : GameDate{a, b, c};  // M/D/YYYY or YYYY-MM-DD
  const std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  return date.year >= 1900 && date.year <= 2200 && ymd.ok();
}

// A score field: empty for a game not played yet, else 0..99.
bool ParseScore(std::string_view text, std::optional<int>& score, std::string& problem) {
  if (text.empty()) return true;
  int value = 0;
  if (!ToInt(text, value) || value < 0) {
    problem = "score \"" + Text(text) + "\" is not a whole number";
    return false;
  }
  if (value > 99) {
    problem = "score " + std::string(text) + " is more than the 99 a score can hold";
    return false;
  }
  score = value;
  return true;
}

// The favourite's line, 0 or negative in whole and half points, as half points 0..101.
bool ParseLine(std::string_view text, int& half_points, std::string& problem) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    problem = "spread \"" + std::string(text) + "\" is not a number";
    return false;
  }
  if (value > 0) {
    problem = "spread " + std::string(text) + " is positive; the favourite's line is 0 or negative";
    return false;
  }
  const double halves = -2 * value;
  if (halves != std::floor(halves)) {
    problem = "spread " + std::string(text) + " is not in whole or half points";
    return false;
  }
  if (halves > kMostHalfPoints) {
    problem = "spread " + std::string(text) + " is more than the 50 and a half points it can hold";
    return false;
  }
  half_points = static_cast<int>(halves);
  return true;
}

// The named columns of a table, or the first one missing.
template <std::size_t N>
std::optional<std::array<std::size_t, N>> Columns(const CsvTable& table,
                                                  const std::array<std::string_view, N>& names,
                                                  std::string& missing) {
  std::array<std::size_t, N> columns{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto column = table.Column(names[i]);
    if (!column) {
      missing = std::string(names[i]);
      return std::nullopt;
    }
    columns[i] = *column;
  }
  return columns;
}

// False (with an error) for a row whose field count differs from the heading's: an unquoted
// comma or a cut line would otherwise shift the columns after it.
bool WholeRow(const CsvTable& table, const CsvRow& row, std::vector<LineNote>& errors) {
  if (row.fields.size() == table.heading.size()) return true;
  errors.push_back({row.line, std::to_string(row.fields.size()) + " fields where the heading has " +
                                  std::to_string(table.heading.size())});
  return false;
}

}  // namespace

void AppendNotes(std::string& out, const char* title, const std::vector<LineNote>& notes) {
  if (notes.empty()) return;
  out += title;
  out += ":\n";
  for (const LineNote& note : notes)
    out += (note.line > 0 ? "  line " + std::to_string(note.line) + ": " : "  ") + note.text + "\n";
}

std::string TeamName::DisplayName() const {
  return NamedWithNickname(location) ? location + " " + nickname : location;
}

const TeamName* TeamsFile::Named(std::string_view name) const {
  for (const TeamName& team : names)
    if (team.name == name) return &team;
  return nullptr;
}

TeamsFile ReadTeams(const CsvTable& table, std::vector<LineNote>& errors) {
  TeamsFile teams;
  std::string missing;
  const auto columns = Columns<2>(table, {"team_name", "team_id"}, missing);
  if (!columns) {
    errors.push_back({1, "the teams file has no column " + missing});
    return teams;
  }
  const auto [name, id] = *columns;
  const auto nickname = table.Column("team_name_short");
  const auto pfr = table.Column("team_id_pfr");
  const auto division = table.Column("team_division");
  const auto division_pre2002 = table.Column("team_division_pre2002");
  auto optional = [](const CsvRow& row, const std::optional<std::size_t>& column) {
    return column ? Text(row.fields[*column]) : std::string();
  };
  for (const CsvRow& row : table.rows) {
    if (!WholeRow(table, row, errors)) continue;
    TeamName team;
    team.name = Text(row.fields[name]);
    team.id = Text(row.fields[id]);
    team.nickname = optional(row, nickname);
    team.pfr_id = optional(row, pfr);
    team.division_name = optional(row, division);
    team.division_name_pre2002 = optional(row, division_pre2002);
    team.line = row.line;
    if (team.name.empty() || team.id.empty()) {
      errors.push_back({row.line, "a team without its name or id"});
      continue;
    }
    if (!teams.Named(team.name)) teams.names.push_back(std::move(team));
  }
  return teams;
}

std::uint8_t ScoreRow::VisitorSpread() const {
  if (favoured == Favoured::kNoSpread) return kSpreadUnset;
  const int points = half_points / 2;
  const int half = half_points % 2 ? kSpreadHalfBit : 0;
  const int favourite = favoured == Favoured::kAway ? kSpreadFavouriteBit : 0;
  return static_cast<std::uint8_t>(favourite | half | points);
}

ScoresFile ReadScores(const CsvTable& table, ClubDirectory& clubs,
                      const std::function<bool(int)>& wanted, std::vector<LineNote>& errors) {
  ScoresFile scores;
  scores.other_seasons = table.dropped;
  std::string missing;
  const auto columns = Columns<10>(
      table,
      {"schedule_date", "schedule_season", "schedule_week", "schedule_playoff", "team_home",
       "score_home", "score_away", "team_away", "team_favorite_id", "spread_favorite"},
      missing);
  if (!columns) {
    errors.push_back({1, "the scores file has no column " + missing});
    return scores;
  }
  const auto [date, season, week, playoff, home, home_score, away_score, away, favourite, line] =
      *columns;
  const auto total = table.Column("over_under_line");
  scores.totals = total.has_value();
  for (const CsvRow& row : table.rows) {
    if (!WholeRow(table, row, errors)) continue;
    const auto& f = row.fields;
    ScoreRow game;
    game.line = row.line;
    auto fail = [&](const std::string& text) { errors.push_back({row.line, text}); };
    if (!ToInt(f[season], game.season)) {
      fail("season \"" + Text(f[season]) + "\" is not a year");
      continue;
    }
    if (!wanted(game.season)) {
      ++scores.other_seasons;
      continue;
    }
    if (f[playoff] != "TRUE" && f[playoff] != "FALSE") {
      fail("schedule_playoff \"" + Text(f[playoff]) + "\" is neither TRUE nor FALSE");
      continue;
    }
    game.playoff = f[playoff] == "TRUE";
    game.week_text = Text(f[week]);
    game.matchup = Text(f[away]) + " at " + Text(f[home]);
    if (game.playoff) {  // counted and skipped unread
      scores.playoffs.push_back(std::move(game));
      continue;
    }
    if (!ToInt(f[week], game.week) || game.week < 1) {
      fail("week \"" + Text(f[week]) + "\" is not a week number");
      continue;
    }
    if (!ParseDate(f[date], game.date)) {
      fail("date \"" + Text(f[date]) + "\" is not a date (month/day/year)");
      continue;
    }
    const SeasonClubs& season_clubs = clubs.Season(game.season);
    const SeasonClubs::Found found_home = season_clubs.Find(f[home]);
    const SeasonClubs::Found found_away = season_clubs.Find(f[away]);
    if (!found_home.team || !found_away.team) {
      fail(found_home.team ? NameProblem(f[away], game.season, found_away)
                           : NameProblem(f[home], game.season, found_home));
      continue;
    }
    game.home = found_home.team;
    game.away = found_away.team;
    if (game.home == game.away) {
      fail(game.home->name + " plays itself");
      continue;
    }
    std::string problem;
    if (!ParseScore(f[home_score], game.home_score, problem) ||
        !ParseScore(f[away_score], game.away_score, problem)) {
      fail(problem);
      continue;
    }
    if (game.home_score.has_value() != game.away_score.has_value()) {
      fail("one score without the other");
      continue;
    }
    if (f[favourite].empty() != f[line].empty()) {
      fail("a favourite without a spread or a spread without a favourite");
      continue;
    }
    if (!f[favourite].empty()) {
      if (!ParseLine(f[line], game.half_points, problem)) {
        fail(problem);
        continue;
      }
      const TeamName* favoured = season_clubs.WithId(f[favourite]);
      if (f[favourite] == "PICK") {
        if (game.half_points != 0) {
          fail("a pick'em with a spread of " + Text(f[line]));
          continue;
        }
        game.favoured = Favoured::kPick;
      } else if (favoured == game.home) {
        game.favoured = Favoured::kHome;
      } else if (favoured == game.away) {
        game.favoured = Favoured::kAway;
      } else {
        scores.odd_favourites.push_back(
            {row.line, game.matchup + ": favourite \"" + Text(f[favourite]) +
                           "\" is neither club; the game comes in without a spread"});
        game.half_points = 0;
      }
    }
    if (total) {
      TotalField field = ParseTotal(f[*total]);
      game.total_code = field.code;
      game.total_problem = std::move(field.problem);
    }
    scores.games.push_back(std::move(game));
  }
  return scores;
}

CsvFilter SeasonFilter(std::function<bool(int)> wanted) {
  return {"schedule_season", [wanted = std::move(wanted)](std::string_view field) {
            int year = 0;
            return !ToInt(field, year) || wanted(year);
          }};
}

std::optional<std::vector<int>> ParseSeasonList(std::string_view text, std::string& error,
                                                int most) {
  std::vector<int> years;
  std::string_view rest = text;
  while (true) {
    const auto comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    while (item.starts_with(' ')) item.remove_prefix(1);
    while (item.ends_with(' ')) item.remove_suffix(1);
    const auto dash = item.find('-');
    int first = 0, last = 0;
    if (!ToInt(item.substr(0, dash), first) ||
        !ToInt(dash == std::string_view::npos ? item : item.substr(dash + 1), last)) {
      error = "seasons \"" + Text(text) +
              "\" are not a year, a range like 1987-1990 or a list like 1987,1989";
      return std::nullopt;
    }
    if (last < first) {
      error = "the season range " + std::string(item) + " runs backwards";
      return std::nullopt;
    }
    if (last - first >= most) last = first + most;  // enough to tell that there are too many
    for (int y = first; y <= last; ++y) years.push_back(y);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  std::sort(years.begin(), years.end());
  if (std::adjacent_find(years.begin(), years.end()) != years.end()) {
    error = "a season is named twice in " + std::string(text);
    return std::nullopt;
  }
  if (years.size() > static_cast<std::size_t>(most)) {
    error =
        most == kSeasons
            ? "a statistics file holds at most four seasons; " + std::string(text) + " are more"
            : "at most " + std::to_string(most) + " seasons; " + std::string(text) + " are more";
    return std::nullopt;
  }
  return years;
}

}  // namespace pylonix::league
