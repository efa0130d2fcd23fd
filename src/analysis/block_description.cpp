/*
 * Puts one block of the query into words on the rows under its title at the left of the screen.
 * DescribeBlock blanks those rows and passes the title row as the base to the describer for that
 * block. The describers only read the query, and they move down a row only after writing
 * something, so unset choices leave few gaps. Point bounds go through WriteBoundPair, whose result
 * tells the caller whether the row was used.
 */
#include "analysis/block_description.h"

#include <algorithm>
#include <string_view>

#include "season/divisions.h"
#include "season/tables.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

// "<label>LT <less> MT <more>" for whichever of the two bounds is set; false when neither is.
template <class WriteValue>
bool WriteBoundPair(Console& con, std::string_view label, int more, int less, int unset,
                    WriteValue write_value) {
  // The unset value is a parameter because the blocks differ: spread bounds use kBoundUnset, where
  // 0 is a real bound, and event bounds use 0.
  if (more == unset && less == unset) return false;
  con.WriteText(label);
  if (less != unset) {
    con.WriteText("LT ");
    write_value(less);
    con.WriteChar(' ');
  }
  if (more != unset) {
    con.WriteText("MT ");
    write_value(more);
  }
  return true;
}

void DescribeTeamBlock(Console& con, const SeasonDatabase& db, const AnalysisQuery& query,
                       int block, int base) {
  const int team = query(block, kTeamNo);
  const int division = query(block, kDivisionNo);
  const int conference = query(block, kConferenceNo);
  con.MoveTo(base + 1, 1);
  // The first choice found is the one shown: team, division, conference, then all teams. Team
  // numbers are looked up in season 4, the season whose list the selection prompt offers.
  if (team != 0)
    WriteTeamName(con, db, 4, team);
  else if (division >= 1 && division <= kLastDivisionCode)
    con.WriteText(kDivisionNames[division]);
  else if (conference >= 1 && conference <= 2)
    con.WriteText(kDivisionNames[6 + conference]);
  else if (query(block, kAllTeams) != 0)
    con.WriteText(kAllTeamsLabel);
  // The venue follows on the same row, or stands there alone when no team choice is made.
  if (query(block, kHomeOnly) == 1) con.WriteText("(H)");
  if (query(block, kAwayOnly) == 1) con.WriteText("(A)");

  const auto half_points = [&con](int value) { WriteHalfPoints(con, value); };
  con.MoveTo(base + 2, 1);
  // The favourite bounds take the second row, or the third when underdog bounds already fill the
  // second.
  if (WriteBoundPair(con, "Dog. ", query(block, kDogMoreThan), query(block, kDogLessThan),
                     kBoundUnset, half_points))
    con.MoveTo(base + 3, 1);
  WriteBoundPair(con, "Fav. ", query(block, kFavMoreThan), query(block, kFavLessThan), kBoundUnset,
                 half_points);
}

void DescribeTimeBlock(Console& con, const SeasonDatabase& db, const AnalysisQuery& query,
                       int base) {
  con.MoveTo(base + 1, 1);
  if (query(kTimeBlock, kEveryYear) == 1) {
    con.WriteText("Every year");
  } else {
    for (int season = 1; season <= kSeasons; ++season) {
      if (query(kTimeBlock, kSeasonChosen1 + season - 1) != 1) continue;
      con.WriteNum4(db.Year(season));
      con.WriteChar(' ');
    }
  }
  // The cursor moves to the third row only when a week choice was written; otherwise the event
  // relation takes the second row.
  con.MoveTo(base + 2, 1);
  const int range = query(kTimeBlock, kWeekRange);
  if (query(kTimeBlock, kEveryWeek) == 1) {
    con.WriteText("Every week");
    con.MoveTo(base + 3, 1);
  } else if (range != 0) {
    con.WriteText("Weeks ");
    // Undoes the packing of low * 32 + high: 172 gives 172 / 32 = 5 and 172 % 32 = 12, shown as
    // weeks 5 to 12.
    con.WriteNum2(range / 32);
    con.WriteText(" - ");
    con.WriteNum2(range % 32);
    con.MoveTo(base + 3, 1);
  }
  if (query(kTimeBlock, kWeekOfEvent) == 1)
    con.WriteText("Week of event");
  else if (query(kTimeBlock, kWeekAfterEvent) == 1)
    con.WriteText("Week after event");
}

// Each pair that has a bound takes the next row, up to the fourth; the day goes on the row
// after the last pair written, which for four pairs is the fourth pair's own row.
void DescribeEventBlock(Console& con, const AnalysisQuery& query, int base) {
  struct Pair {
    std::string_view label;
    int more;
    int less;
  };
  constexpr Pair kPairs[] = {{"Score ", kScoreMoreThan, kScoreLessThan},
                             {"Lose  ", kLoseMoreThan, kLoseLessThan},
                             {"Win   ", kWinMoreThan, kWinLessThan},
                             {"Total ", kTotalMoreThan, kTotalLessThan}};
  const auto half_points = [&con](int value) { WriteHalfPoints(con, value); };
  // The mask turns kZeroBound, 128, back into 0 and leaves the other totals, at most 99, as they
  // are.
  const auto whole_points = [&con](int value) { con.WriteNum2(value & 127); };
  int line = 1;
  for (const Pair& pair : kPairs) {
    con.MoveTo(base + line, 1);
    const int more = query(kEventBlock, pair.more);
    const int less = query(kEventBlock, pair.less);
    // The two writers are lambdas of different types, so the choice is made between two calls and
    // not between two arguments.
    const bool written = pair.more == kTotalMoreThan
                             ? WriteBoundPair(con, pair.label, more, less, 0, whole_points)
                             : WriteBoundPair(con, pair.label, more, less, 0, half_points);
    // The cap keeps the day line within the four rows that DescribeBlock blanks.
    if (written) line = std::min(line + 1, 4);
  }
  con.MoveTo(base + line, 1);
  const int day = query(kEventBlock, kGameDay);
  if (day >= 1 && day <= 7) {
    con.WriteText(kDayNames[day]);
    con.WriteText(" game");
  }
}

}  // namespace

void DescribeBlock(Console& con, const SeasonDatabase& db, const AnalysisQuery& query, int block) {
  // Must precede the lookup below, which uses the block number as an array index.
  if (block < kTeamBlock || block > kEventBlock) return;
  const int base = kBlockTitleRows[block];
  // The event block has four rows of description, the others three.
  const int last = block == kEventBlock ? base + 4 : base + 3;
  // The old text is wiped first because a new description can be shorter or use fewer rows. The
  // two blanks, at columns 1 and 5, overlap to cover more than one name's width.
  for (int row = base + 1; row <= last; ++row) {
    con.MoveTo(row, 1);
    con.WriteName(kBlankName);
    con.MoveTo(row, 5);
    con.WriteName(kBlankName);
  }
  switch (block) {
    case kTeamBlock:
    case kOpponentBlock:
      DescribeTeamBlock(con, db, query, block, base);
      break;
    case kTimeBlock:
      DescribeTimeBlock(con, db, query, base);
      break;
    default:
      DescribeEventBlock(con, query, base);
  }
}

}  // namespace pylonix
