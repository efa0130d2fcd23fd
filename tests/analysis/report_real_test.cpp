// Screen reports on the real 1983-1986 seasons, page by page and line by line, against lines
// written straight from the games file: the date from the standard calendar, the names from the
// teams file, the scores, the line and both results, the headings and the page breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/evaluation_fixture.h"
#include "analysis/real_games.h"
#include "support/real_seasons.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::Letter;
using testing::RealData;
using testing::RealGame;
using testing::Side;

// Rows 3 to 22 of the report area hold these lines; row 23 is left for the page prompt.
constexpr int kLinesPerPage = 20;
const std::string kBlankRow(62, ' ');

// The report line of one side of a game, columns 19..80.
std::string GameLine(const RealData& data, const Side& side) {
  std::string line(62, ' ');
  const auto put = [&](int column, const std::string& text) {
    // Text overwrites blanks in place, so the line stays 62 long while each field fits. Fields go
    // in from left to right, and a later one wins where a long name reaches into it.
    line.replace(column - 19, text.size(), text);
  };
  char text[16];
  put(19, testing::DateCells(*side.game));
  if (side.home) put(30, "at");
  put(33, testing::ShownName(data, side.Name()));
  put(48, side.home ? "vs " : "at ");
  put(51, testing::ShownName(data, side.OpponentName()));
  std::snprintf(text, sizeof text, "%2d-%2d %c", side.Own(), side.Other(),
                Letter(side.Own() - side.Other()));
  put(66, text);
  const int halves = side.Halves();
  // The letters follow the whole points, not only the side: a line of 0 or half a point reads "Fv"
  // for both clubs. With 7 halves the underdog gets "Dg", " 3" and the half sign in column 78.
  put(74, side.Favourite(data) || halves / 2 == 0 ? "Fv" : "Dg");
  std::snprintf(text, sizeof text, "%2d", halves / 2);
  put(76, text);
  if (halves % 2 == 1) line[78 - 19] = static_cast<char>(171);
  // The margin is counted in half points, so it stays whole. A 3-point favourite winning 20-10 has
  // 2 * 10 - 6 = 14, a W; the underdog losing 17-20 has -6 + 6 = 0, a T.
  line[80 - 19] = Letter(side.AtsMargin(data));
  return line;
}

// 28 dashes, a blank, four digits, a blank and 28 dashes make exactly the 62 columns of the report
// area.
std::string Heading(int season_year) {
  const std::string dashes(28, '-');
  return dashes + " " + std::to_string(season_year) + " " + dashes;
}

// The expected report: its pages of lines and its closing line.
struct ExpectedReport {
  // One empty page to begin with, so that pages.back() is valid before the first line is added.
  std::vector<std::vector<std::string>> pages{1};
  std::string closing;
  int matches = 0;
};

// Every side of every game that `wanted` accepts, in the report's order (season, the club's
// slot, week), with headings and page breaks.
ExpectedReport Expected(const RealData& data, const testing::RealSeasons& seasons,
                        const std::function<bool(const Side&)>& wanted) {
  std::vector<Side> sides;
  // Each game is offered twice, once from either side, so a game between two wanted clubs gives
  // two lines. The sides point into data.games, which must stay unchanged while they are used.
  for (const RealGame& game : data.games)
    for (bool home : {true, false})
      if (wanted(Side{&game, home})) sides.push_back(Side{&game, home});
  std::stable_sort(sides.begin(), sides.end(), [&](const Side& a, const Side& b) {
    const auto key = [&](const Side& s) {
      return std::tuple(s.game->season_year, seasons.SlotOfName(data, s.Name()), s.game->week);
    };
    return key(a) < key(b);
  });

  ExpectedReport report;
  // The season whose heading stands on the current page; 0 means none yet.
  int heading = 0;
  const auto add = [&](const std::string& line) {
    report.pages.back().push_back(line);
    // A new page is opened as soon as the 20th line is in, even when no game follows. The last
    // page can therefore be empty and hold only the closing line.
    if (static_cast<int>(report.pages.back().size()) == kLinesPerPage) {
      report.pages.emplace_back();
      heading = 0;
    }
  };
  int su[3] = {0, 0, 0};
  int ats[3] = {0, 0, 0};
  const auto count = [](int counts[3], int margin) {
    ++counts[margin > 0 ? 0 : margin < 0 ? 1 : 2];
  };
  for (const Side& side : sides) {
    // A loop, not a single test: if the heading itself is the 20th line, add() opens a new page
    // and sets heading back to 0, and the next turn repeats the heading there.
    while (heading != side.game->season_year) {
      heading = side.game->season_year;
      add(Heading(heading));
    }
    add(GameLine(data, side));
    count(su, side.Own() - side.Other());
    count(ats, side.AtsMargin(data));
  }
  report.matches = static_cast<int>(sides.size());
  // The parts are 9 + 16 + 21 + 16 = 62 characters while the counts fit their fields, so the
  // padding in ExpectReport comes to nothing.
  report.closing = "record : " + testing::FormattedRecord(su) +
                   "    against spread : " + testing::FormattedRecord(ats);
  return report;
}

class ReportReal : public testing::RealSeasonsTest {
 protected:
  // Runs the report to the screen once per page, turning `page` pages, and compares each page.
  void ExpectReport(const AnalysisQuery& query, const ExpectedReport& expected) {
    const int last = static_cast<int>(expected.pages.size()) - 1;
    for (int page = 0; page <= last; ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      testing::ScriptedPlatform platform;
      // With one space per page to turn, the run stops for want of a key at the next break, and
      // the wanted page is left on the screen to be compared.
      platform.Type(std::string(page, ' '));
      Console con(platform);
      ClearReportArea(con);
      bool ran_out = false;
      bool cut_short = false;
      try {
        cut_short = RunAnalysis(con, seasons_.db, query, ReportMode::kScreen);
      } catch (const testing::ScriptExhausted&) {
        ran_out = true;
      }
      // Fatal, because the rows compared below would belong to another page if the run had stopped
      // elsewhere.
      ASSERT_EQ(ran_out, page < last) << "the report waits at each page break";
      EXPECT_FALSE(cut_short);
      std::vector<std::string> rows = expected.pages[page];
      if (page < last) {
        rows.push_back("      Press spacebar for next page                            ");
      } else {
        rows.push_back(kBlankRow);
        rows.push_back(expected.closing + std::string(62 - expected.closing.size(), ' '));
      }
      // A full page has 20 lines and the prompt; a last page has at most 19 lines, a blank and the
      // closing line. Both come to at most 21 rows, so this only adds blanks.
      rows.resize(21, kBlankRow);
      for (int row = 3; row <= 23; ++row)
        EXPECT_EQ(con.RowText(row).substr(18), rows[row - 3]) << "row " << row;
    }
  }

  const std::string& DivisionOf(const std::string& name) const {
    return testing::TeamOf(data_, name).division;
  }
};

TEST_F(ReportReal, OneClubInEveryYearPageByPage) {
  const std::string club = "Los Angeles Raiders";
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kTeamNo) = static_cast<std::int16_t>(SlotOf(club));
  query(kOpponentBlock, kAllTeams) = 1;
  query(kTimeBlock, kEveryYear) = 1;
  const ExpectedReport expected =
      Expected(data_, seasons_, [&](const Side& side) { return side.Name() == club; });
  // Sixteen games in each of four seasons. The fixed number keeps a misspelt club from passing
  // with an empty expectation.
  ASSERT_EQ(expected.matches, 64);
  ExpectReport(query, expected);
}

TEST_F(ReportReal, NfcHomeFavouritesOfThreeToSevenAndAHalfAgainstTheAfcIn1984And1986) {
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kConferenceNo) = 2;
  query(kTeamBlock, kHomeOnly) = 1;
  // The bounds include their ends: 3 and 7 and a half points are 6 and 15 in the half points
  // tested below.
  query(kTeamBlock, kFavMoreThan) = testing::Bound(3);
  query(kTeamBlock, kFavLessThan) = testing::Bound(7, true);
  query(kOpponentBlock, kConferenceNo) = 1;
  query(kTimeBlock, kSeasonChosen2) = 1;
  query(kTimeBlock, kSeasonChosen4) = 1;
  const ExpectedReport expected = Expected(data_, seasons_, [&](const Side& side) {
    const int year = side.game->season_year;
    const int halves = side.Halves();
    return (year == 1984 || year == 1986) && side.home &&
           DivisionOf(side.Name()).rfind("NFC", 0) == 0 &&
           DivisionOf(side.OpponentName()).rfind("AFC", 0) == 0 &&
           (side.Favourite(data_) || halves == 0) && halves >= 6 && halves <= 15;
  });
  // More than one page of games, so that at least one page break is compared.
  ASSERT_GT(expected.matches, kLinesPerPage);
  ExpectReport(query, expected);
}

TEST_F(ReportReal, GamesAfterASundayOfSevenPointsOrFewerInTheSecondHalfOfEachSeason) {
  using namespace std::chrono;
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  // The first week times 32 plus the last: weeks 9 to 16.
  query(kTimeBlock, kWeekRange) = 9 * 32 + 16;
  query(kTimeBlock, kWeekAfterEvent) = 1;
  query(kEventBlock, kScoreLessThan) = 7;
  query(kEventBlock, kGameDay) = 1;
  const ExpectedReport expected = Expected(data_, seasons_, [&](const Side& side) {
    if (side.game->week < 9) return false;
    // The event is looked up in the week just before, within the same season; a club without a
    // game then does not match.
    const RealGame* before = testing::PreviousGame(data_, *side.game, side.Name());
    if (before == nullptr) return false;
    const Side previous{before, before->home == side.Name()};
    const year_month_day date{year{before->year}, month{static_cast<unsigned>(before->month)},
                              day{static_cast<unsigned>(before->day)}};
    return previous.Own() <= 7 && weekday{sys_days{date}} == Sunday;
  });
  // At least three page breaks are sure to come up.
  ASSERT_GT(expected.matches, 3 * kLinesPerPage);
  ExpectReport(query, expected);
}

}  // namespace
}  // namespace pylonix
