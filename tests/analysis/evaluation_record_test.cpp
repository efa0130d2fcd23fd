// Counting a matching game straight up and against the spread, and writing a record with its
// winning percentage.
#include <gtest/gtest.h>

#include <string>

#include "analysis/evaluation.h"
#include "analysis/evaluation_fixture.h"
#include "analysis/report.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;

struct ResultCase {
  int points_for;
  int points_against;
  std::uint8_t spread;
  char straight_up;
  char against_spread;
};

WeekEntry EntryOf(const ResultCase& c) {
  WeekEntry entry;
  entry.PointsFor = static_cast<std::uint8_t>(c.points_for);
  entry.PointsAgainst = static_cast<std::uint8_t>(c.points_against);
  entry.Spread = c.spread;
  return entry;
}

TEST(EvaluationRecord, GamesCountStraightUpAndAgainstTheSpreadFromTheTeamsOwnEntry) {
  const ResultCase cases[] = {
      {24, 10, Fav(3), 'W', 'W'},
      {20, 13, Fav(7), 'W', 'T'},  // a push
      {20, 14, Fav(7), 'W', 'L'},
      {13, 20, Dog(7), 'L', 'T'},
      {14, 20, Dog(7), 'L', 'W'},
      {31, 28, Dog(2, true), 'W', 'W'},
      {28, 31, Fav(2, true), 'L', 'L'},
      {13, 10, Fav(3, true), 'W', 'L'},  // a half point never ties
      {10, 13, Dog(3, true), 'L', 'W'},
      {10, 10, Dog(0, true), 'T', 'W'},
      {10, 10, Fav(0, true), 'T', 'L'},
      // Pick'em: the result against the spread is the straight-up one.
      {17, 17, Dog(0), 'T', 'T'},
      {17, 17, Fav(0), 'T', 'T'},
      {20, 10, Dog(0), 'W', 'W'},
      {10, 20, Fav(0), 'L', 'L'},
      {0, 0, kSpreadUnset, 'T', ' '},
      {100, 100, Fav(3), ' ', ' '},
      {21, 100, Fav(3), ' ', ' '},
      // SpreadPoints 63 with the favourite bit is still no spread.
      {21, 7, 63 | 128, 'W', ' '},
  };
  for (const ResultCase& c : cases) {
    const WeekEntry entry = EntryOf(c);
    EXPECT_EQ(ResultLetter(StraightUpResult(entry)), c.straight_up)
        << c.points_for << "-" << c.points_against << " spread " << int(c.spread);
    EXPECT_EQ(ResultLetter(AgainstSpreadResult(entry)), c.against_spread)
        << c.points_for << "-" << c.points_against << " spread " << int(c.spread);
  }

  AnalysisRecords records;
  for (const ResultCase& c : cases) records.Count(EntryOf(c), kTotalNone);
  EXPECT_EQ(records.straight_up, (WinLossTie{7, 5, 5}));
  EXPECT_EQ(records.against_spread, (WinLossTie{6, 5, 4}));
}

TEST(EvaluationRecord, AGameWithATotalCountsOverUnderOrPushOnTwiceItsPoints) {
  struct TotalCase {
    int points_for, points_against, code;
    const char* counted;  // "over", "under", "push" or "" (not counted)
  };
  const TotalCase cases[] = {
      {24, 17, TotalCodeOf(82), "push"},   // 41 points on a total of 41
      {24, 17, TotalCodeOf(83), "under"},  // 41 on 41 and a half
      {21, 21, TotalCodeOf(83), "over"},
      {10, 10, kFirstTotalCode, "push"},  // 20 on the lowest total, 20
      {9, 10, kFirstTotalCode, "under"},
      {99, 99, kLastTotalCode, "over"},  // 198 on the highest, 82 and a half
      {41, 41, kLastTotalCode, "under"},
      {0, 0, TotalCodeOf(82), "under"},
      {24, 17, kTotalNone, ""},
      {100, 100, TotalCodeOf(82), ""},  // not played
      {24, 100, TotalCodeOf(82), ""},
  };
  WinLossTie expected;
  AnalysisRecords records;
  for (const TotalCase& c : cases) {
    const std::string counted = c.counted;
    // The game alone: its one label in its own place of the record (over, under, push).
    const WinLossTie label{counted == "over", counted == "under", counted == "push"};
    expected.won += label.won;
    expected.lost += label.lost;
    expected.tied += label.tied;
    WeekEntry entry;
    entry.PointsFor = static_cast<std::uint8_t>(c.points_for);
    entry.PointsAgainst = static_cast<std::uint8_t>(c.points_against);
    AnalysisRecords one;
    one.Count(entry, c.code);
    EXPECT_EQ(one.over_under, label) << c.points_for << "-" << c.points_against << " " << c.counted;
    EXPECT_EQ(one.AnyOverUnder(), !counted.empty()) << c.points_for << "-" << c.points_against;
    records.Count(entry, c.code);
  }
  EXPECT_EQ(records.over_under, (WinLossTie{2, 4, 2}));
  EXPECT_EQ(records.over_under, expected);
  EXPECT_EQ(records.against_spread, (WinLossTie{})) << "no spread in these games";
  EXPECT_EQ(records.straight_up, (WinLossTie{3, 1, 5}));
}

struct RecordCase {
  int won, lost, tied;
  const char* written;
};

TEST(EvaluationRecord, WriteRecordWritesFixedCellsAndTheRoundedPercentage) {
  const RecordCase cases[] = {
      {10, 6, 1, " 10-  6- 1  .618"},
      {2, 1, 0, "  2-  1- 0  .667"},
      {0, 0, 1, "  0-  0- 1  .500"},
      {3, 0, 1, "  3-  0- 1  .875"},
      {0, 4, 0, "  0-  4- 0  .000"},
      {5, 0, 0, "  5-  0- 0 1.000"},
      {0, 0, 0, "  0-  0- 0  .000"},
      {1, 15, 0, "  1- 15- 0  .063"},    // 62.5 rounds up
      {51, 50, 99, " 51- 50-99  .503"},  // 502.5 rounds up too
      {1, 2, 0, "  1-  2- 0  .333"},
      {123, 45, 6, "123- 45- 6  .724"},
      {105, 0, 1, "105-  0- 1  .995"},
      {999, 1, 0, "999-  1- 0  .999"},
      {100, 100, 0, "100-100- 0  .500"},
      // A count too large for its cells is written as 0; the percentage uses the true counts.
      {1000, 0, 0, "  0-  0- 0 1.000"},
      {3, 1, 100, "  3-  1- 0  .510"},
      // Only an unbeaten record shows 1.000.
      {2400, 1, 0, "  0-  1- 0  .999"},
  };
  for (const RecordCase& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    con.MoveTo(5, 10);
    WriteRecord(con, c.won, c.lost, c.tied);
    const std::string expected = c.written;
    EXPECT_EQ(con.RowText(5).substr(9, expected.size() + 1), expected + " ")
        << c.won << "-" << c.lost << "-" << c.tied;
    EXPECT_EQ(con.CursorColumn(), 10 + 16);
  }
}

TEST(EvaluationRecord, WinningPctCountsATieAsHalfAWin) {
  EXPECT_EQ(WinningPct({10, 6, 1}), 618);
  EXPECT_EQ(WinningPct({0, 0, 1}), 500);
  EXPECT_EQ(WinningPct({1, 0, 1}), 750);
  EXPECT_EQ(WinningPct({0, 0, 0}), 0);
  EXPECT_EQ(WinningPct({7, 0, 0}), 1000);
  EXPECT_EQ(WinningPct({1, 7, 0}), 125);
}

// The percentage against the same rule in whole numbers: 1000 x (2 won + tied) / (2 games),
// rounded half up, for every record of up to 150 wins, 150 losses and 99 ties.
TEST(EvaluationRecord, WinningPctRoundsEveryExactHalfUp) {
  int differing = 0;
  for (int won = 0; won <= 150; ++won)
    for (int lost = 0; lost <= 150; ++lost)
      for (int tied = 0; tied <= 99; ++tied) {
        const int games = won + lost + tied;
        if (lost + tied == 0) continue;
        const int expected = (1000 * (2 * won + tied) + games) / (2 * games);
        if (WinningPct({won, lost, tied}) != expected && ++differing <= 5)
          ADD_FAILURE() << won << "-" << lost << "-" << tied << " gives "
                        << WinningPct({won, lost, tied}) << ", not " << expected;
      }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace pylonix
