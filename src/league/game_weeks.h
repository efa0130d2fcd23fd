// Putting one season's games into football weeks: each game in the week it is labelled, but a
// game dated in another week (a postponed or moved game) goes to the week of its date when
// neither club already plays in that week; otherwise it stays where it is labelled. Both
// cases are noted.
#pragma once

#include <string>
#include <vector>

#include "league/scores_file.h"

namespace pylonix::league {

// The most weeks a season can be set up with.
inline constexpr int kMostImportWeeks = 20;

struct PlacedGame {
  const ScoreRow* row = nullptr;
  int week = 0;
  int month_code = 0;  // the month code of the game's date
};

// A game whose date lies in another week than its label: moved there, or kept.
struct DatedElsewhere {
  int line = 0;
  int labelled = 0, dated = 0;
  bool moved = false;
  std::string matchup;
};

struct SeasonWeeks {
  int year = 0;
  int weeks = 0;  // the last week holding a game
  std::vector<PlacedGame> games;
  std::vector<GameDate> sundays;  // index week - 1, for weeks 1..kMostImportWeeks
  std::vector<DatedElsewhere> elsewhere;

  GameDate SundayOf(int week) const { return sundays.at(week - 1); }
};

// `rows` are the season's regular-season games, in the file's order. A row that cannot be
// placed (a date outside the season, a week beyond 20) is left out with its error in
// `bad_lines`; a club playing twice in one week (a game given twice among them) is an error in
// `errors`.
SeasonWeeks PlaceSeason(int year, const std::vector<const ScoreRow*>& rows,
                        std::vector<LineNote>& bad_lines, std::vector<LineNote>& errors);

// "week 2: 15 games dated in week 3, moved there": one line per labelled and dated week.
std::vector<std::string> SumUpElsewhere(const std::vector<DatedElsewhere>& games);

// "1 game", "2 games": a count and its noun, singular or plural.
std::string Counted(int count, const std::string& singular, const std::string& plural = "");

}  // namespace pylonix::league
