// A game's closing total: its code in bits 1..7 of the spare byte beside the bye mark, and the
// one rule that says whether a game has a total.
#include <gtest/gtest.h>

#include "season/season_database.h"
#include "support/league.h"

namespace pylonix {
namespace {

TEST(TotalCode, SitsInBitsOneToSevenAndLeavesTheByeMarkAlone) {
  WeekEntry entry;
  entry.SetBye(true);
  entry.SetTotalCode(43);
  EXPECT_EQ(entry.spare, 43 * 2 + 1);
  EXPECT_TRUE(entry.IsBye());
  EXPECT_EQ(entry.TotalCode(), 43);
  entry.SetBye(false);
  EXPECT_EQ(entry.TotalCode(), 43);
  entry.SetTotalCode(kTotalNone);
  entry.SetBye(true);
  EXPECT_EQ(entry.spare, 1);
  entry.spare = 0xFE;
  EXPECT_EQ(entry.TotalCode(), 127);
  EXPECT_FALSE(entry.IsBye());
  // The code is the total in half points less 39: 20 points are code 1, 82 and a half 126.
  EXPECT_EQ(TotalCodeOf(40), kFirstTotalCode);
  EXPECT_EQ(TotalCodeOf(165), kLastTotalCode);
  EXPECT_EQ(TotalHalfPoints(43), 82);
}

// Miami (1) at home against Buffalo (2) in week 1, the spare bytes of both entries set by hand
// as another writer may have left them.
struct Case {
  const char* what;
  std::uint8_t miami_spare;
  std::uint8_t buffalo_spare;
  int expected;  // the code GameTotal gives both sides
};

TEST(GameTotal, BothEntriesMustHoldTheSameCodeOneTo126) {
  const Case cases[] = {
      {"a total on both sides", 43 << 1, 43 << 1, 43},
      {"the lowest code", 1 << 1, 1 << 1, 1},
      {"the highest code", 126 << 1, 126 << 1, 126},
      {"bye marks beside the code do not matter", (43 << 1) | 1, 43 << 1, 43},
      {"code 0 is no total", 0, 0, kTotalNone},
      {"code 127 is never written and reads as none", 0xFE, 0xFE, kTotalNone},
      {"a code on one side only", 43 << 1, 0, kTotalNone},
      {"two different codes", 43 << 1, 44 << 1, kTotalNone},
  };
  for (const Case& c : cases) {
    testing::League league;
    league.Season(4, 1986, 2);
    league.Team(4, 1, "Miami", "Dolphins", 1);
    league.Team(4, 2, "Buffalo", "Bills", 1);
    league.Game(4, 1, 1, 2, 20, 10);
    league.db.Entry(4, 1, 1).spare = c.miami_spare;
    league.db.Entry(4, 2, 1).spare = c.buffalo_spare;
    EXPECT_EQ(GameTotal(league.db, 4, 1, 1), c.expected) << c.what;
    EXPECT_EQ(GameTotal(league.db, 4, 2, 1), c.expected) << c.what;
  }
}

TEST(GameTotal, NoTotalWithoutAGameThatNamesTheTeamBack) {
  testing::League league;
  league.Season(4, 1986, 2);
  for (int t = 1; t <= 3; ++t) league.Team(4, t, "Town", "Team", 1);
  for (int t = 1; t <= 3; ++t)
    for (int w = 1; w <= 2; ++w) league.db.Entry(4, t, w).SetTotalCode(43);
  // Week 1: team 1 names team 2, which names team 3 (a half-typed schedule).
  league.Side(4, 1, 1, 2, false, 100, 100);
  league.Side(4, 1, 2, 3, true, 100, 100);
  league.Side(4, 1, 3, 2, false, 100, 100);
  EXPECT_EQ(GameTotal(league.db, 4, 1, 1), kTotalNone) << "team 2 does not name team 1";
  EXPECT_EQ(GameTotal(league.db, 4, 2, 1), 43);
  // Week 2: nobody has an opponent; a bye holds no total either.
  league.db.Entry(4, 1, 2).SetBye(true);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(GameTotal(league.db, 4, t, 2), kTotalNone) << t;
  // Slot 0 reads as no game. Other indices outside the store stop a test build (the store's
  // accessors name themselves); the release build reads them as no game.
  EXPECT_EQ(GameTotal(league.db, 4, 0, 1), kTotalNone);
  if constexpr (kCheckBounds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GameTotal(league.db, 5, 1, 1), "SeasonDatabase::Season called with 5,");
    EXPECT_DEATH(GameTotal(league.db, 4, 1, 31), "TeamRecord::Week called with 31,");
  } else {
    EXPECT_EQ(GameTotal(league.db, 5, 1, 1), kTotalNone);
    EXPECT_EQ(GameTotal(league.db, 4, 1, 31), kTotalNone);
  }
}

}  // namespace
}  // namespace pylonix
