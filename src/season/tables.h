// The program's fixed tables (months, weekdays, divisions) and the start-up state that screens
// share: today's date and the schedule-line layout.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pylonix {

// Index 1..14: months 13 and 14 are January and February of the following year.
inline constexpr std::array<std::string_view, 15> kMonthNames = {
    "",       "January",   "February", "March",    "April",    "May",     "June",    "July",
    "August", "September", "October",  "November", "December", "January", "February"};
inline constexpr std::array<int, 15> kMonthLengths = {0,  31, 28, 31, 30, 31, 30, 31,
                                                      31, 30, 31, 30, 31, 31, 28};
// Index 1..7, Sunday first.
inline constexpr std::array<std::string_view, 8> kDayNames = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Days from a football week's Sunday to a game on that weekday, index 1..7.
inline constexpr std::array<int, 8> kWeekdayShift = {0, 0, 1, -5, -4, -3, -2, -1};
// Index 1..6 and 9..16 are the Division codes of the two eras, 7 and 8 the two conferences.
inline constexpr std::array<std::string_view, 17> kDivisionNames = {"",
                                                                    "AFC East   ",
                                                                    "AFC Central",
                                                                    "AFC West   ",
                                                                    "NFC East   ",
                                                                    "NFC Central",
                                                                    "NFC West   ",
                                                                    "AFC        ",
                                                                    "NFC        ",
                                                                    "AFC East   ",
                                                                    "AFC North  ",
                                                                    "AFC South  ",
                                                                    "AFC West   ",
                                                                    "NFC East   ",
                                                                    "NFC North  ",
                                                                    "NFC South  ",
                                                                    "NFC West   "};
inline constexpr std::string_view kAllTeamsLabel = "All Teams   ";
inline constexpr std::string_view kBlankName = "                ";

// Where the five fields of a schedule line sit: field f's cells are columns column[f] + 1 ..
// column[f] + width[f] on row base_row + line.
struct GameLineLayout {
  static constexpr int kBaseRow = 3;
  static constexpr int kBaseColumn = 41;
  static constexpr std::array<int, 6> kStandardColumns = {0, 41, 46, 51, 55, 59};
  static constexpr std::array<int, 6> kWidths = {0, 5, 5, 4, 4, 16};

  std::array<int, 6> column = kStandardColumns;  // index 1..5

  int Column(int field) const { return field >= 1 && field <= 5 ? column[field] : 0; }
  int Width(int field) const { return field >= 1 && field <= 5 ? kWidths[field] : 0; }
};

// The layout with its date fields 1..3 moved to start at the given columns, for one drawing (a
// report line, a game panel); ShowGameDate writes from start + 2. The layout given is a copy,
// so the schedule grid's columns stay as they are.
constexpr GameLineLayout MovedDateFields(GameLineLayout layout, int weekday_start, int month_start,
                                         int day_start) {
  layout.column[1] = weekday_start;
  layout.column[2] = month_start;
  layout.column[3] = day_start;
  return layout;
}

struct StartupTables {
  int TodayMonth = 1;
  int TodayDay = 1;
  int TodayYear = 1986;
  GameLineLayout layout;
};

}  // namespace pylonix
