/*
 * Holds the clubs as one constant table and answers questions about a club in a given year by
 * scanning short arrays of year spans, both ends included. NameIn decides whether the club played
 * that year at all; DivisionIn and AbbreviationIn ask it first, so a gap in the names overrides
 * their own spans. Looking up a club by id ignores the year and compares text exactly, case
 * included. Nothing here changes after compile time, so views and pointers into the table stay
 * valid for the whole run.
 */
#include "league/club_table.h"

namespace pylonix::league {

namespace {

// An open span ends in an ordinary number, 9999, so the range tests need no special case: 2030
// falls in a club's last span like any other year.
constexpr int kOpen = kOpenYear;
constexpr int k1 = kFirstClubYear;
// 2001, the year before k8: the two division spans of a club meet without a gap or an overlap, so
// one year never matches both.
constexpr int k6End = kFirstEightDivisionYear - 1;
constexpr int k8 = kFirstEightDivisionYear;

// Indexed by division code, so the order must follow DivisionCode. Codes 0, 7 and 8 stand for no
// division and hold empty names to keep the later ones in place. Four names appear twice, once for
// each era: "AFC West" is both 3 and 12.
constexpr std::array<std::string_view, 17> kDivisionNames = {
    "",          "AFC East",  "AFC Central", "AFC West",  "NFC East",  "NFC Central", "NFC West",
    "",          "",          "AFC East",    "AFC North", "AFC South", "AFC West",    "NFC East",
    "NFC North", "NFC South", "NFC West"};

// The clubs in order of their ids. Names and divisions as the clubs played: the Cardinals in
// the NFC East until 2001; Seattle in the AFC West from 1977 to 2001; the Browns absent
// 1996-1998 (the Ravens are a club of their own from 1996); the expansion clubs of 1995 in the
// AFC Central and the NFC West; the realignment of 2002 into eight divisions of four. The
// nflverse file names the Chargers, the Rams and the Raiders by their city of each season (SD
// and LAC, STL and LA, OAK and LV), every other club by its id.
constexpr std::array<Club, 32> kClubs = {{
    {"ARI",
     {"CRD"},
     {{{"St. Louis", "Cardinals", k1, 1987},
       {"Phoenix", "Cardinals", 1988, 1993},
       {"Arizona", "Cardinals", 1994, kOpen}}},
     {{{k1, k6End, kNfcEast6}, {k8, kOpen, kNfcWest}}}},
    {"ATL",
     {},
     {{{"Atlanta", "Falcons", k1, kOpen}}},
     {{{k1, k6End, kNfcWest6}, {k8, kOpen, kNfcSouth}}}},
    {"BAL",
     {"RAV"},
     {{{"Baltimore", "Ravens", 1996, kOpen}}},
     {{{1996, k6End, kAfcCentral}, {k8, kOpen, kAfcNorth}}}},
    {"BUF",
     {},
     {{{"Buffalo", "Bills", k1, kOpen}}},
     {{{k1, k6End, kAfcEast6}, {k8, kOpen, kAfcEast}}}},
    {"CAR",
     {},
     {{{"Carolina", "Panthers", 1995, kOpen}}},
     {{{1995, k6End, kNfcWest6}, {k8, kOpen, kNfcSouth}}}},
    {"CHI",
     {},
     {{{"Chicago", "Bears", k1, kOpen}}},
     {{{k1, k6End, kNfcCentral}, {k8, kOpen, kNfcNorth}}}},
    {"CIN",
     {},
     {{{"Cincinnati", "Bengals", k1, kOpen}}},
     {{{k1, k6End, kAfcCentral}, {k8, kOpen, kAfcNorth}}}},
    {"CLE",
     {},
     {{{"Cleveland", "Browns", k1, 1995}, {"Cleveland", "Browns", 1999, kOpen}}},
     {{{k1, k6End, kAfcCentral}, {k8, kOpen, kAfcNorth}}}},
    {"DAL",
     {},
     {{{"Dallas", "Cowboys", k1, kOpen}}},
     {{{k1, k6End, kNfcEast6}, {k8, kOpen, kNfcEast}}}},
    {"DEN",
     {},
     {{{"Denver", "Broncos", k1, kOpen}}},
     {{{k1, k6End, kAfcWest6}, {k8, kOpen, kAfcWest}}}},
    {"DET",
     {},
     {{{"Detroit", "Lions", k1, kOpen}}},
     {{{k1, k6End, kNfcCentral}, {k8, kOpen, kNfcNorth}}}},
    {"GB",
     {"GNB"},
     {{{"Green Bay", "Packers", k1, kOpen}}},
     {{{k1, k6End, kNfcCentral}, {k8, kOpen, kNfcNorth}}}},
    {"HOU", {"HTX"}, {{{"Houston", "Texans", k8, kOpen}}}, {{{k8, kOpen, kAfcSouth}}}},
    {"IND",
     {"CLT"},
     {{{"Baltimore", "Colts", k1, 1983}, {"Indianapolis", "Colts", 1984, kOpen}}},
     {{{k1, k6End, kAfcEast6}, {k8, kOpen, kAfcSouth}}}},
    {"JAX",
     {"JAC"},
     {{{"Jacksonville", "Jaguars", 1995, kOpen}}},
     {{{1995, k6End, kAfcCentral}, {k8, kOpen, kAfcSouth}}}},
    {"KC",
     {"KAN"},
     {{{"Kansas City", "Chiefs", k1, kOpen}}},
     {{{k1, k6End, kAfcWest6}, {k8, kOpen, kAfcWest}}}},
    {"LAC",
     {"SD", "SDG"},
     {{{"San Diego", "Chargers", k1, 2016}, {"Los Angeles", "Chargers", 2017, kOpen}}},
     {{{k1, k6End, kAfcWest6}, {k8, kOpen, kAfcWest}}},
     {{{"SD", k1, 2016}, {"LAC", 2017, kOpen}}}},
    {"LAR",
     {"STL", "RAM"},
     {{{"Los Angeles", "Rams", k1, 1994},
       {"St. Louis", "Rams", 1995, 2015},
       {"Los Angeles", "Rams", 2016, kOpen}}},
     {{{k1, k6End, kNfcWest6}, {k8, kOpen, kNfcWest}}},
     {{{"LA", k1, 1994}, {"STL", 1995, 2015}, {"LA", 2016, kOpen}}}},
    {"MIA",
     {},
     {{{"Miami", "Dolphins", k1, kOpen}}},
     {{{k1, k6End, kAfcEast6}, {k8, kOpen, kAfcEast}}}},
    {"MIN",
     {},
     {{{"Minnesota", "Vikings", k1, kOpen}}},
     {{{k1, k6End, kNfcCentral}, {k8, kOpen, kNfcNorth}}}},
    {"NE",
     {"NWE"},
     {{{"New England", "Patriots", k1, kOpen}}},
     {{{k1, k6End, kAfcEast6}, {k8, kOpen, kAfcEast}}}},
    {"NO",
     {"NOR"},
     {{{"New Orleans", "Saints", k1, kOpen}}},
     {{{k1, k6End, kNfcWest6}, {k8, kOpen, kNfcSouth}}}},
    {"NYG",
     {},
     {{{"New York", "Giants", k1, kOpen}}},
     {{{k1, k6End, kNfcEast6}, {k8, kOpen, kNfcEast}}}},
    {"NYJ",
     {},
     {{{"New York", "Jets", k1, kOpen}}},
     {{{k1, k6End, kAfcEast6}, {k8, kOpen, kAfcEast}}}},
    {"OAK",
     {"LVR", "RAI"},
     {{{"Oakland", "Raiders", k1, 1981},
       {"Los Angeles", "Raiders", 1982, 1994},
       {"Oakland", "Raiders", 1995, 2019},
       {"Las Vegas", "Raiders", 2020, kOpen}}},
     {{{k1, k6End, kAfcWest6}, {k8, kOpen, kAfcWest}}},
     {{{"OAK", k1, 2019}, {"LV", 2020, kOpen}}}},
    {"PHI",
     {},
     {{{"Philadelphia", "Eagles", k1, kOpen}}},
     {{{k1, k6End, kNfcEast6}, {k8, kOpen, kNfcEast}}}},
    {"PIT",
     {},
     {{{"Pittsburgh", "Steelers", k1, kOpen}}},
     {{{k1, k6End, kAfcCentral}, {k8, kOpen, kAfcNorth}}}},
    {"SEA",
     {},
     {{{"Seattle", "Seahawks", k1, kOpen}}},
     {{{k1, k6End, kAfcWest6}, {k8, kOpen, kNfcWest}}}},
    {"SF",
     {"SFO"},
     {{{"San Francisco", "49ers", k1, kOpen}}},
     {{{k1, k6End, kNfcWest6}, {k8, kOpen, kNfcWest}}}},
    {"TB",
     {"TAM"},
     {{{"Tampa Bay", "Buccaneers", k1, kOpen}}},
     {{{k1, k6End, kNfcCentral}, {k8, kOpen, kNfcSouth}}}},
    {"TEN",
     {"OTI"},
     {{{"Houston", "Oilers", k1, 1996},
       {"Tennessee", "Oilers", 1997, 1998},
       {"Tennessee", "Titans", 1999, kOpen}}},
     {{{k1, k6End, kAfcCentral}, {k8, kOpen, kAfcSouth}}}},
    {"WAS",
     {"WSH"},
     {{{"Washington", "Redskins", k1, 2019},
       {"Washington", "Football Team", 2020, 2021},
       {"Washington", "Commanders", 2022, kOpen}}},
     {{{k1, k6End, kNfcEast6}, {k8, kOpen, kNfcEast}}}},
}};

}  // namespace

std::string_view DivisionName(int code) {
  // The range test comes before the index: -1 and 17 get the empty name from here, 7 gets it from
  // the table.
  return code >= 0 && code < static_cast<int>(kDivisionNames.size()) ? kDivisionNames[code] : "";
}

int DivisionCodeOf(std::string_view name, int year) {
  if (name.empty()) return 0;
  // The year picks the codes to search, since a name alone can fit two. Names of the other era are
  // not found: "AFC Central" gives 2 in 2001 but 0 in 2002, where only 9 to 16 are tried.
  const int first = year >= kFirstEightDivisionYear ? kAfcEast : kAfcEast6;
  const int last = year >= kFirstEightDivisionYear ? kNfcWest : kNfcWest6;
  for (int code = first; code <= last; ++code)
    if (kDivisionNames[code] == name) return code;
  return 0;
}

const ClubName* Club::NameIn(int year) const {
  // Unused slots of the array have an empty location and the span 0 to 0; the location test keeps
  // year 0 from matching one of them.
  for (const ClubName& name : names)
    if (!name.location.empty() && year >= name.first && year <= name.last) return &name;
  return nullptr;
}

std::uint8_t Club::DivisionIn(int year) const {
  // The division spans run across years a club missed. Cleveland's first covers 1980 to 2001, so
  // without this test 1997 would give the AFC Central instead of 0.
  if (!NameIn(year)) return 0;
  for (const ClubDivision& division : divisions)
    if (division.code != 0 && year >= division.first && year <= division.last) return division.code;
  return 0;
}

std::string_view Club::AbbreviationIn(int year) const {
  // Without this test the fallback to `id` below would name a club in a year it did not play, such
  // as "CLE" in 1997.
  if (!NameIn(year)) return {};
  for (const ClubAbbreviation& abbreviation : abbreviations)
    if (!abbreviation.id.empty() && year >= abbreviation.first && year <= abbreviation.last)
      return abbreviation.id;
  // Reached by clubs with no abbreviation spans, such as Dallas. The Rams do have them: 2000 gives
  // "STL" and 2016 gives "LA", neither of which is their id.
  return id;
}

bool Club::HasDataSetId(std::string_view text) const {
  // Unused alias slots are empty, so an empty text would otherwise match any club with a free
  // slot.
  if (text.empty()) return false;
  if (text == id) return true;
  for (std::string_view alias : aliases)
    if (text == alias) return true;
  return false;
}

bool Club::HasId(std::string_view text) const {
  if (HasDataSetId(text)) return true;
  // Spans are ignored here: "LV" names the Raiders whatever the season in question. The empty test
  // is needed again because unused abbreviation slots are empty too.
  for (const ClubAbbreviation& abbreviation : abbreviations)
    if (!text.empty() && text == abbreviation.id) return true;
  return false;
}

std::span<const Club> Clubs() {
  return kClubs;
}

const Club* ClubWithId(std::string_view id) {
  // No id is listed for two clubs, so the table's order does not affect the result. An id follows
  // the franchise, not the city: "HOU" is the Texans, while the Oilers are found under "TEN" or
  // "OTI".
  for (const Club& club : kClubs)
    if (club.HasId(id)) return &club;
  return nullptr;
}

// The season plays no part: "Los Angeles" becomes "L.A." even for 2016, when the table has only
// the Rams there.
std::string DisplayLocation(std::string_view location) {
  if (location == "New York") return "N.Y.";
  if (location == "Los Angeles") return "L.A.";
  return std::string(location);
}

// A location already written out passes through unchanged, so calling this on either form gives
// the table's spelling.
std::string FullLocation(std::string_view display_location) {
  if (display_location == "N.Y.") return "New York";
  if (display_location == "L.A.") return "Los Angeles";
  return std::string(display_location);
}

}  // namespace pylonix::league
