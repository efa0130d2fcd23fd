// The store's index accessors: in the test and fuzz builds a bad index from the program's own
// code stops at once, naming the accessor; the release build reaches a scratch record and the
// store stays whole. Slot 0 (no opponent) is a blank record to read, never to write.
#include "season/season_database.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace pylonix {
namespace {

TEST(SeasonDatabaseBounds, ABadIndexStopsATestBuildAndReachesScratchInRelease) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto db = std::make_unique<SeasonDatabase>();
  db->Season(2).Year = 1984;
  const SeasonDatabase& seen = *db;
  const struct {
    const char* what;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"season 0", [&] { db->Season(0).Year = 1999; }, "SeasonDatabase::Season called with 0,"},
      {"season 5", [&] { (void)seen.Year(5); }, "SeasonDatabase::Season called with 5,"},
      {"slot 41", [&] { db->Team(4, 41).SetDivision(3); }, "SeasonDatabase::Team called with 41,"},
      {"slot -1", [&] { (void)seen.Team(1, -1); }, "SeasonDatabase::Team called with -1,"},
      {"week 31", [&] { db->Entry(2, 3, 31).PointsFor = 7; }, "TeamRecord::Week called with 31,"},
      {"week 0", [&] { (void)seen.Entry(2, 3, 0); }, "TeamRecord::Week called with 0,"},
      {"a count", [&] { db->SetTeamCount(9, 3); }, "SeasonDatabase::SetTeamCount called with 9,"},
      {"slot 0 written",
       [&] {
         db->Team(1, 0).Location.Set("Nowhere");
         (void)db->Team(2, 0);
       },
       "SeasonDatabase::Team\\(season, 0\\) was written through"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if constexpr (kCheckBounds) {
      EXPECT_DEATH(c.call(), c.message);
    } else {
      const auto before = std::make_unique<SeasonDatabase>(*db);
      c.call();
      for (int s = 1; s <= kSeasons; ++s)
        EXPECT_EQ(std::memcmp(&db->Season(s), &before->Season(s), sizeof(SeasonBlock)), 0);
    }
  }
  // Slot 0 read, through either accessor, is a blank record.
  EXPECT_EQ(seen.Team(3, 0).Location.View(), "");
  EXPECT_EQ(db->Team(3, 0).Week(1).Opponent(), 0);
  EXPECT_EQ(seen.Year(2), 1984);
}

}  // namespace
}  // namespace pylonix
