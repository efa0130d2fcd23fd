// The analysis with eight-division seasons: the division picker's box of both eras, the division
// prompt and description, and which clubs a division or conference takes in, per season through
// its effective division; checked on the real 2001 and 2002 seasons too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/evaluation.h"
#include "analysis/selection_fixture.h"
#include "league/csv_table.h"
#include "season/divisions.h"
#include "support/test_data.h"

namespace pylonix::selection_test {
namespace {

// Built by appending: GCC 12 warns wrongly about a concatenation of literals and strings here.
std::string Edge(char left, char right) {
  // The edge is 30 rule characters between two corners, 32 columns in all. Framed reaches the same
  // width because its lines are 30 characters long, and ExpectBox compares exactly 32 columns.
  std::string edge(32, '\xCD');
  edge.front() = left;
  edge.back() = right;
  return edge;
}

std::string Framed(std::string_view line) {
  std::string framed(1, '\xBA');
  framed.append(line);
  framed.push_back('\xBA');
  return framed;
}

class EightDivisionSelection : public SelectionTest {
 protected:
  // Season 4 (1986 here) becomes a season of eight divisions: its three playing clubs get
  // 9, 10 and 16, the reserved slot stays.
  void MakeSeasonEight(int season) {
    // Codes are taken by slot, codes[t - 1] for slot t, so the seven values set a limit: a season
    // with more than seven teams would read past the array.
    const int codes[] = {9, 10, 16, kDivisionReserved, 14, 11, 12};
    for (int t = 1; t <= db_.TeamCount(season); ++t) db_.SetDivision(season, t, codes[t - 1]);
    ASSERT_TRUE(db_.EightDivisions(season));
  }
  void ExpectBox(const std::vector<std::string>& lines) {
    // Line i is expected on screen row i + 2, columns 45 to 76, which is offset 44 in the row's
    // text. Rows below the given lines are not looked at, so the tests check the row under the box
    // themselves.
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(con_.RowText(static_cast<int>(i) + 2).substr(44, 32), lines[i]) << "row " << i + 2;
  }
};

TEST_F(EightDivisionSelection, SixDivisionSeasonsAloneKeepTodaysBox) {
  MakeSeasonEight(1);  // a season without a Year does not count
  EXPECT_FALSE(RunKeys("B"));
  ExpectBox({Edge('\xC9', '\xBB'), Framed("         DIVISIONS            "),
             Framed(" 1 AFC East     4 NFC East    "), Framed(" 2 AFC Central  5 NFC Central "),
             Framed(" 3 AFC West     6 NFC West    "), Framed("        CONFERENCES           "),
             Framed(" 1 AFC          2 NFC         "), Edge('\xC8', '\xBC')});
  // Eight lines fill rows 2 to 9, so row 10 must show no side of the box in columns 45 and 76.
  EXPECT_NE(con_.CharAt(10, 45), 0xBA);
  EXPECT_NE(con_.CharAt(10, 76), 0xBA);
}

TEST_F(EightDivisionSelection, BothErasHeldShowTheBoxWithTheCentralLine) {
  MakeSeasonEight(4);
  EXPECT_FALSE(RunKeys("B"));
  ExpectBox({Edge('\xC9', '\xBB'), Framed("         DIVISIONS            "),
             Framed(" 1 AFC East     4 NFC East    "), Framed(" 2 AFC Central  5 NFC Central "),
             Framed("10 AFC North   14 NFC North   "), Framed("11 AFC South   15 NFC South   "),
             Framed(" 3 AFC West     6 NFC West    "), Framed("        CONFERENCES           "),
             Framed(" 1 AFC          2 NFC         "), Edge('\xC8', '\xBC')});
  // Row 12's rule stays; the box comes off with the answer.
  EXPECT_EQ(con_.CharAt(12, 60), 205);
  // With ten lines the bottom edge lies on row 11. Its text is kept to show after the answer that
  // the edge is gone; looking for the side character alone would not tell, as the edge has none.
  const auto before = con_.RowText(11);
  EXPECT_FALSE(RunKeys("B2\r"));
  EXPECT_EQ(screen_.Query()(kTeamBlock, kDivisionNo), 2);
  EXPECT_EQ(con_.RowText(4).substr(0, 11), "AFC Central");
  EXPECT_NE(con_.RowText(11), before);
  EXPECT_EQ(con_.RowText(11).substr(44, 32).find('\xBA'), std::string::npos);
}

TEST_F(EightDivisionSelection, OnlyEightDivisionSeasonsDropTheCentralLineAndItsNumbers) {
  for (int s = 1; s <= kSeasons; ++s) MakeSeasonEight(s);
  EXPECT_FALSE(RunKeys("{F2}B"));
  ExpectBox({Edge('\xC9', '\xBB'), Framed("         DIVISIONS            "),
             Framed(" 1 AFC East     4 NFC East    "), Framed("10 AFC North   14 NFC North   "),
             Framed("11 AFC South   15 NFC South   "), Framed(" 3 AFC West     6 NFC West    "),
             Framed("        CONFERENCES           "), Framed(" 1 AFC          2 NFC         "),
             Edge('\xC8', '\xBC')});
  EXPECT_EQ(con_.RowText(11).substr(44, 32).find('\xBA'), std::string::npos);
  // Numbers the box does not show reopen the field empty; 17 is past the field's bounds, where
  // the field keeps waiting as every number field does.
  EXPECT_FALSE(RunKeys("{F2}B17\r"));
  EXPECT_EQ(con_.RowText(9).substr(0, 15), "Division # ? 17");
  // 2 and 5 are the Central divisions. 9, 12, 13 and 16 are the codes that eight-division clubs
  // carry for the East and West divisions, which the picker offers as 1, 3, 4 and 6 instead. A
  // refused number leaves 0 in the query and blanks after the prompt.
  for (const char* refused : {"2\r", "5\r", "7\r", "8\r", "9\r", "12\r", "13\r", "16\r"}) {
    EXPECT_FALSE(RunKeys(std::string("{F2}B") + refused)) << refused;
    EXPECT_EQ(screen_.Query()(kOpponentBlock, kDivisionNo), 0) << refused;
    EXPECT_EQ(con_.RowText(9).substr(0, 15), "Division # ?   ") << refused;
  }
  // The query keeps the number as typed: 1 is stored as 1 even though AFC East clubs of these
  // seasons carry 9. Matching the two is left to the evaluation, which the membership test below
  // covers.
  const struct {
    const char* typed;
    int stored;
    const char* described;
  } accepted[] = {{"1\r", 1, "AFC East   "},   {"10\r", 10, "AFC North  "},
                  {"11\r", 11, "AFC South  "}, {"3\r", 3, "AFC West   "},
                  {"4\r", 4, "NFC East   "},   {"14\r", 14, "NFC North  "},
                  {"15\r", 15, "NFC South  "}, {"6\r", 6, "NFC West   "}};
  for (const auto& c : accepted) {
    EXPECT_FALSE(RunKeys(std::string("{F2}B") + c.typed)) << c.typed;
    EXPECT_EQ(screen_.Query()(kOpponentBlock, kDivisionNo), c.stored) << c.typed;
    EXPECT_EQ(con_.RowText(9).substr(0, 20), Padded(c.described).substr(0, 20)) << c.typed;
  }
  // The conference prompt keeps its bounds.
  EXPECT_FALSE(RunKeys("{F2}C3\r"));
  EXPECT_EQ(con_.RowText(9).substr(0, 17), "Conference # ?  3");
  EXPECT_FALSE(RunKeys("{F2}C2\r"));
  EXPECT_EQ(screen_.Query()(kOpponentBlock, kConferenceNo), 2);
  EXPECT_EQ(con_.RowText(9).substr(0, 11), "NFC        ");
}

// Season 3 keeps six divisions (with a damaged 9 in it), season 4 has eight (with a damaged 7).
TEST(EightDivisionMembership, EachSeasonThroughItsEffectiveDivision) {
  SeasonDatabase db;
  // Slot t gets element t - 1. The damaged 9 sits in slot 8 of season 3 and the damaged 7 in slot
  // 10 of season 4; neither slot appears in an expected set below, so a stray code must join no
  // division or conference.
  const int six[] = {1, 2, 3, 4, 5, 6, kDivisionReserved, 9, 0};
  const int eight[] = {9, 10, 11, 12, 13, 14, 15, 16, kDivisionReserved, 7};
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t) db.Team(s, t).Location.Set(t <= 10 ? "Town" : kNoTeam);
  for (int t = 1; t <= 9; ++t) db.Team(3, t).SetDivision(static_cast<std::uint8_t>(six[t - 1]));
  db.Team(3, 10).Location.Set(kNoTeam);
  for (int t = 1; t <= 10; ++t) db.Team(4, t).SetDivision(static_cast<std::uint8_t>(eight[t - 1]));
  db.CountTeams();
  ASSERT_FALSE(db.EightDivisions(3));
  ASSERT_TRUE(db.EightDivisions(4));

  // Season 3 matches by the plain code, season 4 by its six-division counterpart where there is
  // one. Division 3 takes slot 3 of season 3, whose code is 3, and slot 4 of season 4, whose code
  // 12 is also AFC West.
  const struct {
    int item, value;
    std::set<int> season3, season4;  // the slots taken in
  } cases[] = {
      {kConferenceNo, 1, {1, 2, 3}, {1, 2, 3, 4}},
      {kConferenceNo, 2, {4, 5, 6}, {5, 6, 7, 8}},
      {kDivisionNo, 1, {1}, {1}},  // AFC East of both eras
      {kDivisionNo, 2, {2}, {}},   // AFC Central, six divisions only
      {kDivisionNo, 3, {3}, {4}},  // AFC West
      {kDivisionNo, 4, {4}, {5}},  // NFC East
      {kDivisionNo, 5, {5}, {}},   // NFC Central
      {kDivisionNo, 6, {6}, {8}},  // NFC West
      {kDivisionNo, 10, {}, {2}},  // AFC North, eight divisions only
      {kDivisionNo, 11, {}, {3}},
      {kDivisionNo, 14, {}, {6}},
      {kDivisionNo, 15, {}, {7}},
  };
  for (const auto& c : cases) {
    AnalysisQuery query;
    query.Clear();
    query(kTeamBlock, c.item) = static_cast<std::int16_t>(c.value);
    for (int t = 1; t <= 10; ++t) {
      EXPECT_EQ(TeamSelected(query, kTeamBlock, db, 3, t), c.season3.count(t) == 1)
          << c.item << "=" << c.value << " 1985 slot " << t;
      EXPECT_EQ(TeamSelected(query, kTeamBlock, db, 4, t), c.season4.count(t) == 1)
          << c.item << "=" << c.value << " 1986 slot " << t;
    }
  }
}

// 2001 (31 clubs, Houston reserved) as season 3 and 2002 (32 clubs) as season 4, each club in
// its division of that year: the scores file's regular-season games, both sides of each.
class RealEightDivisionSeasons : public ::testing::Test {
 protected:
  // The steps build on each other: the teams file gives ids and divisions, the scores file gives
  // games by id, the games give the slots, and the slots place divisions and entries in the
  // database. A failed assertion here keeps the test body from running.
  void SetUp() override {
    const auto teams = league::ReadCsvFile(testing::TestDataFile(testing::kTeamsFile));
    ASSERT_TRUE(teams) << teams.Message();
    const auto scores = league::ReadCsvFile(testing::TestDataFile(testing::kScoresFile));
    ASSERT_TRUE(scores) << scores.Message();
    // One field of a row as text, by its column's heading.
    const auto field = [](const league::CsvTable& table, const league::CsvRow& row,
                          const char* name) {
      return std::string(row.fields[*table.Column(name)]);
    };
    std::map<std::string, std::pair<std::string, std::string>> divisions;  // id: 2002-, pre-2002
    for (const auto& row : teams->rows) {
      const std::string id = field(*teams, row, "team_id");
      id_of_[field(*teams, row, "team_name")] = id;
      // A row without a division must not wipe out what another row of the same id supplied, since
      // several team names may lead to one id.
      if (const std::string now = field(*teams, row, "team_division"); !now.empty())
        divisions[id].first = now;
      if (const std::string before = field(*teams, row, "team_division_pre2002"); !before.empty())
        divisions[id].second = before;
    }
    for (const auto& row : scores->rows) {
      // std::stoi throws on text that does not start with a number, so the week and scores are
      // converted after the filter; a playoff row's week is never converted.
      const auto number = [&](const char* name) { return std::stoi(field(*scores, row, name)); };
      const int year = number("schedule_season");
      if ((year != 2001 && year != 2002) || field(*scores, row, "schedule_playoff") != "FALSE")
        continue;
      games_.push_back({year, number("schedule_week"), id_of_.at(field(*scores, row, "team_home")),
                        id_of_.at(field(*scores, row, "team_away")), number("score_home"),
                        number("score_away")});
    }
    // Slots are dealt in order of first appearance. In C++17 the right side of the assignment is
    // evaluated before operator[] inserts the id, so size() is still the old count: the first club
    // gets 0 + 1 = 1 and the last 32.
    for (const Game& game : games_)
      for (const std::string& id : {game.home, game.away})
        if (!slot_of_.count(id)) slot_of_[id] = static_cast<int>(slot_of_.size()) + 1;
    ASSERT_EQ(slot_of_.size(), 32u);

    static const std::map<std::string, int> kSix = {{"AFC East", 1},    {"AFC Central", 2},
                                                    {"AFC West", 3},    {"NFC East", 4},
                                                    {"NFC Central", 5}, {"NFC West", 6}};
    static const std::map<std::string, int> kEight = {
        {"AFC East", 9},  {"AFC North", 10}, {"AFC South", 11}, {"AFC West", 12},
        {"NFC East", 13}, {"NFC North", 14}, {"NFC South", 15}, {"NFC West", 16}};
    for (int s = 1; s <= kSeasons; ++s)
      for (int t = 1; t <= kTeamSlots; ++t) db_.Team(s, t).Location.Set(t <= 32 ? "Town" : kNoTeam);
    for (const int year : {2001, 2002}) {
      const int season = year - 1998;
      db_.Season(season).Year = static_cast<std::int16_t>(year);
      db_.Season(season).SetWeekCount(17);
      for (const auto& [id, slot] : slot_of_) {
        const auto& [now, before] = divisions.at(id);
        // A club without a game that year gets the reserved code, as Houston does in 2001. The
        // init capture is needed because C++17 does not let a lambda capture a structured binding
        // directly.
        const bool played =
            std::any_of(games_.begin(), games_.end(), [&, &club = id](const Game& g) {
              return g.year == year && (g.home == club || g.away == club);
            });
        // Testing played first matters: at() throws for a name outside the table, and a club that
        // did not play may have no division for that year.
        const int code = !played        ? kDivisionReserved
                         : year == 2001 ? kSix.at(before)
                                        : kEight.at(now);
        db_.Team(season, slot).SetDivision(static_cast<std::uint8_t>(code));
      }
    }
    for (const Game& g : games_) {
      const int season = g.year - 1998;
      // One game fills two entries that mirror each other. For a 24-10 home win the home entry
      // holds 24 for and 10 against, the visitor's 10 for and 24 against with the away mark.
      for (const bool home : {true, false}) {
        WeekEntry& entry = db_.Entry(season, slot_of_.at(home ? g.home : g.away), g.week);
        entry.SetOpponent(slot_of_.at(home ? g.away : g.home));
        entry.SetAway(!home);
        entry.PointsFor = static_cast<std::uint8_t>(home ? g.home_score : g.away_score);
        entry.PointsAgainst = static_cast<std::uint8_t>(home ? g.away_score : g.home_score);
      }
    }
    db_.CountTeams();
  }

  // The games of the query's TEAM division, every year, against every team, per season.
  std::map<int, std::set<std::string>> ClubsOfDivision(int division, std::size_t& games) {
    AnalysisQuery query;
    query.Clear();
    query(kTeamBlock, kDivisionNo) = static_cast<std::int16_t>(division);
    query(kOpponentBlock, kAllTeams) = 1;
    query(kTimeBlock, kEveryYear) = 1;
    const auto matched = EvaluateQuery(query, db_);
    games = matched.size();
    // A year enters the map through operator[] when a club matches in it. A season without a match
    // is therefore absent, which is how the expected {2001, central} also states that 2002 has no
    // AFC Central.
    std::map<int, std::set<std::string>> clubs;
    for (const MatchedGame& game : matched)
      for (const auto& [id, slot] : slot_of_)
        if (slot == game.slot) clubs[db_.Year(game.season)].insert(id);
    return clubs;
  }

  // The games of these clubs in that season, counted in the scores file: one per side.
  std::size_t GamesOf(int year, const std::set<std::string>& clubs) const {
    // Both sides are added separately, so a game between two clubs of the set counts twice. That
    // agrees with the evaluation, which reports a game once for each selected side.
    std::size_t count = 0;
    for (const Game& g : games_)
      if (g.year == year) count += clubs.count(g.home) + clubs.count(g.away);
    return count;
  }

  struct Game {
    int year, week;
    std::string home, away;
    int home_score, away_score;
  };
  std::vector<Game> games_;
  std::map<std::string, std::string> id_of_;
  std::map<std::string, int> slot_of_;
  SeasonDatabase db_;
};

TEST_F(RealEightDivisionSeasons, TheAfcCentralIs2001OnlyAndTheAfcEastSpansBothEras) {
  ASSERT_FALSE(db_.EightDivisions(3));
  ASSERT_TRUE(db_.EightDivisions(4));
  ASSERT_EQ(db_.Team(3, slot_of_.at("HOU")).Division(), kDivisionReserved);

  std::size_t games = 0;
  const std::set<std::string> central = {"BAL", "CIN", "CLE", "JAX", "PIT", "TEN"};
  EXPECT_EQ(ClubsOfDivision(2, games), (std::map<int, std::set<std::string>>{{2001, central}}));
  EXPECT_EQ(games, GamesOf(2001, central));
  // Six clubs with 16 games each make 96. The fixed number guards against both counts being wrong
  // in the same way, such as both being 0.
  EXPECT_EQ(games, 96u);

  // Indianapolis is in the AFC East in 2001 and in the AFC South in 2002, so the same division
  // number yields five clubs, then four.
  const std::set<std::string> east2001 = {"BUF", "IND", "MIA", "NE", "NYJ"};
  const std::set<std::string> east2002 = {"BUF", "MIA", "NE", "NYJ"};
  EXPECT_EQ(ClubsOfDivision(1, games),
            (std::map<int, std::set<std::string>>{{2001, east2001}, {2002, east2002}}));
  EXPECT_EQ(games, GamesOf(2001, east2001) + GamesOf(2002, east2002));

  const std::set<std::string> south = {"HOU", "IND", "JAX", "TEN"};
  EXPECT_EQ(ClubsOfDivision(11, games), (std::map<int, std::set<std::string>>{{2002, south}}));
  EXPECT_EQ(games, GamesOf(2002, south));
}

}  // namespace
}  // namespace pylonix::selection_test
