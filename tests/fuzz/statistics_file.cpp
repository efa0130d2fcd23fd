// Arbitrary bytes as the statistics file: the loader, then every reader a screen uses on what it
// loaded (the first open weeks, the standings of every view, every week grid, every week of the
// upcoming games, the games' totals, the evaluation and the report to the screen and the printer,
// the descriptions of the selection blocks, the schedule checker's scan and report, the team
// changes on a copy).
// Besides a sanitizer report, a fault is a reader breaking what it promises: a week or a slot out
// of its range, a division over its ten lines, a ranking out of order, a match the report would not
// list.
//
// The input is the file as it stands. The loader reads the first 35,424 bytes; what follows them
// gives the analysis queries: item by item in block order, a byte below 0xF0 as that value and
// 0xF0..0xFF followed by two bytes as the 16-bit value of those, 80 items to a query.
#include "season/statistics_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/block_description.h"
#include "analysis/evaluation.h"
#include "analysis/upcoming_scans.h"
#include "analysis/upcoming_screen.h"
#include "console/console.h"
#include "fuzz/support/fuzz_support.h"
#include "schedule/schedule_check.h"
#include "schedule/team_slots.h"
#include "season/tables.h"
#include "season/week_queries.h"
#include "standings/standings_screen.h"
#include "standings/team_tally.h"
#include "support/scripted_platform.h"
#include "widgets/week_grid.h"

namespace pylonix {
namespace {

using fuzzing::Check;
using testing::ScriptedPlatform;

constexpr int kMostQueries = 4;
constexpr int kQueryItems = 4 * 20;
constexpr std::uint8_t kWideValue = 0xF0;
// More page breaks than a report of every entry of the store has.
constexpr int kPageKeys = kSeasons * kTeamSlots * kMaxGameWeeks / 19 + 10;
constexpr int kPrinterCharacters = 82 * 60;

void CheckWeek(const SeasonWeek& at, int lowest_week, const char* what) {
  Check(
      at.season >= 1 && at.season <= kSeasons && at.week >= lowest_week && at.week <= kMaxGameWeeks,
      what);
}

void FirstOpenWeeks(const SeasonDatabase& db) {
  for (const SeasonWeek open : {FirstWeekWithoutSpread(db), FirstWeekWithoutResult(db)}) {
    CheckWeek(open, 0, "a first open week out of range");
    CheckWeek(StartingWeek(db, open), 1, "a starting week out of range");
  }
}

void Standings(Console& con, const SeasonDatabase& db) {
  const int start = StartingWeek(db, FirstWeekWithoutResult(db)).week;
  for (int s = 1; s <= kSeasons; ++s) {
    for (const int week : {0, 1, start, db.WeekCount(s), kWeekSlots}) {
      const SeasonStandings standings = ComputeStandings(db, s, week);
      for (int d = 1; d <= kLastDivisionCode; ++d) {
        const DivisionStandings& division = standings[d];
        Check(division.count >= 0 && division.count <= kDivisionLines, "a division overflows");
        for (int i = 0; i < division.count; ++i) {
          const StandingsLine& line = division.lines[i];
          Check(line.slot >= 1 && line.slot <= db.TeamCount(s), "a standings slot out of range");
          Check(db.EffectiveDivision(s, line.slot) == d, "a team in another division");
          Check(line.tally.Pct >= 0 && line.tally.Pct <= 1000, "a percentage out of range");
          Check(i == 0 || division.lines[i - 1].tally.Pct >= line.tally.Pct,
                "a division out of order");
        }
      }
      // One view of each week, each view once a season at least.
      for (const StandingsView view : {StandingsView::kCompact, StandingsView::kFirstConference,
                                       StandingsView::kSecondConference})
        if (week == 1 || static_cast<int>(view) == week % 3 + 1)
          ShowStandings(con, db, s, week, view);
    }
  }
}

void WeekGrids(Console& con, const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s) {
    // The grids open on a week StartingWeek gives and step within 1..WeekCount; week 0 is no
    // week of theirs (the store's accessors stop a fuzz build on it), one past the last is.
    for (int week = 1; week <= db.WeekCount(s) + 1; ++week) {
      // Each week in one of the grids, the three in turn.
      for (const GridMode mode : {GridMode::kReview, GridMode::kResults, GridMode::kSpreads}) {
        if (static_cast<int>(mode) != week % 3 + 1) continue;
        const WeekGames games = BuildWeekGrid(con, db, s, week, mode);
        Check(games.count >= 0 && games.count <= WeekGames::kMaxGames, "too many games");
        for (int game = 1; game <= games.count; ++game) {
          const int visitor = games.Visitor(game);
          Check(visitor >= 1 && visitor <= kTeamSlots && db.Entry(s, visitor, week).Away(),
                "a listed visitor that does not play away");
        }
        for (int row = 0; row <= games.count; ++row)
          for (const GridSide side : {GridSide::kVisitor, GridSide::kHome}) {
            MarkGridCell(con, mode, row, side, true);
            MarkGridCell(con, mode, row, side, false);
          }
      }
    }
  }
}

// Each week of each season on the upcoming-games screen, from one of its games in turn, with
// what the screen computes for that game in range.
void UpcomingWeeks(Console& con, const SeasonDatabase& db) {
  GameLineLayout layout;
  for (int s = 1; s <= kSeasons; ++s) {
    for (int week = 0; week <= db.WeekCount(s) + 1; ++week) {
      const WeekGames games = UpcomingGameList(db, s, week);
      Check(games.count >= 0 && games.count <= WeekGames::kMaxGames, "too many upcoming games");
      const int game = games.count > 0 ? week % games.count + 1 : 1;
      const UpcomingWeek drawn = DrawUpcomingWeek(con, db, layout, s, week, game);
      Check(drawn.games == games.count, "the screen lists other games");
      Check(drawn.game == game, "the screen shows another game");
      Check(layout.column == GameLineLayout::kStandardColumns, "the layout is left moved");
      if (games.count == 0) continue;
      const int away = games.Visitor(game);
      const int home = db.Entry(s, away, week).Opponent();
      if (home == 0) continue;
      const RecentMatchups meetings = FindRecentMatchups(db, s, week, away, home);
      Check(meetings.count >= 0 && meetings.count <= RecentMatchups::kMaxMeetings,
            "too many meetings");
      for (int i = 0; i < meetings.count; ++i) {
        const Meeting& meeting = meetings.meetings[i];
        Check(meeting.season >= 1 && meeting.season <= s && meeting.week >= 1 &&
                  meeting.week <= db.WeekCount(meeting.season) &&
                  db.Entry(meeting.season, away, meeting.week).Opponent() == home,
              "a meeting that is none");
      }
      const CommonOpponents common = FindCommonOpponents(db, s, week, away, home);
      Check(common.count >= 0 && common.count <= CommonOpponents::kMaxEntries,
            "too many common opponents");
      for (int i = 0; i < common.count; ++i)
        Check(common.entries[i].season >= 1 && common.entries[i].season <= s &&
                  common.entries[i].opponent >= 1 && common.entries[i].opponent <= kTeamSlots,
              "a common opponent out of range");
    }
  }
}

// The schedule checker's scan and report of every season: failures team by team, week by week,
// within the season's teams and weeks, and never a team started past the limit.
// A total is one game's: both entries give the same code 1..126 and hold it themselves.
void Totals(const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) {
        const int code = GameTotal(db, s, t, w);
        if (code == kTotalNone) continue;
        Check(code >= kFirstTotalCode && code <= kLastTotalCode, "a total code out of range");
        Check(db.Entry(s, t, w).TotalCode() == code, "a total the entry does not hold");
        Check(GameTotal(db, s, db.Entry(s, t, w).Opponent(), w) == code,
              "a total the opponent's side does not give");
      }
}

void ScheduleChecks(const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s) {
    const ScheduleCheck check = CheckSeasonSchedule(db, s);
    Check(static_cast<int>(check.teams.size()) <= db.TeamCount(s), "more teams checked than held");
    for (std::size_t i = 0; i < check.failures.size(); ++i) {
      const ScheduleFailure& failure = check.failures[i];
      Check(failure.team >= 1 && failure.team <= db.TeamCount(s) && failure.week >= 1 &&
                failure.week <= db.WeekCount(s),
            "a schedule failure out of the season");
      Check(i == 0 || std::tie(check.failures[i - 1].team, check.failures[i - 1].week) <
                          std::tie(failure.team, failure.week),
            "schedule failures out of order");
    }
    const std::string report = ScheduleReport(db, s, check.failures);
    Check(!report.empty(), "an empty schedule report");
  }
}

// The team changes on copies of the store: the first current team deleted, a team added.
void TeamChanges(const SeasonDatabase& db) {
  auto changed = std::make_unique<SeasonDatabase>(db);
  DeleteTeamSlot(*changed, 1);
  FirstOpenWeeks(*changed);
  *changed = db;
  if (SeasonWithoutRoom(*changed) == 0) {
    const int slot = AddTeamSlot(*changed);
    Check(slot >= 1 && slot <= kTeamSlots, "an added team outside the slots");
    NameTeamInAllSeasons(*changed, slot, "Added", "Team");
  }
  FirstOpenWeeks(*changed);
}

// The queries the bytes after the file give, and two of every run: the empty query and the one
// that asks for every game.
std::vector<AnalysisQuery> Queries(const std::uint8_t* data, std::size_t size) {
  std::vector<AnalysisQuery> queries(2);
  for (AnalysisQuery& query : queries) query.Clear();
  for (int block : {kTeamBlock, kOpponentBlock}) queries[1](block, kAllTeams) = 1;
  queries[1](kTimeBlock, kEveryYear) = 1;
  queries[1](kTimeBlock, kEveryWeek) = 1;
  std::size_t at = 0;
  while (at < size && static_cast<int>(queries.size()) < kMostQueries + 2) {
    AnalysisQuery& query = queries.emplace_back();
    for (int item = 0; item < kQueryItems && at < size; ++item) {
      int value = data[at++];
      if (value >= kWideValue) {
        value = at + 1 < size ? static_cast<std::int16_t>(data[at] | (data[at + 1] << 8)) : 0;
        at += 2;
      }
      const int block = item / 20 + 1, field = item % 20 + 1;
      // A team is chosen from the list of the store's slots, so it names one or none; every
      // other value is taken as the bytes give it.
      if (field == kTeamNo && (block == kTeamBlock || block == kOpponentBlock))
        value = ((value % (kTeamSlots + 1)) + kTeamSlots + 1) % (kTeamSlots + 1);
      query(block, field) = static_cast<std::int16_t>(value);
    }
  }
  return queries;
}

// The scripted platform, counting the printer's time-outs.
struct PrinterPlatform : ScriptedPlatform {
  int timeouts = 0;
  bool PrintCharacter(std::uint8_t character) override {
    const bool taken = ScriptedPlatform::PrintCharacter(character);
    if (!taken) ++timeouts;
    return taken;
  }
};

void CheckMatches(const SeasonDatabase& db, const AnalysisQuery& query) {
  const std::vector<MatchedGame> matches = EvaluateQuery(query, db);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const MatchedGame& game = matches[i];
    Check(game.season >= 1 && game.season <= kSeasons && game.slot >= 1 &&
              game.slot <= db.TeamCount(game.season) && game.week >= 1 &&
              game.week <= db.WeekCount(game.season),
          "a match out of the store");
    Check(game.opponent == db.Entry(game.season, game.slot, game.week).Opponent(),
          "a match with another opponent");
    if (i > 0) {
      const MatchedGame& before = matches[i - 1];
      Check(std::tie(before.season, before.slot, before.week) <
                std::tie(game.season, game.slot, game.week),
            "matches out of report order");
    }
  }
  int visited = 0;
  ForEachMatch(query, db, [&](const MatchedGame&) {
    ++visited;
    return false;
  });
  Check(visited == (matches.empty() ? 0 : 1), "a walk that does not stop when asked");
}

void Analysis(const SeasonDatabase& db, const std::uint8_t* tail, std::size_t tail_size) {
  for (const AnalysisQuery& query : Queries(tail, tail_size)) {
    CheckMatches(db, query);
    for (const ReportMode mode : {ReportMode::kScreen, ReportMode::kPrinted}) {
      PrinterPlatform platform;
      for (int i = 0; i < kPageKeys; ++i) platform.Type(" ");
      // A printer that gives up after some lines: long reports cost the fuzzer less, and the
      // run meets a printer failure part way.
      platform.printer_timeout_after = kPrinterCharacters;
      Console con(platform);
      con.ClearScreen();
      for (int block = kTeamBlock; block <= kEventBlock; ++block)
        DescribeBlock(con, db, query, block);
      bool cut_short = true;
      try {
        cut_short = RunAnalysis(con, db, query, mode);
      } catch (const testing::ScriptExhausted&) {
        fuzzing::Fault("the report waits more often than it has pages");
      }
      Check(cut_short == (platform.timeouts > 0),
            "a report cut short without F9 or a printer failure, or one that went on");
      if (mode == ReportMode::kPrinted) Check(platform.jobs_ended == 1, "not one print job");
    }
  }
}

}  // namespace
}  // namespace pylonix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pylonix;
  const pylonix::testing::TempFolder& folder = fuzzing::ScratchFolder();
  pylonix::testing::WriteFileBytes(folder / "pyldata.dat",
                                   std::string(reinterpret_cast<const char*>(data), size));
  auto db = std::make_unique<SeasonDatabase>();
  StatisticsFile file(folder.Path());
  const bool loaded = file.Load(*db);
  Check(loaded == (size >= kFileBytes), "the loader misjudges the file's size");
  Check(loaded != file.LoadFailed(), "the load's result and LoadFailed() disagree");
  if (!loaded) return 0;

  ScriptedPlatform platform;
  Console con(platform);
  FirstOpenWeeks(*db);
  Standings(con, *db);
  WeekGrids(con, *db);
  UpcomingWeeks(con, *db);
  Totals(*db);
  ScheduleChecks(*db);
  TeamChanges(*db);
  Analysis(*db, data + kFileBytes, size - kFileBytes);
  return 0;
}
