// The standings of a season of eight divisions of four: each conference's four divisions fill
// rows 3..23 exactly, in code order, the AFC from column 2 and the NFC from column 42.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "standings/standings_fixture.h"
#include "standings/standings_screen.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::SeasonFixture;

// 2002, 32 clubs dealt round the eight divisions (slot k in code 9 + (k - 1) % 8, so no
// division's clubs follow each other in slot order), named by division and place: "AN3" is the
// third club of the AFC North. In week 1 every division's fourth club beats its first 20-10.
class EightDivisionStandings : public ::testing::Test {
 protected:
  EightDivisionStandings() : f_(4, 2002, 17), con_(platform_) {
    f_.SetSeason(3, 2001, 17);
    static constexpr const char* kShort[] = {"AE", "AN", "AS", "AW", "NE", "NN", "NS", "NW"};
    int slots[8][4] = {};
    for (int k = 1; k <= 32; ++k) {
      const int d = (k - 1) % 8;
      const int place = (k - 1) / 8;
      slots[d][place] = f_.AddTeam(std::string(kShort[d]) + std::to_string(place + 1), "Club",
                                   kFirstEightDivisionCode + d);
    }
    for (auto& division : slots) f_.Game(1, division[3], division[0], 20, 10);
  }

  void ExpectRows(const std::vector<std::pair<int, std::string>>& rows) {
    for (const auto& [row, text] : rows) EXPECT_EQ(con_.RowText(row), text) << "row " << row;
  }

  SeasonFixture f_;
  testing::ScriptedPlatform platform_;
  Console con_;
};

TEST_F(EightDivisionStandings, FourDivisionsOfFourFillRows3To23) {
  ASSERT_TRUE(f_.db.EightDivisions(4));
  ShowStandings(con_, f_.db, 4, 1, StandingsView::kCompact);
  // clang-format off
  ExpectRows({
      {1,  "                            Year : 2002  Week :  1                              "},
      {2,  std::string(80, ' ')},
      {3,  "                 AFC East                                NFC East               "},
      {4,  "                 W  L  T  Pct.  PF  PA                   W  L  T  Pct.  PF  PA  "},
      {5,  " AE4             1  0  0 1.000  20  10   NE4             1  0  0 1.000  20  10  "},
      {6,  " AE1             0  1  0  .000  10  20   NE1             0  1  0  .000  10  20  "},
      {7,  " AE2             0  0  0  .000   0   0   NE2             0  0  0  .000   0   0  "},
      {8,  " AE3             0  0  0  .000   0   0   NE3             0  0  0  .000   0   0  "},
      {9,  "                 AFC North                               NFC North              "},
      {10, " AN4             1  0  0 1.000  20  10   NN4             1  0  0 1.000  20  10  "},
      {11, " AN1             0  1  0  .000  10  20   NN1             0  1  0  .000  10  20  "},
      {12, " AN2             0  0  0  .000   0   0   NN2             0  0  0  .000   0   0  "},
      {13, " AN3             0  0  0  .000   0   0   NN3             0  0  0  .000   0   0  "},
      {14, "                 AFC South                               NFC South              "},
      {15, " AS4             1  0  0 1.000  20  10   NS4             1  0  0 1.000  20  10  "},
      {16, " AS1             0  1  0  .000  10  20   NS1             0  1  0  .000  10  20  "},
      {17, " AS2             0  0  0  .000   0   0   NS2             0  0  0  .000   0   0  "},
      {18, " AS3             0  0  0  .000   0   0   NS3             0  0  0  .000   0   0  "},
      {19, "                 AFC West                                NFC West               "},
      {20, " AW4             1  0  0 1.000  20  10   NW4             1  0  0 1.000  20  10  "},
      {21, " AW1             0  1  0  .000  10  20   NW1             0  1  0  .000  10  20  "},
      {22, " AW2             0  0  0  .000   0   0   NW2             0  0  0  .000   0   0  "},
      {23, " AW3             0  0  0  .000   0   0   NW3             0  0  0  .000   0   0  "},
      {24, std::string(80, ' ')},
  });
  // clang-format on
  for (int row = 1; row <= 24; ++row) {
    const bool heading = row == 3 || row == 9 || row == 14 || row == 19;
    for (int column = 1; column <= 80; ++column) {
      const bool marked =
          (heading && ((column >= 17 && column <= 29) || (column >= 57 && column <= 69))) ||
          (row == 1 && column >= 28 && column <= 51);
      EXPECT_EQ(con_.AttrAt(row, column) == con_.colours.Highlight, marked) << row << "," << column;
    }
  }
}

TEST_F(EightDivisionStandings, EachExpandedViewShowsOneConferencesFourDivisions) {
  ShowStandings(con_, f_.db, 4, 1, StandingsView::kSecondConference);
  // clang-format off
  ExpectRows({
      {2,  "                                        Results    Favorite (vs spread) Underdog"},
      {3,  "                 NFC East               Home   Away   Home   Away   Home   Away "},
      {4,  "                 W  L  T  Pct.  PF  PA  W L T  W L T  W L T  W L T  W L T  W L T"},
      {5,  " NE4             1  0  0 1.000  20  10  1 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0"},
      {6,  " NE1             0  1  0  .000  10  20  0 0 0  0 1 0  0 0 0  0 0 0  0 0 0  0 0 0"},
      {9,  "                 NFC North                                                      "},
      {19, "                 NFC West                                                       "},
      {23, " NW3             0  0  0  .000   0   0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0"},
      {24, std::string(80, ' ')},
  });
  // clang-format on
  ShowStandings(con_, f_.db, 4, 1, StandingsView::kFirstConference);
  EXPECT_EQ(con_.RowText(14).substr(17, 11), "AFC South  ");
  EXPECT_EQ(con_.RowText(22).substr(0, 5), " AW2 ");
}

// A code of the other era names no division: in a season that keeps six-division codes a 9 is
// left out, and in one of eight a 1 would make it six again, so a 99 or 7 is what is left out.
TEST_F(EightDivisionStandings, SlotsWithoutADivisionOfTheEraAreLeftOut) {
  f_.Use(4);
  f_.AddTeam("Reserved", "Club", kDivisionReserved);
  f_.AddTeam("Damaged", "Club", 7);
  ShowStandings(con_, f_.db, 4, 1, StandingsView::kCompact);
  EXPECT_EQ(con_.RowText(23).substr(0, 5), " AW3 ");
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(con_.RowText(row).find("Reserved"), std::string::npos) << row;
    EXPECT_EQ(con_.RowText(row).find("Damaged"), std::string::npos) << row;
  }

  f_.Use(3);
  f_.AddTeam("Miami", "Dolphins", 1);
  f_.AddTeam("Eight", "Club", 9);
  ASSERT_FALSE(f_.db.EightDivisions(3));
  ShowStandings(con_, f_.db, 3, 1, StandingsView::kCompact);
  EXPECT_EQ(con_.RowText(3).substr(17, 11), "AFC East   ");
  EXPECT_EQ(con_.RowText(5).substr(0, 7), " Miami ");
  EXPECT_EQ(con_.RowText(6).substr(17, 11), "AFC Central");
  EXPECT_EQ(con_.RowText(7).substr(17, 11), "AFC West   ");
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(con_.RowText(row).find("Eight"), std::string::npos) << row;
}

}  // namespace
}  // namespace pylonix
