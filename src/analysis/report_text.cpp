/*
 * Turns a query, a matched game or the counted records into plain strings, which callers place in
 * cells or print. Game lines are laid out by screen column in a fixed 62-character buffer, written
 * left to right so that a later field cuts off an overlong earlier one. Block descriptions are
 * lists of lines built by one helper per kind of block, with the bound pairs going through a
 * shared template. The functions keep no state between calls; the query, database and records are
 * only read.
 */
#include "analysis/report_text.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437.h"
#include "season/display_name.h"
#include "season/game_date.h"
#include "season/number_cells.h"
#include "season/tables.h"

namespace pylonix {

namespace {

// A count in `width` cells with blanks before it: in the report's cells a count above `most`
// (or below 0) is written as 0; grown cells take every digit.
std::string CountText(int count, int width, int most, CountCells cells) {
  // In report cells 1000 wins with a limit of 999 become "  0"; in grown cells they stay "1000". A
  // negative count becomes 0 in both.
  if (count < 0 || (cells == CountCells::kReport && count > most)) count = 0;
  const std::string digits = std::to_string(count);
  // The max keeps the padding from going negative, which would turn into a huge size: four digits
  // in a width of 3 get no blanks.
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))),
                     ' ') +
         digits;
}

// Puts `text` into the line from report column `column` (19..80), as a writer moving right
// would: later text overwrites earlier, nothing goes past column 80.
void Put(std::string& line, int column, std::string_view text) {
  // Column 19 is index 0 and column 80 index 61. Only the right edge is checked, so the column
  // must be at least 19.
  const int at = column - 19;
  for (std::size_t i = 0; i < text.size() && at + static_cast<int>(i) < kReportLineWidth; ++i)
    line[static_cast<std::size_t>(at) + i] = text[i];
}

std::string HalfPoints(int stored) {
  // A stored bound packs the whole points and a half flag into one integer; they are split here to
  // match the SpreadBound overload.
  return HalfPointsCells(stored & kSpreadPointsMask, (stored & kSpreadHalfBit) != 0);
}

std::string HalfPoints(const SpreadBound& bound) {
  return HalfPointsCells(bound.whole, bound.half);
}

// "<label>LT <less> MT <more>" for whichever of the two bounds is set; empty when neither is.
template <class Bound, class Text>
std::string BoundPair(std::string_view label, const Bound& more, const Bound& less, Text text) {
  // The more-than bound is passed first but the less-than bound is written first. Each item ends
  // in a blank, so the text does too.
  if (!more && !less) return {};
  std::string pair(label);
  if (less) pair += "LT " + text(*less) + " ";
  if (more) pair += "MT " + text(*more);
  return pair;
}

// A pair of bounds of a block: its label and its more-than and less-than items.
struct BoundItems {
  std::string_view label;
  int more;
  int less;
};

// An EVENT bound as the pair writer takes it: none when it is 0.
std::optional<int> EventBound(const AnalysisQuery& query, int item) {
  const int stored = query(kEventBlock, item);
  return stored == 0 ? std::nullopt : std::optional<int>(stored);
}

// The first line names the narrowest choice that is set: team, then division, then conference,
// then all teams. It is added even when empty, so that the bounds below keep their rows.
std::vector<std::string> TeamBlock(const AnalysisQuery& query, int block,
                                   const std::string& team_name) {
  const int team = query(block, kTeamNo);
  const int division = query(block, kDivisionNo);
  const int conference = query(block, kConferenceNo);
  std::string first;
  if (team != 0)
    first = team_name;
  else if (division >= 1 && division <= kLastDivisionCode)
    first = kDivisionNames[division];
  else if (conference >= 1 && conference <= 2)
    first = kDivisionNames[6 + conference];
  else if (query(block, kAllTeams) != 0)
    first = kAllTeamsLabel;
  // The venue marks are appended whatever was chosen above, even to an empty line.
  if (query(block, kHomeOnly) == 1) first += "(H)";
  if (query(block, kAwayOnly) == 1) first += "(A)";
  std::vector<std::string> lines = {first};
  const auto half_points = [](const SpreadBound& bound) { return HalfPoints(bound); };
  constexpr BoundItems kPairs[] = {{"Dog. ", kDogMoreThan, kDogLessThan},
                                   {"Fav. ", kFavMoreThan, kFavLessThan}};
  for (const BoundItems& pair : kPairs) {
    std::string text = BoundPair(pair.label, query.Spread(block, pair.more),
                                 query.Spread(block, pair.less), half_points);
    if (!text.empty()) lines.push_back(std::move(text));
  }
  return lines;
}

std::vector<std::string> TimeBlock(const AnalysisQuery& query, const std::string& seasons) {
  std::vector<std::string> lines = {seasons};
  // Every week takes precedence over a week range. With neither, no line is added and an event
  // line moves up to second place.
  if (query(kTimeBlock, kEveryWeek) == 1)
    lines.push_back("Every week");
  else if (const std::optional<WeekRange> weeks = query.Weeks())
    lines.push_back("Weeks " + Num2Cells(weeks->low) + " - " + Num2Cells(weeks->high));
  if (query(kTimeBlock, kWeekOfEvent) == 1)
    lines.push_back("Week of event");
  else if (query(kTimeBlock, kWeekAfterEvent) == 1)
    lines.push_back("Week after event");
  return lines;
}

std::vector<std::string> EventBlock(const AnalysisQuery& query) {
  constexpr BoundItems kPairs[] = {{"Score ", kScoreMoreThan, kScoreLessThan},
                                   {"Lose  ", kLoseMoreThan, kLoseLessThan},
                                   {"Win   ", kWinMoreThan, kWinLessThan},
                                   {"Total ", kTotalMoreThan, kTotalLessThan}};
  const auto half_points = [](int stored) { return HalfPoints(stored); };
  // Totals keep only the low seven bits and show no half: a stored 173 is written as 45.
  const auto whole_points = [](int stored) { return Num2Cells(stored & 127); };
  std::vector<std::string> lines;
  for (const BoundItems& pair : kPairs) {
    const std::optional<int> more = EventBound(query, pair.more);
    const std::optional<int> less = EventBound(query, pair.less);
    // The Total pair is recognised by its more-than item; the other pairs are written with half
    // points.
    std::string text = pair.more == kTotalMoreThan ? BoundPair(pair.label, more, less, whole_points)
                                                   : BoundPair(pair.label, more, less, half_points);
    if (!text.empty()) lines.push_back(std::move(text));
  }
  const int day = query(kEventBlock, kGameDay);
  // The range check also guards the index into kDayNames; any other value adds no line.
  if (day >= 1 && day <= 7) lines.push_back(std::string(kDayNames[day]) + " game");
  return lines;
}

}  // namespace

std::string SeasonHeadingText(int year) {
  // 28 + 1 + 4 + 1 + 28 fills the 62 columns.
  const std::string dashes(28, '-');
  return dashes + " " + Num4Cells(year) + " " + dashes;
}

std::string GameLineText(const SeasonDatabase& db, const MatchedGame& game) {
  const WeekEntry& entry = db.Entry(game.season, game.slot, game.week);
  std::string line(kReportLineWidth, ' ');
  // The weekday is worked out from the month and year returned here, not from the season's Year
  // directly.
  const CalendarMonth month = CalendarMonthOf(entry.Month(), db.Year(game.season));
  Put(line, 19, Abbreviation(DayName(DayOfWeek(month.month, entry.Day(), month.year))));
  Put(line, 23, Abbreviation(MonthName(month.month)));
  Put(line, 27, Num2Cells(entry.Day()));
  Put(line, 30, entry.Away() ? "   " : "at ");
  // The order of the writes matters: a name has columns 33 to 47, and a 16th letter is overwritten
  // by the "at " or "vs " at 48. The opponent's name is cut at 66 only when there is a score.
  Put(line, 33, TeamDisplayName(db, game.season, game.slot));
  Put(line, 48, entry.Away() ? "at " : "vs ");
  Put(line, 51, TeamDisplayName(db, game.season, game.opponent));
  // Without both scores the score field stays blank, and so does column 80 below, since a result
  // against the spread needs a score as well as a spread.
  if (entry.HasResult()) {
    Put(line, 66,
        Num2Cells(entry.PointsFor) + "-" + Num2Cells(entry.PointsAgainst) + " " +
            ResultLetter(StraightUpResult(entry)));
  }
  if (entry.SpreadPoints() != kSpreadUnset) {
    // The points in two cells even for a half point alone ("Fv 0" and the half sign).
    Put(line, 74,
        std::string(entry.FavouriteOrPickEm() ? "Fv" : "Dg") + Num2Cells(entry.SpreadPoints()) +
            static_cast<char>(entry.SpreadHalf() ? cp437::kHalfSign : ' ') + " ");
    if (entry.HasResult()) Put(line, 80, std::string(1, ResultLetter(AgainstSpreadResult(entry))));
  }
  return line;
}

std::string RecordText(const WinLossTie& record, CountCells cells, const RecordWidths& widths) {
  // The limits 999 and 99 apply to report cells whatever widths are passed. The percentage is
  // taken from the record itself, so a count written as 0 still weighs in it.
  return CountText(record.won, widths.won, 999, cells) + "-" +
         CountText(record.lost, widths.lost, 999, cells) + "-" +
         CountText(record.tied, widths.tied, 99, cells) + " " + PctCells(WinningPct(record));
}

ClosingText ClosingLines(const AnalysisRecords& records, CountCells cells) {
  ClosingText text;
  // Kept apart because its length sets the over/under column. In report cells it is 3 + 1 + 3 + 1
  // + 2 + 1 + 5 = 16 long, giving 9 + 16 + 4 + 4 = 33; both colons then stand at index 44. Grown
  // counts shift the column with them.
  const std::string straight_up = RecordText(records.straight_up, cells);
  text.records = "record : " + straight_up +
                 "    against spread : " + RecordText(records.against_spread, cells);
  if (records.AnyOverUnder()) {
    text.over_under = "over/under : " + RecordText(records.over_under, cells);
    // "record : ", the record and four blanks lead to "against spread :", whose colon stands
    // four columns further than the colon of "over/under :".
    text.over_under_column = static_cast<int>(9 + straight_up.size() + 4 + 4);
  }
  return text;
}

std::vector<std::string> BlockDescription(const AnalysisQuery& query, int block,
                                          const DescriptionNames& names) {
  // TEAM and OPPONENT share one helper and differ only in the block they read and the name passed
  // in. An unknown block number gives no lines.
  switch (block) {
    case kTeamBlock:
      return TeamBlock(query, block, names.team);
    case kOpponentBlock:
      return TeamBlock(query, block, names.opponent);
    case kTimeBlock:
      return TimeBlock(query, names.seasons);
    case kEventBlock:
      return EventBlock(query);
    default:
      return {};
  }
}

std::string ChosenSeasonsText(const AnalysisQuery& query, const SeasonDatabase& db) {
  // This choice hides any single seasons that are also set.
  if (query(kTimeBlock, kEveryYear) == 1) return "Every year";
  std::string text;
  for (int season = 1; season <= kSeasons; ++season)
    if (query(kTimeBlock, kSeasonChosen1 + season - 1) == 1)
      text += Num4Cells(db.Year(season)) + " ";
  return text;
}

}  // namespace pylonix
