// The upcoming-games screen on four-season spans of the public scores file: 1983-1986 (the
// Colts move from Baltimore after the first season) and 1998-2001 (bye weeks, 17 weeks, the
// Browns back after a season away, the Oilers renamed, Thursday, Saturday and Monday games,
// games in January). Every game of several weeks, the first and the last of a season among them,
// is compared row by row with a screen worked out here from the file's rows alone, the spread and
// total beside the date included. The store is
// filled here too, from the same rows, as the results and spreads screens would have filled it,
// and once more by the league tool's import.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/analysis_screens.h"
#include "app/context.h"
#include "league/csv_table.h"
#include "league/league_import.h"
#include "support/scripted_platform.h"
#include "support/spread_bytes.h"
#include "support/test_data.h"

namespace pylonix {
namespace {

struct ScoreRow {
  int season = 0, week = 0;
  int year = 0, month = 0, day = 0;
  std::string home, away;  // full names
  int home_points = 0, away_points = 0;
  std::string favourite;  // a club id, "PICK", or empty without a line
  double line = 0;        // the favourite's, 0 or negative
  bool played = true;     // false: its scores are not entered yet
  int total_halves = 0;   // the closing total in half points, 0 without one the store keeps
};

// The over_under_line field in half points when it is whole or half points from 20 to 82.5.
int TotalHalves(const std::string& field) {
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  if (field.empty() || *end != '\0' || 2 * value != std::floor(2 * value)) return 0;
  const int halves = static_cast<int>(2 * value);
  return halves >= 40 && halves <= 165 ? halves : 0;
}

struct Club {
  std::string name, nickname, id, division;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line)
    if (c == ',')
      fields.emplace_back();
    else if (c != '\r')
      fields.back() += c;
  return fields;
}

std::optional<std::vector<std::vector<std::string>>> Rows(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line))
    if (!line.empty() && line != "\r") rows.push_back(Fields(line));
  return rows;
}

// One span of four seasons, read from the files, with a store of its own.
class ScoresFileSpan {
 public:
  // False (with the reason) when the files are not there or a row does not fit.
  bool Read(int first_season, std::string& why) {
    first_ = first_season;
    const auto teams = Rows(testing::TestDataFile(testing::kTeamsFile));
    const auto scores = Rows(testing::TestDataFile(testing::kScoresFile));
    if (!teams || !scores) {
      why = "no scores or teams file in " + testing::TestDataFolder().string();
      return false;
    }
    for (const auto& f : *teams) clubs_.push_back({f.at(0), f.at(1), f.at(2), f.at(7)});
    for (const auto& f : *scores) {
      if (f.size() < 10 || f[3] != "FALSE") continue;
      ScoreRow row;
      row.season = std::stoi(f[1]);
      if (row.season < first_ || row.season > first_ + 3) continue;
      row.week = std::stoi(f[2]);
      std::sscanf(f[0].c_str(), "%d/%d/%d", &row.month, &row.day, &row.year);
      row.home = f[4];
      row.away = f[7];
      row.home_points = std::stoi(f[5]);
      row.away_points = std::stoi(f[6]);
      row.favourite = f[8] == "LVR" ? "OAK" : f[8];
      row.line = f[9].empty() ? 0 : std::stod(f[9]);
      row.total_halves = f.size() > 10 ? TotalHalves(f[10]) : 0;
      if (!ClubOf(row.home) || !ClubOf(row.away)) {
        why = "unknown club in " + f[0];
        return false;
      }
      rows_.push_back(row);
    }
    return Fill(why);
  }

  // Puts the league tool's import of the four seasons in place of the store filled here: its
  // slots are taken from the names it gives them, and each game's week from where it put it.
  bool Import(std::string& why) {
    const auto scores = league::ReadCsvFile(testing::TestDataFile(testing::kScoresFile));
    const auto teams = league::ReadCsvFile(testing::TestDataFile(testing::kTeamsFile));
    if (!scores || !teams) {
      why = (scores ? teams : scores).Message();
      return false;
    }
    const league::ImportResult imported =
        league::ImportLeague(*scores, &*teams, {{first_, first_ + 1, first_ + 2, first_ + 3}});
    if (!imported.Ok()) {
      why = league::FormatImportReport(imported);
      return false;
    }
    db_ = *imported.db;
    const auto slot_named = [&](int season, const std::string& name) {
      for (int slot = 1; slot <= db_.TeamCount(season); ++slot) {
        const TeamRecord& team = db_.Team(season, slot);
        if (ShownName(name) ==
                std::string(team.Location.View()) + " " + std::string(team.Nickname.View()) ||
            ShownName(name) == std::string(team.Location.View()) + " ")
          return slot;
      }
      return 0;
    };
    ids_.assign(kTeamSlots, "");
    for (ScoreRow& row : rows_) {
      const int season = row.season - first_ + 1;
      const int home = slot_named(season, row.home);
      const int away = slot_named(season, row.away);
      if (home == 0 || away == 0) {
        why = "no slot for " + row.home + " or " + row.away;
        return false;
      }
      ids_[home - 1] = IdOf(row.home);
      ids_[away - 1] = IdOf(row.away);
      row.week = 0;
      for (int w = 1; w <= db_.WeekCount(season); ++w) {
        const WeekEntry& entry = db_.Entry(season, home, w);
        if (entry.Opponent() == away && !entry.Away() && entry.Day() == row.day) row.week = w;
      }
      if (row.week == 0) {
        why = "no week for " + row.away + " at " + row.home;
        return false;
      }
    }
    return true;
  }

  // Takes the results of the newest season's weeks after `week` out again, spreads kept, as in a
  // season under way.
  void ResultsOfTheNewestSeasonUpTo(int week) {
    for (ScoreRow& row : rows_) {
      if (row.season != first_ + 3 || row.week <= week) continue;
      row.played = false;
      for (const std::string* name : {&row.home, &row.away}) {
        WeekEntry& entry = db_.Entry(4, SlotOf(*name), row.week);
        entry.PointsFor = kScoreUnset;
        entry.PointsAgainst = kScoreUnset;
      }
    }
  }

  const SeasonDatabase& Store() const { return db_; }
  int First() const { return first_; }

  // The rows of one week in the order the screen lists them: by date, then by the visitor's
  // slot.
  std::vector<const ScoreRow*> WeekRows(int season, int week) const {
    std::vector<const ScoreRow*> week_rows;
    for (const ScoreRow& row : rows_)
      if (row.season == season && row.week == week) week_rows.push_back(&row);
    std::sort(week_rows.begin(), week_rows.end(), [&](const ScoreRow* x, const ScoreRow* y) {
      return std::make_tuple(x->year, x->month, x->day, SlotOf(x->away)) <
             std::make_tuple(y->year, y->month, y->day, SlotOf(y->away));
    });
    return week_rows;
  }

  // The 25 rows the screen shows for `game`.
  std::array<std::string, 26> Screen(const ScoreRow& game) const {
    screen_.fill(std::string(80, ' '));
    Put(1, 29, "Year : " + std::to_string(game.season) + "  Week : " + Two(game.week));
    Put(2, 36, DateText(game));
    if (game.total_halves != 0) {
      Put(2, 23, SpreadCell(game));
      Put(2, 48, "O/U " + Two(game.total_halves / 2) + (game.total_halves % 2 ? "\xAB" : " "));
    }
    PutForm(game, false);
    PutForm(game, true);
    PutMeetings(game);
    PutCommonOpponents(game);
    std::string keys =
        "F1 :         F2 :         F3 :         F4 :      F5 : NEXT  F6 : PREV  "
        "F9 : EXIT";
    for (int k = 0; k < 4; ++k) keys.replace(13 * k + 5, 4, std::to_string(first_ + k));
    Put(25, 1, keys);
    return screen_;
  }

 private:
  // A club's games as one side: its own points first.
  struct Played {
    const ScoreRow* row;
    bool home;
    const std::string& Own() const { return home ? row->home : row->away; }
    const std::string& Other() const { return home ? row->away : row->home; }
    int For() const { return home ? row->home_points : row->away_points; }
    int Against() const { return home ? row->away_points : row->home_points; }
  };

  const Club* ClubOf(const std::string& name) const {
    for (const Club& club : clubs_)
      if (club.name == name) return &club;
    return nullptr;
  }
  const std::string& IdOf(const std::string& name) const { return ClubOf(name)->id; }
  int SlotOf(const std::string& name) const {
    const auto found = std::find(ids_.begin(), ids_.end(), IdOf(name));
    return static_cast<int>(found - ids_.begin()) + 1;
  }

  // The name the screens give a club: its city and a blank; for New York and Los Angeles their
  // short form, a blank and the nickname.
  std::string ShownName(const std::string& name) const {
    const Club& club = *ClubOf(name);
    const std::string city = name.substr(0, name.size() - club.nickname.size() - 1);
    if (city == "New York") return "N.Y. " + club.nickname;
    if (city == "Los Angeles") return "L.A. " + club.nickname;
    return city + " ";
  }

  // What the store holds for one side, written the way the results and spreads screens do.
  void Write(const ScoreRow& row, bool home) {
    const Played side{&row, home};
    const Club& club = *ClubOf(side.Own());
    const std::string city = side.Own().substr(0, side.Own().size() - club.nickname.size() - 1);
    const int season = row.season - first_ + 1;
    TeamRecord& record = db_.Team(season, SlotOf(side.Own()));
    record.Location.Set(city == "New York" ? "N.Y." : city == "Los Angeles" ? "L.A." : city);
    record.Nickname.Set(club.nickname);
    static const char* const kDivisions[] = {"AFC East", "AFC Central", "AFC West",
                                             "NFC East", "NFC Central", "NFC West"};
    for (int d = 0; d < 6; ++d)
      if (club.division == kDivisions[d]) record.SetDivision(static_cast<std::uint8_t>(d + 1));
    WeekEntry& entry = record.Week(row.week);
    entry.SetOpponent(SlotOf(side.Other()));
    entry.SetAway(!home);
    entry.SetMonth(row.month + (row.year > row.season ? 12 : 0));
    entry.SetDay(row.day);
    entry.PointsFor = static_cast<std::uint8_t>(side.For());
    entry.PointsAgainst = static_cast<std::uint8_t>(side.Against());
    const int halves = static_cast<int>(std::lround(-2 * row.line));
    if (row.favourite.empty())
      entry.Spread = kSpreadUnset;
    else if (row.favourite == "PICK")
      entry.Spread = home ? testing::Fav(0) : testing::Dog(0);
    else if (row.favourite == club.id)
      entry.Spread = testing::Fav(halves / 2, halves % 2 != 0);
    else
      entry.Spread = testing::Dog(halves / 2, halves % 2 != 0);
    entry.SetTotalCode(row.total_halves == 0 ? 0 : row.total_halves - 39);
  }

  bool Fill(std::string& why) {
    for (const Club& club : clubs_)
      for (const ScoreRow& row : rows_)
        if ((club.name == row.home || club.name == row.away) &&
            std::find(ids_.begin(), ids_.end(), club.id) == ids_.end())
          ids_.push_back(club.id);
    for (int season = 1; season <= 4; ++season) {
      int weeks = 0;
      for (const ScoreRow& row : rows_)
        if (row.season == first_ + season - 1) weeks = std::max(weeks, row.week);
      db_.Season(season).Year = static_cast<std::int16_t>(first_ + season - 1);
      db_.Season(season).SetWeekCount(weeks);
      for (int slot = 1; slot <= kTeamSlots; ++slot) {
        TeamRecord& record = db_.Team(season, slot);
        record.Location.Set(slot <= static_cast<int>(ids_.size()) ? "Absent" : kNoTeam);
        record.SetDivision(kDivisionReserved);
        for (int week = 1; week <= weeks; ++week) record.Week(week).SetBye(true);
      }
    }
    for (const ScoreRow& row : rows_)
      for (bool home : {true, false}) {
        WeekEntry& entry =
            db_.Entry(row.season - first_ + 1, SlotOf(home ? row.home : row.away), row.week);
        if (entry.Opponent() != 0) {
          why = (home ? row.home : row.away) + " twice in week " + std::to_string(row.week);
          return false;
        }
        entry.SetBye(false);
        Write(row, home);
      }
    db_.CountTeams();
    return true;
  }

  static std::string Two(int n) {
    char text[12];  // room for any int
    std::snprintf(text, sizeof text, "%2d", n);
    return text;
  }
  // The visitor's spread cell of the spreads grid: the arrow at the favourite's side, the
  // points between; nothing without a line.
  std::string SpreadCell(const ScoreRow& game) const {
    if (game.favourite.empty()) return "";
    const int halves = static_cast<int>(std::lround(-2 * game.line));
    const bool visitor = game.favourite == IdOf(game.away);
    const std::string points = (halves == 1 ? "  " : Two(halves / 2)) + (halves % 2 ? "\xAB" : " ");
    return std::string(visitor ? "<=" : "  ") + "  " + points + "  " + (visitor ? "  " : "=>");
  }
  static std::string Record(int won, int lost, int tied) {
    return "(" + Two(won) + "-" + Two(lost) + "-" + Two(tied) + ")";
  }
  static std::string DateText(const ScoreRow& row) {
    using namespace std::chrono;
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const sys_days date{year{row.year} / month{static_cast<unsigned>(row.month)} /
                        day{static_cast<unsigned>(row.day)}};
    return std::string(kDays[weekday{date}.c_encoding()]) + " " + kMonths[row.month - 1] + " " +
           Two(row.day);
  }
  static std::string Result(const Played& side) {
    const char letter = side.For() > side.Against() ? 'W' : side.For() < side.Against() ? 'L' : 'T';
    return std::string(1, letter) + " " + Two(side.For()) + "-" + Two(side.Against());
  }

  void Put(int row, int column, const std::string& text) const {
    screen_[row].replace(column - 1, text.size(), text);
  }

  // The club's games of `season` up to `last_week`, in week order.
  std::vector<Played> GamesOf(const std::string& name, int season, int last_week) const {
    std::vector<Played> games;
    for (const ScoreRow& row : rows_)
      if (row.season == season && row.week <= last_week)
        for (bool home : {true, false})
          if (IdOf(home ? row.home : row.away) == IdOf(name)) games.push_back({&row, home});
    std::sort(games.begin(), games.end(),
              [](const Played& x, const Played& y) { return x.row->week < y.row->week; });
    return games;
  }

  // Every week of an earlier season, the weeks before the game in its own.
  int LastWeekBefore(const ScoreRow& game, int season) const {
    return season < game.season ? 99 : game.week - 1;
  }

  void PutForm(const ScoreRow& game, bool home) const {
    const std::string& name = home ? game.home : game.away;
    int overall[3] = {}, venue[3] = {}, spread[3] = {};
    const auto count = [](int* record, int margin) {
      ++record[margin > 0 ? 0 : margin < 0 ? 1 : 2];
    };
    for (const Played& side : GamesOf(name, game.season, game.week - 1)) {
      if (!side.row->played) continue;
      count(overall, side.For() - side.Against());
      if (side.home != home) continue;
      count(venue, side.For() - side.Against());
      if (side.row->favourite.empty()) continue;
      // In tenths: the favourite gives the points, the other side receives them.
      const int points = static_cast<int>(std::lround(-10 * side.row->line));
      const bool gives = side.row->favourite == IdOf(name);
      count(spread, 10 * (side.For() - side.Against()) + (gives ? -points : points));
    }
    const int left = home ? 45 : 5;
    Put(3, left, (home ? "at  " : "") + ShownName(name));
    Put(3, home ? 64 : 20, Record(overall[0], overall[1], overall[2]));
    Put(4, left,
        std::string(home ? "home " : "away ") + Record(venue[0], venue[1], venue[2]) + "  spread " +
            Record(spread[0], spread[1], spread[2]));
  }

  void PutMeetings(const ScoreRow& game) const {
    Put(6, 35, "RECENT MATCHUPS");
    std::vector<Played> meetings;
    for (int season = game.season; season >= first_; --season) {
      auto games = GamesOf(game.away, season, LastWeekBefore(game, season));
      std::reverse(games.begin(), games.end());
      for (const Played& side : games)
        if (IdOf(side.Other()) == IdOf(game.home) && side.row->played) meetings.push_back(side);
    }
    for (int k = 1; k <= std::min<int>(4, static_cast<int>(meetings.size())); ++k) {
      const Played& met = meetings[k - 1];
      const int c = 20 * k - 16;
      Put(8, c, std::to_string(met.row->season) + " " + DateText(*met.row));
      Put(9, c, ShownName(met.Own()));
      Put(9, c + 14, Two(met.For()));
      Put(10, c, ShownName(met.Other()));
      Put(10, c + 14, Two(met.Against()));
      Put(met.home ? 9 : 10, c - 3, "at");
    }
  }

  void PutCommonOpponents(const ScoreRow& game) const {
    Put(12, 35, "COMMON OPPONENTS");
    struct Common {
      int season;
      std::string name;
      std::vector<Played> away, home;
    };
    std::vector<Common> found;
    for (int season = game.season; season >= first_; --season) {
      std::map<int, Common> by_slot;
      for (bool home : {false, true})
        for (const Played& side :
             GamesOf(home ? game.home : game.away, season, LastWeekBefore(game, season))) {
          Common& common = by_slot[SlotOf(side.Other())];
          common.season = season;
          common.name = ShownName(side.Other());
          (home ? common.home : common.away).push_back(side);
        }
      // Kept when a result is there to show: a first or last meeting of either team played.
      const auto shows = [](const std::vector<Played>& games) {
        return games.front().row->played || games.back().row->played;
      };
      for (const auto& [slot, common] : by_slot) {
        if (common.away.empty() || common.home.empty()) continue;
        if (!shows(common.away) && !shows(common.home)) continue;
        if (found.size() == 20) found.pop_back();
        found.push_back(common);
      }
    }
    if (found.empty()) {
      Put(14, 1, "No common opponents found.");
      return;
    }
    for (int i = 1; i <= std::min<int>(11, static_cast<int>(found.size())); ++i) {
      const Common& common = found[i - 1];
      const int row = 13 + i;
      Put(row, 1, std::to_string(common.season) + " " + common.name);
      Put(row, 20, ": ");
      // Each team's name, cut back so that its first result starts one column after 35 or 65
      // at the latest.
      const struct {
        const std::vector<Played>& games;
        int column, latest;
      } teams[] = {{common.away, 22, 35}, {common.home, 52, 65}};
      for (const auto& team : teams) {
        const std::string name = ShownName(team.games.front().Own());
        Put(row, team.column, name);
        const int after = std::min(team.column + static_cast<int>(name.size()), team.latest);
        // A meeting without its scores leaves its seven cells as they are.
        if (team.games.front().row->played) Put(row, after + 1, Result(team.games.front()));
        if (team.games.size() > 1 && team.games.back().row->played)
          Put(row, after + 9, Result(team.games.back()));
      }
    }
  }

  int first_ = 0;
  std::vector<Club> clubs_;
  std::vector<ScoreRow> rows_;
  std::vector<std::string> ids_;  // ids_[slot - 1]
  SeasonDatabase db_;
  mutable std::array<std::string, 26> screen_;
};

struct WeekShown {
  int season, week;
};

class UpcomingScoresFile : public ::testing::Test {
 protected:
  // Every game of each week, reached as a user would: the season key, the week typed, F5 up to
  // the game.
  // `results_up_to` (0: all) leaves the newest season's later weeks without results.
  void ExpectWeeks(int first_season, std::initializer_list<WeekShown> weeks, bool imported = false,
                   int results_up_to = 0) {
    std::string why;
    ASSERT_TRUE(span_.Read(first_season, why)) << why;
    ASSERT_TRUE(!imported || span_.Import(why)) << why;
    if (results_up_to != 0) span_.ResultsOfTheNewestSeasonUpTo(results_up_to);
    for (const WeekShown& shown : weeks) {
      const auto games = span_.WeekRows(shown.season, shown.week);
      ASSERT_GE(games.size(), 12u) << shown.season << " week " << shown.week;
      for (std::size_t index = 0; index < games.size(); ++index) {
        const ScoreRow& game = *games[index];
        SCOPED_TRACE(std::to_string(shown.season) + " week " + std::to_string(shown.week) + ": " +
                     game.away + " at " + game.home);
        testing::ScriptedPlatform platform;
        platform.F(shown.season - first_season + 1).Type(std::to_string(shown.week) + "\r");
        for (std::size_t i = 0; i < index; ++i) platform.F(5);
        Console con(platform);
        SeasonDatabase db = span_.Store();
        StatisticsFile file("/nonexistent");
        StartupTables tables;
        Context ctx{con, db, file, tables, {}};
        EXPECT_THROW(UpcomingGames(ctx), testing::ScriptExhausted);
        const auto expected = span_.Screen(game);
        for (int row = 1; row <= 25; ++row)
          EXPECT_EQ(con.RowText(row), expected[row]) << "row " << row;
      }
    }
  }

  ScoresFileSpan span_;
};

TEST_F(UpcomingScoresFile, NineteenEightiesFirstAndLastWeeksAndAClubThatMoved) {
  ExpectWeeks(1983, {{1983, 1}, {1983, 16}, {1984, 2}, {1986, 16}});
}

TEST_F(UpcomingScoresFile, SeasonsWithByesAReturningClubAndJanuaryGames) {
  ExpectWeeks(1998, {{1998, 1}, {1998, 6}, {1999, 1}, {2000, 8}, {2001, 11}, {2001, 17}});
}

// The same seasons as the league tool imports them: its slots, its weeks, its byes.
TEST_F(UpcomingScoresFile, SeasonsAsTheLeagueToolImportsThem) {
  ExpectWeeks(1998, {{1998, 3}, {2001, 3}, {2001, 17}}, true);
}

// A season under way: 1986 with results up to week 8, its games of weeks 9.. scheduled with
// their spreads. Shown a few weeks ahead, the games in between count nowhere, and an opponent
// met only in them by one team still shows the other team's result.
TEST_F(UpcomingScoresFile, WeeksAheadOfTheResults) {
  ExpectWeeks(1983, {{1986, 9}, {1986, 13}}, false, 8);
}

}  // namespace
}  // namespace pylonix
