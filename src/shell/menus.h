// The framed menus: the MenuTable (the function-key menus and the option lists of the analysis
// screen), drawing, dimming and highlighting, and the key handler and dispatcher the main loop
// feeds.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "app/context.h"
#include "shell/screens.h"

namespace pylonix {

struct MenuRecord {
  std::array<std::string_view, 10> Lines{};
  int LineCount = 0;
  int Top = 0;
  int Left = 0;

  // W: the length of line 1, which every line of a record shares.
  constexpr int Width() const { return LineCount > 0 ? static_cast<int>(Lines[0].size()) : 0; }
  constexpr int Bottom() const { return Top + LineCount + 1; }
  constexpr int Right() const { return Left + Width() + 1; }
};

inline constexpr int kMenuRecords = 16;
inline constexpr int kMainMenu = 1;
inline constexpr int kScheduleMenu = 2;
inline constexpr int kNewScheduleMenu = 3;
inline constexpr int kModifyScheduleMenu = 5;
inline constexpr int kReviewScheduleMenu = 6;
inline constexpr int kCheckScheduleMenu = 7;
inline constexpr int kAnalysisMenu = 8;

// Records 1..16; any other number gives the empty record 4's like.
const MenuRecord& MenuTableRecord(int record);

// Lines 1..LineCount of `record`, line k at (row + k - 1, column); characters only.
void DrawMenuLines(Console& con, const MenuRecord& record, int row, int column);

// The screens the menu items start: the program's own by default (a test puts its own in).
struct ScreenTable {
  std::function<void(Context&)> Standings = StandingsScreen;
  std::function<void(Context&)> Results = EnterResults;
  std::function<void(Context&)> Spreads = EnterSpreads;
  std::function<void(Context&)> NewSchedule = EnterSchedule;
  std::function<void(Context&)> Delete = DeleteTeam;
  std::function<void(Context&)> Add = AddTeam;
  std::function<void(Context&)> Move = MoveTeam;
  std::function<void(Context&, int, int)> Modify = ModifySchedule;
  std::function<void(Context&)> ByTeam = ReviewByTeam;
  std::function<void(Context&)> ByWeek = ReviewByWeek;
  std::function<void(Context&, int)> Check = CheckSchedule;
  std::function<void(Context&)> Upcoming = UpcomingGames;
  std::function<void(Context&)> Analysis = AnalysisScreen;
};

// The menu state the shell owns for the whole run, and the operations on it.
class MenuSystem {
 public:
  static constexpr int kItemSlots = 20;

  // BuildMenus: the table is constant, so building the menus is setting every CurrentItem to 1.
  explicit MenuSystem(Context& ctx, ScreenTable screens = {});

  int CurrentMenu = kMainMenu;
  std::array<int, kItemSlots + 1> CurrentItem{};  // 1..20
  bool Running = true;

  void OpenMenu(int menu);
  void PaintMenu(int menu);
  void DimMenu(int menu);
  void PaintSelection(int menu);
  void CloseMenu(int menu);
  void LabelSeasonChoices(int menu);

  // Reads one key if one is waiting and acts on it; never waits.
  void PollMenuKey();
  void DispatchMenu();

  // ClearScreen, then the menus in order, each dimmed but the last, which is active.
  void Redraw(std::initializer_list<int> cascade);
  // Redraws the cascade that leads to the current menu (what a screen started from it left).
  void RedrawMenus();

 private:
  void Select(int menu, int item);
  void RefuseDeletion();

  Context& ctx_;
  Console& con_;
  ScreenTable screens_;
};

}  // namespace pylonix
