/*
 * Turns the text of the analyze options into the items of an AnalysisQuery. Small readers check
 * one text each and give back a value or a Problem naming the option; SetSide and SetTimeAndEvent
 * call them and write the items. ReadConditions clears the query, fills the team block, then the
 * opponent block, then the time and event blocks, and stops at the first error, so a caller gets
 * complete conditions or none. Team names are passed on as text and are not looked up here.
 */
#include "league/analyze_conditions.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "league/club_table.h"
#include "league/game_fields.h"
#include "league/game_weeks.h"
#include "season/tables.h"

namespace pylonix::league {

namespace {

// The bounds the analysis screen accepts.
constexpr int kMostSpreadPoints = 50;
constexpr int kMostScorePoints = 63;
constexpr int kMostTotalPoints = 99;

// An option not given yields an empty bound, not an error. The fraction is cut off as text before
// the digits are read: "3.5" gives 3 with the half set, "3" and "3.0" give 3 without it, and
// "3.25" keeps its point and is refused by WholeNumber.
Result<std::optional<SpreadBound>> SpreadOption(const std::optional<std::string>& text,
                                                const std::string& option) {
  if (!text) return std::optional<SpreadBound>();
  std::string_view digits = *text;
  bool half = false;
  if (digits.ends_with(".5")) {
    half = true;
    digits.remove_suffix(2);
  } else if (digits.ends_with(".0")) {
    digits.remove_suffix(2);
  }
  const std::optional<int> whole = WholeNumber(digits);
  if (!whole || *whole > kMostSpreadPoints)
    return Problem(ErrorKind::kOutOfRange,
                   option + " " + Quoted(*text) +
                       ": a spread bound is 0 to 50 points, whole or with a half (3, 3.5)");
  return std::optional<SpreadBound>(SpreadBound{*whole, half});
}

// The upper limit comes from the caller's table, so 70 is refused for --score-more-than (63) but
// taken for --total-more-than (99).
Result<std::optional<int>> PointsOption(const std::optional<std::string>& text,
                                        const std::string& option, int most) {
  if (!text) return std::optional<int>();
  const std::optional<int> points = WholeNumber(*text);
  if (!points || *points > most)
    return Problem(ErrorKind::kOutOfRange, option + " " + Quoted(*text) + ": a bound of 0 to " +
                                               std::to_string(most) + " whole points");
  return std::optional<int>(points);
}

// The result is the day's index in kDayNames, counted from 1. The full name or its first three
// letters match in either letter case, but no other shortening does.
Result<int> DayOption(const std::string& text) {
  for (int day = 1; day <= 7; ++day)
    if (SameLetters(text, kDayNames[day]) || SameLetters(text, kDayNames[day].substr(0, 3)))
      return day;
  return Problem(ErrorKind::kOutOfRange,
                 "--day " + Quoted(text) + ": a day is Sun, Mon, Tue, Wed, Thu, Fri or Sat");
}

Result<WeekRange> WeeksOption(const std::string& text) {
  const std::size_t dash = text.find('-');
  // Without a dash, find gives npos and substr takes the whole text, so "5" becomes weeks 5 to 5.
  // "3-7" gives 3 to 7, and "3-" is refused because its upper part is no week.
  const std::optional<int> low = WholeNumber(std::string_view(text).substr(0, dash));
  const std::optional<int> high =
      dash == std::string::npos ? low : WholeNumber(std::string_view(text).substr(dash + 1));
  const auto week = [](const std::optional<int>& w) {
    return w && *w >= 1 && *w <= kMostImportWeeks;
  };
  // An empty optional fails this test as well, so both values may be read below.
  if (!week(low) || !week(high))
    return Problem(ErrorKind::kOutOfRange,
                   "--weeks " + Quoted(text) + ": weeks are LOW-HIGH (or one week), each 1 to 20");
  if (*high < *low)
    return Problem(ErrorKind::kOutOfRange,
                   "--weeks " + Quoted(text) + ": the range runs backwards; write LOW-HIGH");
  return WeekRange{*low, *high};
}

// A division by its name in either era, or by its code.
Result<int> DivisionOption(const std::string& text, const std::string& option) {
  // Listed one by one because the codes have a gap: "7" and "8" match nothing and are refused.
  constexpr std::array<int, 14> kCodes = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
  const std::optional<int> number = WholeNumber(text);
  for (const int code : kCodes)
    if ((number && *number == code) || SameLetters(text, DivisionName(code))) return code;
  return Problem(ErrorKind::kOutOfRange,
                 option + " " + Quoted(text) +
                     ": a division is named (AFC East, AFC Central, AFC North, AFC South, AFC "
                     "West, the same of the NFC) or given by its code, 1-6 or 9-16");
}

Result<int> ConferenceOption(const std::string& text, const std::string& option) {
  if (SameLetters(text, "AFC")) return 1;
  if (SameLetters(text, "NFC")) return 2;
  return Problem(ErrorKind::kOutOfRange,
                 option + " " + Quoted(text) + ": a conference is AFC or NFC");
}

Error TwoChoices(const std::string& first, const std::string& second) {
  return Problem(ErrorKind::kOutOfRange,
                 first + " and " + second + " are two choices of one kind; give one of them");
}

// The TEAM or OPPONENT block's items from its options (`prefix` --team or --opponent); the
// team's name, which only a season's store turns into a slot, is given back.
Result<std::optional<std::string>> SetSide(AnalysisQuery& query, int block, const SideOptions& side,
                                           const std::string& prefix) {
  // These four exclude one another, while -home and -away are checked apart from them and may go
  // with whichever is given.
  const std::pair<bool, std::string> choices[] = {
      {side.team.has_value(), prefix},
      {side.division.has_value(), prefix + "-division"},
      {side.conference.has_value(), prefix + "-conference"},
      {side.all, prefix + "-all"}};
  // Points at a string inside `choices`, which outlives the loop, so that a second choice can be
  // reported together with the first: --team with --team-all names both.
  const std::string* chosen = nullptr;
  for (const auto& [given, option] : choices) {
    if (!given) continue;
    if (chosen) return TwoChoices(*chosen, option);
    chosen = &option;
  }
  if (side.home && side.away) return TwoChoices(prefix + "-home", prefix + "-away");
  if (side.division) {
    Result<int> code = DivisionOption(*side.division, prefix + "-division");
    if (!code) return code.GetError();
    query(block, kDivisionNo) = static_cast<std::int16_t>(*code);
  } else if (side.conference) {
    Result<int> conference = ConferenceOption(*side.conference, prefix + "-conference");
    if (!conference) return conference.GetError();
    query(block, kConferenceNo) = static_cast<std::int16_t>(*conference);
  } else if (!side.team) {
    // Reached with -all as well. A named team sets none of the three items, since its slot is not
    // known yet.
    query(block, kAllTeams) = 1;  // no choice: all teams
  }
  query(block, kHomeOnly) = side.home ? 1 : 0;
  query(block, kAwayOnly) = side.away ? 1 : 0;
  const std::tuple<int, const std::optional<std::string>&, const char*> bounds[] = {
      {kDogMoreThan, side.dog_more_than, "-dog-more-than"},
      {kDogLessThan, side.dog_less_than, "-dog-less-than"},
      {kFavMoreThan, side.fav_more_than, "-fav-more-than"},
      {kFavLessThan, side.fav_less_than, "-fav-less-than"}};
  for (const auto& [item, text, option] : bounds) {
    Result<std::optional<SpreadBound>> bound = SpreadOption(text, prefix + option);
    if (!bound) return bound.GetError();
    // Also called with an empty bound when the option was not given.
    query.SetSpread(block, item, *bound);
  }
  return side.team;
}

Result<void> SetTimeAndEvent(AnalysisQuery& query, const AnalyzeOptions& options) {
  if (options.weeks) {
    Result<WeekRange> weeks = WeeksOption(*options.weeks);
    if (!weeks) return weeks.GetError();
    query.SetWeeks(*weeks);
  }
  if (options.event_same_week && options.event_week_before)
    return TwoChoices("--event-same-week", "--event-week-before");
  query(kTimeBlock, kWeekOfEvent) = options.event_same_week ? 1 : 0;
  query(kTimeBlock, kWeekAfterEvent) = options.event_week_before ? 1 : 0;
  const EventOptions& event = options.event;
  const std::tuple<int, const std::optional<std::string>&, const char*, int> bounds[] = {
      {kScoreMoreThan, event.score_more_than, "--score-more-than", kMostScorePoints},
      {kScoreLessThan, event.score_less_than, "--score-less-than", kMostScorePoints},
      {kLoseMoreThan, event.lose_more_than, "--lose-more-than", kMostScorePoints},
      {kLoseLessThan, event.lose_less_than, "--lose-less-than", kMostScorePoints},
      {kWinMoreThan, event.win_more_than, "--win-more-than", kMostScorePoints},
      {kWinLessThan, event.win_less_than, "--win-less-than", kMostScorePoints},
      {kTotalMoreThan, event.total_more_than, "--total-more-than", kMostTotalPoints},
      {kTotalLessThan, event.total_less_than, "--total-less-than", kMostTotalPoints}};
  // Remembers the first result option in the table's order, or --day when there is none, for the
  // message at the end.
  const char* first_event = nullptr;
  for (const auto& [item, text, option, most] : bounds) {
    Result<std::optional<int>> points = PointsOption(text, option, most);
    if (!points) return points.GetError();
    query.SetEventBound(item, *points);
    // Comes after the check of the value, so a bad number is reported before a lacking event
    // choice.
    if (text && !first_event) first_event = option;
  }
  if (event.day) {
    Result<int> day = DayOption(*event.day);
    if (!day) return day.GetError();
    query(kEventBlock, kGameDay) = static_cast<std::int16_t>(*day);
    if (!first_event) first_event = "--day";
  }
  // A result or day needs to know which game it speaks of: --score-more-than 20 alone is refused
  // here, while --event-same-week without such a condition passes.
  if (first_event && !options.event_same_week && !options.event_week_before)
    return Problem(ErrorKind::kOutOfRange,
                   std::string(first_event) +
                       " is a condition on a game's result or day: add --event-same-week (the "
                       "listed game itself) or --event-week-before (the team's game of the week "
                       "before)");
  return {};
}

}  // namespace

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts are needed because tolower is undefined for negative char values other than EOF.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  // SpreadOption and PointsOption test only their upper limit and rely on this check for the lower
  // one.
  if (!ToInt(text, value) || value < 0) return std::nullopt;
  return value;
}

Result<Conditions> ReadConditions(const AnalyzeOptions& options) {
  Conditions conditions;
  // Must run before the blocks are filled: SetSide writes only the item of the choice made and
  // leaves the other choices' items as they stand.
  conditions.query.Clear();
  const std::pair<int, const SideOptions*> sides[] = {{kTeamBlock, &options.team},
                                                      {kOpponentBlock, &options.opponent}};
  for (const auto& [block, side] : sides) {
    Result<std::optional<std::string>> name =
        SetSide(conditions.query, block, *side, block == kTeamBlock ? "--team" : "--opponent");
    if (!name) return name.GetError();
    // `names` has two places, so this index relies on the two block numbers being 1 and 2.
    conditions.names[block - 1] = *name;
  }
  // Read after both sides, so when a side option and an event option are both bad, the side's
  // error is the one returned.
  if (Result<void> time = SetTimeAndEvent(conditions.query, options); !time) return time.GetError();
  return conditions;
}

}  // namespace pylonix::league
