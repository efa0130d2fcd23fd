// pylonix-league analyze on a scores file of invented games whose records are counted here by
// hand: a club across its move and new name, a division across the realignment of 2002, the
// week before, a total bound, home and away on both blocks; the outputs for a person and for a
// program; statistics files beside scores files; and every kind of bad input, refused with
// status 2.
#include "league/league_analyze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "league/csv_table.h"
#include "league/league_file.h"
#include "league/league_fixture.h"
#include "league/league_import.h"
#include "support/temp_folder.h"

namespace pylonix::league {
namespace {

using testing::Game;
using testing::kScoresHeading;

// Five invented seasons. The Oilers of Houston (1996) and Tennessee (1997), the Titans (1999):
//   line  season week  game                          favourite  total  for the club
//   2     1996   1     Oilers 20, Chiefs 17 at home  TEN -3     40     W, push, under
//   3     1996   2     Oilers 10 at Steelers 30      PIT -7     44     L, L, under
//   4     1997   1     Oilers 24, Raiders 24 at home TEN -2.5   42     T, L, over
//   5     1997   2     Oilers 21 at Dolphins 14      MIA -3.5   38     W, W, under
//   6     1999   1     Titans 36, Bengals 35 at home TEN -6     41     W, L, over
//   7     1999   2     Titans 26 at Browns 9         TEN -4.5   37.5   W, W, under
// The AFC East, of five clubs in 2001 (the Colts among them), of four in 2002:
//   8     2001   1     Colts 45, Jets 24             IND -3     47     Colts W W over, Jets L L
//   9     2001   1     Dolphins 10, Raiders 13       MIA -4     36     Dolphins L L under
//   10    2002   1     Colts 28, Jaguars 25          IND -6.5   42.5   (the Colts: AFC South)
//   11    2002   1     Patriots 30, Steelers 14      PIT -3     44     Patriots W W push
//   12    2002   2     Bills 17, Dolphins 28         MIA -1     45     Bills L L, Dolphins W W
const std::string kInvented =
    std::string(kScoresHeading) +
    Game("9/1/1996", 1996, 1, "Houston Oilers", "20", "17", "Kansas City Chiefs", "TEN", "-3.0",
         "40") +
    Game("9/8/1996", 1996, 2, "Pittsburgh Steelers", "30", "10", "Houston Oilers", "PIT", "-7.0",
         "44") +
    Game("8/31/1997", 1997, 1, "Tennessee Oilers", "24", "24", "Oakland Raiders", "TEN", "-2.5",
         "42") +
    Game("9/7/1997", 1997, 2, "Miami Dolphins", "14", "21", "Tennessee Oilers", "MIA", "-3.5",
         "38") +
    Game("9/12/1999", 1999, 1, "Tennessee Titans", "36", "35", "Cincinnati Bengals", "TEN", "-6",
         "41") +
    Game("9/19/1999", 1999, 2, "Cleveland Browns", "9", "26", "Tennessee Titans", "TEN", "-4.5",
         "37.5") +
    Game("9/9/2001", 2001, 1, "Indianapolis Colts", "45", "24", "New York Jets", "IND", "-3",
         "47") +
    Game("9/9/2001", 2001, 1, "Miami Dolphins", "10", "13", "Oakland Raiders", "MIA", "-4", "36") +
    Game("9/8/2002", 2002, 1, "Indianapolis Colts", "28", "25", "Jacksonville Jaguars", "IND",
         "-6.5", "42.5") +
    Game("9/8/2002", 2002, 1, "New England Patriots", "30", "14", "Pittsburgh Steelers", "PIT",
         "-3", "44") +
    Game("9/15/2002", 2002, 2, "Buffalo Bills", "17", "28", "Miami Dolphins", "MIA", "-1", "45");

// Fixture for the tests below: googletest builds a new object for each test, so each one gets its
// own temporary folder with its own scores.csv. The tests call Analyze() in this process and look
// at the returned status, output and error text, so no program is started and nothing is captured
// from a terminal.
class LeagueAnalyze : public ::testing::Test {
 protected:
  // folder_ is a member and so is ready before this body runs, although it is declared at the end
  // of the class. A test that needs other input writes further files beside scores.csv.
  LeagueAnalyze() { folder_.Write("scores.csv", kInvented); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // Runs one analysis. An empty sources list stands for scores.csv alone. The style decides
  // between UTF-8 signs and plain ASCII: the default gives the former, TextStyle{false} the
  // latter.
  AnalyzeOutcome Run(const std::function<void(AnalyzeOptions&)>& set,
                     std::vector<std::string> sources = {}, TextStyle style = {}) const {
    AnalyzeOptions options;
    // The sources are filled in before set() is called, so a case can still replace them through
    // o.sources, as the cases of missing and unreadable sources do. With the two steps swapped,
    // those cases would quietly run on scores.csv.
    options.sources = sources.empty() ? std::vector<std::string>{Path("scores.csv")} : sources;
    set(options);
    return Analyze(options, style);
  }

  // The lines of standard output after the header (which ends with an empty line).
  static std::vector<std::string> Body(const AnalyzeOutcome& outcome) {
    // Cuts the text at its first empty line and splits the rest, so "head\n\na\n\nb\n" gives "a",
    // "" and "b": later empty lines are kept as entries. Output with no empty line gives an empty
    // list, which callers must check before they index into it.
    std::vector<std::string> lines;
    const std::string out = outcome.Out();
    std::size_t at = out.find("\n\n");
    if (at == std::string::npos) return lines;
    // Starts two characters on, past both line ends. The text is expected to end with a line end:
    // the last step then puts at on out.size(), which stops the loop without adding an empty last
    // entry.
    for (at += 2; at < out.size();) {
      const std::size_t end = out.find('\n', at);
      lines.push_back(out.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  pylonix::testing::TempFolder folder_;
};

// One query and its result counted by hand from the table above. The queries go through Run() and
// so use scores.csv unless set() names something else.
struct RecordsCase {
  const char* what;
  std::function<void(AnalyzeOptions&)> set;
  // Counts printed rows, which are not always separate games: a game between two clubs that both
  // match gives two rows, one from each side. Buffalo against Miami in 2002 counts twice for the
  // AFC East.
  int games;
  // The closing lines as counted by hand.
  const char* records;
  // Kept without the indent of the printed line, which the test puts in front. Each block reads
  // wins, losses, ties and a rate in which a tie counts half: 4-1-1 gives 4.5 / 6 = .750, 2-3-1
  // gives 2.5 / 6 = .417. For over/under the three are over, under and push.
  const char* over_under;
};

TEST_F(LeagueAnalyze, RecordsCountedByHand) {
  // The first four cases name one club in four ways and must give the same six games. Straight up
  // they are W L T W W W, against the spread push L L W L W, and over/under U U O U O U, hence
  // 4-1-1, 2-3-1 and 2-4-0.
  const RecordsCase cases[] = {
      {"the club by its old nickname, across the move and the new name",
       [](AnalyzeOptions& o) { o.team.team = "Oilers"; }, 6,
       "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417",
       "over/under :   2-  4- 0  .333"},
      {"the club by its new nickname, also where it played under the old one",
       [](AnalyzeOptions& o) { o.team.team = "Titans"; }, 6,
       "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417",
       "over/under :   2-  4- 0  .333"},
      {"the club by its full name of one season",
       [](AnalyzeOptions& o) { o.team.team = "Houston Oilers"; }, 6,
       "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417",
       "over/under :   2-  4- 0  .333"},
      {"the club by a name typed in another letter case",
       [](AnalyzeOptions& o) { o.team.team = "tENNESSEE oilers"; }, 6,
       "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417",
       "over/under :   2-  4- 0  .333"},
      {"the club by its name of seasons outside the span (the Titans of 1999 on in 1996-1997)",
       [](AnalyzeOptions& o) {
         // Neither season of the span knows this name, so it has to be resolved through a season
         // outside it. The four games are W L T W straight up and push L L W against the spread:
         // 2.5 / 4 = .625 and 1.5 / 4 = .375.
         o.team.team = "Tennessee Titans";
         o.seasons = "1996-1997";
       },
       4, "record :   2-  1- 1  .625    against spread :   1-  2- 1  .375",
       "over/under :   1-  3- 0  .250"},
      {"a club by the name the screens show (\"N.Y. Jets\")",
       [](AnalyzeOptions& o) { o.team.team = "N.Y. Jets"; }, 1,
       "record :   0-  1- 0  .000    against spread :   0-  1- 0  .000",
       "over/under :   1-  0- 0 1.000"},
      {"a club by a name of the 1980s, the Raiders of Los Angeles",
       [](AnalyzeOptions& o) { o.opponent.team = "l.a. raiders"; }, 2,
       "record :   0-  1- 1  .250    against spread :   0-  2- 0  .000",
       "over/under :   1-  1- 0  .500"},
      {"the AFC East of 2001 (the Colts in it) and of 2002 (without them)",
       [](AnalyzeOptions& o) {
         // Membership is decided season by season. 2001 gives the Colts, Dolphins and Jets, 2002
         // the Bills, Dolphins and Patriots. The Colts' win of 2002 must stay out; with it the
         // count would be seven. Over/under is O U O and three pushes: (2 + 1.5) / 6 = .583.
         o.team.division = "AFC East";
         o.seasons = "2001-2002";
       },
       6, "record :   3-  3- 0  .500    against spread :   3-  3- 0  .500",
       "over/under :   2-  1- 3  .583"},
      {"the same division by the code of the eight divisions",
       [](AnalyzeOptions& o) {
         o.team.division = "9";
         o.seasons = "2001-2002";
       },
       6, "record :   3-  3- 0  .500    against spread :   3-  3- 0  .500",
       "over/under :   2-  1- 3  .583"},
      {"the week after a game of 20 points or more (20 itself taken in)",
       [](AnalyzeOptions& o) {
         // The condition is tested on the club's game of the week before, while the row counted is
         // the game after it. The first weeks brought 20, 24 and 36 points, so the three
         // second-week games count: L, W, W. The first-week games themselves do not match.
         o.team.team = "Titans";
         o.event_week_before = true;
         o.event.score_more_than = "20";
       },
       3, "record :   2-  1- 0  .667    against spread :   2-  1- 0  .667",
       "over/under :   0-  3- 0  .000"},
      {"the week after a game of 21 points or more",
       [](AnalyzeOptions& o) {
         // One point more than the case before: the 20 points of 1996 no longer qualify, so the
         // loss at Pittsburgh drops out and the wins of 1997 and 1999 remain.
         o.team.team = "Titans";
         o.event_week_before = true;
         o.event.score_more_than = "21";
       },
       2, "record :   2-  0- 0 1.000    against spread :   2-  0- 0 1.000",
       "over/under :   0-  2- 0  .000"},
      {"games of 45 points or more, from both sides (45 itself taken in)",
       [](AnalyzeOptions& o) {
         // No club is chosen, so each game gives two rows that mirror each other. The totals of 45
         // or more are 48, 71, 69, 53 and 45, which makes ten rows; the 44 of Patriots and
         // Steelers just misses. The 24-24 game gives both ties, and 45 against a line of 45 gives
         // both pushes: 9 / 10 = .900.
         o.event_same_week = true;
         o.event.total_more_than = "45";
       },
       10, "record :   4-  4- 2  .500    against spread :   5-  5- 0  .500",
       "over/under :   8-  0- 2  .900"},
      {"the club at home, as an opponent playing away says",
       [](AnalyzeOptions& o) {
         // The place is asked for through the opponent alone, and an opponent away means the club
         // at home. The three games are W T W straight up and push L L against the spread: 2.5 / 3
         // = .833 and .5 / 3 = .167.
         o.team.team = "Oilers";
         o.opponent.away = true;
       },
       3, "record :   2-  0- 1  .833    against spread :   0-  2- 1  .167",
       "over/under :   2-  1- 0  .667"},
      {"the club away against an opponent at home",
       [](AnalyzeOptions& o) {
         // Here both sides state the place and agree, so the second condition takes nothing away.
         // Two sides that contradict each other give no match, which has a test of its own further
         // down.
         o.team.team = "Oilers";
         o.team.away = true;
         o.opponent.home = true;
       },
       3, "record :   2-  1- 0  .667    against spread :   2-  1- 0  .667",
       "over/under :   0-  3- 0  .000"},
      {"the club's opponents: its games from the other side",
       [](AnalyzeOptions& o) { o.opponent.team = "Tennessee"; }, 6,
       "record :   1-  4- 1  .250    against spread :   3-  2- 1  .583",
       "over/under :   2-  4- 0  .333"},
      {"a favourite by 3 to 4 and a half (both bounds taken in)",
       [](AnalyzeOptions& o) {
         // A favourite's bound matches the favoured side alone, so each game gives one row. The
         // spreads taken are 3, 3.5, 4.5, 3, 4 and 3; 2.5 and 6 fall outside. Pittsburgh, favoured
         // by 3 in 2002, counts with its loss even though the Patriots won that game.
         o.team.fav_more_than = "3";
         o.team.fav_less_than = "4.5";
       },
       6, "record :   3-  3- 0  .500    against spread :   2-  3- 1  .417",
       "over/under :   1-  4- 1  .250"},
  };
  for (const RecordsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AnalyzeOutcome outcome = Run(c.set);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> body = Body(outcome);
    // Guards the index body.size() - 2 below: on an empty body the unsigned subtraction would wrap
    // round to a huge value. ASSERT ends the whole test here, so the cases after a failing one are
    // not run.
    ASSERT_GE(body.size(), 3u);
    // Game rows are told apart by their first character: season headings start with a dash, the
    // over/under line with a space, the record line with its own word. A game row starts with the
    // day, as in "Sun Sep  8". A new kind of line in the body would be counted as a game.
    int games = 0;  // the lines other than headings, the empty one and the records
    for (const std::string& line : body)
      games += !line.empty() && line[0] != '-' && line[0] != ' ' && !line.starts_with("record");
    EXPECT_EQ(games, c.games);
    EXPECT_EQ(body[body.size() - 2], c.records);
    // The 33 spaces put the colon of "over/under :" under that of "against spread :", both in
    // column 45. The layout is part of what is checked.
    EXPECT_EQ(body.back(), std::string(33, ' ') + c.over_under);
  }
}

// Compares the whole output, so a change of column, order or number format shows up here. Rows run
// by season and then by club, not by week: Buffalo's game of week 2 comes before New England's of
// week 1. The spread is written from the row's own side, -3 for Indianapolis and +3 for the Jets,
// while the total and its result are the same for both.
TEST_F(LeagueAnalyze, TheDivisionAcrossTheRealignmentGameByGameAsCsv) {
  const AnalyzeOutcome outcome = Run([](AnalyzeOptions& o) {
    o.team.division = "AFC East";
    o.seasons = "2001-2002";
    o.format = "csv";
  });
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.Out(),
            "season,week,date,team,opponent,venue,points_for,points_against,su,spread,ats,total,"
            "ou\n"
            "2001,1,2001-09-09,Indianapolis,N.Y. Jets,home,45,24,W,-3,W,47,O\n"
            "2001,1,2001-09-09,Miami,Oakland,home,10,13,L,-4,L,36,U\n"
            "2001,1,2001-09-09,N.Y. Jets,Indianapolis,away,24,45,L,+3,L,47,O\n"
            "2002,2,2002-09-15,Buffalo,Miami,home,17,28,L,+1,L,45,P\n"
            "2002,2,2002-09-15,Miami,Buffalo,away,28,17,W,-1,W,45,P\n"
            "2002,1,2002-09-08,New England,Pittsburgh,home,30,14,W,+3,W,44,P\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(LeagueAnalyze, TheTextShowsTheQueryTheSourcesTheSeasonsAndTheGames) {
  const AnalyzeOutcome outcome = Run([](AnalyzeOptions& o) {
    o.team.team = "Oilers";
    // The two spread bounds work as alternatives, since a club cannot be underdog and favourite in
    // one game. A row passes as an underdog by 6.5 or more, or as a favourite by 2.5 or less. That
    // leaves the 7 at Pittsburgh and the 2.5 against Oakland out of the club's six games.
    o.team.dog_more_than = "6.5";
    o.team.fav_less_than = "2.5";
    o.weeks = "1-2";
    o.event_same_week = true;
    // The bound takes in a loss by exactly 20, the 10-30 at Pittsburgh, and also the 24-24 tie,
    // which passes as a margin of nothing. Without the tie the 1997 heading would vanish as well,
    // because seasons with no matching row get no heading.
    o.event.lose_less_than = "20";
  });
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // With no seasons given, the time selection lists what the sources hold, with neighbouring years
  // joined into ranges. The club is called Tennessee in the query but Houston in its row of 1996,
  // as rows use the name of their own season.
  EXPECT_EQ(outcome.Out(),
            "Pylonix Analysis\n"
            "TEAM SELECTION      Tennessee\n"
            "                    Dog. MT  6\xC2\xBD\n"
            "                    Fav. LT  2\xC2\xBD\n"
            "OPPONENT SELECTION  All Teams\n"
            "TIME SELECTION      1996-1997, 1999, 2001-2002\n"
            "                    Weeks  1 -  2\n"
            "                    Week of event\n"
            "EVENT SELECTION     Lose  LT 20\n"
            "Sources: " +
                Path("scores.csv") +
                " (1996-1997, 1999, 2001-2002)\n"
                "\n"
                "---------------------------- 1996 ----------------------------\n"
                "Sun Sep  8    Houston        at Pittsburgh     10-30 L Dg 7  L\n"
                "---------------------------- 1997 ----------------------------\n"
                "Sun Aug 31 at Tennessee      vs Oakland        24-24 T Fv 2\xC2\xBD L\n"
                "\n"
                "record :   0-  1- 1  .250    against spread :   0-  2- 0  .000\n"
                "                                 over/under :   1-  1- 0  .500\n");
}

// The query's TEAM SELECTION names the club as the last season of the span names it; a club that
// played in none of them (the Browns away from 1996 to 1998, the Texans before 2002) by its name
// of the latest season before the span, else of its first.
TEST_F(LeagueAnalyze, TheQueryNamesTheClubAsTheSpanOrTheNearestSeasonNamesIt) {
  // Each row is a name as typed, the span, and the name the query must show. The Giants are shown
  // with their city's initials because New York has two clubs. The Texans appear as Houston
  // although the Oilers still played there in 1996: the nickname picks the club.
  const struct {
    const char* team;
    const char* seasons;
    const char* shown;
  } cases[] = {{"Oilers", "1996", "Houston"},
               {"Oilers", "1996-1997", "Tennessee"},
               {"Giants", "1996", "N.Y. Giants"},
               {"Browns", "1996-1997", "Cleveland"},
               {"Texans", "1996-1997", "Houston"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " in " + c.seasons);
    // Capturing c by reference is fine here, because Run() calls the function before it returns
    // and does not keep it.
    const AnalyzeOutcome outcome = Run([&c](AnalyzeOptions& o) {
      o.team.team = c.team;
      o.seasons = c.seasons;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The line ends on both sides make this a match of the whole line, so a longer name that
    // merely begins with the expected one does not pass.
    EXPECT_NE(outcome.Out().find(std::string("\nTEAM SELECTION      ") + c.shown + "\n"),
              std::string::npos)
        << outcome.Out();
  }
}

TEST_F(LeagueAnalyze, BySeasonARowForEverySeasonAndABarOfTheRecordAgainstTheSpread) {
  // Kept in a variable because the same query runs twice, once in each text style, and the two
  // results are compared line by line.
  const auto by_season = [](AnalyzeOptions& o) {
    o.team.team = "Oilers";
    o.by_season = true;
  };
  const std::vector<std::string> utf8 = Body(Run(by_season));
  // The bar draws the rate against the spread at one block for each .05, so .250 is five blocks
  // and .500 ten. The total of 2.5 / 6 is 8.33 blocks, drawn as eight and a block of three
  // eighths. A season in which the club has no game keeps its row of zeros, with no bar and no
  // trailing spaces.
  EXPECT_EQ(utf8,
            (std::vector<std::string>{
                "season games  straight up       against spread    over/under        ATS",
                "  1996     2    1-  1- 0  .500    0-  1- 1  .250    0-  2- 0  .000  █████",
                "  1997     2    1-  0- 1  .750    1-  1- 0  .500    1-  1- 0  .500  "
                "██████████",
                "  1999     2    2-  0- 0 1.000    1-  1- 0  .500    1-  1- 0  .500  "
                "██████████",
                "  2001     0    0-  0- 0  .000    0-  0- 0  .000",
                "  2002     0    0-  0- 0  .000    0-  0- 0  .000",
                " total     6    4-  1- 1  .750    2-  3- 1  .417    2-  4- 0  .333  ████████▍",
            }));
  const std::vector<std::string> ascii = Body(Run(by_season, {}, TextStyle{false}));
  ASSERT_EQ(ascii.size(), utf8.size());
  // Entry 0 is the column heading, so entry 1 is 1996. The rate in front of the bar is that of
  // over/under, and including it pins the bar's exact length: a sixth sign would break the match.
  // In ASCII the part block of the total is dropped, leaving eight signs.
  EXPECT_TRUE(ascii[1].ends_with(".000  #####")) << ascii[1];
  EXPECT_TRUE(ascii.back().ends_with(".333  ########")) << ascii.back();
}

TEST_F(LeagueAnalyze, WithoutUtf8TheHalfPointIsTheProgramsOwnSignAndNothingElseLeavesAscii) {
  const AnalyzeOutcome outcome = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Titans";
        o.seasons = "1997,1999";
      },
      {}, TextStyle{false});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string out = outcome.Out();
  // The cast matters where char is signed: a UTF-8 byte such as 0xC2 would then be negative and
  // pass a plain comparison with 128.
  for (const char c : out) EXPECT_LT(static_cast<unsigned char>(c), 128u);
  const std::string half = HalfPointText(TextStyle{false});
  // One byte for one column keeps the rows aligned: a whole spread is printed with a space in the
  // same place, as in "Fv 4  L". The UTF-8 sign is two bytes but also one column wide.
  ASSERT_EQ(half.size(), 1u);
  EXPECT_NE(out.find("Fv 2" + half + " L"), std::string::npos) << out;
  EXPECT_NE(out.find("Dg 3" + half + " W"), std::string::npos) << out;
  EXPECT_EQ(HalfPointText(TextStyle{true}), "\xC2\xBD");
}

TEST_F(LeagueAnalyze, JsonGivesTheQueryTheSeasonsTheGamesAndTheRecords) {
  const AnalyzeOutcome outcome = Run([](AnalyzeOptions& o) {
    o.team.team = "Titans";
    o.seasons = "1999";
    o.format = "json";
  });
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The query's texts are arrays, since one side can have several conditions, and an event not
  // asked for is an empty array. Spreads and totals are plain numbers, so -6 has no decimals while
  // -4.5 keeps its half. Each record is wins, losses and ties without the rate.
  EXPECT_EQ(outcome.Out(),
            "{\"query\": {\"team\": [\"Tennessee\"], \"opponent\": [\"All Teams\"], \"time\": "
            "[\"1999\"], \"event\": []},\n"
            " \"seasons\": [1999],\n"
            " \"games\": [\n"
            "  {\"season\": 1999, \"week\": 1, \"date\": \"1999-09-12\", \"team\": \"Tennessee\", "
            "\"opponent\": \"Cincinnati\", \"venue\": \"home\", \"points_for\": 36, "
            "\"points_against\": 35, \"su\": \"W\", \"spread\": -6, \"ats\": \"L\", \"total\": 41, "
            "\"ou\": \"O\"},\n"
            "  {\"season\": 1999, \"week\": 2, \"date\": \"1999-09-19\", \"team\": \"Tennessee\", "
            "\"opponent\": \"Cleveland\", \"venue\": \"away\", \"points_for\": 26, "
            "\"points_against\": 9, \"su\": \"W\", \"spread\": -4.5, \"ats\": \"W\", \"total\": "
            "37.5, \"ou\": \"U\"}\n"
            " ],\n"
            " \"records\": {\"straight_up\": [2, 0, 0], \"against_spread\": [1, 1, 0], "
            "\"over_under\": [1, 1, 0]}}\n");
  // A query that matches nothing still gives complete JSON with status 0. A reader has to expect
  // null for over/under here, while the other two records are arrays of zeros.
  const AnalyzeOutcome none = Run([](AnalyzeOptions& o) {
    o.team.team = "Titans";
    o.team.home = true;
    o.opponent.home = true;
    o.format = "json";
  });
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_NE(none.Out().find(" \"games\": [],\n \"records\": {\"straight_up\": [0, 0, 0], "
                            "\"against_spread\": [0, 0, 0], \"over_under\": null}}\n"),
            std::string::npos)
      << none.Out();
}

TEST_F(LeagueAnalyze, NoMatchWhenBothSidesAreAtHome) {
  const AnalyzeOutcome outcome = Run([](AnalyzeOptions& o) {
    o.team.home = true;
    o.opponent.home = true;
  });
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The message takes the place of the headings, rows and records altogether, so a body of one
  // line is also proof that no empty record is printed. Finding nothing is not an error, hence
  // status 0.
  EXPECT_EQ(Body(outcome), std::vector<std::string>{"NO MATCHES FOUND"});
}

// A statistics file of four of the seasons beside the scores file: a season both hold comes
// from the one named last, and the output says so.
TEST_F(LeagueAnalyze, ASeasonTwoSourcesHoldIsTakenFromTheOneNamedLast) {
  const auto table = ParseCsv(kInvented);
  ASSERT_TRUE(table) << table.Message();
  // The list limits the import to four seasons. Their order matters below, where 2001 is addressed
  // as season 3, counted from 1.
  ImportResult imported = ImportLeague(*table, nullptr, {{1997, 1999, 2001, 2002}});
  ASSERT_TRUE(imported.Ok());
  // The statistics file's 2001 has one more game of the Dolphins: a 3-point win at home.
  SeasonDatabase& db = *imported.db;
  // The loop rewrites the score of an existing game, from 10-13 to 16-13. A game is stored once
  // under each club, so both entries have to change: the Dolphins' points for and the Raiders'
  // points against. The win by 3 still fails to cover 4, so a row shows its source by the score
  // and the W, not by its result against the spread.
  for (int t = 1; t <= db.TeamCount(3); ++t) {
    WeekEntry& entry = db.Entry(3, t, 1);
    if (db.Team(3, t).Nickname.View() == "Dolphins") entry.PointsFor = 16;
    if (db.Team(3, t).Nickname.View() == "Raiders") entry.PointsAgainst = 16;
  }
  ASSERT_EQ(WriteLeagueFile(Path("pyldata.dat"), db, ExistingFile::kKeep).status,
            WriteOutcome::kWritten);
  const auto division = [](AnalyzeOptions& o) {
    o.team.division = "AFC East";
    o.seasons = "2001";
  };
  // The scores file comes first and loses 2001, the one season asked for, so it has to be listed
  // with no season taken. The run further down swaps the order and must bring back the 10-13 loss.
  const AnalyzeOutcome last_file = Run(division, {Path("scores.csv"), Path("pyldata.dat")});
  ASSERT_EQ(last_file.status, 0) << last_file.err;
  const std::string out = last_file.Out();
  EXPECT_NE(
      out.find("Sources: " + Path("scores.csv") + " (no season taken), " + Path("pyldata.dat") +
               " (2001)\n"
               "Held by more than one source, each taken from the "
               "one named last: 2001 from " +
               Path("pyldata.dat") + "\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("Miami          vs Oakland        16-13 W Fv 4  L"), std::string::npos) << out;
  const AnalyzeOutcome last_csv = Run(division, {Path("pyldata.dat"), Path("scores.csv")});
  ASSERT_EQ(last_csv.status, 0) << last_csv.err;
  EXPECT_NE(last_csv.Out().find("Miami          vs Oakland        10-13 L Fv 4  L"),
            std::string::npos)
      << last_csv.Out();
  // Beside CSV output the note goes to standard error.
  const AnalyzeOutcome csv = Run(
      [&](AnalyzeOptions& o) {
        division(o);
        o.format = "csv";
      },
      {Path("scores.csv"), Path("pyldata.dat")});
  // Standard output must stay pure CSV for the program that reads it, so the note moves to the
  // other stream and gains the program's name in front.
  EXPECT_EQ(csv.err,
            "pylonix-league: Held by more than one source, each taken from the one named last: "
            "2001 from " +
                Path("pyldata.dat") + "\n");
  // Every season of the statistics file and of the scores file together, with no --seasons.
  const AnalyzeOutcome all = Run([](AnalyzeOptions& o) { o.team.team = "Dolphins"; },
                                 {Path("scores.csv"), Path("pyldata.dat")});
  ASSERT_EQ(all.status, 0) << all.err;
  // 1996 can come from the scores file alone, as the statistics file was made without it. Its
  // presence shows that the sources are merged season by season, not one file put in place of the
  // other.
  EXPECT_NE(all.Out().find("TIME SELECTION      1996-1997, 1999, 2001-2002\n"), std::string::npos)
      << all.Out();
}

// In a statistics file a name of its newest season's list names that slot, letter case aside;
// a name the club had in another season names the club's slot too, so that one name serves a
// span of scores and statistics files (the Oilers, in a file whose newest season has the
// Titans).
TEST_F(LeagueAnalyze, InAStatisticsFileANameOfAnotherSeasonNamesTheClubsSlot) {
  const auto table = ParseCsv(kInvented);
  ASSERT_TRUE(table) << table.Message();
  ImportResult imported = ImportLeague(*table, nullptr, {{1997, 1999, 2001, 2002}});
  ASSERT_TRUE(imported.Ok());
  ASSERT_EQ(WriteLeagueFile(Path("pyldata.dat"), *imported.db, ExistingFile::kKeep).status,
            WriteOutcome::kWritten);
  // Gives the record line, or an empty text when the body is too short, so that a failure shows as
  // a plain difference instead of an index out of range. EXPECT is used because the ASSERT macros
  // cannot stand in a function that returns a value.
  const auto records = [](const AnalyzeOutcome& outcome) {
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> body = Body(outcome);
    return body.size() < 2 ? std::string() : body[body.size() - 2];
  };
  const auto oilers = [](AnalyzeOptions& o) { o.team.team = "Oilers"; };
  // The statistics file starts at 1997, so the club's two games of 1996 are missing: T W W W gives
  // 3.5 / 4 = .875. Adding the scores file in the next check brings back the win and the loss of
  // 1996.
  EXPECT_EQ(records(Run(oilers, {Path("pyldata.dat")})),
            "record :   3-  0- 1  .875    against spread :   2-  2- 0  .500");
  // 1996 from the scores file, the other seasons from the statistics file: all six games.
  EXPECT_EQ(records(Run(oilers, {Path("scores.csv"), Path("pyldata.dat")})),
            "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417");
  EXPECT_EQ(
      records(Run([](AnalyzeOptions& o) { o.opponent.team = "n.y. jets"; }, {Path("pyldata.dat")})),
      "record :   1-  0- 0 1.000    against spread :   1-  0- 0 1.000");
}

// Leaving lines out mends only lines that cannot be read: a file without a column the import
// needs, or a club playing twice in a week, is refused with or without --skip-bad-lines, and
// the option is not offered for it.
TEST_F(LeagueAnalyze, ErrorsThatLeavingLinesOutCannotMendDoNotSuggestIt) {
  folder_.Write("no_date.csv", "schedule_season,schedule_week\n1997,1\n");
  folder_.Write("twice.csv", kInvented + Game("9/7/1997", 1997, 2, "Miami Dolphins", "14", "21",
                                              "Tennessee Oilers", "MIA", "-3.5", "38"));
  const struct {
    const char* file;
    const char* message;
  } cases[] = {{"no_date.csv", "line 1: the scores file has no column schedule_date"},
               {"twice.csv", "line 13: Miami Dolphins plays twice in week 2 of 1997"}};
  for (const auto& c : cases) {
    // Both settings must give the same refusal: the option must neither let these files through
    // nor be named in the message as a way out.
    for (const bool skip : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (skip ? " with --skip-bad-lines" : ""));
      const AnalyzeOutcome outcome =
          Run([skip](AnalyzeOptions& o) { o.skip_bad_lines = skip; }, {Path(c.file)});
      EXPECT_EQ(outcome.status, 2);
      EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
      EXPECT_EQ(outcome.err.find("--skip-bad-lines"), std::string::npos) << outcome.err;
    }
  }
}

// A file's name and a typed value reach the terminal with their control bytes shown, in the
// messages and in the text's list of sources.
TEST_F(LeagueAnalyze, ControlBytesOfNamesAndValuesAreShownNotSent) {
  // A file name with ESC ] 0 ; and BEL in it, the sequence by which many terminals set their
  // window title. In the output the two control bytes have to appear as the visible texts \x1b and
  // \x07, with the rest of the name unchanged.
  const std::string odd = "sc\x1b]0;x\x07.csv";
  folder_.Write(odd, kInvented);
  // The line end is the one control character let through, so a tab would count as a fault too.
  // The cast keeps the bytes of UTF-8 signs, negative where char is signed, from being taken for
  // values below 32.
  const auto no_control = [](const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 32 && c != '\n') || byte == 127;
    });
  };
  const AnalyzeOutcome text =
      Run([](AnalyzeOptions& o) { o.team.team = "Jets"; }, {Path(odd.c_str())});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(no_control(text.Out())) << text.Out();
  EXPECT_NE(text.Out().find("Sources: " + (folder_ / "sc\\x1b]0;x\\x07.csv").string()),
            std::string::npos)
      << text.Out();
  // Naming the same file twice makes each season held by two sources. That forces the note about
  // them, which CSV output sends to standard error, so the name is checked on that stream as well.
  const AnalyzeOutcome twice = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Jets";
        o.format = "csv";
      },
      {Path(odd.c_str()), Path(odd.c_str())});
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_TRUE(no_control(twice.err)) << twice.err;
  EXPECT_NE(twice.err.find("sc\\x1b]0;x\\x07.csv"), std::string::npos) << twice.err;
}

// One bad input with the text its refusal must contain. The message is a std::string and not a
// plain pointer because the last case builds it at run time from the folder's path.
struct ErrorCase {
  const char* what;
  std::function<void(AnalyzeOptions&)> set;
  std::string message;  // a part of the message
};

TEST_F(LeagueAnalyze, BadInputIsRefusedWithStatusTwoAndNoOutput) {
  folder_.Write("note.txt", "not a scores file\n");
  // Each case breaks one thing and leaves the rest of the query valid, so the expected message is
  // the one reported. The numeric bounds lie just outside their range: 51 for 50 points of spread,
  // 64 for 63, 100 for 99, and week 0.
  const ErrorCase cases[] = {
      {"a name of no club", [](AnalyzeOptions& o) { o.team.team = "Dolphinz"; },
       "--team: unknown team \"Dolphinz\""},
      {"a name of two clubs in one season", [](AnalyzeOptions& o) { o.team.team = "New York"; },
       "--team: team \"New York\" names more than one club of 1996: New York Giants, New York "
       "Jets"},
      {"a name of different clubs in different seasons",
       [](AnalyzeOptions& o) { o.opponent.team = "Houston"; },
       "--opponent: team \"Houston\" names different clubs in these seasons: Houston Oilers "
       "(1996), Houston Texans (2002)"},
      {"a name no season of the span knows, of different clubs in other seasons",
       [](AnalyzeOptions& o) { o.opponent.team = "l.a."; },
       "--opponent: team \"Los Angeles\" names different clubs in other seasons: Los Angeles "
       "Chargers (2017 on), Los Angeles Rams (1980-1994), Los Angeles Rams (2016 on), Los Angeles "
       "Raiders (1982-1994); name the club you mean"},
      {"an unknown division", [](AnalyzeOptions& o) { o.team.division = "AFC Midwest"; },
       "--team-division \"AFC Midwest\": a division is named"},
      {"an unknown conference", [](AnalyzeOptions& o) { o.opponent.conference = "XFL"; },
       "--opponent-conference \"XFL\": a conference is AFC or NFC"},
      {"a spread bound out of range", [](AnalyzeOptions& o) { o.team.dog_more_than = "51"; },
       "--team-dog-more-than \"51\": a spread bound is 0 to 50 points"},
      {"a spread bound in quarter points",
       [](AnalyzeOptions& o) { o.opponent.fav_less_than = "3.25"; },
       "--opponent-fav-less-than \"3.25\""},
      {"a score bound out of range",
       [](AnalyzeOptions& o) {
         // The event's week is set so that the bound itself is refused. Without it the query would
         // break a second rule, the one tested by the case of an event condition without its week.
         o.event_same_week = true;
         o.event.win_less_than = "64";
       },
       "--win-less-than \"64\": a bound of 0 to 63 whole points"},
      {"a total bound out of range",
       [](AnalyzeOptions& o) {
         o.event_same_week = true;
         o.event.total_less_than = "100";
       },
       "--total-less-than \"100\": a bound of 0 to 99 whole points"},
      {"weeks out of range", [](AnalyzeOptions& o) { o.weeks = "0-5"; },
       "--weeks \"0-5\": weeks are LOW-HIGH"},
      {"an unknown day",
       [](AnalyzeOptions& o) {
         o.event_week_before = true;
         o.event.day = "Sonday";
       },
       "--day \"Sonday\": a day is Sun, Mon"},
      {"an unknown format", [](AnalyzeOptions& o) { o.format = "xml"; },
       "--format \"xml\": the formats are text, csv and json"},
      {"an event condition without its week",
       [](AnalyzeOptions& o) { o.event.lose_more_than = "7"; },
       "--lose-more-than is a condition on a game's result or day: add --event-same-week"},
      {"two choices of one kind",
       [](AnalyzeOptions& o) {
         o.team.team = "Bills";
         o.team.conference = "AFC";
       },
       "--team and --team-conference are two choices of one kind"},
      {"home and away",
       [](AnalyzeOptions& o) {
         o.opponent.home = true;
         o.opponent.away = true;
       },
       "--opponent-home and --opponent-away are two choices of one kind"},
      {"a season no source gives", [](AnalyzeOptions& o) { o.seasons = "1997-1999"; },
       "season 1998: no source gives it"},
      {"a missing source", [this](AnalyzeOptions& o) { o.sources = {Path("missing.csv")}; },
       "cannot read"},
      {"a folder as source", [this](AnalyzeOptions& o) { o.sources = {folder_.Path().string()}; },
       "is a folder, not a scores CSV or a statistics file"},
      {"a source of neither format", [this](AnalyzeOptions& o) { o.sources = {Path("note.txt")}; },
       "note.txt is neither a scores CSV"},
      {"a control byte in a typed name", [](AnalyzeOptions& o) { o.team.team = "Dol\x1b[2Jphins"; },
       "unknown team \"Dol\\x1b[2Jphins\""},
      {"a control of the C1 set (CSI) in a typed value",
       [](AnalyzeOptions& o) {
         // The literal is split because a hex escape in C++ takes in as many hex digits as follow:
         // "\x9B2J" would be read as one escape of 9B2. The two bytes are the UTF-8 form of the
         // control U+009B, and both must be shown as escapes.
         o.team.division =
             "\xC2\x9B"
             "2J";
       },
       "--team-division \"\\xc2\\x9b2J\""},
      {"a control byte in the name of a source",
       [this](AnalyzeOptions& o) { o.sources = {Path("gone\x1b[2J.csv")}; },
       "cannot read " + (folder_ / "gone\\x1b[2J.csv").string()},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AnalyzeOutcome outcome = Run(c.set);
    EXPECT_EQ(outcome.status, 2);
    // A refusal must leave standard output empty, so that a program reading it does not take part
    // of a result for the whole.
    EXPECT_EQ(outcome.Out(), "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for the prefix.
    EXPECT_EQ(outcome.err.rfind("pylonix-league: ", 0), 0u) << outcome.err;
    // Checks every byte of the message, beyond the part compared above. Bytes from 128 up pass
    // here, so the C1 control is covered by its expected message and not by this loop.
    for (const char c : outcome.err)
      EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 32 && c != 127)) << outcome.err;
  }
}

// A line that cannot be read matters only in a season asked for; --skip-bad-lines leaves it out
// and names it.
TEST_F(LeagueAnalyze, ABadLineOfASeasonAskedForIsAnErrorUnlessSkipped) {
  folder_.Write("bad.csv", kInvented + Game("9/14/1997", 1997, 3, "Tennessee Oilers", "x", "10",
                                            "Baltimore Ravens", "TEN", "-3", "40"));
  const std::vector<std::string> bad = {Path("bad.csv")};
  const AnalyzeOutcome other_season = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Titans";
        o.seasons = "1996,1999";
      },
      bad);
  EXPECT_EQ(other_season.status, 0) << other_season.err;
  // With no seasons named, those the file holds are all asked for, 1997 among them, so the bad
  // line now counts although the query is otherwise the same.
  const AnalyzeOutcome refused = Run([](AnalyzeOptions& o) { o.team.team = "Titans"; }, bad);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.Out(), "");
  EXPECT_NE(refused.err.find(Path("bad.csv") + ": line 13: score \"x\" is not a whole number"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("--skip-bad-lines leaves such lines out"), std::string::npos)
      << refused.err;
  const AnalyzeOutcome skipped = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Titans";
        o.skip_bad_lines = true;
      },
      bad);
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  // Two lists are expected: the line with its reason, then the clubs which that line leaves
  // without a game. The second tells the reader that the club's record may lack a game. Both stand
  // in the header, before the first empty line, so Body() does not return them.
  EXPECT_NE(skipped.Out().find("Lines left out:\n  " + Path("bad.csv") +
                               ": line 13: score \"x\" is not a whole number\n"
                               "Clubs without a game for a line left out:\n  " +
                               Path("bad.csv") +
                               ": 1997 week 3, line 13 left out: Baltimore and Tennessee without "
                               "a game\n"),
            std::string::npos)
      << skipped.Out();
  // The same record as from the file without the bad line, so the line left out has added neither
  // a game nor a tie of 0-0.
  EXPECT_EQ(Body(skipped)[Body(skipped).size() - 2],
            "record :   4-  1- 1  .750    against spread :   2-  3- 1  .417");
  // Beside CSV the same lists go to standard error.
  const AnalyzeOutcome csv = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Titans";
        o.skip_bad_lines = true;
        o.format = "csv";
      },
      bad);
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.err, "pylonix-league: lines left out:\n  " + Path("bad.csv") +
                         ": line 13: score \"x\" is not a whole number\n"
                         "pylonix-league: clubs without a game for a line left out:\n  " +
                         Path("bad.csv") +
                         ": 1997 week 3, line 13 left out: Baltimore and Tennessee without a "
                         "game\n");
}

// The file is read in pieces of whole lines side by side: a quoted field that holds a line end
// and commas stays in its row, and every line keeps its number.
TEST_F(LeagueAnalyze, AQuotedLineEndStaysInItsRowAndLinesKeepTheirNumbers) {
  std::string quoted = kInvented;
  // The Bills' game of 2002 (line 12) gets a stadium over two lines, with commas and quotes.
  const std::string bills = "Buffalo Bills,17,28,Miami Dolphins,MIA,-1,45,";
  const std::size_t at = quoted.find(bills);
  // Guards the insert below. If Game() wrote its columns in another way, the search would find
  // nothing, and the test should stop here and not insert at a meaningless place.
  ASSERT_NE(at, std::string::npos);
  // Inside a quoted CSV field a doubled quote stands for one quote, and commas and line ends are
  // plain text. A reader that split the file at each line end would cut this row in two and take
  // "Orchard Park" for the start of a game.
  quoted.insert(at + bills.size(), "\"Ralph Wilson, \"\"The Ralph\"\"\nOrchard Park, NY\"");
  quoted +=
      Game("9/15/2002", 2002, 2, "New England Patriots", "x", "3", "New York Jets", "NE", "-3",
           "40");  // line 14: the row of line 12 runs over line 13
  folder_.Write("quoted.csv", quoted);
  const AnalyzeOutcome refused =
      Run([](AnalyzeOptions& o) { o.team.team = "Dolphins"; }, {Path("quoted.csv")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find(Path("quoted.csv") + ": line 14: score \"x\" is not a whole number"),
            std::string::npos)
      << refused.err;
  const AnalyzeOutcome skipped = Run(
      [](AnalyzeOptions& o) {
        o.team.team = "Dolphins";
        o.skip_bad_lines = true;
        o.format = "csv";
      },
      {Path("quoted.csv")});
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  // The row with the long field must come through whole: the score, spread and total that stand
  // before it are unchanged, and the second half of the field has not become a row of its own.
  EXPECT_NE(skipped.Out().find("2002,2,2002-09-15,Miami,Buffalo,away,28,17,W,-1,W,45,P\n"),
            std::string::npos)
      << skipped.Out();
}

}  // namespace
}  // namespace pylonix::league
