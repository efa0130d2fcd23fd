#include "league/league_import.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "league/football_week.h"
#include "league/game_totals.h"
#include "season/demo_league.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

struct PlacedGame {
  const ScoreRow* row = nullptr;
  int week = 0;
  int home_code = 0;  // the month code of the game's date
};

// One season as read: its calendar, its games by football week, and the name each club played
// under.
struct SeasonGames {
  int year = 0;
  FootballCalendar calendar;
  int weeks = 0;
  std::vector<PlacedGame> games;
  std::map<std::string, const TeamName*> clubs;  // by club id
  int playoffs = 0;
};

class Importer {
 public:
  Importer(const std::vector<int>& years, ImportResult& result) : years_(years), result_(result) {}

  void Run(const CsvTable& scores_table, const CsvTable& teams_table) {
    CheckYears();
    if (!result_.Ok()) return;
    const TeamsFile teams = ReadTeams(teams_table, result_.errors);
    if (!result_.Ok()) return;
    const ScoresFile scores = ReadScores(
        scores_table, teams,
        [&](int year) { return std::find(years_.begin(), years_.end(), year) != years_.end(); },
        result_.errors);
    result_.other_seasons = scores.other_seasons;
    if (!result_.Ok()) return;
    for (int year : years_) seasons_.push_back(ReadSeason(year, scores));
    if (!result_.Ok()) return;
    AssignSlots();
    if (!result_.Ok()) return;
    result_.db = std::make_unique<SeasonDatabase>();
    Build(*result_.db);
  }

 private:
  void Error(int line, std::string text) { result_.errors.push_back({line, std::move(text)}); }

  void CheckYears() {
    if (years_.empty() || years_.size() > static_cast<std::size_t>(kSeasons))
      Error(0, "a statistics file holds one to four seasons");
    for (int year : years_) {
      if (year < kFirstImportYear)
        Error(0, "season " + std::to_string(year) + " is before " +
                     std::to_string(kFirstImportYear) + ", the first year a statistics file holds");
      else if (year > kLastImportYear)
        Error(0, "season " + std::to_string(year) +
                     " has the eight divisions of the league since 2002; a statistics file " +
                     "holds the six-division seasons " + std::to_string(kFirstImportYear) + "-" +
                     std::to_string(kLastImportYear));
    }
  }

  SeasonGames ReadSeason(int year, const ScoresFile& scores) {
    SeasonGames season;
    season.year = year;
    std::vector<const ScoreRow*> rows;
    for (const ScoreRow& row : scores.games)
      if (row.season == year) rows.push_back(&row);
    for (const ScoreRow& row : scores.playoffs)
      if (row.season == year) {
        ++season.playoffs;
        result_.skipped.push_back(
            {row.line, "playoff game (" + row.week_text + ") " + row.matchup + ": skipped"});
      }
    if (rows.empty()) {
      Error(0, "the scores file has no regular-season game of " + std::to_string(year));
      return season;
    }
    season.calendar = FootballCalendar::Of(rows);
    std::map<std::pair<std::string, int>, int> played;  // (club, week) -> line
    for (const ScoreRow* row : rows) {
      PlacedGame game{row, season.calendar.WeekOf(row->date), MonthCode(year, row->date)};
      if (game.home_code == 0) {
        Error(row->line,
              "date " + FormatDate(row->date) + " lies outside the season " + std::to_string(year));
        continue;
      }
      if (game.week < 1 || game.week > kMostImportWeeks) {
        Error(row->line, "date " + FormatDate(row->date) + " falls in week " +
                             std::to_string(game.week) + " of a season opening on " +
                             FormatDate(season.calendar.SundayOf(1)) +
                             "; a season holds weeks 1.." + std::to_string(kMostImportWeeks));
        continue;
      }
      if (game.week != row->week) {
        result_.moved.push_back(
            {row->line, row->matchup + " labelled week " + std::to_string(row->week) + ", dated " +
                            FormatDate(row->date) + " in week " + std::to_string(game.week) +
                            ": moved to week " + std::to_string(game.week)});
      }
      bool placed = true;
      for (const TeamName* team : {row->home, row->away}) {
        const auto [it, fresh] = played.emplace(std::pair{team->id, game.week}, row->line);
        if (!fresh) {
          Error(row->line, team->name + " plays twice in week " + std::to_string(game.week) +
                               " of " + std::to_string(year) + " (also on line " +
                               std::to_string(it->second) + ")");
          placed = false;
        }
        const auto [club, first] = season.clubs.emplace(team->id, team);
        if (!first && club->second != team) {
          Error(row->line, "one club plays as " + club->second->name + " and as " + team->name +
                               " in " + std::to_string(year));
          placed = false;
        }
        if (team->division == 0) {
          Error(row->line, team->name + " has no division before 2002 in the teams file");
          placed = false;
        }
      }
      if (!placed) continue;
      season.weeks = std::max(season.weeks, game.week);
      season.games.push_back(game);
    }
    return season;
  }

  // Current clubs first, by display name; then the clubs gone since, the latest to leave first.
  void AssignSlots() {
    std::map<std::string, int> last_season;  // club id -> index of its latest season
    for (std::size_t i = 0; i < seasons_.size(); ++i)
      for (const auto& [id, name] : seasons_[i].clubs) last_season[id] = static_cast<int>(i);
    std::vector<std::string> ids;
    for (const auto& [id, last] : last_season) ids.push_back(id);
    auto name_in_last = [&](const std::string& id) {
      return seasons_[last_season[id]].clubs.at(id)->DisplayName();
    };
    std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
      if (last_season[a] != last_season[b]) return last_season[a] > last_season[b];
      return name_in_last(a) < name_in_last(b);
    });
    if (ids.size() > static_cast<std::size_t>(kTeamSlots)) {
      Error(0, std::to_string(ids.size()) + " clubs in these seasons; a statistics file holds " +
                   std::to_string(kTeamSlots));
      return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) slot_of_[ids[i]] = static_cast<int>(i) + 1;
    slot_ids_ = std::move(ids);
  }

  // The name a club's slot carries in a season it did not play: that of the nearest later
  // season it played, else of the nearest earlier one.
  const TeamName& NameFor(const std::string& id, std::size_t season) const {
    for (std::size_t i = season; i < seasons_.size(); ++i)
      if (auto it = seasons_[i].clubs.find(id); it != seasons_[i].clubs.end()) return *it->second;
    for (std::size_t i = season; i-- > 0;)
      if (auto it = seasons_[i].clubs.find(id); it != seasons_[i].clubs.end()) return *it->second;
    return *seasons_.front().clubs.begin()->second;  // never reached: every club played once
  }

  static void SetWeek(WeekEntry& entry, int month_code, int day) {
    entry = WeekEntry{};
    entry.SetMonth(month_code);
    entry.SetDay(day);
  }

  void BuildSeason(SeasonDatabase& db, int slot_season, std::size_t index, SeasonSummary& sum) {
    const SeasonGames& season = seasons_[index];
    SeasonBlock& block = db.Season(slot_season);
    block.Year = static_cast<std::int16_t>(season.year);
    block.SetWeekCount(season.weeks);
    const bool newest = index + 1 == seasons_.size();
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      TeamRecord& team = db.Team(slot_season, slot);
      if (slot > static_cast<int>(slot_ids_.size())) {
        MakeUnusedSlot(team);
        continue;
      }
      const std::string& id = slot_ids_[slot - 1];
      const auto playing = season.clubs.find(id);
      if (newest && playing == season.clubs.end()) {
        MakeUnusedSlot(team);  // a club gone since: no slot in the current season
        continue;
      }
      EraseTeamRecord(team);
      const TeamName& name = playing != season.clubs.end() ? *playing->second : NameFor(id, index);
      team.Location.Set(name.location);
      team.Nickname.Set(name.nickname);
      team.SetDivision(playing != season.clubs.end() ? static_cast<std::uint8_t>(name.division)
                                                     : kDivisionReserved);
      for (int w = 1; w <= season.weeks; ++w) {
        const GameDate sunday = season.calendar.SundayOf(w);
        WeekEntry& entry = team.Week(w);
        SetWeek(entry, MonthCode(season.year, sunday), sunday.day);
        if (playing != season.clubs.end()) entry.SetBye(true);  // until a game fills the week
      }
    }
    for (const PlacedGame& game : season.games) {
      const ScoreRow& row = *game.row;
      const std::uint8_t visitor_spread = row.VisitorSpread();
      const std::uint8_t home_spread =
          row.HasSpread() ? static_cast<std::uint8_t>(visitor_spread ^ kSpreadFavouriteBit)
                          : kSpreadUnset;
      const int home = slot_of_.at(row.home->id);
      const int away = slot_of_.at(row.away->id);
      const struct {
        int slot, opponent;
        bool away;
        std::uint8_t spread;
        std::optional<int> points_for, points_against;
      } sides[] = {{away, home, true, visitor_spread, row.away_score, row.home_score},
                   {home, away, false, home_spread, row.home_score, row.away_score}};
      for (const auto& side : sides) {
        WeekEntry& entry = db.Entry(slot_season, side.slot, game.week);
        SetWeek(entry, game.home_code, row.date.day);
        entry.SetOpponent(side.opponent);
        entry.SetAway(side.away);
        entry.Spread = side.spread;
        if (row.HasResult()) {
          entry.PointsFor = static_cast<std::uint8_t>(*side.points_for);
          entry.PointsAgainst = static_cast<std::uint8_t>(*side.points_against);
        }
      }
      WriteGameTotal(db.Entry(slot_season, away, game.week), db.Entry(slot_season, home, game.week),
                     row.total_code);
      if (!row.total_problem.empty())
        result_.totals_left_out.push_back({row.line, row.matchup + ": " + row.total_problem});
      ++sum.games;
      sum.results += row.HasResult();
      sum.spreads += row.HasSpread();
      sum.totals += row.total_code != kTotalNone;
      sum.moved += game.week != row.week;
    }
    for (int slot = 1; slot <= static_cast<int>(slot_ids_.size()); ++slot)
      for (int w = 1; w <= season.weeks; ++w) sum.byes += db.Entry(slot_season, slot, w).IsBye();
  }

  void Build(SeasonDatabase& db) {
    const int first_slot = kSeasons - static_cast<int>(seasons_.size()) + 1;
    for (std::size_t i = 0; i < seasons_.size(); ++i) {
      SeasonSummary sum;
      sum.year = seasons_[i].year;
      sum.weeks = seasons_[i].weeks;
      sum.clubs = static_cast<int>(seasons_[i].clubs.size());
      sum.playoffs = seasons_[i].playoffs;
      BuildSeason(db, first_slot + static_cast<int>(i), i, sum);
      result_.seasons.push_back(sum);
    }
    // Season slots before the oldest season hold no season, but its list of clubs, as a new
    // season set up in such a slot starts from the list that stands there.
    for (int s = 1; s < first_slot; ++s) {
      SeasonBlock& block = db.Season(s);
      block = db.Season(first_slot);
      block.Year = 0;
      block.SetWeekCount(0);
      for (TeamRecord& team : block.Teams) {
        const std::uint8_t division = team.Division();
        const NameField location = team.Location, nickname = team.Nickname;
        EraseTeamRecord(team);
        team.Location = location;
        team.Nickname = nickname;
        team.SetDivision(division);
      }
    }
    db.CountTeams();
  }

  const std::vector<int>& years_;
  ImportResult& result_;
  std::vector<SeasonGames> seasons_;
  std::vector<std::string> slot_ids_;   // slot - 1 -> club id
  std::map<std::string, int> slot_of_;  // club id -> slot
};

}  // namespace

ImportResult ImportLeague(const CsvTable& scores, const CsvTable& teams,
                          const std::vector<int>& years) {
  ImportResult result;
  Importer(years, result).Run(scores, teams);
  if (!result.Ok()) result.db.reset();
  return result;
}

std::string FormatImportReport(const ImportResult& result) {
  std::string out;
  for (const SeasonSummary& s : result.seasons)
    out += "Season " + std::to_string(s.year) + ": " + std::to_string(s.weeks) + " weeks, " +
           std::to_string(s.clubs) + " clubs, " + std::to_string(s.games) + " games, " +
           std::to_string(s.results) + " results, " + std::to_string(s.spreads) + " spreads, " +
           std::to_string(s.totals) + " totals, " + std::to_string(s.byes) + " byes, " +
           std::to_string(s.moved) + " moved, " + std::to_string(s.playoffs) +
           " playoff games skipped\n";
  if (result.other_seasons > 0)
    out += std::to_string(result.other_seasons) + " lines of other seasons not read\n";
  AppendNotes(out, "Moved games", result.moved);
  AppendNotes(out, "Skipped lines", result.skipped);
  AppendNotes(out, "Totals left out", result.totals_left_out);
  AppendNotes(out, "Errors", result.errors);
  return out;
}

}  // namespace pylonix::league
