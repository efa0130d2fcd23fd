// The analysis screen: the user composes the four selection blocks with option letters, sees
// them described in words on the left, and runs the report to the screen (F5) or the printer
// (F6).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "analysis/analysis_query.h"
#include "analysis/analysis_run.h"
#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

// What ReadSelectionKey yields besides the option letters 1..10 (A..J).
namespace selection_key {
// The function keys of the screen's key table (F1..F6 and F9).
constexpr int Function(int n) {
  return 100 + n;
}
inline constexpr int kUp = 201;
inline constexpr int kDown = 202;
}  // namespace selection_key

// Waits for an option letter (either case), F1..F6, F9, cursor up or down; every other key is
// ignored, and F10 hides and restores the screen.
int ReadSelectionKey(Console& con);

// Marks the chosen block's title (columns 1..18 of its title row) and unmarks the others.
void HighlightBlock(Console& con, int block);

// The characters (not the attributes) of columns 19..80 of every row, kept while a picker or a
// report covers the option lists.
inline constexpr int kRightSaveFirstColumn = 19;
inline constexpr int kRightSaveWidth = 80 - kRightSaveFirstColumn + 1;
using RightSave = std::array<std::uint8_t, kScreenRows * kRightSaveWidth>;
void SaveRight(const Console& con, RightSave& save);
void RestoreRight(Console& con, const RightSave& save);

// The screen's key loop over one query. A report run gets the query and where the report goes,
// and tells whether it was cut short.
class AnalysisSelection {
 public:
  using ReportRun = std::function<bool(const AnalysisQuery&, ReportMode mode)>;

  AnalysisSelection(Console& con, const SeasonDatabase& db, ReportRun run);

  // Draws the screen, starts from the empty query and handles keys until F9.
  void Run();

  const AnalysisQuery& Query() const { return query_; }
  int CurrentBlock() const { return current_block_; }

 private:
  void DrawScreen();
  void Report(ReportMode mode);
  void OptionLetter(int letter);
  void TeamLetter(int block, int letter);
  void TimeLetter(int letter);
  void EventLetter(int letter);
  void AskTeam(int block);
  void AskFromPicker(int block, int item);
  void AskSpreadBound(int block, int item);
  void AskWeekRange();
  void AskEventBound(int item);
  void AskDay();
  int Prompt(int row, std::string_view text, bool wide, int minimum, int maximum,
             bool half_point = false);

  Console& con_;
  const SeasonDatabase& db_;
  ReportRun run_;
  AnalysisQuery query_;
  int current_block_ = kTeamBlock;
  RightSave right_save_{};
};

}  // namespace pylonix
