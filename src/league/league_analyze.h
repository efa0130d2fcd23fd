// pylonix-league analyze: the analysis screen's query over any span of seasons, from scores CSV
// files (the format import reads) and statistics files together. Every season is evaluated by
// the program's own evaluation, one season's store at a time, and reported as the program's
// report writes it: the query in words, the game lines under their season headings and the
// closing records; or one row per season; or CSV or JSON for a program to read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pylonix::league {

// The TEAM or the OPPONENT block as typed: at most one of team, division, conference and all
// (none means all teams), home or away, and the four spread bounds ("3", "3.5").
struct SideOptions {
  std::optional<std::string> team;
  std::optional<std::string> division;    // a name ("AFC East") or a code (1..6, 9..16)
  std::optional<std::string> conference;  // AFC or NFC
  bool all = false;
  bool home = false;
  bool away = false;
  std::optional<std::string> dog_more_than, dog_less_than, fav_more_than, fav_less_than;
};

// The EVENT block as typed: bounds in whole points, and the day of the week.
struct EventOptions {
  std::optional<std::string> score_more_than, score_less_than;
  std::optional<std::string> lose_more_than, lose_less_than;
  std::optional<std::string> win_more_than, win_less_than;
  std::optional<std::string> total_more_than, total_less_than;
  std::optional<std::string> day;
};

struct AnalyzeOptions {
  std::vector<std::string> sources;  // scores CSV files and statistics files, in order
  SideOptions team;
  SideOptions opponent;
  std::optional<std::string> seasons;  // "1980-2022" or "1983,1990"; every season given if none
  std::optional<std::string> weeks;    // "LOW-HIGH" or one week
  bool event_same_week = false;
  bool event_week_before = false;
  EventOptions event;
  bool by_season = false;
  std::string format = "text";  // text, csv or json
  bool skip_bad_lines = false;
};

// How text is shown: UTF-8 (the half sign, block characters) or the program's ASCII stand-ins.
struct TextStyle {
  bool utf8 = true;
};

// Whether the locale of the environment shows UTF-8 (the program's own test).
TextStyle LocaleTextStyle();

// The half point as text shows it: "½" in UTF-8, the program's own stand-in elsewhere.
std::string HalfPointText(const TextStyle& style);

struct AnalyzeOutcome {
  int status = 0;                // 0, or 2 for a bad condition, name, source or line
  std::vector<std::string> out;  // for standard output, piece after piece
  std::string err;               // for standard error: the errors, and notes beside CSV or JSON

  // Standard output whole.
  std::string Out() const;
};

// Runs the analysis. Nothing is ever written to a source.
AnalyzeOutcome Analyze(const AnalyzeOptions& options, const TextStyle& style);

}  // namespace pylonix::league
