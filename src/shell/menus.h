// The framed function-key menus: each one table of items, {key, words, action}; opening,
// dimming, highlighting and closing them, and the key handler and dispatcher the main loop
// feeds.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/context.h"
#include "shell/screens.h"
#include "widgets/key_table.h"

namespace pylonix {

// The function-key menus, by their record number of the MenuTable; record 4 is empty and is no
// menu, records 9..16 are the analysis screen's (app/menu_table.h).
enum class MenuId {
  kMain = 1,
  kSchedule = 2,
  kNewSchedule = 3,
  kModifySchedule = 5,
  kReviewSchedule = 6,
  kCheckSchedule = 7,
  kAnalysis = 8,
};
inline constexpr int kLastMenu = 8;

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

// What choosing a menu item does.
struct MenuAction {
  using Screen = std::function<void(Context&)> ScreenTable::*;
  using SeasonScreen = void (*)(const ScreenTable&, Context&, int season);
  enum class Kind {
    kScreen,        // run a screen, then redraw the menus that were showing
    kSubmenu,       // dim this menu and open `submenu`
    kSeasonScreen,  // the item's key names a season slot: run a screen on that season
    kBack,          // close this menu and reactivate its parent
    kExit,          // end the main loop
  };
  Kind kind;
  Screen screen = nullptr;
  MenuId submenu = MenuId::kMain;
  SeasonScreen season_screen = nullptr;
  bool needs_teams = false;  // kScreen: refused while the current season has no team
};

// One item of a menu: the function key that chooses it, shown as its label, its words, and what
// choosing it does. Computed words are written after the label when the menu opens (the
// seasons' years of the season menus).
struct MenuItem {
  int key = 0;
  std::string_view words = {};
  MenuAction action{MenuAction::Kind::kBack};
  ComputedWords computed = nullptr;
};

// A menu: its title and items, the frame's top left corner and the width of its lines. Line 1
// is the title, line 2 a rule, lines 3.. the items; the last item is always the one of F9.
struct Menu {
  std::string_view title;
  int Top = 0;
  int Left = 0;
  int width = 0;
  std::span<const MenuItem> items;

  int LineCount() const { return static_cast<int>(items.size()) + 2; }
  int Bottom() const { return Top + LineCount() + 1; }
  int Right() const { return Left + width + 1; }
  // Line k (1..LineCount()), padded with blanks to the width.
  std::string Line(int k) const;
  // The item (1..) that function key `key` chooses, or nothing.
  std::optional<int> ItemOfKey(int key) const;
};

const Menu& MenuOf(MenuId menu);

// The selected item (1..LineCount - 2) of every menu.
class MenuItems {
 public:
  int& operator[](MenuId menu) { return items_[static_cast<int>(menu)]; }
  int operator[](MenuId menu) const { return items_[static_cast<int>(menu)]; }
  void Fill(int item) { items_.fill(item); }

 private:
  std::array<int, kLastMenu + 1> items_{};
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

  // Draws the menu fully, its items' computed words included, and makes it the current one.
  void OpenMenu(MenuId menu);
  void PaintMenu(MenuId menu);
  void DimMenu(MenuId menu);
  void PaintSelection(MenuId menu);
  void CloseMenu(MenuId menu);
  // Writes the computed words of the menu's items: the seasons' years of MODIFY SCHEDULE MENU
  // and CHECK SCHEDULE MENU.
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
