// The two eras of division codes: which era a season is of, what a slot's code means in it, and
// that the store keeps the era up to date whenever a season's records or team count change.
#include "season/divisions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "app/database_file.h"
#include "console/console.h"
#include "season/statistics_file.h"
#include "support/league.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace pylonix {
namespace {

using testing::League;

// Season 4 with one team per code given, in slot order.
League SeasonOfCodes(std::initializer_list<int> codes) {
  League league;
  league.Season(4, 2002, 17);
  int slot = 0;
  for (const int code : codes) league.Team(4, ++slot, "Town", "Club", code);
  return league;
}

TEST(DivisionEra, FollowsFromTheCodesOfTheSeasonsTeams) {
  const struct {
    std::initializer_list<int> codes;
    DivisionEra era;
  } cases[] = {
      {{}, DivisionEra::kSix},                  // no teams
      {{1, 2, 3, 4, 5, 6}, DivisionEra::kSix},  // 1970..2001
      {{9, 10, 11, 12, 13, 14, 15, 16}, DivisionEra::kEight},
      {{9, 99, 16}, DivisionEra::kEight},             // reserved slots do not count
      {{99, 99}, DivisionEra::kSix},                  // nothing but reserved slots
      {{9, 10, 1}, DivisionEra::kSix},                // one six-division code keeps six
      {{0, 7, 8, 17, 255, 12}, DivisionEra::kEight},  // damaged values do not count
      {{0, 7, 8, 17, 255}, DivisionEra::kSix},
  };
  for (const auto& c : cases) {
    const League league = SeasonOfCodes(c.codes);
    EXPECT_EQ(league.db.Era(4), c.era) << league.db.TeamCount(4) << " teams";
  }
}

TEST(DivisionEra, AnEffectiveDivisionIsACodeOfTheSeasonsEra) {
  const League six = SeasonOfCodes({1, 6, 9, 16, 0, 7, 99, 255});
  const League eight = SeasonOfCodes({9, 16, 0, 7, 8, 17, 99, 255});
  const int six_effective[] = {1, 6, 0, 0, 0, 0, 0, 0};
  const int eight_effective[] = {9, 16, 0, 0, 0, 0, 0, 0};
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(six.db.EffectiveDivision(4, slot), six_effective[slot - 1]) << slot;
    EXPECT_EQ(eight.db.EffectiveDivision(4, slot), eight_effective[slot - 1]) << slot;
  }
}

TEST(DivisionEra, TheStoreWorksItOutAgainWhenTheSeasonChanges) {
  League league = SeasonOfCodes({9, 10, 11});
  SeasonDatabase& db = league.db;
  ASSERT_TRUE(db.EightDivisions(4));
  db.SetDivision(4, 2, 3);  // a Division write
  EXPECT_FALSE(db.EightDivisions(4));
  db.SetDivision(4, 2, 12);
  EXPECT_TRUE(db.EightDivisions(4));

  // A slot behind TeamCount does not count until the count takes it in.
  db.Team(4, 4).Location.Set("Town");
  db.Team(4, 4).SetDivision(2);
  db.Team(4, 5).Location.Set(kNoTeam);
  EXPECT_TRUE(db.EightDivisions(4));
  db.SetTeamCount(4, 4);
  EXPECT_FALSE(db.EightDivisions(4));
  db.SetTeamCount(4, 3);
  EXPECT_TRUE(db.EightDivisions(4));
  db.CountTeams();
  EXPECT_FALSE(db.EightDivisions(4));

  // A season copied over another moves its era with its count, as the set-up's shift does.
  db.SetDivision(4, 4, 13);
  db.Season(3) = db.Season(4);
  EXPECT_FALSE(db.EightDivisions(3));
  db.SetTeamCount(3, db.TeamCount(4));
  EXPECT_TRUE(db.EightDivisions(3));
  EXPECT_FALSE(db.Era(0) == DivisionEra::kEight || db.Era(5) == DivisionEra::kEight);
}

TEST(DivisionRules, TheCycleTheAlignmentTheConferencesAndTheSameNames) {
  for (int code = 0; code <= 255; ++code) {
    const int six = code >= 1 && code <= 5 ? code + 1 : 1;
    const int eight = code >= 9 && code <= 15 ? code + 1 : 9;
    EXPECT_EQ(NextDivision(code, DivisionEra::kSix), six) << code;
    EXPECT_EQ(NextDivision(code, DivisionEra::kEight), eight) << code;
  }
  const int aligned[] = {0, 9, 10, 12, 13, 14, 16, 7, 8, 9, 10};
  for (int code = 0; code <= 10; ++code) EXPECT_EQ(AlignedDivision(code), aligned[code]) << code;
  EXPECT_EQ(AlignedDivision(99), 99);

  const int conference[] = {0, 1, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0};
  for (int code = 0; code <= 17; ++code) EXPECT_EQ(ConferenceOf(code), conference[code]) << code;
  EXPECT_EQ(ConferenceOf(99), 0);

  // The divisions that kept their names across 2002 take each other in; the others only
  // themselves; no division takes in a slot without one.
  const struct {
    int chosen, effective;
    bool matches;
  } cases[] = {{1, 1, true},   {1, 9, true},   {9, 1, true},   {3, 12, true},  {12, 3, true},
               {4, 13, true},  {6, 16, true},  {16, 6, true},  {2, 10, false}, {10, 2, false},
               {5, 14, false}, {1, 10, false}, {3, 11, false}, {10, 10, true}, {15, 15, true},
               {2, 2, true},   {1, 0, false},  {0, 0, false},  {0, 1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(DivisionMatches(c.chosen, c.effective), c.matches) << c.chosen << " " << c.effective;
}

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DivisionEra, AnEightDivisionSeasonSurvivesASaveAndALoadByteForByte) {
  League league = SeasonOfCodes({9, 10, 11, 12, 13, 14, 15, 16, 99});
  league.Season(3, 2001, 17);
  for (int slot = 1; slot <= 8; ++slot) league.Team(3, slot, "Town", "Club", (slot - 1) % 6 + 1);
  league.Team(3, 9, "Town", "Club", 99);
  testing::TempFolder dir;
  testing::ScriptedPlatform platform;
  Console con(platform);
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, league.db));
  const auto first = FileBytes(dir.Path() / "pyldata.dat");
  EXPECT_EQ(first[(3 * 41 + 7) * 216 + 213], 16);  // season 4, slot 8

  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  ASSERT_FALSE(file.LoadFailed());
  EXPECT_TRUE(loaded.EightDivisions(4));
  EXPECT_FALSE(loaded.EightDivisions(3));
  const auto image = DatabaseImage(loaded);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), DatabaseImage(league.db).begin()));
  ASSERT_TRUE(SaveDatabase(con, file, loaded));
  EXPECT_EQ(FileBytes(dir.Path() / "pyldata.dat"), first);
}

}  // namespace
}  // namespace pylonix
