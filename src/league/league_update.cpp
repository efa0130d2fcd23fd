#include "league/league_update.h"

#include "league/football_week.h"
#include "league/game_totals.h"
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
  const std::string wanted = club.DisplayName();
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (!db.Team(season, t).Reserved() && DisplayName(db.Team(season, t)) == wanted) return t;
  return 0;
}

bool VisitsIn(const SeasonDatabase& db, int season, int week, int visitor, int home) {
  const WeekEntry& e = db.Entry(season, visitor, week);
  return e.Opponent() == home && e.Away();
}

// The week of the file's schedule that holds the game, or 0.
int WeekOfGame(const SeasonDatabase& db, int season, const ScoreRow& row, int visitor, int home) {
  const int weeks = db.WeekCount(season);
  if (row.week <= weeks && VisitsIn(db, season, row.week, visitor, home)) return row.week;
  for (int w = 1; w <= weeks; ++w)
    if (VisitsIn(db, season, w, visitor, home) &&
        EntryDate(db.Year(season), db.Entry(season, visitor, w)) == row.date)
      return w;
  return 0;
}

std::string ResultText(int visitor_points, int home_points) {
  return std::to_string(visitor_points) + "-" + std::to_string(home_points);
}

std::string SpreadText(std::uint8_t visitor_spread, const ScoreRow& row) {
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
  if (stored != kTotalNone && !(differs && overwrite)) return;
  WeekEntry& v = db.Entry(season, visitor, week);
  WeekEntry& h = db.Entry(season, v.Opponent(), week);
  // Already written on both entries of a game whose home entry does not name the visitor back.
  if (v.TotalCode() == row.total_code && h.TotalCode() == row.total_code) return;
  ++(differs ? result.totals_replaced : result.totals_filled);
  WriteGameTotal(v, h, row.total_code);
}

}  // namespace

UpdateResult UpdateLeague(SeasonDatabase& db, const CsvTable& scores_table,
                          const CsvTable& teams_table, bool overwrite) {
  UpdateResult result;
  const TeamsFile teams = ReadTeams(teams_table, result.errors);
  if (!result.Ok()) return result;
  const ScoresFile scores = ReadScores(
      scores_table, teams, [&](int year) { return year != 0 && SeasonOfYear(db, year) != 0; },
      result.errors);
  result.playoffs = static_cast<int>(scores.playoffs.size());
  result.other_seasons = scores.other_seasons;
  result.totals = scores.totals;
  if (!result.Ok()) return result;

  for (const ScoreRow& row : scores.games) {
    const int season = SeasonOfYear(db, row.season);
    const int visitor = SlotNamed(db, season, *row.away);
    const int home = SlotNamed(db, season, *row.home);
    const int week = visitor && home ? WeekOfGame(db, season, row, visitor, home) : 0;
    const std::string game = std::to_string(row.season) + " week " + std::to_string(row.week) +
                             " " + row.away->name + " at " + row.home->name;
    if (week == 0) {
      result.missing.push_back({row.line, game + ": not in the file's schedule"});
      continue;
    }
    WeekEntry& v = db.Entry(season, visitor, week);
    WeekEntry& h = db.Entry(season, home, week);
    if (row.HasResult()) {
      const int away_points = *row.away_score, home_points = *row.home_score;
      const bool differs =
          v.HasResult() && (v.PointsFor != away_points || v.PointsAgainst != home_points);
      if (differs)
        result.conflicts.push_back(
            {row.line, game + ": result " + ResultText(v.PointsFor, v.PointsAgainst) +
                           " in the file, " + ResultText(away_points, home_points) +
                           " in the scores file" + (overwrite ? ": replaced" : ": kept")});
      if (!v.HasResult() || (differs && overwrite)) {
        ++(differs ? result.results_replaced : result.results_filled);
        v.PointsFor = h.PointsAgainst = static_cast<std::uint8_t>(away_points);
        v.PointsAgainst = h.PointsFor = static_cast<std::uint8_t>(home_points);
      }
    }
    if (row.HasSpread()) {
      const std::uint8_t spread = row.VisitorSpread();
      const bool unset = v.SpreadPoints() == kSpreadPointsMask;
      const bool differs = !unset && v.Spread != spread;
      if (differs)
        result.conflicts.push_back({row.line, game + ": spread " + SpreadText(v.Spread, row) +
                                                  " in the file, " + SpreadText(spread, row) +
                                                  " in the scores file" +
                                                  (overwrite ? ": replaced" : ": kept")});
      if (unset || (differs && overwrite)) {
        ++(differs ? result.spreads_replaced : result.spreads_filled);
        v.Spread = spread;
        h.Spread = static_cast<std::uint8_t>(spread ^ kSpreadFavouriteBit);
      }
    }
    UpdateTotal(db, season, week, visitor, row, game, overwrite, result);
  }
  return result;
}

std::string FormatUpdateReport(const UpdateResult& result, bool overwrite) {
  // The totals are named only when the scores file has them: without the column the report
  // reads as it always has.
  const auto counts = [&](int results, int spreads, int totals) {
    if (!result.totals)
      return std::to_string(results) + " results and " + std::to_string(spreads) + " spreads";
    return std::to_string(results) + " results, " + std::to_string(spreads) + " spreads and " +
           std::to_string(totals) + " totals";
  };
  std::string out =
      counts(result.results_filled, result.spreads_filled, result.totals_filled) + " filled in";
  if (overwrite)
    out += ", " + counts(result.results_replaced, result.spreads_replaced, result.totals_replaced) +
           " replaced";
  out += "; " + std::to_string(result.conflicts.size()) + " conflicts, " +
         std::to_string(result.missing.size()) + " games not in the file, " +
         std::to_string(result.playoffs) + " playoff games skipped, " +
         std::to_string(result.other_seasons) + " lines of seasons the file does not hold\n";
  AppendNotes(out, overwrite ? "Conflicts (replaced)" : "Conflicts (kept; --overwrite replaces)",
              result.conflicts);
  AppendNotes(out, "Games the file's schedule lacks", result.missing);
  AppendNotes(out, "Totals left out", result.totals_left_out);
  AppendNotes(out, "Errors", result.errors);
  return out;
}

}  // namespace pylonix::league
