// The framed function-key menus: opening, dimming, highlighting and closing them, and the key
// handler and dispatcher the main loop feeds.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "app/context.h"
#include "app/menu_table.h"
#include "shell/screens.h"

namespace pylonix {

// The screens the menu items start: the program's own by default (a test puts its own in).
struct ScreenTable {
  std::function<void(Context&)> standings = StandingsScreen;
  std::function<void(Context&)> results = EnterResults;
  std::function<void(Context&)> spreads = EnterSpreads;
  std::function<void(Context&)> new_schedule = EnterSchedule;
  std::function<void(Context&)> delete_team = DeleteTeam;
  std::function<void(Context&)> add_team = AddTeam;
  std::function<void(Context&)> move_team = MoveTeam;
  std::function<void(Context&, int, int)> modify = ModifySchedule;
  std::function<void(Context&)> by_team = ReviewByTeam;
  std::function<void(Context&)> by_week = ReviewByWeek;
  std::function<void(Context&, int)> check = CheckSchedule;
  std::function<void(Context&)> upcoming = UpcomingGames;
  std::function<void(Context&)> analysis = AnalysisScreen;
};

// The selected item (1..LineCount - 2) of every menu.
class MenuItems {
 public:
  int& operator[](MenuId menu) { return items_[static_cast<int>(menu)]; }
  int operator[](MenuId menu) const { return items_[static_cast<int>(menu)]; }
  void fill(int item) { items_.fill(item); }

 private:
  std::array<int, kMenuRecords + 1> items_{};
};

// The menu a submenu returns to; MAIN MENU has none and names itself.
MenuId ParentMenu(MenuId menu);

// The menu state the shell owns for the whole run, and the operations on it.
class MenuSystem {
 public:
  // The menus' contents are constant; every menu starts on its first item.
  explicit MenuSystem(Context& ctx, ScreenTable screens = {});

  MenuId CurrentMenu = MenuId::kMain;
  MenuItems CurrentItem;
  bool Running = true;

  void OpenMenu(MenuId menu);
  void PaintMenu(MenuId menu);
  void DimMenu(MenuId menu);
  void PaintSelection(MenuId menu);
  void CloseMenu(MenuId menu);
  void LabelSeasonChoices(MenuId menu);

  // Reads one key if one is waiting and acts on it; never waits.
  void PollMenuKey();
  void DispatchMenu();

  // ClearScreen, then the menus in order, each dimmed but the last, which is active.
  void Redraw(std::initializer_list<MenuId> cascade);
  // Redraws the cascade that leads to the current menu (what a screen started from it left).
  void RedrawMenus();

 private:
  void Select(MenuId menu, int item);
  void RefuseDeletion();

  Context& ctx_;
  Console& con_;
  ScreenTable screens_;
};

}  // namespace pylonix
