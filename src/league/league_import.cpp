/*
 * Builds a season store from a scores table: rows are matched to clubs, placed in football weeks,
 * and written as a pair of mirrored entries, one for the visitor and one for the home club.
 * Importer::Run drives the steps in a fixed order and stops when errors have gathered in the
 * shared ImportResult, because slots can be given out only when the seasons are read, and entries
 * written only when the slots are known. The free functions after it write single weeks, find
 * seasons and slots in a filled store, and put skipped lines and counts into words.
 */
#include "league/league_import.h"

#include <algorithm>
#include <map>

#include "league/club_names.h"
#include "league/demo_league.h"
#include "league/football_week.h"
#include "league/game_totals.h"
#include "league/games_file.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

// One season as read: its games by football week, and the name each club played under.
// Club ids are views of the TeamNames' own, which the importer's ClubDirectory keeps.
struct SeasonGames {
  // Its placed games point at rows of the importer's scores_.
  SeasonWeeks weeks;
  std::map<std::string_view, const TeamName*> clubs;  // by club id
  int playoffs = 0;
};

// An object serves for one Run: seasons_ and the slot tables are only added to. It keeps
// references to the caller's years and result, so both must outlive it.
class Importer {
 public:
  Importer(const ImportOptions& options, ImportResult& result)
      : years_(options.years), skip_(options.skip_bad_lines), result_(result) {}

  void Run(const CsvTable& scores_table, const CsvTable* teams_table) {
    CheckYears();
    if (!result_.Ok()) return;
    if (teams_table) {
      const TeamsFile teams = ReadTeams(*teams_table, result_.errors);
      if (!result_.Ok()) return;
      // Must come before ReadGames, which looks the clubs of each row up in this directory and
      // leaves pointers to its TeamNames in the rows.
      clubs_.AddTeamsFile(teams, years_, result_.teams_notes);
    }
    scores_ = ReadGames(scores_table, clubs_, [&](int year) {
      return std::find(years_.begin(), years_.end(), year) != years_.end();
    });
    std::vector<LineNote> bad_lines = scores_.errors;
    result_.other_seasons = scores_.other_seasons;
    result_.odd_favourites = scores_.odd_favourites;
    result_.other_favourite_ids = scores_.other_favourite_ids;
    // Stays an error even when bad lines are to be skipped, since without the column no row can be
    // read.
    if (!bad_lines.empty() && bad_lines.front().line == 1) {  // a missing column
      result_.errors = bad_lines;
      return;
    }
    // ReadSeason adds the lines it cannot place to those ReadGames refused, season after season,
    // so the sort below is needed to bring them back into file order.
    for (int year : years_) seasons_.push_back(ReadSeason(year, bad_lines));
    std::sort(bad_lines.begin(), bad_lines.end(),
              [](const LineNote& a, const LineNote& b) { return a.line < b.line; });
    // Skipped lines become notes and the run goes on; otherwise they are errors and the check
    // below ends it before any slot is given out.
    auto& bad = skip_ ? result_.left_out : result_.errors;
    bad.insert(bad.end(), bad_lines.begin(), bad_lines.end());
    for (const SeasonGames& season : seasons_)
      if (season.weeks.games.empty())
        Error(0, std::string(SourceName(scores_.format)) + " has no regular-season game of " +
                     std::to_string(season.weeks.year));
    if (!result_.Ok()) return;
    AssignSlots();
    if (!result_.Ok()) return;
    result_.db = std::make_unique<SeasonDatabase>();
    Build(*result_.db);
    // Needs the finished store, because a club is named only if no other line gave it a game that
    // week.
    result_.left_out_clubs = LeftOutClubs(*result_.db, scores_table, result_.left_out, clubs_);
  }

 private:
  void Error(int line, std::string text) { result_.errors.push_back({line, std::move(text)}); }

  // Gathers an error for each year that is too early instead of stopping at the first, so the user
  // sees them together.
  void CheckYears() {
    if (years_.empty() || years_.size() > static_cast<std::size_t>(kSeasons))
      Error(0, "a statistics file holds one to four seasons");
    for (int year : years_)
      if (year < kFirstImportYear)
        Error(0, "season " + std::to_string(year) + " is before " +
                     std::to_string(kFirstImportYear) + ", the first year a statistics file holds");
  }

  // The rows are passed on as pointers into scores_.games, so that vector must not change after
  // the first season is read.
  SeasonGames ReadSeason(int year, std::vector<LineNote>& bad_lines) {
    SeasonGames season;
    std::vector<const ScoreRow*> rows;
    for (const ScoreRow& row : scores_.games)
      if (row.season == year) rows.push_back(&row);
    // Playoff games are only counted for the report; PlaceSeason is not given them.
    for (const ScoreRow& row : scores_.playoffs) season.playoffs += row.season == year;
    season.weeks = PlaceSeason(year, rows, bad_lines, result_.errors);
    // One TeamName stands for each club of a season: each is looked up by its id once.
    std::vector<const TeamName*> teams;
    // Collecting the distinct pointers first means one map insertion for each club rather than two
    // for each game.
    for (const PlacedGame& game : season.weeks.games)
      for (const TeamName* team : {game.row->home, game.row->away})
        if (std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
    for (const TeamName* team : teams) season.clubs.try_emplace(team->id, team);
    return season;
  }

  // Current clubs first, by display name; then the clubs gone since, the latest to leave first.
  void AssignSlots() {
    std::map<std::string_view, int> last_season;  // club id -> index of its latest season
    // Seasons are walked in order and later ones overwrite: a club of seasons 0 and 2 ends with 2.
    for (std::size_t i = 0; i < seasons_.size(); ++i)
      for (const auto& [id, name] : seasons_[i].clubs) last_season[id] = static_cast<int>(i);
    // Each club with its latest season and its name there, in the order of their ids.
    struct Latest {
      std::string_view id;
      int last = 0;
      std::string name;
    };
    std::vector<Latest> clubs;
    for (const auto& [id, last] : last_season)
      clubs.push_back({id, last, seasons_[last].clubs.at(id)->DisplayName()});
    // With the latest season first, the clubs of the newest season take the lowest slots, and the
    // slots left unused there all follow them. Clubs with the same season and name keep the order
    // of their ids.
    std::stable_sort(clubs.begin(), clubs.end(), [](const Latest& a, const Latest& b) {
      if (a.last != b.last) return a.last > b.last;
      return a.name < b.name;
    });
    // Counted over all the seasons together, so seasons that fit one by one can still be too many
    // clubs in one file.
    if (clubs.size() > static_cast<std::size_t>(kTeamSlots)) {
      Error(0, std::to_string(clubs.size()) + " clubs in these seasons; a statistics file holds " +
                   std::to_string(kTeamSlots));
      return;
    }
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      // Slots count from 1, while slot_ids_ is indexed from 0.
      slot_of_[clubs[i].id] = static_cast<int>(i) + 1;
      slot_ids_.push_back(clubs[i].id);
    }
  }

  // The name a club's slot carries in a season it did not play: that of the nearest later
  // season it played, else of the nearest earlier one.
  const TeamName& NameFor(std::string_view id, std::size_t season) const {
    // For a club that played seasons 0 and 3, season 1 gets the name of season 3, though season 0
    // is as near or nearer.
    for (std::size_t i = season; i < seasons_.size(); ++i)
      if (auto it = seasons_[i].clubs.find(id); it != seasons_[i].clubs.end()) return *it->second;
    for (std::size_t i = season; i-- > 0;)
      if (auto it = seasons_[i].clubs.find(id); it != seasons_[i].clubs.end()) return *it->second;
    return *seasons_.front().clubs.begin()->second;  // never reached: every club played once
  }

  // Works in two passes: each slot first gets its name, division and dated weeks, with a bye in
  // each week of a playing club, and then each game overwrites the two entries it belongs to. The
  // order matters, since the byes counted at the end are the weeks no game has replaced.
  void BuildSeason(SeasonDatabase& db, int slot_season, std::size_t index, SeasonSummary& sum) {
    const SeasonGames& season = seasons_[index];
    const SeasonWeeks& weeks = season.weeks;
    SeasonBlock& block = db.Season(slot_season);
    block.Year = static_cast<std::int16_t>(weeks.year);
    block.SetWeekCount(weeks.weeks);
    const bool newest = index + 1 == seasons_.size();
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      TeamRecord& team = db.Team(slot_season, slot);
      // The store has kTeamSlots records whatever the number of clubs, so the rest are set up as
      // unused.
      if (slot > static_cast<int>(slot_ids_.size())) {
        MakeUnusedSlot(team);
        continue;
      }
      const std::string_view id = slot_ids_[slot - 1];
      const auto playing = season.clubs.find(id);
      if (newest && playing == season.clubs.end()) {
        MakeUnusedSlot(team);  // a club gone since: no slot in the current season
        continue;
      }
      EraseTeamRecord(team);
      const TeamName& name = playing != season.clubs.end() ? *playing->second : NameFor(id, index);
      team.Location.Set(name.location);
      team.Nickname.Set(name.nickname);
      // A club absent from an older season still holds its slot there, by name but under the
      // reserved division, so the slot is not given to another club.
      team.SetDivision(playing != season.clubs.end() ? static_cast<std::uint8_t>(name.division)
                                                     : kDivisionReserved);
      for (int w = 1; w <= weeks.weeks; ++w)
        SetUpWeek(team.Week(w), weeks, w, playing != season.clubs.end());
    }
    // The slot of each of the season's TeamNames, found by the TeamName.
    std::vector<std::pair<const TeamName*, int>> slots;
    for (const auto& [id, name] : season.clubs) slots.emplace_back(name, slot_of_.at(id));
    std::sort(slots.begin(), slots.end(), std::less<>());
    // Finds the pair by pointer: slots start at 1, so {name, 0} sorts just before the entry
    // wanted. Nothing checks for a miss; it relies on ReadSeason having entered the TeamNames of
    // these same games.
    const auto slot_of = [&slots](const TeamName* name) {
      return std::lower_bound(slots.begin(), slots.end(), std::pair{name, 0}, std::less<>())
          ->second;
    };
    for (const PlacedGame& game : weeks.games) {
      const ScoreRow& row = *game.row;
      SetGame(db, slot_season, game, slot_of(row.away), slot_of(row.home));
      // Only the total is dropped; the game itself is stored and counted.
      if (!row.total_problem.empty())
        result_.totals_left_out.push_back({row.line, row.matchup + ": " + row.total_problem});
      ++sum.games;
      sum.results += row.HasResult();
      sum.spreads += row.HasSpread();
      sum.totals += row.total_code != kTotalNone;
    }
    for (const DatedElsewhere& game : weeks.elsewhere) sum.moved += game.moved;
    sum.dated = SumUpElsewhere(weeks.elsewhere);
    // Clubs that did not play this season add nothing, as SetUpWeek gave them no byes.
    for (int slot = 1; slot <= static_cast<int>(slot_ids_.size()); ++slot)
      for (int w = 1; w <= weeks.weeks; ++w) sum.byes += db.Entry(slot_season, slot, w).IsBye();
  }

  void Build(SeasonDatabase& db) {
    // Seasons fill the last slots of the file. With two seasons and kSeasons at 4, first_slot is 4
    // - 2 + 1 = 3, so they stand in slots 3 and 4, and slots 1 and 2 are the empty ones below.
    const int first_slot = kSeasons - static_cast<int>(seasons_.size()) + 1;
    for (std::size_t i = 0; i < seasons_.size(); ++i) {
      SeasonSummary sum;
      sum.year = seasons_[i].weeks.year;
      sum.weeks = seasons_[i].weeks.weeks;
      sum.clubs = static_cast<int>(seasons_[i].clubs.size());
      sum.playoffs = seasons_[i].playoffs;
      BuildSeason(db, first_slot + static_cast<int>(i), i, sum);
      result_.seasons.push_back(std::move(sum));
    }
    // Season slots before the oldest season hold no season, but its list of clubs, as a new
    // season set up in such a slot starts from the list that stands there.
    for (int s = 1; s < first_slot; ++s) {
      SeasonBlock& block = db.Season(s);
      // Copies everything, games included, so each record is then erased and given back only its
      // names and division, which are saved beforehand because the erasing would take them too.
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
    // Comes after all the slots are final, and before LeftOutClubs, whose search by name runs up
    // to TeamCount.
    db.CountTeams();
  }

  // Taken as oldest to newest: the last year is treated as the current season and goes into the
  // last season slot.
  const std::vector<int>& years_;
  const bool skip_;
  ImportResult& result_;
  ClubDirectory clubs_;
  ScoresFile scores_;
  std::vector<SeasonGames> seasons_;
  std::vector<std::string_view> slot_ids_;   // slot - 1 -> club id
  std::map<std::string_view, int> slot_of_;  // club id -> slot
};

}  // namespace

// Wipes whatever the entry held, so it must run before SetGame for the same week. A week without a
// game carries the date of its Sunday.
void SetUpWeek(WeekEntry& entry, const SeasonWeeks& weeks, int week, bool playing) {
  const GameDate sunday = weeks.SundayOf(week);
  entry = WeekEntry{};
  entry.SetMonth(MonthCode(weeks.year, sunday));
  entry.SetDay(sunday.day);
  if (playing) entry.SetBye(true);  // until a game fills the week
}

// Stores one game as seen from both clubs. Earlier contents of the two entries are lost, including
// the bye that SetUpWeek put there.
void SetGame(SeasonDatabase& db, int season, const PlacedGame& game, int visitor, int home) {
  const ScoreRow& row = *game.row;
  const std::uint8_t visitor_spread = row.VisitorSpread();
  // Flipping the one bit changes who is favoured and keeps the points and the half. A row without
  // a spread is kept apart, because flipping its unset value would give something other than
  // kSpreadUnset.
  const std::uint8_t home_spread =
      row.HasSpread() ? static_cast<std::uint8_t>(visitor_spread ^ kSpreadFavouriteBit)
                      : kSpreadUnset;
  // A visitor losing 17 to 24 gives 17 for and 24 against in the first side, and 24 for and 17
  // against in the second.
  const struct {
    int slot, opponent;
    bool away;
    std::uint8_t spread;
    std::optional<int> points_for, points_against;
  } sides[] = {{visitor, home, true, visitor_spread, row.away_score, row.home_score},
               {home, visitor, false, home_spread, row.home_score, row.away_score}};
  for (const auto& side : sides) {
    WeekEntry& entry = db.Entry(season, side.slot, game.week);
    entry = WeekEntry{};
    entry.SetMonth(game.month_code);
    entry.SetDay(row.date.day);
    entry.SetOpponent(side.opponent);
    entry.SetAway(side.away);
    entry.Spread = side.spread;
    // The scores are optional and may be read only when there is a result; otherwise the fresh
    // entry keeps its default scores.
    if (row.HasResult()) {
      entry.PointsFor = static_cast<std::uint8_t>(*side.points_for);
      entry.PointsAgainst = static_cast<std::uint8_t>(*side.points_against);
    }
  }
  // Written after the loop, since resetting the entries there would wipe a total stored earlier.
  // It takes both entries at once.
  WriteGameTotal(db.Entry(season, visitor, game.week), db.Entry(season, home, game.week),
                 row.total_code);
}

ImportResult ImportLeague(const CsvTable& scores, const CsvTable* teams,
                          const ImportOptions& options) {
  ImportResult result;
  Importer(options, result).Run(scores, teams);
  // Makes a null db go with every failed import, so no partly built store reaches the caller.
  if (!result.Ok()) result.db.reset();
  return result;
}

// Year 0 marks a season slot that holds no season, so asking for it finds nothing. The result 0 is
// free to mean "none" because slots start at 1.
int SeasonOfYear(const SeasonDatabase& db, int year) {
  for (int s = 1; s <= kSeasons; ++s)
    if (year != 0 && db.Year(s) == year) return s;
  return 0;
}

// Compares display names, the store's records being matched here without a club id. Reserved slots
// are passed over, so a club listed in a season it did not play counts as not found.
int SlotNamed(const SeasonDatabase& db, int season, const TeamName& club) {
  const std::string wanted = club.DisplayName();
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (!db.Team(season, t).Reserved() && DisplayName(db.Team(season, t)) == wanted) return t;
  return 0;
}

std::vector<std::string> LeftOutClubs(const SeasonDatabase& db, const CsvTable& table,
                                      const std::vector<LineNote>& left_out, ClubDirectory& clubs) {
  std::vector<std::string> lines;
  for (const LineNote& note : left_out) {
    const std::optional<LineClubs> read = LineClubsOf(table, note.line, clubs);
    // A line whose clubs, season or week cannot be made out gets no text here.
    if (!read || read->week < 1 || read->week > kMostImportWeeks) continue;
    const int season = SeasonOfYear(db, read->season);
    if (season == 0) continue;
    // A club the file does not hold, or holds without a game that week.
    const auto without_game = [&](const TeamName* club) {
      // The order of the tests matters: the entry is read only once the slot and the week are
      // known to exist in that season.
      const int slot = SlotNamed(db, season, *club);
      return slot == 0 || read->week > db.WeekCount(season) ||
             db.Entry(season, slot, read->week).Opponent() == 0;
    };
    std::vector<std::string> parts;
    bool alternatives = false;
    for (const TeamName* club : read->named)
      if (without_game(club) && std::find(parts.begin(), parts.end(), club->DisplayName()) ==
                                    parts.end())  // a line naming one club twice names it once
        parts.push_back(club->DisplayName());
    // Each group holds the clubs that one unclear name could mean. Those with a game that week are
    // ruled out, so a group of two may shrink to one plain name and then needs no "or".
    for (const auto& candidates : read->unsettled) {
      std::string part;
      for (const TeamName* club : candidates)
        if (without_game(club)) part += (part.empty() ? "" : " or ") + club->DisplayName();
      if (part.empty()) continue;
      alternatives |= part.find(" or ") != std::string::npos;
      parts.push_back(std::move(part));
    }
    if (parts.empty()) continue;
    std::string text = std::to_string(read->season) + " week " + std::to_string(read->week) +
                       ", line " + std::to_string(note.line) + " left out: ";
    // Three plain parts read "A, B and C without a game". With a choice among them the commas
    // grow, as in "C, and A or B, without a game", so that the "or" is not taken to reach across
    // parts.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) text += i + 1 < parts.size() ? ", " : alternatives ? ", and " : " and ";
      text += parts[i];
    }
    text += alternatives && parts.size() > 1 ? ", without a game" : " without a game";
    lines.push_back(std::move(text));
  }
  return lines;
}

CsvFilter ImportFilter(const std::vector<int>& years) {
  // The years are captured by copy, so the filter does not depend on the caller's vector after
  // this returns.
  return SeasonFilter(
      [years](int year) { return std::find(years.begin(), years.end(), year) != years.end(); });
}

// Quiet drops the season lines and the count of other seasons, but the closing notes are still
// asked for and decide for themselves what quiet leaves out.
std::string FormatImportReport(const ImportResult& result, bool quiet) {
  std::string out;
  if (!quiet) {
    for (const SeasonSummary& s : result.seasons) {
      out += "Season " + std::to_string(s.year) + ": " + Counted(s.weeks, "week") + ", " +
             Counted(s.clubs, "club") + ", " + Counted(s.games, "game") + ", " +
             Counted(s.results, "result") + ", " + Counted(s.spreads, "spread") + ", " +
             Counted(s.totals, "total") + ", " + Counted(s.byes, "bye") + ", " +
             Counted(s.playoffs, "playoff game") + " skipped\n";
      for (const std::string& line : s.dated) out += "  " + line + "\n";
    }
    if (result.other_seasons > 0)
      out += Counted(result.other_seasons, "line") + " of other seasons not read\n";
  }
  AppendClosingNotes(out, result, quiet);
  return out;
}

}  // namespace pylonix::league
