#include "league/league_update.h"

#include <algorithm>
#include <map>
#include <set>

#include "league/club_names.h"
#include "league/football_week.h"
#include "league/game_totals.h"
#include "league/game_weeks.h"
#include "league/games_file.h"
#include "league/league_import.h"
#include "platform/cp437.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

bool VisitsIn(const SeasonDatabase& db, int season, int week, int visitor, int home) {
  const WeekEntry& e = db.Entry(season, visitor, week);
  return e.Opponent() == home && e.Away();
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
                 const std::string& game, bool overwrite, const std::string& source,
                 UpdateResult& result) {
  if (!row.total_problem.empty())
    result.totals_left_out.push_back({row.line, game + ": " + row.total_problem});
  if (row.total_code == kTotalNone) return;
  const int stored = GameTotal(db, season, visitor, week);
  const bool differs = stored != kTotalNone && stored != row.total_code;
  if (differs)
    result.conflicts.push_back({row.line, game + ": total " + FormatTotal(stored) +
                                              " in the file, " + FormatTotal(row.total_code) +
                                              " in " + source +
                                              (overwrite ? ": replaced" : ": kept")});
  if (stored != kTotalNone && !(differs && overwrite)) return;
  WeekEntry& v = db.Entry(season, visitor, week);
  WeekEntry& h = db.Entry(season, v.Opponent(), week);
  // Already written on both entries of a game whose home entry does not name the visitor back.
  if (v.TotalCode() == row.total_code && h.TotalCode() == row.total_code) return;
  ++(differs ? result.totals_replaced : result.totals_filled);
  WriteGameTotal(v, h, row.total_code);
}

// A line left out: its season and week (0 when it cannot tell), and the clubs it may mean by the
// names the screens show.
struct UnreadLine {
  int line = 0;
  int year = 0, week = 0;
  std::set<std::string> clubs;
};

std::vector<UnreadLine> UnreadLines(const CsvTable& table, const std::vector<LineNote>& left_out,
                                    ClubDirectory& clubs) {
  std::vector<UnreadLine> lines;
  for (const LineNote& note : left_out) {
    UnreadLine line;
    line.line = note.line;
    if (const std::optional<LineClubs> read = LineClubsOf(table, note.line, clubs)) {
      line.year = read->season;
      line.week = read->week;
      for (const TeamName* club : read->named) line.clubs.insert(club->DisplayName());
      for (const auto& candidates : read->unsettled)
        for (const TeamName* club : candidates) line.clubs.insert(club->DisplayName());
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// One season of the file brought up to date from the scores file's games of its year. Every
// game of the scores file ends in the week an import of it gives the game (its target), where
// the file lets it: a game the file holds there is filled in; one the file holds in another
// week moves there, one the file lacks comes in, and one the scores file no longer lists goes,
// each only when unplayed (or with --overwrite) and only into a week where both its clubs are
// then free. A game the file holds in the week of its date (where an import puts a game whose
// clubs are free there) stays there unless a game of the scores file needs its place. A game of
// the file that a line left out may be is never taken for one the scores file no longer lists.
class SeasonUpdate {
 public:
  SeasonUpdate(SeasonDatabase& db, int season, const SeasonWeeks& weeks,
               const UpdateOptions& options, const std::string& source,
               const std::vector<UnreadLine>& unread, UpdateResult& result)
      : db_(db),
        season_(season),
        weeks_(weeks),
        options_(options),
        source_(source),
        unread_(unread),
        result_(result) {}

  void Run() {
    stored_weeks_ = db_.WeekCount(season_);
    for (int w = 1; w <= stored_weeks_; ++w) held_[w] = WeekHoldsAGame(db_, season_, w);
    Match();
    FindUnlisted();
    Settle();
    for (const Game& g : games_)
      if (g.state == State::kStays || g.state == State::kStaysPut)
        Fill(*g.game, g.from, g.visitor, g.home, Describe(*g.game));
    RemoveUnlisted();
    ReportBlocked();
    PlaceTheRest();
    DropEmptiedWeeks();
  }

 private:
  enum class State {
    kInPlace,    // held in its target week: filled in
    kStays,      // held elsewhere, in the week of its date: filled in there unless needed
    kStaysPut,   // such a game, needed elsewhere but kept out of its target: filled in there
    kKept,       // held elsewhere, played, in the week of its date: filled in there
    kPlayed,     // held elsewhere, played: listed, left as it is (--overwrite moves it)
    kMoves,      // to go to its target week
    kAbsent,     // to come in, in its target week
    kBlocked,    // moving or coming in, but a club of it plays in its target week
    kUnmatched,  // a club the file does not hold
  };
  struct Game {
    const PlacedGame* game = nullptr;
    int visitor = 0, home = 0;
    int from = 0;  // the week the file holds it in, or 0
    State state = State::kAbsent;
    bool evicted = false;  // was kStays
  };
  // A game of the file that the scores file no longer lists.
  struct Unlisted {
    int week, visitor, home;
    bool removable;
  };

  std::string Describe(const PlacedGame& game) const {
    return std::to_string(weeks_.year) + " week " + std::to_string(game.week) + " " +
           game.row->away->name + " at " + game.row->home->name;
  }

  // A club of the file as the screens show its name.
  std::string Shown(int slot) const {
    return cp437::TextToUtf8(DisplayName(db_.Team(season_, slot)));
  }

  // A game of the file, its clubs as the screens show them: "1990 week 3 Miami at N.Y. Jets".
  std::string FileGame(int week, int visitor, int home) const {
    return std::to_string(weeks_.year) + " week " + std::to_string(week) + " " + Shown(visitor) +
           " at " + Shown(home);
  }

  bool Dated(int week, int visitor, const PlacedGame& game) const {
    return EntryDate(weeks_.year, db_.Entry(season_, visitor, week)) == game.row->date;
  }

  // True when `week` is the football week of the game's date in the scores file's calendar.
  bool WeekOfItsDate(int week, const PlacedGame& game) const {
    return week >= 1 && week <= static_cast<int>(weeks_.sundays.size()) &&
           weeks_.SundayOf(week) == SundayOfFootballWeek(game.row->date);
  }

  bool Played(int week, int visitor) const { return db_.Entry(season_, visitor, week).HasResult(); }

  // The week of the file's schedule that holds the game and no other game of the scores file:
  // its own week, else one of its date, else any.
  int StoredWeek(const PlacedGame& game, int visitor, int home) const {
    const int weeks = db_.WeekCount(season_);
    const auto holds = [&](int w) {
      return VisitsIn(db_, season_, w, visitor, home) && !claimed_.contains({visitor, w});
    };
    if (game.week <= weeks && holds(game.week)) return game.week;
    for (int w = 1; w <= weeks; ++w)
      if (holds(w) && Dated(w, visitor, game)) return w;
    for (int w = 1; w <= weeks; ++w)
      if (holds(w)) return w;
    return 0;
  }

  // Each game of the scores file with the file's game it is, games held in their own week first.
  void Match() {
    for (const PlacedGame& game : weeks_.games) {
      Game g{&game, SlotNamed(db_, season_, *game.row->away),
             SlotNamed(db_, season_, *game.row->home), 0, State::kAbsent};
      if (!g.visitor || !g.home) {
        g.state = State::kUnmatched;
      } else {
        clubs_.insert(g.visitor);
        clubs_.insert(g.home);
        listed_.insert({g.visitor, g.home});
        if (game.week <= db_.WeekCount(season_) &&
            VisitsIn(db_, season_, game.week, g.visitor, g.home)) {
          g.from = game.week;
          g.state = State::kInPlace;
          claimed_.insert({g.visitor, game.week});
        }
      }
      games_.push_back(g);
    }
    for (Game& g : games_) {
      if (g.state == State::kUnmatched) {
        result_.missing.push_back(
            {g.game->row->line, Describe(*g.game) + ": a club the file does not hold"});
        continue;
      }
      if (g.state == State::kInPlace) {
        Fill(*g.game, g.from, g.visitor, g.home, Describe(*g.game));
        continue;
      }
      g.from = StoredWeek(*g.game, g.visitor, g.home);
      if (g.from == 0) continue;  // absent
      claimed_.insert({g.visitor, g.from});
      // Held in the week of its date, where an import may have put it; else out of place.
      const bool dated_there = WeekOfItsDate(g.from, *g.game);
      if (Played(g.from, g.visitor) && !options_.overwrite) {
        g.state = dated_there ? State::kKept : State::kPlayed;
        if (g.state == State::kKept) Fill(*g.game, g.from, g.visitor, g.home, Describe(*g.game));
      } else {
        g.state = dated_there ? State::kStays : State::kMoves;
      }
    }
  }

  // Games of the file between clubs of the scores file, within its weeks, that it no longer
  // lists; a game that a line left out may be stays as it is, and is named.
  void FindUnlisted() {
    const int last = std::min(db_.WeekCount(season_), weeks_.weeks);
    for (int w = 1; w <= last; ++w)
      for (int visitor : clubs_) {
        const WeekEntry& e = db_.Entry(season_, visitor, w);
        const int home = e.Opponent();
        if (home == 0 || !e.Away() || !clubs_.contains(home) || listed_.contains({visitor, home}))
          continue;
        if (const UnreadLine* line = UnreadLineFor(w, visitor, home)) {
          result_.kept_for_left_out.push_back(
              {line->line, FileGame(w, visitor, home) + ": may be this line's game; kept"});
          continue;
        }
        unlisted_.push_back({w, visitor, home, !e.HasResult() || options_.overwrite});
      }
  }

  // A line left out that may be the game of `visitor` at `home` in `week`, one of that week
  // first: of this season or of none it could tell, naming one of the two clubs among those it
  // may mean, or no club at all (the name that made the line bad may be either).
  const UnreadLine* UnreadLineFor(int week, int visitor, int home) const {
    const UnreadLine* found = nullptr;
    for (const UnreadLine& line : unread_) {
      if ((line.year != 0 && line.year != weeks_.year) ||
          !(line.clubs.empty() || line.clubs.contains(Shown(visitor)) ||
            line.clubs.contains(Shown(home))))
        continue;
      if (line.week == week) return &line;
      if (!found) found = &line;
    }
    return found;
  }

  // The club-weeks a game of the file leaves free when it goes: its visitor's entry, and its
  // home club's where that names the visitor back.
  void Free(std::set<std::pair<int, int>>& taken, int week, int visitor, int home) const {
    taken.erase({visitor, week});
    if (db_.Entry(season_, home, week).Opponent() == visitor) taken.erase({home, week});
  }

  // Which games go to their target weeks: those whose clubs are free there of every game that
  // stays. A game that cannot go stays where it is (or, absent, stays out), which may in turn
  // block another; a game held in the week of its date goes once another needs its place.
  void Settle() {
    std::set<std::pair<int, int>> taken;  // (slot, week) of the games that stay
    for (int w = 1; w <= db_.WeekCount(season_); ++w)
      for (int t = 1; t <= db_.TeamCount(season_); ++t)
        if (db_.Entry(season_, t, w).Opponent() != 0) taken.insert({t, w});
    for (const Unlisted& u : unlisted_)
      if (u.removable) Free(taken, u.week, u.visitor, u.home);
    for (const Game& g : games_)
      if (g.state == State::kMoves || g.state == State::kStays)
        Free(taken, g.from, g.visitor, g.home);
    const auto going = [](const Game& g) {
      return g.state == State::kMoves || g.state == State::kAbsent;
    };
    for (bool changed = true; changed;) {
      changed = false;
      std::set<std::pair<int, int>> wanted;
      for (const Game& g : games_)
        if (going(g)) wanted.insert({{g.visitor, g.game->week}, {g.home, g.game->week}});
      for (Game& g : games_)
        if (g.state == State::kStays &&
            (wanted.contains({g.visitor, g.from}) || wanted.contains({g.home, g.from}))) {
          g.state = State::kMoves;
          g.evicted = true;
          changed = true;
        }
      for (Game& g : games_) {
        if (!going(g)) continue;
        const int week = g.game->week;
        if (!taken.contains({g.visitor, week}) && !taken.contains({g.home, week})) continue;
        g.state = g.evicted ? State::kStaysPut : State::kBlocked;
        if (g.from != 0) {  // it stays where it is
          taken.insert({g.visitor, g.from});
          if (db_.Entry(season_, g.home, g.from).Opponent() == g.visitor)
            taken.insert({g.home, g.from});
        }
        changed = true;
      }
    }
  }

  void RemoveUnlisted() {
    for (const Unlisted& u : unlisted_) {
      const std::string text = FileGame(u.week, u.visitor, u.home);
      if (!u.removable) {
        result_.conflicts.push_back(
            {0, text + ": played, not in " + source_ + "; kept (--overwrite removes it)"});
        continue;
      }
      Clear(u.week, u.visitor, u.home);
      ++result_.games_removed;
      result_.changes.push_back({0, text + ": no longer in " + source_ + ", removed"});
    }
  }

  // What keeps a blocked game out: "a club of it plays in week 9", with the game named where
  // it is played and so needs --overwrite.
  void ReportBlocked() {
    for (const Game& g : games_) {
      const int week = g.game->week;
      const std::string text = Describe(*g.game);
      const int line = g.game->row->line;
      if (g.state == State::kPlayed)
        result_.conflicts.push_back({line, text + ": in week " + std::to_string(g.from) +
                                               " of the file, played; kept there (--overwrite "
                                               "moves it)"});
      if (g.state != State::kBlocked) continue;
      if (g.from != 0) {
        result_.conflicts.push_back(
            {line, text + ": in week " + std::to_string(g.from) +
                       " of the file, where it stays: a club of it plays in week " +
                       std::to_string(week)});
        continue;
      }
      std::string played;  // a played game of the file in the way
      for (const int slot : {g.visitor, g.home}) {
        const WeekEntry& e = db_.Entry(season_, slot, week);
        if (week <= db_.WeekCount(season_) && e.Opponent() != 0 && e.HasResult() && played.empty())
          played = Shown(slot) + " played " + Shown(e.Opponent()) + " in week " +
                   std::to_string(week) + " of the file";
      }
      if (!played.empty())
        result_.conflicts.push_back(
            {line, text + ": not added: " + played + "; kept (--overwrite moves or removes it)"});
      else
        result_.missing.push_back(
            {line, text + ": not in the file's schedule: a club of it plays in week " +
                       std::to_string(week) + " of the file"});
    }
  }

  // The games that go, taken out of their weeks first and then put into their targets, so that
  // games changing places never stand in each other's way.
  void PlaceTheRest() {
    for (const Game& g : games_)
      if (g.state == State::kMoves) Clear(g.from, g.visitor, g.home);
    for (const Game& g : games_) {
      if (g.state != State::kMoves && g.state != State::kAbsent) continue;
      Place(*g.game, g.visitor, g.home);
      const std::string text = Describe(*g.game);
      if (g.state == State::kMoves) {
        ++result_.games_moved;
        result_.changes.push_back(
            {g.game->row->line, text + ": moved there from week " + std::to_string(g.from)});
      } else {
        ++result_.games_added;
        result_.added.push_back({g.game->row->line, text + ": added"});
      }
    }
  }

  // Trailing weeks this update left without a game (a game moved back out of the last week) go,
  // as an import would not have them; weeks empty before the update stay.
  void DropEmptiedWeeks() {
    for (int w = db_.WeekCount(season_); w >= 1 && !WeekHoldsAGame(db_, season_, w); --w) {
      if (w <= stored_weeks_ && !held_[w]) break;
      for (int t = 1; t <= kTeamSlots; ++t) {
        if (db_.Team(season_, t).IsNoTeam()) continue;
        WeekEntry& entry = db_.Entry(season_, t, w);
        entry = WeekEntry{};
        entry.SetGameWord(kGameWordErased);
      }
      db_.Season(season_).SetWeekCount(w - 1);
      if (w > stored_weeks_)
        --result_.weeks_added;
      else
        ++result_.weeks_dropped;
    }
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
    if (!held_[game.week] && !set_up_.contains(game.week)) {
      for (int t = 1; t <= db_.TeamCount(season_); ++t) {
        const TeamRecord& team = db_.Team(season_, t);
        if (!team.IsNoTeam())
          SetUpWeek(db_.Entry(season_, t, game.week), weeks_, game.week, !team.Reserved());
      }
      set_up_.insert(game.week);
    }
    SetGame(db_, season_, game, visitor, home);
  }

  // A game taken out of its week: each club's entry goes back to a free week where it names the
  // other (a damaged file may have one of them name a third club, whose game stays).
  void Clear(int week, int visitor, int home) {
    for (const auto& [slot, other] : {std::pair{visitor, home}, std::pair{home, visitor}}) {
      WeekEntry& entry = db_.Entry(season_, slot, week);
      if (entry.Opponent() == other) SetUpWeek(entry, weeks_, week, true);
    }
  }

  void Fill(const PlacedGame& game, int week, int visitor, int home, const std::string& text) {
    const ScoreRow& row = *game.row;
    WeekEntry& v = db_.Entry(season_, visitor, week);
    WeekEntry& h = db_.Entry(season_, home, week);
    const bool overwrite = options_.overwrite;
    // A date changed within the week (a game flexed to another day): taken as any schedule
    // change, for a played game only with --overwrite.
    const GameDate stored = EntryDate(weeks_.year, v);
    if (stored != row.date) {
      const bool played = v.HasResult();
      const std::string dates = ": date " + FormatDate(stored) + " in the file, " +
                                FormatDate(row.date) + " in " + source_;
      if (played)
        result_.conflicts.push_back(
            {row.line, text + dates + (overwrite ? ": replaced" : ": kept")});
      else
        result_.redated.push_back({row.line, text + dates + ": changed"});
      if (!played || overwrite) {
        ++result_.dates_changed;
        for (WeekEntry* entry : {&v, &h}) {
          if (entry == &h && h.Opponent() != visitor) continue;
          entry->SetMonth(game.month_code);
          entry->SetDay(row.date.day);
        }
      }
    }
    if (row.HasResult()) {
      const int away_points = *row.away_score, home_points = *row.home_score;
      const bool differs =
          v.HasResult() && (v.PointsFor != away_points || v.PointsAgainst != home_points);
      if (differs)
        result_.conflicts.push_back(
            {row.line, text + ": result " + ResultText(v.PointsFor, v.PointsAgainst) +
                           " in the file, " + ResultText(away_points, home_points) + " in " +
                           source_ + (overwrite ? ": replaced" : ": kept")});
      if (!v.HasResult() || (differs && overwrite)) {
        ++(differs ? result_.results_replaced : result_.results_filled);
        v.PointsFor = h.PointsAgainst = static_cast<std::uint8_t>(away_points);
        v.PointsAgainst = h.PointsFor = static_cast<std::uint8_t>(home_points);
      }
    }
    if (row.HasSpread()) {
      const std::uint8_t spread = row.VisitorSpread();
      const bool unset = v.SpreadPoints() == kSpreadPointsMask;
      const bool differs = !unset && v.Spread != spread;
      if (differs)
        result_.conflicts.push_back({row.line, text + ": spread " + SpreadText(v.Spread, row) +
                                                   " in the file, " + SpreadText(spread, row) +
                                                   " in " + source_ +
                                                   (overwrite ? ": replaced" : ": kept")});
      if (unset || (differs && overwrite)) {
        ++(differs ? result_.spreads_replaced : result_.spreads_filled);
        v.Spread = spread;
        h.Spread = static_cast<std::uint8_t>(spread ^ kSpreadFavouriteBit);
      }
    }
    UpdateTotal(db_, season_, week, visitor, row, text, overwrite, source_, result_);
  }

  SeasonDatabase& db_;
  const int season_;
  const SeasonWeeks& weeks_;
  const UpdateOptions& options_;
  const std::string source_;  // "the scores file", "the nflverse file"
  const std::vector<UnreadLine>& unread_;
  UpdateResult& result_;
  int stored_weeks_ = 0;
  std::map<int, bool> held_;               // week -> held a game before the update
  std::set<int> set_up_;                   // weeks without a game set up here for one
  std::set<int> clubs_;                    // slots of the scores file's clubs
  std::set<std::pair<int, int>> listed_;   // (visitor, home) of the scores file's games
  std::set<std::pair<int, int>> claimed_;  // (visitor, week) of the file's games matched
  std::vector<Game> games_;                // in the scores file's order
  std::vector<Unlisted> unlisted_;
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
  const ScoresFile scores = ReadGames(
      scores_table, clubs, [&](int year) { return year != 0 && SeasonOfYear(db, year) != 0; });
  std::vector<LineNote> bad_lines = scores.errors;
  result.playoffs = static_cast<int>(scores.playoffs.size());
  result.other_seasons = scores.other_seasons;
  result.odd_favourites = scores.odd_favourites;
  result.other_favourite_ids = scores.other_favourite_ids;
  result.totals = scores.totals;
  if (!bad_lines.empty() && bad_lines.front().line == 1) {
    result.errors = bad_lines;
    return result;
  }
  std::vector<SeasonWeeks> seasons;
  for (int year : years) {
    std::vector<const ScoreRow*> rows;
    for (const ScoreRow& row : scores.games)
      if (row.season == year) rows.push_back(&row);
    if (!rows.empty()) seasons.push_back(PlaceSeason(year, rows, bad_lines, result.errors));
  }
  std::sort(bad_lines.begin(), bad_lines.end(),
            [](const LineNote& a, const LineNote& b) { return a.line < b.line; });
  auto& bad = options.skip_bad_lines ? result.left_out : result.errors;
  bad.insert(bad.end(), bad_lines.begin(), bad_lines.end());
  if (!result.Ok()) return result;
  const std::vector<UnreadLine> unread = UnreadLines(scores_table, result.left_out, clubs);
  for (const SeasonWeeks& weeks : seasons) {
    SeasonUpdate(db, SeasonOfYear(db, weeks.year), weeks, options, SourceName(scores.format),
                 unread, result)
        .Run();
    for (const std::string& line : SumUpElsewhere(weeks.elsewhere))
      result.dated.push_back(std::to_string(weeks.year) + " " + line);
  }
  result.left_out_clubs = LeftOutClubs(db, scores_table, result.left_out, clubs);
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
    if (!result.totals) return Counted(results, "result") + " and " + Counted(spreads, "spread");
    return Counted(results, "result") + ", " + Counted(spreads, "spread") + " and " +
           Counted(totals, "total");
  };
  std::string out;
  // A refused update changed nothing: its errors say why.
  if (!quiet && result.Ok()) {
    out = counts(result.results_filled, result.spreads_filled, result.totals_filled) + " filled in";
    if (options.overwrite)
      out += ", " +
             counts(result.results_replaced, result.spreads_replaced, result.totals_replaced) +
             " replaced";
    if (result.weeks_added > 0) out += ", " + Counted(result.weeks_added, "week") + " added";
    if (result.weeks_dropped > 0)
      out += ", " + Counted(result.weeks_dropped, "empty week") + " dropped";
    if (result.dates_changed > 0) out += ", " + Counted(result.dates_changed, "date") + " changed";
    if (result.games_added + result.games_moved + result.games_removed > 0)
      out += ", " + Counted(result.games_added, "game") + " added, " +
             std::to_string(result.games_moved) + " moved, " +
             std::to_string(result.games_removed) + " removed";
    out += "; " + Counted(static_cast<int>(result.conflicts.size()), "conflict") + ", " +
           Counted(static_cast<int>(result.missing.size()), "game") + " not in the file, " +
           Counted(result.playoffs, "playoff game") + " skipped, " +
           Counted(result.other_seasons, "line") + " of seasons the file does not hold\n";
    AppendLines(out, "Games dated in another week", result.dated);
    AppendNotes(out, "Games added", result.added);
    AppendNotes(out, "Games moved or removed", result.changes);
    AppendNotes(out, "Dates changed", result.redated);
  }
  // What needs a look, --quiet or not.
  AppendNotes(out,
              options.overwrite ? "Conflicts (replaced)" : "Conflicts (kept; --overwrite replaces)",
              result.conflicts);
  AppendNotes(out, "Games the file's schedule lacks", result.missing);
  AppendNotes(out, "Games kept for a line left out", result.kept_for_left_out);
  AppendClosingNotes(out, result, quiet);
  return out;
}

}  // namespace pylonix::league
