// The club table against the real seasons of the test data's scores extract: in every season the
// clubs the table puts in one division meet twice (division rivals play home and away), and
// from 2002 no other two clubs do; every club of the file is one of the table's under the name
// it played under that season.
#include "league/club_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "league/club_names.h"
#include "league/csv_table.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace pylonix::league {
namespace {

// The seasons from 1980 of the committed extract; a larger data folder holds these and more.
const std::set<int> kExtractSeasons = {1983, 1984, 1985, 1986, 1991, 1992, 1993, 1994, 1995, 1996,
                                       1997, 1998, 1999, 2000, 2001, 2002, 2011, 2012, 2021, 2022};

TEST(ClubTable, DivisionsAreThoseOfTheRealStandings) {
  const auto path = pylonix::testing::TestDataFile(pylonix::testing::kScoresFile);
  const std::string text = pylonix::testing::ReadFileBytes(path);
  ASSERT_FALSE(text.empty()) << "no scores extract at " << path;
  std::map<int, std::map<std::pair<std::string, std::string>, int>> meetings;  // year -> pair
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  ClubDirectory directory;
  while (std::getline(in, line)) {
    std::vector<std::string> f(1);
    for (char c : line)
      if (c == ',')
        f.emplace_back();
      else
        f.back().push_back(c);
    const int year = std::stoi(f[1]);
    if (year < kFirstClubYear || f[3] != "FALSE") continue;
    const SeasonClubs& clubs = directory.Season(year);
    const SeasonClubs::Found home = clubs.Find(f[4]), away = clubs.Find(f[7]);
    ASSERT_TRUE(home.team && away.team) << year << ": " << f[7] << " at " << f[4];
    EXPECT_EQ(home.team->name, f[4]) << year;  // the table's name of that season
    EXPECT_EQ(away.team->name, f[7]) << year;
    ++meetings[year][std::minmax(home.team->id, away.team->id)];
  }
  std::set<int> seasons;
  for (const auto& [year, pairs] : meetings) seasons.insert(year);
  if (pylonix::testing::LargerTestData())
    ASSERT_TRUE(std::includes(seasons.begin(), seasons.end(), kExtractSeasons.begin(),
                              kExtractSeasons.end()));
  else
    ASSERT_EQ(seasons, kExtractSeasons);
  for (const auto& [year, pairs] : meetings) {
    std::set<std::pair<std::string, std::string>> twice, rivals;
    for (const auto& [pair, count] : pairs)
      if (count >= 2) twice.insert(pair);
    for (const Club& a : Clubs())
      for (const Club& b : Clubs())
        if (a.id < b.id && a.DivisionIn(year) != 0 && a.DivisionIn(year) == b.DivisionIn(year))
          rivals.insert({std::string(a.id), std::string(b.id)});
    // Before 2002 the last-placed clubs of two five-club divisions could meet twice too.
    if (year >= kFirstEightDivisionYear) {
      EXPECT_EQ(twice, rivals) << year;
    } else {
      for (const auto& pair : rivals)
        EXPECT_TRUE(twice.contains(pair)) << year << ": " << pair.first << " " << pair.second;
    }
  }
}

// Codes by era, and a few seasons' standings as published: the Cardinals in the NFC East until
// 2001, Seattle in the AFC West until 2001, the Browns absent 1996-1998, Houston from 2002.
TEST(ClubTable, NamesAndDivisionsOfTheirSeasons) {
  const struct {
    const char* id;
    int year;
    const char* name;  // "" when the club did not play
    std::uint8_t division;
  } cases[] = {
      {"ARI", 1987, "St. Louis Cardinals", kNfcEast6},
      {"ARI", 1994, "Arizona Cardinals", kNfcEast6},
      {"ARI", 2002, "Arizona Cardinals", kNfcWest},
      {"SEA", 2001, "Seattle Seahawks", kAfcWest6},
      {"SEA", 2002, "Seattle Seahawks", kNfcWest},
      {"CLE", 1997, "", 0},
      {"CLE", 1999, "Cleveland Browns", kAfcCentral},
      {"HOU", 2001, "", 0},
      {"HOU", 2002, "Houston Texans", kAfcSouth},
      {"TEN", 1998, "Tennessee Oilers", kAfcCentral},
      {"OAK", 1982, "Los Angeles Raiders", kAfcWest6},
      {"LVR", 2020, "Las Vegas Raiders", kAfcWest},
      {"LAC", 2016, "San Diego Chargers", kAfcWest},
      {"SD", 2017, "Los Angeles Chargers", kAfcWest},
      {"LAR", 2015, "St. Louis Rams", kNfcWest},
      {"STL", 2016, "Los Angeles Rams", kNfcWest},
      {"WAS", 2019, "Washington Redskins", kNfcEast},
      {"WAS", 2021, "Washington Football Team", kNfcEast},
      {"WAS", 2026, "Washington Commanders", kNfcEast},
      {"IND", 1983, "Baltimore Colts", kAfcEast6},
      {"TB", 2001, "Tampa Bay Buccaneers", kNfcCentral},
      {"CAR", 1995, "Carolina Panthers", kNfcWest6},
  };
  for (const auto& c : cases) {
    const Club* club = ClubWithId(c.id);
    ASSERT_NE(club, nullptr) << c.id;
    const ClubName* name = club->NameIn(c.year);
    EXPECT_EQ(name ? std::string(name->location) + " " + std::string(name->nickname) : "", c.name)
        << c.id << " " << c.year;
    EXPECT_EQ(club->DivisionIn(c.year), c.division) << c.id << " " << c.year;
  }
  for (int year : {1980, 1995, 1999, 2001, 2002, 2020, 2026}) {
    int clubs = 0;
    for (const Club& club : Clubs()) clubs += club.NameIn(year) != nullptr;
    EXPECT_EQ(clubs, year < 1995 ? 28 : year < 1999 ? 30 : year < 2002 ? 31 : 32) << year;
  }
}

// The nflverse file's abbreviation of each club in each season: the Chargers, Rams and Raiders
// by their city of the season, every other club by its id; an abbreviation of any season is
// one of the club's ids, one the scores data set does not use only that.
TEST(ClubTable, AbbreviationsOfTheNflverseFileBySeason) {
  const struct {
    const char* id;
    int year;
    const char* abbreviation;
  } cases[] = {
      {"LAR", 1999, "STL"}, {"LAR", 2015, "STL"}, {"LAR", 2016, "LA"},  {"OAK", 2019, "OAK"},
      {"OAK", 2020, "LV"},  {"LAC", 2016, "SD"},  {"LAC", 2017, "LAC"}, {"WAS", 2022, "WAS"},
      {"HOU", 2002, "HOU"}, {"HOU", 2001, ""},    {"TEN", 1999, "TEN"}, {"JAX", 2022, "JAX"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClubWithId(c.id)->AbbreviationIn(c.year), c.abbreviation) << c.id << " " << c.year;
  for (int year : {1999, 2010, 2022}) {
    std::set<std::string_view> seen;
    for (const Club& club : Clubs())
      if (club.NameIn(year)) {
        EXPECT_TRUE(seen.insert(club.AbbreviationIn(year)).second) << year;
      }
  }
  EXPECT_EQ(ClubWithId("LV"), ClubWithId("OAK"));
  EXPECT_EQ(ClubWithId("LA"), ClubWithId("LAR"));
  EXPECT_FALSE(ClubWithId("OAK")->HasDataSetId("LV"));
  EXPECT_TRUE(ClubWithId("OAK")->HasDataSetId("LVR"));
  ClubDirectory directory;
  EXPECT_EQ(directory.Season(2022).WithAbbreviation("LV")->name, "Las Vegas Raiders");
  EXPECT_EQ(directory.Season(2022).WithAbbreviation("OAK"), nullptr);
}

// A name of the scores file: the full name, the location or the nickname where it names one
// club of the season; anything else is refused with the candidates.
TEST(ClubNames, FindsAClubByAnyNameThatNamesOnlyIt) {
  ClubDirectory directory;
  const SeasonClubs& clubs = directory.Season(2021);
  const struct {
    const char* name;
    const char* found;  // "" when refused
    const char* problem;
  } cases[] = {
      {"Washington Football Team", "Washington Football Team", ""},
      {"Tampa Bay", "Tampa Bay Buccaneers", ""},
      {"Las Vegas", "Las Vegas Raiders", ""},
      {"Patriots", "New England Patriots", ""},
      {"Los Angeles Chargers", "Los Angeles Chargers", ""},
      {"New York", "",
       "team \"New York\" names more than one club of 2021: New York Giants, New York Jets"},
      {"Los Angeles", "",
       "names more than one club of 2021: Los Angeles Chargers, Los Angeles Rams"},
      {"Oakland Raiders", "",
       "unknown team \"Oakland Raiders\": no club of 2021 is named so (did you mean Las Vegas "
       "Raiders?)"},
      {"Redskins", "", "unknown team \"Redskins\": no club of 2021 is named so"},
  };
  for (const auto& c : cases) {
    const SeasonClubs::Found found = clubs.Find(c.name);
    EXPECT_EQ(found.team ? found.team->name : "", c.found) << c.name;
    if (!found.team) {
      EXPECT_NE(NameProblem(c.name, 2021, found).find(c.problem), std::string::npos)
          << NameProblem(c.name, 2021, found);
    }
  }
  EXPECT_EQ(directory.Season(2016).Find("Los Angeles").team->name, "Los Angeles Rams");
  EXPECT_EQ(clubs.WithId("LVR")->name, "Las Vegas Raiders");
  EXPECT_EQ(clubs.WithId("OAK")->name, "Las Vegas Raiders");
  EXPECT_EQ(clubs.WithId("XYZ"), nullptr);
}

// A teams file's names join the table's for every season of the club its id names; a division
// it gives otherwise is noted, the table's kept; an id the table does not know is noted.
TEST(ClubNames, ATeamsFileAddsItsNamesAndIsCheckedAgainstTheTable) {
  const auto table = ParseCsv(
      "team_name,team_name_short,team_id,team_id_pfr,team_conference,team_division,"
      "team_conference_pre2002,team_division_pre2002\n"
      "Arizona Cardinals,Cardinals,ARI,CRD,NFC,NFC West,NFC,NFC West\n"
      "Oakland Raiders,Raiders,OAK,RAI,AFC,AFC West,AFC,AFC West\n"
      "London Monarchs,Monarchs,LON,LON,AFC,,AFC,\n");
  ASSERT_TRUE(table) << table.Message();
  std::vector<LineNote> errors, notes;
  const TeamsFile teams = ReadTeams(*table, errors);
  ASSERT_TRUE(errors.empty());
  ClubDirectory directory;
  directory.AddTeamsFile(teams, {1998, 2001, 2002}, notes);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].line, 2);
  EXPECT_EQ(notes[0].text,
            "Arizona Cardinals: NFC West in the teams file, NFC East in the club table for "
            "1998-2001; the club table's kept");
  EXPECT_EQ(notes[1].line, 4);
  EXPECT_NE(notes[1].text.find("London Monarchs (id LON) is no club the tool knows"),
            std::string::npos);
  EXPECT_EQ(directory.Season(2021).Find("Oakland Raiders").team->name, "Las Vegas Raiders");
  EXPECT_EQ(directory.Season(2021).Find("Oakland").team, nullptr);  // short forms: the table's
  EXPECT_EQ(directory.Season(1998).Find("Arizona").team->division, kNfcEast6);
}

}  // namespace
}  // namespace pylonix::league
