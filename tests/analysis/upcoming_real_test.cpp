// The upcoming-games screen on the real 1983-1986 seasons: every game of a week, each screen
// row against one written straight from the games file: the date, both teams' form before the
// week, their last four meetings and the opponents both have played, counted from the file's
// rows without the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_screens.h"
#include "analysis/real_games.h"
#include "app/context.h"
#include "support/real_seasons.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::DateCells;
using testing::Letter;
using testing::RealData;
using testing::RealGame;
using testing::ShownName;
using testing::Side;

// Builds the 25 rows one game should show from the rows in data_ and compares them with what
// UpcomingGames leaves on a console fed scripted keys. ExpectWeek drives both halves: WeekGames
// fixes the order of the games, and Expected lays the parts of the screen on a blank page. The
// form, the meetings and the common opponents all come from SidesOf, which gives one club's games
// in week order, and that order decides which meeting counts as first, last or newest.
constexpr int kFirstYear = 1983;

// 25 rows of 80 blanks; texts are laid over them at (row, column).
struct ExpectedScreen {
  // 26 strings, so that screen rows 1 to 25 index directly; element 0 is never compared.
  std::array<std::string, 26> rows;
  ExpectedScreen() { rows.fill(std::string(80, ' ')); }
  // Row and column count from 1. Text must end by column 80, or the row grows longer than the
  // screen's.
  void Put(int row, int column, const std::string& text) {
    rows[row].replace(column - 1, text.size(), text);
  }
};

std::string Format(const char* format, int a, int b = 0, int c = 0) {
  char text[32];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

class UpcomingReal : public testing::RealSeasonsTest {
 protected:
  const std::string& ClubOf(const std::string& name) const {
    return testing::TeamOf(data_, name).id;
  }

  // Every side the club played in the file, in file order, that `wanted` accepts.
  template <class Wanted>
  std::vector<Side> SidesOf(const std::string& club, Wanted wanted) const {
    std::vector<Side> sides;
    for (const RealGame& game : data_.games)
      for (bool home : {true, false}) {
        // The side points into data_.games, so that list must stay unchanged while any side is in
        // use.
        const Side side{&game, home};
        if (ClubOf(side.Name()) == club && wanted(side)) sides.push_back(side);
      }
    // Callers rely on this order: PutMeetings reverses it for newest first, and PutCommonOpponents
    // takes front and back as the first and last meeting.
    std::stable_sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
      return std::tuple(a.game->season_year, a.game->week) <
             std::tuple(b.game->season_year, b.game->week);
    });
    return sides;
  }

  // The week's games as the screen lists them: by date, then by the visitor's slot.
  std::vector<const RealGame*> WeekGames(int year, int week) const {
    std::vector<const RealGame*> games;
    for (const RealGame& game : data_.games)
      if (game.season_year == year && game.week == week) games.push_back(&game);
    const auto key = [&](const RealGame* g) {
      // The calendar year leads, not the season's, so a January game sorts after those of
      // December.
      return std::tuple(g->year, g->month, g->day, SlotOf(g->away));
    };
    std::sort(games.begin(), games.end(),
              [&](const RealGame* a, const RealGame* b) { return key(a) < key(b); });
    return games;
  }

  // Wins, losses and ties by the sign of the margin: 7, -3 and 0 give "( 1- 1- 1)". No sides give
  // three zeros, as in week 1.
  std::string FormLine(const std::vector<Side>& sides) const {
    int counts[3] = {0, 0, 0};
    for (const Side& side : sides) {
      const int margin = side.Own() - side.Other();
      ++counts[margin > 0 ? 0 : margin < 0 ? 1 : 2];
    }
    return Format("(%2d-%2d-%2d)", counts[0], counts[1], counts[2]);
  }

  std::string AtsLine(const std::vector<Side>& sides) const {
    int counts[3] = {0, 0, 0};
    for (const Side& side : sides) {
      const int margin = side.AtsMargin(data_);
      ++counts[margin > 0 ? 0 : margin < 0 ? 1 : 2];
    }
    return Format("(%2d-%2d-%2d)", counts[0], counts[1], counts[2]);
  }

  // One team's half of rows 3 and 4.
  void PutForm(ExpectedScreen& screen, const RealGame& game, bool home) const {
    const Side shown{&game, home};
    const std::string club = ClubOf(shown.Name());
    const auto before = [&](const Side& side) {
      return side.game->season_year == game.season_year && side.game->week < game.week;
    };
    const auto played = SidesOf(club, before);
    // The visitor's away games or the home team's home games; row 4 takes both its records from
    // these, row 3 from all games.
    const auto at_venue =
        SidesOf(club, [&](const Side& side) { return before(side) && side.home == home; });
    const int left = home ? 45 : 5;
    screen.Put(3, left, (home ? "at  " : "") + ShownName(data_, shown.Name()));
    // Laid after the name, so it covers whatever runs past the name's 15 columns, 5 to 19 or 49 to
    // 63.
    screen.Put(3, home ? 64 : 20, FormLine(played));
    screen.Put(4, left,
               (home ? "home " : "away ") + FormLine(at_venue) + "  spread " + AtsLine(at_venue));
  }

  void PutMeetings(ExpectedScreen& screen, const RealGame& game) const {
    screen.Put(6, 35, "RECENT MATCHUPS");
    const std::string away = ClubOf(game.away);
    const std::string home = ClubOf(game.home);
    // These are the visitor's sides, so row 9 always holds the visitor's club and row 10 the home
    // club, whoever was host then.
    auto meetings = SidesOf(away, [&](const Side& side) {
      const RealGame& g = *side.game;
      return ClubOf(side.OpponentName()) == home &&
             (g.season_year < game.season_year ||
              (g.season_year == game.season_year && g.week < game.week));
    });
    std::reverse(meetings.begin(), meetings.end());
    for (int k = 1; k <= std::min<int>(4, meetings.size()); ++k) {
      const Side& side = meetings[k - 1];
      // Blocks start at columns 4, 24, 44 and 64, which leaves room three columns to the left for
      // the "at" beside that meeting's host.
      const int c = 20 * k - 16;
      screen.Put(8, c, std::to_string(side.game->season_year) + " " + DateCells(*side.game));
      screen.Put(9, c, ShownName(data_, side.Name()));
      screen.Put(9, c + 14, Format("%2d", side.Own()));
      screen.Put(10, c, ShownName(data_, side.OpponentName()));
      screen.Put(10, c + 14, Format("%2d", side.Other()));
      screen.Put(side.home ? 9 : 10, c - 3, "at");
    }
  }

  // One opponent in one season; the same club met in two seasons makes two entries. The lists
  // belong to the shown game's visitor and home team, wherever the meetings were played.
  struct Common {
    int year;
    std::string name;  // the opponent's, that season
    std::vector<Side> away, home;
  };

  void PutCommonOpponents(ExpectedScreen& screen, const RealGame& game) const {
    screen.Put(12, 35, "COMMON OPPONENTS");
    std::vector<Common> found;
    // Newest season first: for week 10 of 1986, weeks 1 to 9 of 1986, then all of 1985, 1984 and
    // 1983.
    for (int year = game.season_year; year >= kFirstYear; --year) {
      const auto in_scan = [&](const Side& side) {
        return side.game->season_year == year &&
               (year < game.season_year || side.game->week < game.week);
      };
      // The opponents by slot, each with both teams' meetings in week order.
      std::map<int, Common> by_slot;
      for (const auto& [team, home] : {std::pair(game.away, false), std::pair(game.home, true)})
        for (const Side& side : SidesOf(ClubOf(team), in_scan)) {
          Common& common = by_slot[SlotOf(side.OpponentName())];
          common.year = year;
          common.name = ShownName(data_, side.OpponentName());
          (home ? common.home : common.away).push_back(side);
        }
      // Ascending slots within a season. Games between the two teams themselves drop out here,
      // since each such entry has only one list filled.
      for (const auto& [slot, common] : by_slot)
        if (!common.away.empty() && !common.home.empty()) {
          // A 21st entry replaces the 20th; the first 19 stay.
          if (found.size() == 20) found.pop_back();
          found.push_back(common);
        }
    }
    if (found.empty()) {
      screen.Put(14, 1, "No common opponents found.");
      return;
    }
    const auto result = [](const Side& side) {
      return std::string(1, Letter(side.Own() - side.Other())) +
             Format(" %2d-%2d", side.Own(), side.Other());
    };
    // Eleven entries fill rows 14 to 24, just above the key line.
    for (int i = 1; i <= std::min<int>(11, found.size()); ++i) {
      const Common& common = found[i - 1];
      const int row = 13 + i;
      screen.Put(row, 1, std::to_string(common.year) + " " + common.name);
      screen.Put(row, 20, ": ");
      int column = 22;
      for (const auto* sides : {&common.away, &common.home}) {
        const std::string name = ShownName(data_, sides->front().Name());
        screen.Put(row, column, name);
        // The name is cut back to leave room for the first result.
        column = std::min<int>(column + name.size(), sides == &common.away ? 35 : 65);
        // Overwrites the tail of a long name. A 10-letter visitor's name ends at 31 and its result
        // starts at 33; from 13 letters on, it starts at 36.
        screen.Put(row, column + 1, result(sides->front()));
        // Three meetings show the first and third, a single one is not repeated. At the latest,
        // the home team's second result fills columns 74 to 80, the end of the row.
        if (sides->size() > 1) screen.Put(row, column + 9, result(sides->back()));
        column = 52;
      }
    }
  }

  ExpectedScreen Expected(const RealGame& game) const {
    ExpectedScreen screen;
    screen.Put(
        1, 29,
        "Year : " + std::to_string(game.season_year) + "  Week : " + Format("%2d", game.week));
    screen.Put(2, 36, DateCells(game));
    PutForm(screen, game, false);
    PutForm(screen, game, true);
    PutMeetings(screen, game);
    PutCommonOpponents(screen, game);
    const char* const keys[] = {"F1 :", "F2 :", "F3 :", "F4 :"};
    for (int k = 0; k < 4; ++k) {
      screen.Put(25, 13 * k + 1, keys[k]);
      screen.Put(25, 13 * k + 6, std::to_string(kFirstYear + k));
    }
    screen.Put(25, 50, "F5 : NEXT  F6 : PREV  F9 : EXIT");
    return screen;
  }

  // Opens the screen (on the last week of 1986, nothing being open), chooses the season, types
  // the week and steps to game `index` (1-based); compares every row.
  void ExpectWeek(int year, int week) {
    const auto games = WeekGames(year, week);
    // Without this check an empty week would pass with nothing compared.
    ASSERT_EQ(games.size(), 14u);
    for (std::size_t index = 1; index <= games.size(); ++index) {
      const RealGame& game = *games[index - 1];
      SCOPED_TRACE(std::to_string(year) + " week " + std::to_string(week) + ": " + game.away +
                   " at " + game.home);
      testing::ScriptedPlatform platform;
      // The season key counts from 1983, so 1986 is F4.
      platform.F(year - kFirstYear + 1).Type(std::to_string(week) + "\r");
      for (std::size_t i = 1; i < index; ++i) platform.F(5);
      Console con(platform);
      StatisticsFile file("/nonexistent");
      StartupTables tables;
      Context ctx{con, seasons_.db, file, tables, {}};
      // The screen runs until the keys run out, and the console then still holds the last game
      // stepped to.
      EXPECT_THROW(UpcomingGames(ctx), testing::ScriptExhausted);
      const ExpectedScreen expected = Expected(game);
      for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(con.RowText(row), expected.rows[row]) << "row " << row;
    }
  }
};

TEST_F(UpcomingReal, EveryGameOfAWeekInTheMiddleOfASeason) {
  ExpectWeek(1986, 10);
}

// No earlier week exists in 1985, so both forms are zero and common opponents come from 1984 and
// 1983 alone.
TEST_F(UpcomingReal, EveryGameOfTheFirstWeekOfASeason) {
  ExpectWeek(1985, 1);
}

}  // namespace
}  // namespace pylonix
