// A small league and a scripted analysis screen for the selection tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_screen.h"
#include "console/console.h"
#include "season/season_database.h"
#include "support/scripted_platform.h"

namespace pylonix::selection_test {

// Season 1 has no year; seasons 2..4 are 1984..1986. Season 4 holds five teams (slot 4
// reserved) over 16 weeks; season 3 holds seven.
inline void FillLeague(SeasonDatabase& db) {
  struct Club {
    const char* location;
    const char* nickname;
    int division;
  };
  constexpr Club kClubs[] = {{"Miami", "Dolphins", 1},    {"N.Y.", "Jets", 1},
                             {"L.A.", "Rams", 6},         {"Baltimore", "Colts", 99},
                             {"Green Bay", "Packers", 5}, {"Dallas", "Cowboys", 4},
                             {"Denver", "Broncos", 3}};
  const int years[] = {0, 1984, 1985, 1986};
  const int team_counts[] = {7, 7, 7, 5};
  for (int s = 1; s <= kSeasons; ++s) {
    db.Season(s).Year = static_cast<std::int16_t>(years[s - 1]);
    db.Season(s).SetWeekCount(16);
    for (int t = 1; t <= kTeamSlots; ++t) {
      TeamRecord& team = db.Team(s, t);
      if (t <= team_counts[s - 1]) {
        team.Location.Set(kClubs[t - 1].location);
        team.Nickname.Set(kClubs[t - 1].nickname);
        team.SetDivision(static_cast<std::uint8_t>(kClubs[t - 1].division));
      } else {
        team.Location.Set(kNoTeam);
      }
    }
  }
  db.CountTeams();
}

// A row of 80 characters: the text, then blanks.
inline std::string Padded(std::string_view text) {
  std::string row(text);
  row.resize(80, ' ');
  return row;
}

// Types `keys` and runs the screen; true when it ended by itself (F9), false when the script
// ran out first.
template <class Screen>
bool RunScript(testing::ScriptedPlatform& platform, std::string_view keys, Screen screen) {
  platform.Script(keys);
  try {
    screen();
    return true;
  } catch (const testing::ScriptExhausted&) {
    return false;
  }
}

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest() { FillLeague(db_); }

  bool RunKeys(std::string_view keys) {
    return RunScript(platform_, keys, [this] { screen_.Run(); });
  }

  testing::ScriptedPlatform platform_;
  Console con_{platform_};
  SeasonDatabase db_;
  std::vector<ReportMode> run_modes_;
  bool run_cut_short_ = false;
  AnalysisSelection screen_{con_, db_, [this](const AnalysisQuery&, ReportMode mode) {
                              run_modes_.push_back(mode);
                              for (int row = 3; row <= 22; ++row) {
                                con_.MoveTo(row, 19);
                                con_.WriteText("report line");
                              }
                              return run_cut_short_;
                            }};
};

}  // namespace pylonix::selection_test
