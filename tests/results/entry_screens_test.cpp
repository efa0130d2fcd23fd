#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/database_file.h"
#include "grid/grid_session.h"
#include "results/grid_fixture.h"
#include "results/results_screens.h"

namespace pylonix {
namespace {

using testing::GridFixture;

bool SameTeam(const TeamRecord& a, const TeamRecord& b) {
  return std::memcmp(&a, &b, sizeof(TeamRecord)) == 0;
}

// Week 1 of season 4 has two games on one date: 1 at 2 (game 1) and 3 at 4 (game 2). Seasons
// 1..3 hold no weeks, so the first open game is the first of season 4 and the screens open on
// its week 1.
class EntryScreens : public GridFixture {
 protected:
  EntryScreens() {
    Schedule(4, 1, 3, 4, 9, 7);
    Schedule(4, 1, 1, 2, 9, 7);
  }
  void ExpectOnlyTeamsChanged(const SeasonDatabase& before, std::initializer_list<int> slots) {
    for (int s = 1; s <= kSeasons; ++s)
      for (int t = 1; t <= kTeamSlots; ++t) {
        bool may_change = s == 4 && std::find(slots.begin(), slots.end(), t) != slots.end();
        if (!may_change) {
          EXPECT_TRUE(SameTeam(db_.Team(s, t), before.Team(s, t))) << s << "/" << t;
        }
      }
  }
};

TEST(StartingWeek, AlwaysAWeekOfASeasonWithWeeks) {
  SeasonDatabase db;
  auto season = [&](int s, int year, int weeks) {
    db.Season(s).Year = static_cast<std::int16_t>(year);
    db.Season(s).SetWeekCount(weeks);
  };
  struct Case {
    SeasonWeek first_open;
    int season, week;
  };
  season(4, 1986, 16);
  const Case only_season_4[] = {
      {{4, 3}, 4, 3},  // an ordinary open week
      {{3, 0}, 4, 1},  // week 0 of an empty slot: the open game is week 1 of season 4
      {{1, 0}, 4, 1},
      {{4, 17}, 4, 1},  // beyond the season
  };
  for (const Case& c : only_season_4) {
    const SeasonWeek at = StartingWeek(db, c.first_open);
    EXPECT_EQ(at.season, c.season) << c.first_open.season << "/" << c.first_open.week;
    EXPECT_EQ(at.week, c.week) << c.first_open.season << "/" << c.first_open.week;
  }
  season(3, 1985, 16);
  season(4, 1986, 0);  // a current season without weeks: the last week of the one before
  const SeasonWeek at = StartingWeek(db, {4, 0});
  EXPECT_EQ(at.season, 3);
  EXPECT_EQ(at.week, 16);
}

TEST_F(EntryScreens, ScoresAreStoredOnBothEntriesMirrored) {
  const SeasonDatabase before = db_;
  platform_.Press(key::kDown).Type("24\r17\r3\r0\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  const WeekEntry& v1 = db_.Entry(4, 1, 1);
  const WeekEntry& h1 = db_.Entry(4, 2, 1);
  EXPECT_EQ(v1.PointsFor, 24);
  EXPECT_EQ(v1.PointsAgainst, 17);
  EXPECT_EQ(h1.PointsFor, 17);
  EXPECT_EQ(h1.PointsAgainst, 24);
  EXPECT_EQ(db_.Entry(4, 3, 1).PointsFor, 3);
  EXPECT_EQ(db_.Entry(4, 3, 1).PointsAgainst, 0);
  EXPECT_EQ(db_.Entry(4, 4, 1).PointsFor, 0);
  EXPECT_EQ(db_.Entry(4, 4, 1).PointsAgainst, 3);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(db_.Entry(4, t, 1).Spread, kSpreadUnset);
    EXPECT_EQ(db_.Entry(4, t, 1).GameWord(), before.Entry(4, t, 1).GameWord());
    for (int w = 2; w <= kWeekSlots; ++w)
      EXPECT_EQ(std::memcmp(&db_.Entry(4, t, w), &before.Entry(4, t, w), sizeof(WeekEntry)), 0);
  }
  ExpectOnlyTeamsChanged(before, {1, 2, 3, 4});
  EXPECT_TRUE(ctx_.flags.ResultsChanged);
  EXPECT_EQ(Cols(4, 22, 70), "Town 1           24    at    Town 2           17 ");
  EXPECT_EQ(Cols(5, 39, 40), " 3");
  EXPECT_EQ(Cols(5, 68, 69), " 0");
  // After the last game's home score the cursor is back on the week number.
  EXPECT_EQ(con_.AttrAt(1, 28), Highlight());
  EXPECT_EQ(con_.AttrAt(5, 67), Normal());
}

TEST_F(EntryScreens, AVisitorWithoutOpponentGetsOnlyItsOwnSide) {
  Schedule(4, 1, 5, 0, 9, 8);  // game 3: no home team
  const SeasonDatabase before = db_;
  platform_.Press(key::kUp).Type("10\r20\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(db_.Entry(4, 5, 1).PointsFor, 10);
  EXPECT_EQ(db_.Entry(4, 5, 1).PointsAgainst, 20);
  ExpectOnlyTeamsChanged(before, {5});
  EXPECT_EQ(Cols(6, 22, 80), "Town 5           10    at" + std::string(34, ' '));
}

// A game whose home team's own entry is a bye given scores and a spread by hand (a schedule the
// checker reports), and a visitor on a bye given "at": the visitor's game is listed, the bye
// visitor is not, and nothing is shown or stored on either bye.
TEST_F(EntryScreens, NothingIsShownOrStoredOnABye) {
  league_.Bye(4, 1, 2, false, 30, 10);
  db_.Entry(4, 1, 2).Spread = 5;
  league_.Bye(4, 1, 6, true, 30, 10);
  const SeasonDatabase before = db_;
  platform_.Press(key::kDown).Type("24\r17\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(db_.Entry(4, 1, 1).PointsFor, 24);
  EXPECT_EQ(db_.Entry(4, 1, 1).PointsAgainst, 17);
  ExpectOnlyTeamsChanged(before, {1});
  EXPECT_EQ(Cols(4, 22, 70), "Town 1           24    at    Town 2              ");
  EXPECT_EQ(con_.RowText(6), std::string(80, ' '));

  platform_.Press(key::kDown).Type("3\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(db_.Entry(4, 1, 1).SpreadPoints(), 3);
  ExpectOnlyTeamsChanged(before, {1});
  EXPECT_EQ(con_.RowText(6), std::string(80, ' '));
}

TEST_F(EntryScreens, ResultsCursorWrapsAndSwitchesSides) {
  struct Step {
    std::uint8_t key;
    int screen_row, first_column;  // the one marked cell afterwards
  };
  const Step steps[] = {
      {key::kUp, 5, 38},    {key::kDown, 1, 28}, {key::kDown, 4, 38},
      {key::kRight, 4, 67}, {key::kDown, 5, 67}, {key::kLeft, 5, 38},
      {key::kDown, 1, 28},  {key::kLeft, 1, 28}, {key::kDown, 4, 67},
  };
  for (std::size_t n = 1; n <= std::size(steps); ++n) {
    con_.ClearScreen();
    platform_.Type("");
    for (std::size_t i = 0; i < n; ++i) platform_.Press(steps[i].key);
    EXPECT_TRUE(RunsOutOfKeys(EnterResults));
    const Step& last = steps[n - 1];
    EXPECT_EQ(con_.AttrAt(last.screen_row, last.first_column), Highlight()) << "step " << n;
    const int marked = static_cast<int>(con_.AttrAt(1, 30) == Highlight()) +
                       static_cast<int>(con_.AttrAt(4, 39) == Highlight()) +
                       static_cast<int>(con_.AttrAt(4, 68) == Highlight()) +
                       static_cast<int>(con_.AttrAt(5, 39) == Highlight()) +
                       static_cast<int>(con_.AttrAt(5, 68) == Highlight());
    EXPECT_EQ(marked, 1) << "step " << n;
  }
  EXPECT_FALSE(ctx_.flags.ResultsChanged);
}

TEST_F(EntryScreens, DigitsLeftWithoutEnterAreNotStoredNorShown) {
  platform_.Press(key::kDown).Type("5").Press(key::kDown).F(7).Type("6").F(8);
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(db_.Entry(4, 1, 1).PointsFor, kScoreUnset);
  EXPECT_EQ(db_.Entry(4, 3, 1).PointsFor, kScoreUnset);
  EXPECT_EQ(Cols(4, 39, 40), "  ");
  EXPECT_FALSE(ctx_.flags.ResultsChanged);
}

TEST_F(EntryScreens, WeekNumberAndSeasonKeys) {
  AddSeason(3, 1985, 16, 8);
  Schedule(3, 1, 6, 5, 9, 8);  // season 3 lists one game in week 1
  CompleteSeason(3);
  db_.Entry(3, 6, 1).PointsFor = kScoreUnset;
  // Season 3 is complete but for game 1 of week 1; season 4 is untouched. The screen opens on
  // the first open week, week 1 of season 3.
  const SeasonDatabase before = db_;
  platform_.F(4).Type("2\r1\r").Press(key::kUp).F(1).F(3).Type("9\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  // On season 4 the cursor went to game 2; F1 (no year) did nothing, F3 came back to a week
  // with one game, where the cursor moved to that game.
  EXPECT_EQ(db_.Entry(3, 6, 1).PointsFor, 9);
  EXPECT_EQ(db_.Entry(3, 5, 1).PointsAgainst, 9);
  for (int t = 1; t <= kTeamSlots; ++t) EXPECT_TRUE(SameTeam(db_.Team(4, t), before.Team(4, t)));
  EXPECT_EQ(Cols(1, 29, 50), "Year : 1985  Week :  1");
  EXPECT_EQ(Cols(4, 68, 69), "10");  // the cursor went on to the home side
  EXPECT_EQ(con_.AttrAt(4, 67), Highlight());
}

TEST_F(EntryScreens, StartsOnTheLastWeekOfTheSeasonBefore) {
  AddSeason(3, 1985, 16, 8);
  CompleteSeason(3);
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(Cols(1, 29, 50), "Year : 1985  Week : 16");
}

TEST_F(EntryScreens, F9WithoutChangesLeavesAtOnce) {
  platform_.F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(con_.RowText(24), std::string(80, ' '));
  platform_.F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(con_.RowText(23), std::string(80, ' '));
  EXPECT_FALSE(std::filesystem::exists(file_.Path()));
}

TEST_F(EntryScreens, F5SavesAndThenF9LeavesWithoutAsking) {
  platform_.Press(key::kDown).Type("24\r").F(5).F(9);
  EXPECT_FALSE(RunsOutOfKeys(EnterResults));
  EXPECT_FALSE(ctx_.flags.ResultsChanged);
  EXPECT_EQ(con_.RowText(24), std::string(80, ' '));
  SeasonDatabase loaded;
  LoadDatabase(con_, file_, loaded);
  ASSERT_FALSE(file_.LoadFailed());
  EXPECT_EQ(loaded.Entry(4, 1, 1).PointsFor, 24);
  EXPECT_EQ(loaded.Entry(4, 2, 1).PointsAgainst, 24);
}

TEST_F(EntryScreens, YesSavesTheTypedScores) {
  platform_.Press(key::kDown).Type("24\r17\r").F(9).Type("Y");
  EXPECT_FALSE(RunsOutOfKeys(EnterResults));
  EXPECT_FALSE(ctx_.flags.ResultsChanged);
  EXPECT_EQ(Cols(24, 19, 47), "Do you want to SAVE (Y/N) ? Y");
  SeasonDatabase loaded;
  LoadDatabase(con_, file_, loaded);
  ASSERT_FALSE(file_.LoadFailed());
  for (int t = 1; t <= kTeamSlots; ++t) EXPECT_TRUE(SameTeam(loaded.Team(4, t), db_.Team(4, t)));
  EXPECT_EQ(loaded.Entry(4, 2, 1).PointsFor, 17);
}

TEST_F(EntryScreens, NoReloadsAndDiscardsEveryUnsavedChange) {
  ASSERT_TRUE(ctx_.SaveDatabase());
  const SeasonDatabase saved = db_;
  db_.Team(4, 7).Location.Set("Moved");  // an unsaved change of another screen
  db_.Entry(4, 8, 3).SetOpponent(1);
  platform_.Press(key::kDown).Type("24\r").F(9).Type("n");
  EXPECT_FALSE(RunsOutOfKeys(EnterResults));
  EXPECT_EQ(con_.RowText(24).substr(18, 56),
            "Do you want to SAVE (Y/N) ? N Reloading previous results");
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      EXPECT_TRUE(SameTeam(db_.Team(s, t), saved.Team(s, t))) << s << "/" << t;
  EXPECT_FALSE(ctx_.flags.ResultsChanged);
}

TEST_F(EntryScreens, AFailedSaveKeepsTheTypedDataAndAsksAgain) {
  std::filesystem::remove_all(folder_.Path());  // nowhere to write
  platform_.Press(key::kDown).Type("24\r").F(5).F(9).Type("Y");
  EXPECT_TRUE(RunsOutOfKeys(EnterResults));  // still on the screen
  EXPECT_EQ(db_.Entry(4, 1, 1).PointsFor, 24);
  EXPECT_EQ(db_.Entry(4, 2, 1).PointsAgainst, 24);
  EXPECT_TRUE(ctx_.flags.ResultsChanged);
  EXPECT_EQ(Cols(24, 19, 47), std::string(29, ' '));  // the question is gone
  EXPECT_EQ(Cols(4, 39, 40), "24");

  // Leaving is still possible: N brings back what the file holds (here nothing is read).
  platform_.Press(key::kDown).F(9).Type("N");
  EXPECT_FALSE(RunsOutOfKeys(EnterResults));
}

// Game 1 (visitor 1 at home 2), starting from the visitor's and the home team's Spread bytes.
struct SpreadCase {
  const char* what;
  std::uint8_t visitor, home;
  std::string keys;     // after Down to game 1, in ScriptedPlatform::Script's notation
  std::uint8_t stored;  // the visitor's byte afterwards
  bool changed;
};

void PrintTo(const SpreadCase& c, std::ostream* os) {
  *os << c.what;
}

class SpreadEntry : public EntryScreens, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadEntry, StoresTheVisitorsByteAndItsMirror) {
  const SpreadCase& c = GetParam();
  db_.Entry(4, 1, 1).Spread = c.visitor;
  db_.Entry(4, 2, 1).Spread = c.home;
  platform_.Press(key::kDown).Script(c.keys);
  EXPECT_TRUE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(db_.Entry(4, 1, 1).Spread, c.stored);
  if (c.changed) {
    EXPECT_EQ(db_.Entry(4, 2, 1).Spread, c.stored ^ 0x80);  // bit 7 the only difference
  } else {
    EXPECT_EQ(db_.Entry(4, 2, 1).Spread, c.home);
  }
  EXPECT_EQ(ctx_.flags.SpreadsChanged, c.changed);
  // The cell shows what is stored.
  Console shown(platform_);
  shown.MoveTo(1, 1);
  DrawSpreadCell(shown, c.stored);
  EXPECT_EQ(Cols(4, 39, 49), shown.RowText(1).substr(0, 11));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpreadEntry,
    ::testing::Values(
        SpreadCase{"whole points, home favoured", 63, 63, "3\r", 0x03, true},
        SpreadCase{"visitor favoured", 0x03, 0x83, "{Left}", 0x83, true},
        SpreadCase{"home favoured again", 0x83, 0x03, "{Right}", 0x03, true},
        SpreadCase{"favourite before points", 63, 63, "{Left}", 0xBF, true},
        SpreadCase{"Enter keeps the favourite, drops the half", 0xC3, 0x43, "10\r", 0x8A, true},
        SpreadCase{"a half point on typed points", 63, 63, "7{F7}", 0x47, true},
        SpreadCase{"a half point on the points shown", 0x83, 0x03, "{F8}", 0xC3, true},
        SpreadCase{"a half point alone on a blank field", 63, 63, "{F7}", 0x40, true},
        SpreadCase{"a half point on a half point", 0xC0, 0x40, "{F8}", 0xC0, true},
        SpreadCase{"above 50 the half-point keys store nothing", 63, 63, "60{F7}", 63, false},
        SpreadCase{"50 and a half is the largest spread", 63, 63, "50{F8}", 0x72, true},
        SpreadCase{"51 and a half is none", 63, 63, "51{F7}", 63, false},
        SpreadCase{"above 50 Enter is not accepted", 63, 63, "51\r{Up}", 63, false},
        SpreadCase{"F6 stores no typed points", 0x83, 0x03, "7{F6}", 0x83, false}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST_F(EntryScreens, SpreadsCursorAndRowZero) {
  // Left, Right, F7 on the week number do nothing; Up from it goes to the last game; a stored
  // spread moves on to the next game, and after the last one to the week number.
  platform_.Press(key::kLeft).Press(key::kRight).F(7).Press(key::kUp).Type("4\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(db_.Entry(4, 3, 1).Spread, 0x04);
  EXPECT_EQ(db_.Entry(4, 4, 1).Spread, 0x84);
  EXPECT_EQ(db_.Entry(4, 1, 1).Spread, kSpreadUnset);
  EXPECT_EQ(con_.AttrAt(1, 28), Highlight());
  EXPECT_EQ(con_.AttrAt(5, 38), Normal());

  platform_.Press(key::kDown).Type("3\r");
  EXPECT_TRUE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(con_.AttrAt(5, 38), Highlight());
  EXPECT_EQ(con_.AttrAt(5, 50), Highlight());
  EXPECT_EQ(con_.AttrAt(4, 38), Normal());
}

TEST_F(EntryScreens, SpreadsAskOnRow23AndReloadOnNo) {
  ASSERT_TRUE(ctx_.SaveDatabase());
  platform_.Press(key::kDown).Type("3\r").F(9).Type("N");
  EXPECT_FALSE(RunsOutOfKeys(EnterSpreads));
  EXPECT_EQ(con_.RowText(23).substr(18, 56),
            "Do you want to SAVE (Y/N) ? N Reloading previous spreads");
  EXPECT_EQ(db_.Entry(4, 1, 1).Spread, kSpreadUnset);
  EXPECT_EQ(db_.Entry(4, 2, 1).Spread, kSpreadUnset);

  platform_.Press(key::kDown).Type("3\r").F(9).Type("y");
  EXPECT_FALSE(RunsOutOfKeys(EnterSpreads));
  SeasonDatabase loaded;
  LoadDatabase(con_, file_, loaded);
  EXPECT_EQ(loaded.Entry(4, 1, 1).Spread, 0x03);
  EXPECT_EQ(loaded.Entry(4, 2, 1).Spread, 0x83);
  EXPECT_FALSE(ctx_.flags.SpreadsChanged);
}

}  // namespace
}  // namespace pylonix
