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
// that has them, else back from the nearest after it.
std::vector<sys_days> WeekSundays(const std::vector<const ScoreRow*>& rows) {
  std::vector<std::map<sys_days, int>> votes(kMostImportWeeks);
  for (const ScoreRow* row : rows)
    if (row->week >= 1 && row->week <= kMostImportWeeks)
      ++votes[row->week - 1][DaysOf(SundayOfFootballWeek(row->date))];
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

// A number for each club of a season's games and each of its weeks 1..kMostImportWeeks, 0 at
// first: a table with a row per club, the clubs found by their TeamName.
class ClubWeeks {
 public:
  explicit ClubWeeks(const std::vector<const ScoreRow*>& rows) {
    // A season has a few dozen clubs: each new one is found among those already there.
    for (const ScoreRow* row : rows)
      for (const TeamName* club : {row->home, row->away})
        if (std::find(clubs_.begin(), clubs_.end(), club) == clubs_.end()) clubs_.push_back(club);
    std::sort(clubs_.begin(), clubs_.end(), std::less<>());
    counts_.resize(clubs_.size());
  }
  // The same clubs, every number 0.
  ClubWeeks Blank() const {
    ClubWeeks blank;
    blank.clubs_ = clubs_;
    blank.counts_.resize(clubs_.size());
    return blank;
  }
  int& operator()(const TeamName* club, int week) {
    const auto place =
        std::lower_bound(clubs_.begin(), clubs_.end(), club, std::less<>()) - clubs_.begin();
    return counts_[static_cast<std::size_t>(place)][static_cast<std::size_t>(week)];
  }

 private:
  ClubWeeks() = default;

  std::vector<const TeamName*> clubs_;  // sorted
  std::vector<std::array<int, kMostImportWeeks + 1>> counts_;
};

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
  const std::vector<sys_days> sundays = WeekSundays(placeable);
  for (sys_days sunday : sundays) season.sundays.push_back(DateOf(sunday));

  // How many games each club has in each week, as labelled, then as moved.
  // (One TeamName stands for each club of a season.)
  ClubWeeks busy(placeable);
  season.games.reserve(placeable.size());
  for (const ScoreRow* row : placeable) {
    ++busy(row->home, row->week);
    ++busy(row->away, row->week);
  }
  for (const ScoreRow* row : placeable) {
    PlacedGame game{row, row->week, MonthCode(year, row->date)};
    const sys_days sunday = DaysOf(SundayOfFootballWeek(row->date));
    int dated = sundays[row->week - 1] == sunday ? row->week : 0;
    for (int w = 1; w <= kMostImportWeeks && dated == 0; ++w)
      if (sundays[w - 1] == sunday) dated = w;
    if (dated != 0 && dated != row->week) {
      const bool free = busy(row->home, dated) == 0 && busy(row->away, dated) == 0;
      if (free) {
        for (const TeamName* team : {row->home, row->away}) {
          --busy(team, row->week);
          ++busy(team, dated);
        }
        game.week = dated;
      }
      season.elsewhere.push_back({row->line, row->week, dated, free, row->matchup});
    }
    season.games.push_back(game);
  }

  ClubWeeks first_game = busy.Blank();  // 1 + the index of each club's first game of a week, or 0
  std::vector<PlacedGame> kept;
  kept.reserve(season.games.size());
  for (std::size_t i = 0; i < season.games.size(); ++i) {
    const PlacedGame& game = season.games[i];
    bool placed = true;
    for (const TeamName* team : {game.row->home, game.row->away}) {
      int& first = first_game(team, game.week);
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
