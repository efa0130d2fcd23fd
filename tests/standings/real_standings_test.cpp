// The standings of the real seasons 1983..1986, checked against a count made straight from the
// games file: scores, team names and the published lines as decimal numbers, without the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "season/tables.h"
#include "standings/standings_screen.h"
#include "standings/team_tally.h"
#include "support/real_seasons.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::RealData;
using testing::RealGame;
using testing::RealSeasons;

// Add takes doubles because CountFromFile also passes scores moved by the published line, which
// may hold half points. Equal numbers count as a tie, so a 24-20 win by a side giving 4 points
// lands in tied: 24 - 4 equals 20.
struct Count {
  int won = 0, lost = 0, tied = 0;
  void Add(double ours, double theirs) {
    if (ours > theirs)
      ++won;
    else if (ours < theirs)
      ++lost;
    else
      ++tied;
  }
};

// Each counted game enters overall, one of home or away, and one of the four line splits. The
// first three use the plain score; the fav and dog counts use the score adjusted by the line, so a
// game won outright can be a loss there.
struct Expected {
  int scored = 0, allowed = 0;
  Count overall, home, away, home_fav, away_fav, home_dog, away_dog;
  // A tie is worth half a win, and a club without games gets 0 instead of a division by zero. A
  // 15-1-0 record gives (30000 + 16) / 32 = 938, the exact 937.5 rounded up.
  int Pct() const {
    const int games = overall.won + overall.lost + overall.tied;
    // Thousandths rounded half up, in whole numbers: (2 x 1000 x points + games) / (2 x games).
    return games == 0 ? 0 : (2000 * overall.won + 1000 * overall.tied + games) / (2 * games);
  }
};

std::string IdOf(const RealData& data, const std::string& name) {
  for (const auto& team : data.teams)
    if (team.name == name) return team.id;
  return "";
}

// The count of one club (by the name it bore that season) over weeks 1..week.
Expected CountFromFile(const RealData& data, int year, const std::string& name, int week) {
  Expected e;
  const std::string id = IdOf(data, name);
  for (const RealGame& g : data.games) {
    // The week limit is inclusive and counts are cumulative, so week 6 takes in weeks 1 to 6.
    if (g.season_year != year || g.week > week) continue;
    if (g.home != name && g.away != name) continue;
    const bool at_home = g.home == name;
    const int pf = at_home ? g.home_score : g.away_score;
    const int pa = at_home ? g.away_score : g.home_score;
    e.scored += pf;
    e.allowed += pa;
    e.overall.Add(pf, pa);
    (at_home ? e.home : e.away).Add(pf, pa);

    // The sign of the spread is dropped because the favourite's id, not the sign, tells which side
    // gives the points.
    const double line = std::fabs(g.spread);
    const bool pick = g.favourite_id == "PICK";
    // The favourite is compared with the club's id from the teams list, so LVR has to become OAK
    // first; otherwise a club with the id OAK would be counted as underdog in games where it was
    // favoured.
    const std::string favourite = g.favourite_id == "LVR" ? "OAK" : g.favourite_id;
    // A pick'em is stored with the home side as favourite; on the road a line under one
    // point counts as favourite whatever the file says.
    const bool as_favourite = at_home ? (pick || favourite == id) : (favourite == id || line < 1);
    // The line is taken from the favourite's own score or added to the underdog's, and the
    // opponent's score stays as played. With a 24-20 result and a line of 6, the winner as
    // favourite has 18 against 20, a loss, while the other side as underdog has 26 against 24, a
    // win.
    if (as_favourite)
      (at_home ? e.home_fav : e.away_fav).Add(pf - line, pa);
    else
      (at_home ? e.home_dog : e.away_dog).Add(pf + line, pa);
  }
  return e;
}

// The full team names of one season in its games, each once.
std::vector<std::string> NamesOfSeason(const RealData& data, int year) {
  std::vector<std::string> names;
  for (const RealGame& g : data.games)
    if (g.season_year == year)
      for (const std::string& n : {g.home, g.away})
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  return names;
}

using RealStandings = testing::RealSeasonsTest;

TEST_F(RealStandings, EveryTallyMatchesTheCountFromTheFile) {
  for (int season = 1; season <= 4; ++season) {
    // Season numbers start at 1 for 1983, so season 4 is 1986.
    const int year = 1982 + season;
    ASSERT_EQ(seasons_.db.TeamCount(season), 28);
    for (const std::string& name : NamesOfSeason(data_, year)) {
      const int slot = seasons_.SlotOfName(data_, name);
      // A missing slot ends the test here, before it can be passed to TallyTeam as if it were a
      // club.
      ASSERT_GT(slot, 0) << name;
      for (int week : {1, 6, 13, 16}) {
        const Expected e = CountFromFile(data_, year, name, week);
        const TeamTally t = TallyTeam(seasons_.db, season, slot, week);
        // The store's record and the file's count are separate types, so they are compared field
        // by field.
        const auto same = [](const WinLossTie& r, const Count& c) {
          return r.won == c.won && r.lost == c.lost && r.tied == c.tied;
        };
        const std::string where =
            name + " " + std::to_string(year) + " week " + std::to_string(week);
        EXPECT_EQ(t.Scored, e.scored) << where;
        EXPECT_EQ(t.Allowed, e.allowed) << where;
        EXPECT_EQ(t.Pct, e.Pct()) << where;
        EXPECT_TRUE(same(t.OverallRecord, e.overall)) << where;
        EXPECT_TRUE(same(t.HomeRecord, e.home)) << where;
        EXPECT_TRUE(same(t.AwayRecord, e.away)) << where;
        EXPECT_TRUE(same(t.HomeFavRecord, e.home_fav)) << where;
        EXPECT_TRUE(same(t.AwayFavRecord, e.away_fav)) << where;
        EXPECT_TRUE(same(t.HomeDogRecord, e.home_dog)) << where;
        EXPECT_TRUE(same(t.AwayDogRecord, e.away_dog)) << where;
      }
    }
  }
}

// Known final records, as a check on the count itself.
TEST_F(RealStandings, FinalRecordsOfSomeClubs) {
  const struct {
    int year;
    const char* name;
    int won, lost, tied;
  } cases[] = {{1984, "San Francisco 49ers", 15, 1, 0},
               {1985, "Chicago Bears", 15, 1, 0},
               {1986, "New York Giants", 14, 2, 0},
               {1986, "Philadelphia Eagles", 5, 10, 1}};
  for (const auto& c : cases) {
    const TeamTally t =
        TallyTeam(seasons_.db, c.year - 1982, seasons_.SlotOfName(data_, c.name), 16);
    // The casts are needed because braces reject narrowing from a non-constant int, and the outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(t.OverallRecord,
              (WinLossTie{static_cast<std::int16_t>(c.won), static_cast<std::int16_t>(c.lost),
                          static_cast<std::int16_t>(c.tied)}))
        << c.name;
  }
}

// The space is appended before the comparison, which is why both literals end in one. Clubs under
// these two locations get their nickname added to tell them apart; the others show the location
// alone.
std::string DisplayName(const RealSeasons& s, int season, int slot) {
  const TeamRecord& team = s.db.Team(season, slot);
  std::string name(team.Location.View());
  name += ' ';
  if (name == "N.Y. " || name == "L.A. ") name += team.Nickname.View();
  return name;
}

// The line of one team as printf lays it out: name cut at 15, record, percentage, points and,
// expanded, the six splits.
std::string ExpectedLine(const std::string& name, const Expected& e, bool expanded) {
  char text[128];
  const int pct = e.Pct();
  char pct_text[16];
  // Both forms are five characters wide, which keeps the points columns in place. The zero padding
  // matters for low values: 63 must read .063.
  if (pct == 1000)
    std::snprintf(pct_text, sizeof pct_text, "1.000");
  else
    std::snprintf(pct_text, sizeof pct_text, " .%03d", pct);
  // This part is 37 characters wide while the numbers fit their fields. Six splits of single
  // digits add 7 each, making 79, which fills columns 2 to 80 of an expanded row.
  std::snprintf(text, sizeof text, "%-15.15s%2d %2d %2d %s %3d %3d", name.c_str(), e.overall.won,
                e.overall.lost, e.overall.tied, pct_text, e.scored, e.allowed);
  std::string line = text;
  if (expanded)
    for (const Count* c : {&e.home, &e.away, &e.home_fav, &e.away_fav, &e.home_dog, &e.away_dog}) {
      std::snprintf(text, sizeof text, "  %d %d %d", c->won, c->lost, c->tied);
      line += text;
    }
  return line;
}

TEST_F(RealStandings, ScreensShowEveryDivisionRankedInAllViews) {
  // The blank entry at index 0 lets division codes 1 to 6 index the array directly.
  const char* division_names[] = {"",         "AFC East",    "AFC Central", "AFC West",
                                  "NFC East", "NFC Central", "NFC West"};
  for (int season = 1; season <= 4; ++season) {
    const int year = 1982 + season;
    // Each division's clubs by slot, from the teams file's division column.
    std::map<int, std::vector<std::pair<int, std::string>>> divisions;
    for (const std::string& name : NamesOfSeason(data_, year))
      for (const auto& team : data_.teams)
        if (team.name == name)
          for (int d = 1; d <= 6; ++d)
            if (team.division == division_names[d])
              divisions[d].push_back({seasons_.SlotOfName(data_, name), name});

    for (int week : {3, 9, 16}) {
      for (StandingsView view : {StandingsView::kCompact, StandingsView::kFirstConference,
                                 StandingsView::kSecondConference}) {
        // A new platform and console for each view keep rows drawn by an earlier one from
        // satisfying the checks.
        testing::ScriptedPlatform platform;
        Console con(platform);
        ShowStandings(con, seasons_.db, season, week, view);
        const bool expanded = view != StandingsView::kCompact;
        // The first division code of each conference: 1 to 3 form one and 4 to 6 the other. An
        // expanded view shows a single conference, so the other is skipped.
        for (int first : {1, 4}) {
          if ((view == StandingsView::kFirstConference && first == 4) ||
              (view == StandingsView::kSecondConference && first == 1))
            continue;
          // Only the compact view puts the second conference on the right; its expanded view
          // starts at column 2 like the first.
          const int column = view == StandingsView::kCompact && first == 4 ? 42 : 2;
          int row = 3;
          for (int d = first; d < first + 3; ++d) {
            const std::string where = std::to_string(year) + " week " + std::to_string(week) +
                                      " view " + std::to_string(static_cast<int>(view)) + " " +
                                      division_names[d];
            EXPECT_EQ(con.RowText(row).substr(column + 15, 11), std::string(kDivisionNames[d]))
                << where;
            // The first heading is followed by a row of column captions, later headings by their
            // clubs at once. With five clubs in the first division, they take rows 5 to 9 and the
            // next heading is on row 10.
            row += d == first ? 2 : 1;
            auto members = divisions[d];
            // Pairs sort by slot first, which sets the order that the stable sort below keeps for
            // clubs with equal percentages. Points scored or allowed do not break such ties.
            std::sort(members.begin(), members.end());
            std::vector<std::pair<int, Expected>> ranked;
            for (const auto& [slot, name] : members)
              ranked.push_back({slot, CountFromFile(data_, year, name, week)});
            std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
              return a.second.Pct() > b.second.Pct();
            });
            for (const auto& [slot, e] : ranked) {
              const std::string want =
                  ExpectedLine(DisplayName(seasons_, season, slot), e, expanded);
              // Columns count from 1 but string offsets from 0, hence column - 1. Comparing only
              // the length of the expected line leaves the other conference on the same compact
              // row out of the check.
              EXPECT_EQ(con.RowText(row).substr(column - 1, want.size()), want) << where;
              ++row;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pylonix
