#include "league/game_weeks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include "league/football_week.h"

namespace pylonix::league {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Each week's Sunday: the one most of the games labelled that week are played around (the
// earliest of equals); a week without such games counts on from the nearest week before it
// that has them, else back from the nearest after it. `played` holds the Sunday of each row's
// football week.
std::vector<sys_days> WeekSundays(const std::vector<const ScoreRow*>& rows,
                                  const std::vector<sys_days>& played) {
  std::vector<std::map<sys_days, int>> votes(kMostImportWeeks);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->week >= 1 && rows[i]->week <= kMostImportWeeks)
      ++votes[rows[i]->week - 1][played[i]];
  std::vector<sys_days> sundays(kMostImportWeeks);
  std::vector<bool> voted(kMostImportWeeks, false);
  for (int w = 0; w < kMostImportWeeks; ++w) {
    auto best = votes[w].end();
    for (auto it = votes[w].begin(); it != votes[w].end(); ++it)
      if (best == votes[w].end() || it->second > best->second) best = it;
    if (best != votes[w].end()) sundays[w] = best->first, voted[w] = true;
  }
  int first_voted = -1;
  for (int w = 0; w < kMostImportWeeks && first_voted < 0; ++w)
    if (voted[w]) first_voted = w;
  if (first_voted < 0) return sundays;
  for (int w = first_voted - 1; w >= 0; --w) sundays[w] = sundays[w + 1] - days{7};
  for (int w = first_voted + 1; w < kMostImportWeeks; ++w)
    if (!voted[w]) sundays[w] = sundays[w - 1] + days{7};
  return sundays;
}

// A number for each club of a season's games and each of its weeks 1..kMostImportWeeks, the
// clubs by the numbers their rows give them.
using ClubWeeks = std::vector<std::array<int, kMostImportWeeks + 1>>;

}  // namespace

SeasonWeeks PlaceSeason(int year, const std::vector<const ScoreRow*>& rows,
                        std::vector<LineNote>& bad_lines, std::vector<LineNote>& errors) {
  SeasonWeeks season;
  season.year = year;
  std::vector<const ScoreRow*> placeable;
  placeable.reserve(rows.size());
  for (const ScoreRow* row : rows) {
    if (MonthCode(year, row->date) == 0) {
      bad_lines.push_back({row->line, "date " + FormatDate(row->date) +
                                          " lies outside the season " + std::to_string(year)});
    } else if (row->week > kMostImportWeeks) {
      bad_lines.push_back({row->line, "week " + std::to_string(row->week) + " is beyond the " +
                                          std::to_string(kMostImportWeeks) +
                                          " weeks a season holds"});
    } else {
      placeable.push_back(row);
    }
  }
  std::vector<sys_days> played;  // each row's Sunday
  played.reserve(placeable.size());
  for (const ScoreRow* row : placeable) played.push_back(DaysOf(SundayOfFootballWeek(row->date)));
  const std::vector<sys_days> sundays = WeekSundays(placeable, played);
  for (sys_days sunday : sundays) season.sundays.push_back(DateOf(sunday));

  // Each club of the games numbered as it first comes (one TeamName stands for each club of a
  // season; a season has a few dozen), and each row's home club and visitor by their numbers.
  std::vector<const TeamName*> clubs;
  const auto number = [&clubs](const TeamName* club) {
    const auto known = std::find(clubs.begin(), clubs.end(), club);
    if (known != clubs.end()) return static_cast<std::size_t>(known - clubs.begin());
    clubs.push_back(club);
    return clubs.size() - 1;
  };
  std::vector<std::array<std::size_t, 2>> sides;
  sides.reserve(placeable.size());
  for (const ScoreRow* row : placeable) sides.push_back({number(row->home), number(row->away)});

  // How many games each club has in each week, as labelled, then as moved.
  ClubWeeks busy(clubs.size());
  season.games.reserve(placeable.size());
  for (std::size_t i = 0; i < placeable.size(); ++i)
    for (const std::size_t club : sides[i]) ++busy[club][placeable[i]->week];
  for (std::size_t i = 0; i < placeable.size(); ++i) {
    const ScoreRow* row = placeable[i];
    PlacedGame game{row, row->week, MonthCode(year, row->date)};
    const sys_days sunday = played[i];
    int dated = sundays[row->week - 1] == sunday ? row->week : 0;
    for (int w = 1; w <= kMostImportWeeks && dated == 0; ++w)
      if (sundays[w - 1] == sunday) dated = w;
    if (dated != 0 && dated != row->week) {
      const auto [home, away] = sides[i];
      const bool free = busy[home][dated] == 0 && busy[away][dated] == 0;
      if (free) {
        for (const std::size_t club : sides[i]) {
          --busy[club][row->week];
          ++busy[club][dated];
        }
        game.week = dated;
      }
      season.elsewhere.push_back({row->line, row->week, dated, free, row->matchup});
    }
    season.games.push_back(game);
  }

  ClubWeeks first_game(clubs.size());  // 1 + the index of each club's first game of a week, or 0
  std::vector<PlacedGame> kept;
  kept.reserve(season.games.size());
  for (std::size_t i = 0; i < season.games.size(); ++i) {
    const PlacedGame& game = season.games[i];  // the game of placeable[i]
    bool placed = true;
    for (int side = 0; side < 2; ++side) {
      const TeamName* team = side == 0 ? game.row->home : game.row->away;
      int& first = first_game[sides[i][static_cast<std::size_t>(side)]][game.week];
      if (first == 0) {
        first = static_cast<int>(i) + 1;
        continue;
      }
      errors.push_back(
          {game.row->line, team->name + " plays twice in week " + std::to_string(game.week) +
                               " of " + std::to_string(year) + " (also on line " +
                               std::to_string(season.games[first - 1].row->line) + ")"});
      placed = false;
    }
    if (!placed) continue;
    season.weeks = std::max(season.weeks, game.week);
    kept.push_back(game);
  }
  season.games = std::move(kept);
  return season;
}

std::string Counted(int count, const std::string& singular, const std::string& plural) {
  return std::to_string(count) + " " +
         (count == 1       ? singular
          : plural.empty() ? singular + "s"
                           : plural);
}

std::vector<std::string> SumUpElsewhere(const std::vector<DatedElsewhere>& games) {
  // The last part of the key is true for kept games, so for the same two weeks the moved games are
  // listed before the kept.
  std::map<std::tuple<int, int, bool>, std::vector<const DatedElsewhere*>> groups;
  for (const DatedElsewhere& game : games)
    groups[{game.labelled, game.dated, !game.moved}].push_back(&game);
  std::vector<std::string> lines;
  for (const auto& [key, members] : groups) {
    const auto [labelled, dated, kept] = key;
    const bool moved = !kept;
    std::string line = "week " + std::to_string(labelled) + ": " +
                       Counted(static_cast<int>(members.size()), "game") + " dated in week " +
                       std::to_string(dated);
    if (members.size() == 1)
      line += " (line " + std::to_string(members[0]->line) + ", " + members[0]->matchup + ")";
    line += moved ? ", moved there"
                  : ", kept in week " + std::to_string(labelled) + ": " +
                        (members.size() == 1 ? "a club of it plays" : "clubs of them play") +
                        " in week " + std::to_string(dated);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace pylonix::league
