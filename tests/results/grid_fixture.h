// A small league for the week-grid tests: a Context over a scripted platform, a statistics file
// in a fresh temporary folder, and helpers that schedule games on both teams' entries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/context.h"
#include "console/console.h"
#include "support/league.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace pylonix::testing {

// One program as the screens see it: a scripted keyboard and screen, the statistics file in
// `folder`, and the Context over them and the store `db`.
struct ScriptedProgram {
  ScriptedProgram(const std::filesystem::path& folder, SeasonDatabase& store)
      : con(platform), db(store), file(folder), ctx{con, db, file, tables, {}} {}
  ScriptedPlatform platform;
  Console con;
  SeasonDatabase& db;
  StatisticsFile file;
  StartupTables tables;
  Context ctx;
};

class GridFixture : public ::testing::Test {
 protected:
  GridFixture() { AddSeason(4, 1986, 16, 8); }

  // A season of `teams` clubs "Town k" with every week dated from Sunday 7 September.
  void AddSeason(int season, int year, int weeks, int teams) {
    league.Season(season, year, weeks);
    for (int t = 1; t <= teams; ++t) {
      league.Team(season, t, "Town " + std::to_string(t), "Club " + std::to_string(t), 1 + t % 6);
      for (int w = 1; w <= weeks; ++w) League::SetDate(db.Entry(season, t, w), {9, 7});
    }
  }

  // Both entries of a game: the visitor away at the home team.
  void Schedule(int season, int week, int visitor, int home, int month, int day) {
    WeekEntry& v = db.Entry(season, visitor, week);
    v.SetOpponent(home);
    v.SetAway(true);
    v.SetMonth(month);
    v.SetDay(day);
    if (home < 1) return;
    WeekEntry& h = db.Entry(season, home, week);
    h.SetOpponent(visitor);
    h.SetAway(false);
    h.SetMonth(month);
    h.SetDay(day);
  }

  // Every entry of the season has a result and a spread, so the screens start elsewhere.
  void CompleteSeason(int season) {
    for (int t = 1; t <= db.TeamCount(season); ++t)
      for (int w = 1; w <= db.WeekCount(season); ++w) {
        db.Entry(season, t, w).PointsFor = 10;
        db.Entry(season, t, w).PointsAgainst = 10;
        db.Entry(season, t, w).Spread = 1;
      }
  }

  // Runs a screen until the script runs out; false when the screen returned by itself.
  template <class Screen>
  bool RunsOutOfKeys(Screen screen) {
    try {
      screen(ctx);
    } catch (const ScriptExhausted&) {
      return true;
    }
    return false;
  }

  std::string Cols(int row, int first, int last) const {
    return con.RowText(row).substr(first - 1, last - first + 1);
  }
  std::uint8_t Highlight() const { return static_cast<std::uint8_t>(con.colours.Highlight); }
  std::uint8_t Normal() const { return static_cast<std::uint8_t>(con.colours.Normal); }

  TempFolder folder;
  League league;
  SeasonDatabase& db = league.db;
  ScriptedProgram program{folder.path(), db};
  ScriptedPlatform& platform = program.platform;
  Console& con = program.con;
  StatisticsFile& file = program.file;
  Context& ctx = program.ctx;
};

}  // namespace pylonix::testing
