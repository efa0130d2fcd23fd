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
    league_.Season(season, year, weeks);
    for (int t = 1; t <= teams; ++t) {
      league_.Team(season, t, "Town " + std::to_string(t), "Club " + std::to_string(t), 1 + t % 6);
      for (int w = 1; w <= weeks; ++w) League::SetDate(db_.Entry(season, t, w), {9, 7});
    }
  }

  // Both entries of a game: the visitor away at the home team.
  void Schedule(int season, int week, int visitor, int home, int month, int day) {
    WeekEntry& v = db_.Entry(season, visitor, week);
    v.SetOpponent(home);
    v.SetAway(true);
    v.SetMonth(month);
    v.SetDay(day);
    if (home < 1) return;
    WeekEntry& h = db_.Entry(season, home, week);
    h.SetOpponent(visitor);
    h.SetAway(false);
    h.SetMonth(month);
    h.SetDay(day);
  }

  // Every entry of the season has a result and a spread, so the screens start elsewhere.
  void CompleteSeason(int season) {
    for (int t = 1; t <= db_.TeamCount(season); ++t)
      for (int w = 1; w <= db_.WeekCount(season); ++w) {
        db_.Entry(season, t, w).PointsFor = 10;
        db_.Entry(season, t, w).PointsAgainst = 10;
        db_.Entry(season, t, w).Spread = 1;
      }
  }

  // Runs a screen until the script runs out; false when the screen returned by itself.
  template <class Screen>
  bool RunsOutOfKeys(Screen screen) {
    try {
      screen(ctx_);
    } catch (const ScriptExhausted&) {
      return true;
    }
    return false;
  }

  std::string Cols(int row, int first, int last) const {
    return con_.RowText(row).substr(first - 1, last - first + 1);
  }
  std::uint8_t Highlight() const { return static_cast<std::uint8_t>(con_.colours.Highlight); }
  std::uint8_t Normal() const { return static_cast<std::uint8_t>(con_.colours.Normal); }

  TempFolder folder_;
  League league_;
  SeasonDatabase& db_ = league_.db;
  ScriptedProgram program_{folder_.Path(), db_};
  ScriptedPlatform& platform_ = program_.platform;
  Console& con_ = program_.con;
  StatisticsFile& file_ = program_.file;
  Context& ctx_ = program_.ctx;
};

}  // namespace pylonix::testing
