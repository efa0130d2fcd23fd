/*
 * Brings the seasons of an existing store up to date from the scores table. UpdateLeague reads and
 * places the rows of all years first and returns on an error before the store is touched; then a
 * SeasonUpdate runs for each year that has rows. Its Run fills in games found where they belong,
 * takes out unlisted ones, moves those held in another week and adds absent ones, in that order,
 * because removals and moves free weeks for what follows. Stored results, spreads and totals that
 * differ are kept and noted unless overwrite is set.
 */
#include "league/league_update.h"

#include <map>
#include <set>

#include "league/club_names.h"
#include "league/football_week.h"
#include "league/game_totals.h"
#include "league/game_weeks.h"
#include "league/league_import.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

int SeasonOfYear(const SeasonDatabase& db, int year) {
  for (int s = 1; s <= kSeasons; ++s)
    if (db.Year(s) == year) return s;
  return 0;
}

// The playing slot of a season whose display name is the club's, or 0.
int SlotNamed(const SeasonDatabase& db, int season, const TeamName& club) {
  // Matched by display name, as the slots are not searched by club id; of two equal names the
  // lower slot wins.
  const std::string wanted = club.DisplayName();
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (!db.Team(season, t).Reserved() && DisplayName(db.Team(season, t)) == wanted) return t;
  return 0;
}

bool VisitsIn(const SeasonDatabase& db, int season, int week, int visitor, int home) {
  const WeekEntry& e = db.Entry(season, visitor, week);
  return e.Opponent() == home && e.Away();
}

bool FreeIn(const SeasonDatabase& db, int season, int week, int slot) {
  // A week beyond the season's count is free, as it is yet to be added; testing that first keeps
  // its entry from being read.
  return week > db.WeekCount(season) || db.Entry(season, slot, week).Opponent() == 0;
}

bool WeekHoldsAGame(const SeasonDatabase& db, int season, int week) {
  if (week > db.WeekCount(season)) return false;
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (db.Entry(season, t, week).Opponent() != 0) return true;
  return false;
}

std::string ResultText(int visitor_points, int home_points) {
  return std::to_string(visitor_points) + "-" + std::to_string(home_points);
}

std::string SpreadText(std::uint8_t visitor_spread, const ScoreRow& row) {
  // A scratch entry serves to decode the byte. No favourite, no points and no half is a pick'em; 3
  // points with a half and the favourite bit set give the visitor's name and "by 3.5".
  WeekEntry v;
  v.Spread = visitor_spread;
  if (v.SpreadPoints() == 0 && !v.SpreadHalf() && !v.Favourite()) return "pick'em";
  const int points = v.SpreadPoints();
  const bool half = v.SpreadHalf();
  const std::string& favourite = v.Favourite() ? row.away->name : row.home->name;
  return favourite + " by " + std::to_string(points) + (half ? ".5" : "");
}

// A total in the scores file fills a game without one (a code GameTotal does not accept, such
// as one on one side only, counts as none); a different one is a conflict, replaced only with
// `overwrite`. An empty field never clears a total.
void UpdateTotal(SeasonDatabase& db, int season, int week, int visitor, const ScoreRow& row,
                 const std::string& game, bool overwrite, UpdateResult& result) {
  if (!row.total_problem.empty())
    result.totals_left_out.push_back({row.line, game + ": " + row.total_problem});
  if (row.total_code == kTotalNone) return;
  const int stored = GameTotal(db, season, visitor, week);
  const bool differs = stored != kTotalNone && stored != row.total_code;
  if (differs)
    result.conflicts.push_back({row.line, game + ": total " + FormatTotal(stored) +
                                              " in the file, " + FormatTotal(row.total_code) +
                                              " in the scores file" +
                                              (overwrite ? ": replaced" : ": kept")});
  // Two cases go on: no stored total, or a different one with overwrite. With 41 stored and 44.5
  // in the row, the conflict is noted either way, but only overwrite gets past here.
  if (stored != kTotalNone && !(differs && overwrite)) return;
  WeekEntry& v = db.Entry(season, visitor, week);
  WeekEntry& h = db.Entry(season, v.Opponent(), week);
  // Already written on both entries of a game whose home entry does not name the visitor back.
  if (v.TotalCode() == row.total_code && h.TotalCode() == row.total_code) return;
  ++(differs ? result.totals_replaced : result.totals_filled);
  WriteGameTotal(v, h, row.total_code);
}

// One season of the file brought up to date from the scores file's games of its year.
class SeasonUpdate {
 public:
  SeasonUpdate(SeasonDatabase& db, int season, const SeasonWeeks& weeks,
               const UpdateOptions& options, UpdateResult& result)
      : db_(db), season_(season), weeks_(weeks), options_(options), result_(result) {}

  // The games are first sorted by where the store holds them. Filling needs no free week and is
  // done at once; moves and additions wait until the listed games are all known, since only then
  // can unlisted ones be told apart and cleared away.
  void Run() {
    const int stored_weeks = db_.WeekCount(season_);
    for (int w = 1; w <= stored_weeks; ++w) held_[w] = WeekHoldsAGame(db_, season_, w);
    std::vector<Pending> elsewhere, absent;
    for (const PlacedGame& game : weeks_.games) {
      const int visitor = SlotNamed(db_, season_, *game.row->away);
      const int home = SlotNamed(db_, season_, *game.row->home);
      const std::string text = Describe(game);
      if (!visitor || !home) {
        result_.missing.push_back({game.row->line, text + ": a club the file does not hold"});
        continue;
      }
      // Collected even for games that are only filled: RemoveUnlisted needs the full sets to tell
      // which stored games have gone from the list.
      clubs_.insert(visitor);
      clubs_.insert(home);
      listed_.insert({visitor, home});
      const int week = StoredWeek(game, visitor, home);
      // A game stored under another week number but on the right date counts as in place, and is
      // filled there instead of being moved.
      if (week == game.week || (week != 0 && Dated(week, visitor, game))) {
        Fill(game, week, visitor, home, text);
      } else if (week != 0) {
        elsewhere.push_back({&game, visitor, home, week});
      } else {
        absent.push_back({&game, visitor, home, 0});
      }
    }
    RemoveUnlisted();
    // A move can free the week another move waits for: moved until none goes.
    for (bool moved = true; moved;) {
      // If one game waits for week 5, held by a game that goes to week 7, the first pass may skip
      // the one and move the other, and the next pass moves the first. A further pass needs a move
      // in the one before, and a moved game is not taken again, so the loop ends.
      moved = false;
      for (Pending& p : elsewhere)
        if (p.from != 0 && Movable(p) && FreeIn(db_, season_, p.game->week, p.visitor) &&
            FreeIn(db_, season_, p.game->week, p.home)) {
          Move(p);
          p.from = 0;
          moved = true;
        }
    }
    // What is left could not move: either the game is played and overwrite is off, or one of its
    // clubs still has a game in the target week.
    for (const Pending& p : elsewhere)
      if (p.from != 0)
        result_.conflicts.push_back(
            {p.game->row->line, Describe(*p.game) + ": in week " + std::to_string(p.from) +
                                    " of the file" +
                                    (Movable(p) ? ", where it stays: a club of it plays in week " +
                                                      std::to_string(p.game->week)
                                                : ", played; kept there (--overwrite moves it)")});
    std::map<int, int> added;  // week -> games
    for (const Pending& p : absent) {
      const int week = p.game->week;
      const bool open = week > stored_weeks || !held_[week];
      if (open && FreeIn(db_, season_, week, p.visitor) && FreeIn(db_, season_, week, p.home)) {
        Place(*p.game, p.visitor, p.home);
        ++added[week];
        ++result_.games_added;
      } else {
        result_.missing.push_back(
            {p.game->row->line, Describe(*p.game) + ": not in the file's schedule"});
      }
    }
    for (const auto& [week, games] : added)
      result_.added.push_back(std::to_string(weeks_.year) + " week " + std::to_string(week) + ": " +
                              Counted(games, "game") + " added");
  }

 private:
  // A game that waits until the listed games are sorted. `from` is 0 for one the store does not
  // hold, and is set to 0 once a game has moved.
  struct Pending {
    const PlacedGame* game;
    int visitor, home;
    int from;  // the week the file holds it in
  };

  std::string Describe(const PlacedGame& game) const {
    return std::to_string(weeks_.year) + " week " + std::to_string(game.week) + " " +
           game.row->away->name + " at " + game.row->home->name;
  }

  bool Dated(int week, int visitor, const PlacedGame& game) const {
    return EntryDate(weeks_.year, db_.Entry(season_, visitor, week)) == game.row->date;
  }

  bool Played(int week, int visitor) const { return db_.Entry(season_, visitor, week).HasResult(); }

  // Moving writes the game anew from the scores row, so a stored result is not carried along;
  // hence a played game needs overwrite.
  bool Movable(const Pending& p) const { return options_.overwrite || !Played(p.from, p.visitor); }

  // The week of the file's schedule that holds the game: its own week, else any.
  int StoredWeek(const PlacedGame& game, int visitor, int home) const {
    // The order decides when the same visitor plays at the same home club twice: the labelled week
    // first, then one with the matching date, and only then the earliest week that has the pair.
    const int weeks = db_.WeekCount(season_);
    if (game.week <= weeks && VisitsIn(db_, season_, game.week, visitor, home)) return game.week;
    for (int w = 1; w <= weeks; ++w)
      if (VisitsIn(db_, season_, w, visitor, home) && Dated(w, visitor, game)) return w;
    for (int w = 1; w <= weeks; ++w)
      if (VisitsIn(db_, season_, w, visitor, home)) return w;
    return 0;
  }

  // Raises the season's weeks to `week`, each added week set up as an import sets it.
  void AddWeeksTo(int week) {
    const int weeks = db_.WeekCount(season_);
    if (week <= weeks) return;
    // Weeks in between are added too: going from 16 weeks to week 18 sets up 17 and 18, with byes
    // for playing clubs and none for reserved slots. Slots without a team are left alone.
    for (int w = weeks + 1; w <= week; ++w)
      for (int t = 1; t <= db_.TeamCount(season_); ++t) {
        const TeamRecord& team = db_.Team(season_, t);
        if (team.IsNoTeam()) continue;
        SetUpWeek(db_.Entry(season_, t, w), weeks_, w, !team.Reserved());
      }
    result_.weeks_added += week - weeks;
    db_.Season(season_).SetWeekCount(week);
  }

  // A game put into its week; a week that held no game is first set up as an import sets it.
  void Place(const PlacedGame& game, int visitor, int home) {
    AddWeeksTo(game.week);
    // Done once per week, since a second set-up would wipe games placed meanwhile. A week just
    // added has no entry in held_, reads as false and is set up here as well.
    if (!held_[game.week]) {
      for (int t = 1; t <= db_.TeamCount(season_); ++t) {
        const TeamRecord& team = db_.Team(season_, t);
        if (!team.IsNoTeam())
          SetUpWeek(db_.Entry(season_, t, game.week), weeks_, game.week, !team.Reserved());
      }
      held_[game.week] = true;
    }
    SetGame(db_, season_, game, visitor, home);
  }

  void Clear(int week, int visitor, int home) {
    for (int slot : {visitor, home}) SetUpWeek(db_.Entry(season_, slot, week), weeks_, week, true);
  }

  void Move(const Pending& p) {
    Clear(p.from, p.visitor, p.home);
    Place(*p.game, p.visitor, p.home);
    ++result_.games_moved;
    result_.changes.push_back({p.game->row->line, Describe(*p.game) + ": moved there from week " +
                                                      std::to_string(p.from)});
  }

  // Games of the file between clubs of the scores file, within its weeks, that it no longer
  // lists.
  void RemoveUnlisted() {
    // The scores file may end earlier than the schedule: with 17 weeks stored and its last game in
    // week 9, weeks 10 to 17 are left alone.
    const int last = std::min(db_.WeekCount(season_), weeks_.weeks);
    for (int w = 1; w <= last; ++w)
      for (int visitor : clubs_) {
        const WeekEntry& e = db_.Entry(season_, visitor, w);
        const int home = e.Opponent();
        // Only away entries go on, so a game is met once. A pair listed in any week is spared, as
        // the moves deal with it. A game against a club the scores file does not name stays too.
        if (home == 0 || !e.Away() || !clubs_.contains(home) || listed_.contains({visitor, home}))
          continue;
        // Put together before the entry is cleared, as `e` refers to the store itself.
        const std::string text = std::to_string(weeks_.year) + " week " + std::to_string(w) + " " +
                                 DisplayName(db_.Team(season_, visitor)) + " at " +
                                 DisplayName(db_.Team(season_, home));
        if (e.HasResult() && !options_.overwrite) {
          result_.conflicts.push_back(
              {0, text + ": played, not in the scores file; kept (--overwrite removes it)"});
          continue;
        }
        // A home entry that names another opponent may belong to another game, so then the
        // visitor's entry alone is reset.
        if (db_.Entry(season_, home, w).Opponent() == visitor)
          Clear(w, visitor, home);
        else
          SetUpWeek(db_.Entry(season_, visitor, w), weeks_, w, true);
        ++result_.games_removed;
        result_.changes.push_back({0, text + ": no longer in the scores file, removed"});
      }
  }

  // Result, spread and total are handled apart, so one can be filled while another is in conflict.
  // For each, a missing value is filled, an equal one left alone, and a different one noted and
  // replaced only with overwrite.
  void Fill(const PlacedGame& game, int week, int visitor, int home, const std::string& text) {
    const ScoreRow& row = *game.row;
    WeekEntry& v = db_.Entry(season_, visitor, week);
    WeekEntry& h = db_.Entry(season_, home, week);
    const bool overwrite = options_.overwrite;
    if (row.HasResult()) {
      const int away_points = *row.away_score, home_points = *row.home_score;
      // Both scores are compared from the visitor's side: 17-14 stored against 20-14 in the row
      // differs, while a game without a stored result is a gap and no conflict.
      const bool differs =
          v.HasResult() && (v.PointsFor != away_points || v.PointsAgainst != home_points);
      if (differs)
        result_.conflicts.push_back(
            {row.line, text + ": result " + ResultText(v.PointsFor, v.PointsAgainst) +
                           " in the file, " + ResultText(away_points, home_points) +
                           " in the scores file" + (overwrite ? ": replaced" : ": kept")});
      if (!v.HasResult() || (differs && overwrite)) {
        ++(differs ? result_.results_replaced : result_.results_filled);
        v.PointsFor = h.PointsAgainst = static_cast<std::uint8_t>(away_points);
        v.PointsAgainst = h.PointsFor = static_cast<std::uint8_t>(home_points);
      }
    }
    if (row.HasSpread()) {
      const std::uint8_t spread = row.VisitorSpread();
      const bool unset = v.SpreadPoints() == kSpreadPointsMask;
      // The whole byte is compared, so the same points with another favourite differ too.
      const bool differs = !unset && v.Spread != spread;
      if (differs)
        result_.conflicts.push_back({row.line, text + ": spread " + SpreadText(v.Spread, row) +
                                                   " in the file, " + SpreadText(spread, row) +
                                                   " in the scores file" +
                                                   (overwrite ? ": replaced" : ": kept")});
      if (unset || (differs && overwrite)) {
        ++(differs ? result_.spreads_replaced : result_.spreads_filled);
        v.Spread = spread;
        // The same line seen from the home club: points and half stay, the favourite bit flips.
        h.Spread = static_cast<std::uint8_t>(spread ^ kSpreadFavouriteBit);
      }
    }
    UpdateTotal(db_, season_, week, visitor, row, text, overwrite, result_);
  }

  SeasonDatabase& db_;
  const int season_;
  const SeasonWeeks& weeks_;
  const UpdateOptions& options_;
  UpdateResult& result_;
  std::map<int, bool> held_;              // week -> held a game before the update
  std::set<int> clubs_;                   // slots of the scores file's clubs
  std::set<std::pair<int, int>> listed_;  // (visitor, home) of the scores file's games
};

}  // namespace

UpdateResult UpdateLeague(SeasonDatabase& db, const CsvTable& scores_table,
                          const CsvTable* teams_table, const UpdateOptions& options) {
  UpdateResult result;
  std::vector<int> years;
  for (int s = 1; s <= kSeasons; ++s)
    if (db.Year(s) != 0) years.push_back(db.Year(s));
  ClubDirectory clubs;
  if (teams_table) {
    const TeamsFile teams = ReadTeams(*teams_table, result.errors);
    if (!result.Ok()) return result;
    clubs.AddTeamsFile(teams, years, result.teams_notes);
  }
  std::vector<LineNote> bad_lines;
  // Year 0 is kept out here, or it would match an empty season slot.
  const ScoresFile scores = ReadScores(
      scores_table, clubs, [&](int year) { return year != 0 && SeasonOfYear(db, year) != 0; },
      bad_lines);
  result.playoffs = static_cast<int>(scores.playoffs.size());
  result.other_seasons = scores.other_seasons;
  result.odd_favourites = scores.odd_favourites;
  result.totals = scores.totals;
  // A problem on the heading line fails the update even with skip_bad_lines, before any season is
  // placed.
  if (!bad_lines.empty() && bad_lines.front().line == 1) {
    result.errors = bad_lines;
    return result;
  }
  // The placed games point into `scores.games`, which therefore has to live until the updates are
  // done.
  std::vector<SeasonWeeks> seasons;
  for (int year : years) {
    std::vector<const ScoreRow*> rows;
    for (const ScoreRow& row : scores.games)
      if (row.season == year) rows.push_back(&row);
    // A stored season without rows in the scores file is passed over; an import fails in that
    // case.
    if (!rows.empty()) seasons.push_back(PlaceSeason(year, rows, bad_lines, result.errors));
  }
  std::sort(bad_lines.begin(), bad_lines.end(),
            [](const LineNote& a, const LineNote& b) { return a.line < b.line; });
  auto& bad = options.skip_bad_lines ? result.left_out : result.errors;
  bad.insert(bad.end(), bad_lines.begin(), bad_lines.end());
  if (!result.Ok()) return result;
  for (const SeasonWeeks& weeks : seasons) {
    SeasonUpdate(db, SeasonOfYear(db, weeks.year), weeks, options, result).Run();
    for (const std::string& line : SumUpElsewhere(weeks.elsewhere))
      result.dated.push_back(std::to_string(weeks.year) + " " + line);
  }
  return result;
}

CsvFilter UpdateFilter(const SeasonDatabase& db) {
  std::vector<int> years;
  for (int s = 1; s <= kSeasons; ++s)
    if (db.Year(s) != 0) years.push_back(db.Year(s));
  return ImportFilter(years);
}

std::string FormatUpdateReport(const UpdateResult& result, const UpdateOptions& options,
                               bool quiet) {
  // The totals are named only when the scores file has them: without the column the report
  // reads as it always has.
  const auto counts = [&](int results, int spreads, int totals) {
    // With totals the text reads "3 results, 2 spreads and 1 total".
    if (!result.totals) return Counted(results, "result") + " and " + Counted(spreads, "spread");
    return Counted(results, "result") + ", " + Counted(spreads, "spread") + " and " +
           Counted(totals, "total");
  };
  std::string out;
  if (!quiet) {
    out = counts(result.results_filled, result.spreads_filled, result.totals_filled) + " filled in";
    // Without overwrite nothing is replaced, so these counts would all be zero.
    if (options.overwrite)
      out += ", " +
             counts(result.results_replaced, result.spreads_replaced, result.totals_replaced) +
             " replaced";
    if (result.weeks_added > 0) out += ", " + Counted(result.weeks_added, "week") + " added";
    if (result.games_added + result.games_moved + result.games_removed > 0)
      out += ", " + Counted(result.games_added, "game") + " added, " +
             std::to_string(result.games_moved) + " moved, " +
             std::to_string(result.games_removed) + " removed";
    out += "; " + Counted(static_cast<int>(result.conflicts.size()), "conflict") + ", " +
           Counted(static_cast<int>(result.missing.size()), "game") + " not in the file, " +
           Counted(result.playoffs, "playoff game") + " skipped, " +
           Counted(result.other_seasons, "line") + " of seasons the file does not hold\n";
    AppendLines(out, "Games dated in another week", result.dated);
    AppendLines(out, "Games added", result.added);
    AppendNotes(out, "Games moved or removed", result.changes);
    AppendNotes(
        out, options.overwrite ? "Conflicts (replaced)" : "Conflicts (kept; --overwrite replaces)",
        result.conflicts);
    AppendNotes(out, "Games the file's schedule lacks", result.missing);
  }
  AppendClosingNotes(out, result, quiet);
  return out;
}

}  // namespace pylonix::league
