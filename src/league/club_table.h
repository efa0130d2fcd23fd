// The franchises of the league from 1980 on, as the tool knows them without a teams file: each
// club's ids in the public data set, every name it played under with its seasons, and its
// division in every season.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pylonix::league {

// The first season the table describes, and the year an open span runs to.
inline constexpr int kFirstClubYear = 1980;
inline constexpr int kOpenYear = 9999;
// The first season of the eight divisions.
inline constexpr int kFirstEightDivisionYear = 2002;

// Division codes as the store holds them: 1..6 up to 2001, 9..16 from 2002.
enum DivisionCode : std::uint8_t {
  kAfcEast6 = 1,
  kAfcCentral = 2,
  kAfcWest6 = 3,
  kNfcEast6 = 4,
  kNfcCentral = 5,
  kNfcWest6 = 6,
  kAfcEast = 9,
  kAfcNorth = 10,
  kAfcSouth = 11,
  kAfcWest = 12,
  kNfcEast = 13,
  kNfcNorth = 14,
  kNfcSouth = 15,
  kNfcWest = 16,
};

// "AFC East" for codes 1..6 and 9..16; empty for any other code.
std::string_view DivisionName(int code);
// The code of a division name in a season of `year`'s era ("AFC East" is 1 in 1990, 9 in
// 2002), or 0.
int DivisionCodeOf(std::string_view name, int year);

struct ClubName {
  std::string_view location;  // written out: "New York", "Los Angeles"
  std::string_view nickname;
  int first = 0, last = 0;  // seasons, both included
};

struct ClubDivision {
  int first = 0, last = 0;
  std::uint8_t code = 0;
};

// The club's team abbreviation in the nflverse schedule file for the seasons it was so named.
struct ClubAbbreviation {
  std::string_view id;
  int first = 0, last = 0;
};

struct Club {
  std::string_view id;                      // the teams file's team_id
  std::array<std::string_view, 3> aliases;  // other ids the scores data set's files give it
  std::array<ClubName, 4> names;
  std::array<ClubDivision, 2> divisions;
  // Where the nflverse file names the club otherwise than by `id`: its abbreviation by season.
  std::array<ClubAbbreviation, 3> abbreviations = {};

  // The name the club played under in `year`, or nullptr when it did not play.
  const ClubName* NameIn(int year) const;
  // Its division code in `year` (0 when it did not play).
  std::uint8_t DivisionIn(int year) const;
  // Its nflverse abbreviation in `year` (empty when it did not play).
  std::string_view AbbreviationIn(int year) const;
  // True for its id or an alias: an id of the scores data set.
  bool HasDataSetId(std::string_view text) const;
  // True for any id the table knows for it: the data set's and the nflverse file's, of any
  // season.
  bool HasId(std::string_view text) const;
};

// Every franchise from 1980 on.
std::span<const Club> Clubs();
// The club one of whose ids is `id`, or nullptr.
const Club* ClubWithId(std::string_view id);

// The location as the program shows it: the two-team cities abbreviated ("N.Y.", "L.A.") so
// that the program names them with their nickname; every other location as it stands.
std::string DisplayLocation(std::string_view location);
// The inverse: "N.Y." is "New York", "L.A." is "Los Angeles".
std::string FullLocation(std::string_view display_location);

}  // namespace pylonix::league
