/*
 * Reads the teams file and the scores file into plain records, and holds the small report and
 * season-list helpers that go with them. ReadScores finds its columns, then passes a row reader to
 * ReadGameRows; that reader checks playoff flag, week and date, clubs, scores, spread and total in
 * that order, and the first failure is the row's message. Later checks lean on earlier ones, since
 * the clubs depend on the season and the favourite on both clubs. SeasonFilter and ParseSeasonList
 * decide which years are read at all.
 */
#include "league/scores_file.h"

#include <algorithm>
#include <array>

#include "league/club_names.h"
#include "league/game_fields.h"
#include "league/game_totals.h"
#include "league/nflverse_file.h"
#include "league/visible_text.h"
#include "season/display_name.h"
#include "season/season_database.h"

namespace pylonix::league {

namespace {

std::string Text(std::string_view text) {
  return std::string(text);
}

// The favourite's line, 0 or negative in whole and half points, as half points 0..101.
bool ParseLine(std::string_view text, int& half_points, std::string& problem) {
  // The sign is dropped after parsing: "-3.5" comes back as -7 and is stored as 7. On failure
  // half_points is not negated and `problem` holds the reason.
  if (!ParseHalfPoints(text, LineSign::kNotPositive, half_points, problem)) return false;
  half_points = -half_points;
  return true;
}

}  // namespace

void AppendNotes(std::string& out, const char* title, const std::vector<LineNote>& notes) {
  if (notes.empty()) return;
  out += title;
  out += ":\n";
  for (const LineNote& note : notes)
    out += (note.line > 0 ? "  line " + std::to_string(note.line) + ": " : "  ") + note.text + "\n";
}

void AppendLines(std::string& out, const char* title, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  out += title;
  out += ":\n";
  for (const std::string& line : lines) out += "  " + line + "\n";
}

std::string TeamName::DisplayName() const {
  return NamedWithNickname(location) ? location + " " + nickname : location;
}

// An exact, case-sensitive search from the front. The pointer leads into `names`, so it must not
// be kept across a change to that vector.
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
  // These four columns may be absent; the lambda below then gives an empty string for each row
  // instead of an error.
  const auto nickname = table.Column("team_name_short");
  const auto pfr = table.Column("team_id_pfr");
  const auto division = table.Column("team_division");
  const auto division_pre2002 = table.Column("team_division_pre2002");
  auto optional = [](const CsvRow& row, const std::optional<std::size_t>& column) {
    return column ? Text(row.fields[*column]) : std::string();
  };
  for (const CsvRow& row : table.rows) {
    // A row that WholeRow rejects is skipped before its fields are indexed by column.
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
    // The first row for a name wins; a later row with the same name is dropped without a note,
    // which keeps Named unambiguous.
    if (!teams.Named(team.name)) teams.names.push_back(std::move(team));
  }
  return teams;
}

// Packs the line into one byte. 7 half points are 3 whole points and a remainder of 1, which sets
// the half bit; the favourite bit is added only when the visitor is favoured, so a pick'em and a
// home favourite leave it clear. With half_points at most 101 the whole points stay at 50 or less.
std::uint8_t ScoreRow::VisitorSpread() const {
  if (favoured == Favoured::kNoSpread) return kSpreadUnset;
  const int points = half_points / 2;
  const int half = half_points % 2 ? kSpreadHalfBit : 0;
  const int favourite = favoured == Favoured::kAway ? kSpreadFavouriteBit : 0;
  return static_cast<std::uint8_t>(favourite | half | points);
}

namespace {

// The columns of the scores file the import reads, and the one it reads where it is there.
constexpr std::array<std::string_view, 10> kScoresColumns = {
    "schedule_date", "schedule_season", "schedule_week", "schedule_playoff", "team_home",
    "score_home",    "score_away",      "team_away",     "team_favorite_id", "spread_favorite"};
// Kept out of kScoresColumns because Columns reports a name it cannot find as missing, while a
// file without totals is still read.
constexpr std::string_view kTotalColumn = "over_under_line";

}  // namespace

ScoresFile ReadScores(const CsvTable& table, ClubDirectory& clubs,
                      const std::function<bool(int)>& wanted) {
  ScoresFile scores;
  scores.other_seasons = table.dropped;
  std::string missing;
  const auto columns = Columns(table, kScoresColumns, missing);
  if (!columns) {
    scores.errors.push_back({1, "the scores file has no column " + missing});
    return scores;
  }
  // Named one by one: clang 14 lets no lambda capture a structured binding.
  const std::array<std::size_t, 10>& column = *columns;
  const std::size_t date = column[0];
  const std::size_t season = column[1];
  const std::size_t week = column[2];
  const std::size_t playoff = column[3];
  const std::size_t home = column[4];
  const std::size_t home_score = column[5];
  const std::size_t away_score = column[6];
  const std::size_t away = column[7];
  const std::size_t favourite = column[8];
  const std::size_t line = column[9];
  const auto total = table.Column(kTotalColumn);
  scores.totals = total.has_value();
  // Captured by reference, so it lasts from row to row. It is null until the first regular-season
  // row, and is looked up again when the season changes.
  const SeasonClubs* season_clubs_of = nullptr;
  const auto read = [&](const CsvRow& row, ScoreRow& game) -> std::string {
    const auto& f = row.fields;
    // Only these two spellings are accepted, so "true" or an empty field is an error, not a
    // regular-season game.
    if (f[playoff] != "TRUE" && f[playoff] != "FALSE")
      return "schedule_playoff \"" + Visible(f[playoff]) + "\" is neither TRUE nor FALSE";
    game.playoff = f[playoff] == "TRUE";
    game.week_text = Text(f[week]);
    // The 4 is the length of " at ". The string can still grow past this when a name holds bytes
    // that are shown escaped.
    game.matchup.reserve(f[away].size() + 4 + f[home].size());
    AppendVisible(game.matchup, f[away]);
    game.matchup += " at ";
    AppendVisible(game.matchup, f[home]);
    if (game.playoff) return "";  // counted and skipped unread
    std::string problem;
    if (!ParseWeekAndDate(f[week], f[date], "date", "month/day/year", game, problem))
      return problem;
    // The rows of a season stand together: its clubs are looked up once for them.
    if (!season_clubs_of || season_clubs_of->Year() != game.season)
      season_clubs_of = &clubs.Season(game.season);
    const SeasonClubs& season_clubs = *season_clubs_of;
    const SeasonClubs::Found found_home = season_clubs.Find(f[home]);
    const SeasonClubs::Found found_away = season_clubs.Find(f[away]);
    // When both names fail, only the home team is reported.
    if (!found_home.team || !found_away.team)
      return found_home.team ? NameProblem(f[away], game.season, found_away)
                             : NameProblem(f[home], game.season, found_home);
    game.home = found_home.team;
    game.away = found_away.team;
    // TwoClubs and ParseScores run after both pointers are set; the first to fail leaves its
    // reason in `problem`.
    if (!TwoClubs(game, problem) || !ParseScores(f[home_score], f[away_score], game, problem))
      return problem;
    if (f[favourite].empty() != f[line].empty())
      return "a favourite without a spread or a spread without a favourite";
    if (!f[favourite].empty()) {
      // The line is parsed before the favourite is judged, so an unreadable spread is an error
      // even when the favourite is neither club.
      if (!ParseLine(f[line], game.half_points, problem)) return problem;
      // The result may be null. Home and away are both set by now, so a null matches neither and
      // ends in the last branch, unless the field is "PICK".
      const TeamName* favoured = season_clubs.WithId(f[favourite]);
      if (f[favourite] == "PICK") {
        if (game.half_points != 0) return "a pick'em with a spread of " + Visible(f[line]);
        game.favoured = Favoured::kPick;
      } else if (favoured == game.home || favoured == game.away) {
        game.favoured = favoured == game.home ? Favoured::kHome : Favoured::kAway;
        // The Raiders as "LV": an id of the nflverse file, not of the scores file's own.
        if (favoured->name != f[favourite] &&
            !season_clubs.TableClub(*favoured).HasDataSetId(f[favourite]))
          scores.other_favourite_ids.push_back({row.line, game.matchup + ": favourite \"" +
                                                              Visible(f[favourite]) +
                                                              "\" read as " + favoured->name});
      } else {
        scores.odd_favourites.push_back(
            {row.line, game.matchup + ": favourite \"" + Visible(f[favourite]) +
                           "\" is neither club; the game comes in without a spread"});
        // ParseLine has already stored the line. It is cleared so that half_points agrees with
        // favoured, which is still kNoSpread.
        game.half_points = 0;
      }
    }
    if (total) ReadTotal(f[*total], game);
    return "";
  };
  ReadGameRows(table, season, wanted, read, scores);
  return scores;
}

CsvFilter SeasonFilter(std::function<bool(int)> wanted) {
  // The filter is built before the heading is known, so it names the season column of both
  // formats. The predicate is moved into the lambda, and the filter can outlive this call.
  CsvFilter filter{{"schedule_season", "season"},
                   [wanted = std::move(wanted)](std::string_view field) {
                     int year = 0;
                     return !ToInt(field, year) || wanted(year);
                   },
                   {kScoresColumns.begin(), kScoresColumns.end()}};
  // The columns to read are those of both formats together; one left out here would not be asked
  // for by ReadScores or ReadNflverse's filter.
  filter.read.push_back(kTotalColumn);
  const std::span<const std::string_view> nflverse = NflverseColumns();
  filter.read.insert(filter.read.end(), nflverse.begin(), nflverse.end());
  return filter;
}

Result<std::vector<int>> ParseSeasonList(std::string_view text, int most) {
  std::vector<int> years;
  std::string_view rest = text;
  while (true) {
    const auto comma = rest.find(',');
    // Without a comma, substr takes all that is left, and the loop ends after this item.
    std::string_view item = rest.substr(0, comma);
    while (item.starts_with(' ')) item.remove_prefix(1);
    while (item.ends_with(' ')) item.remove_suffix(1);
    const auto dash = item.find('-');
    int first = 0, last = 0;
    // A single year has no dash, so both calls read the same text and first equals last.
    if (!ToInt(item.substr(0, dash), first) ||
        !ToInt(dash == std::string_view::npos ? item : item.substr(dash + 1), last)) {
      return Error{ErrorKind::kMalformed,
                   "seasons \"" + Visible(text) +
                       "\" are not a year, a range like 1987-1990 or a list like 1987,1989"};
    }
    if (last < first) {
      return Error{ErrorKind::kOutOfRange, "the season range " + Visible(item) + " runs backwards"};
    }
    // Bounds the loop for a huge range: with `most` 4, "1900-2999" is cut to 1900..1904, five
    // years, which is still one too many for the size check below.
    if (last - first >= most) last = first + most;  // enough to tell that there are too many
    for (int y = first; y <= last; ++y) years.push_back(y);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  // Sorting puts equal years side by side for adjacent_find: "1987-1989,1988" becomes 1987, 1988,
  // 1988, 1989 and is refused. This test comes before the count, so a repeated year is reported
  // first.
  std::sort(years.begin(), years.end());
  if (std::adjacent_find(years.begin(), years.end()) != years.end()) {
    return Error{ErrorKind::kMalformed, "a season is named twice in " + Visible(text)};
  }
  if (years.size() > static_cast<std::size_t>(most)) {
    return Error{
        ErrorKind::kOutOfRange,
        most == kSeasons
            ? "a statistics file holds at most four seasons; " + Visible(text) + " are more"
            : "at most " + std::to_string(most) + " seasons; " + Visible(text) + " are more"};
  }
  return years;
}

}  // namespace pylonix::league
