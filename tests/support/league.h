// A small league built in code for the tests: seasons with named teams, and games written on
// both sides the way the results and spreads screens store them.
#pragma once

#include <cstdint>
#include <string_view>

#include "season/season_database.h"

namespace pylonix::testing {

struct League {
  SeasonDatabase db;

  League() {
    for (int s = 1; s <= kSeasons; ++s)
      for (int t = 1; t <= kTeamSlots; ++t) db.Team(s, t).Location.Set(kNoTeam);
    db.CountTeams();
  }

  // Opens season s with `weeks` weeks: every week's entries empty (no opponent, no spread,
  // no scores) dated on consecutive Sundays from 7 September of `year` (month codes 13.. after
  // New Year, as the set-up writes them).
  void Season(int s, int year, int weeks) {
    db.Season(s).Year = static_cast<std::int16_t>(year);
    db.Season(s).SetWeekCount(weeks);
  }

  // Puts a team into slot t of season s (the next free slot is expected).
  void Team(int s, int t, std::string_view location, std::string_view nickname, int division) {
    TeamRecord& team = db.Team(s, t);
    team.Location.Set(location);
    team.Nickname.Set(nickname);
    for (int w = 1; w <= kWeekSlots; ++w) {
      WeekEntry& entry = team.Week(w);
      entry.SetGameWord(0);
      entry.Spread = kSpreadUnset;
      entry.PointsFor = kScoreUnset;
      entry.PointsAgainst = kScoreUnset;
      entry.spare = 0;
    }
    for (int w = 1; w <= db.WeekCount(s); ++w) SetDate(db.Entry(s, t, w), WeekDate(s, w, 0));
    team.SetDivision(static_cast<std::uint8_t>(division));
    db.CountTeams();
  }

  struct Date {
    int month_code;
    int day;
  };

  // The Sunday of week w plus `shift` days (-1 Saturday, 1 Monday), as a month code and day.
  Date WeekDate(int s, int w, int shift) const {
    const auto length = [&](int month_code) {
      static constexpr int kLengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
      if (month_code == 14) return (db.Year(s) + 1) % 4 == 0 ? 29 : 28;
      return kLengths[month_code];
    };
    int month = 9;
    int day = 7 + 7 * (w - 1) + shift;
    while (day > length(month)) day -= length(month++);
    return {month, day};
  }

  static void SetDate(WeekEntry& entry, Date date) {
    entry.SetMonth(date.month_code);
    entry.SetDay(date.day);
  }

  // One team's entry of week w alone, as a half-typed or damaged store may hold it: its
  // opponent (0 for none), venue, scores and spread byte; the date stays.
  void Side(int s, int w, int team, int opponent, bool away, int points_for, int points_against,
            std::uint8_t spread = kSpreadUnset) {
    WeekEntry& entry = db.Entry(s, team, w);
    entry.SetOpponent(opponent);
    entry.SetAway(away);
    entry.Spread = spread;
    entry.PointsFor = static_cast<std::uint8_t>(points_for);
    entry.PointsAgainst = static_cast<std::uint8_t>(points_against);
  }

  // Week w of a team as a bye (the mark, no opponent) holding what no bye should: the venue
  // and the scores given, as a file written elsewhere or a bye typed over by hand may.
  void Bye(int s, int w, int team, bool away = false, int points_for = kScoreUnset,
           int points_against = kScoreUnset) {
    Side(s, w, team, 0, away, points_for, points_against);
    db.Entry(s, team, w).SetBye(true);
  }

  // A meeting in week w of season s: `home` at home against `visitor`, with the spread byte from
  // the home side (63 for none), the scores (100 for no result) and the weekday shift from the
  // week's Sunday. Both entries are written, mirrored.
  void Game(int s, int w, int home, int visitor, int home_points, int visitor_points,
            std::uint8_t home_spread = kSpreadUnset, int shift = 0) {
    const Date date = WeekDate(s, w, shift);
    WeekEntry& h = db.Entry(s, home, w);
    WeekEntry& v = db.Entry(s, visitor, w);
    h.SetOpponent(visitor);
    h.SetAway(false);
    v.SetOpponent(home);
    v.SetAway(true);
    SetDate(h, date);
    SetDate(v, date);
    h.PointsFor = static_cast<std::uint8_t>(home_points);
    h.PointsAgainst = static_cast<std::uint8_t>(visitor_points);
    v.PointsFor = static_cast<std::uint8_t>(visitor_points);
    v.PointsAgainst = static_cast<std::uint8_t>(home_points);
    h.Spread = home_spread;
    v.Spread = home_spread == kSpreadUnset
                   ? kSpreadUnset
                   : static_cast<std::uint8_t>(home_spread ^ kSpreadFavouriteBit);
  }

  // The closing total of `team`'s game in week w, in half points (83 for 41 and a half),
  // written on both entries as the import writes it.
  void Total(int s, int w, int team, int half_points) {
    WeekEntry& entry = db.Entry(s, team, w);
    entry.SetTotalCode(TotalCodeOf(half_points));
    db.Entry(s, entry.Opponent(), w).SetTotalCode(TotalCodeOf(half_points));
  }
};

}  // namespace pylonix::testing
