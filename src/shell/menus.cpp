/*
 * Drives the nested menus one key at a time: a key moves the highlight or picks an item, and a
 * picked item is looked up in a constant table that says whether to run a screen, open a submenu,
 * go back or stop. CurrentMenu and the selected item of each menu are the state these steps share.
 * OpenMenu is what makes a menu current, so the order of drawing also decides which menu gets the
 * next key. After a screen returns, the cascade of menus is drawn afresh.
 */
#include "shell/menus.h"

#include <utility>

namespace pylonix {

namespace {

// The item labelled F9 is the last of every menu; dispatching counts it as item 9.
constexpr int kLastItemCode = 9;
constexpr int kFunctionKeyHide = 10;
// In the action table: every item of the menu not listed (the season menus' F1..F4).
constexpr int kAnyOtherItem = 0;

// Two lines above the items cannot be selected, so they are taken off; item 1 sits on row Top + 3,
// as PaintSelection and LabelSeasonChoices assume.
int ItemCount(MenuId menu) {
  return MenuTableRecord(menu).LineCount - 2;
}

using Screen = std::function<void(Context&)> ScreenTable::*;
using SeasonScreen = void (*)(const ScreenTable&, Context&, int season);

// What choosing a menu item does.
struct MenuAction {
  enum class Kind {
    kScreen,        // run a screen, then redraw the menus that were showing
    kSubmenu,       // dim this menu and open `submenu`
    kSeasonScreen,  // the item's number is a season slot: run a screen on that season
    kBack,          // close this menu and reactivate its parent
    kExit,          // end the main loop
  };
  Kind kind;
  Screen screen = nullptr;
  MenuId submenu = MenuId::kMain;
  SeasonScreen season_screen = nullptr;
  bool label_seasons = false;  // kSubmenu: F1..F4 of the new menu name the seasons' years
  bool needs_teams = false;    // kScreen: refused while the current season has no team
};

constexpr MenuAction RunScreen(Screen screen, bool needs_teams = false) {
  return {MenuAction::Kind::kScreen, screen, MenuId::kMain, nullptr, false, needs_teams};
}
constexpr MenuAction OpenSubmenu(MenuId submenu, bool label_seasons = false) {
  return {MenuAction::Kind::kSubmenu, nullptr, submenu, nullptr, label_seasons};
}
constexpr MenuAction RunSeasonScreen(SeasonScreen run) {
  return {MenuAction::Kind::kSeasonScreen, nullptr, MenuId::kMain, run};
}
constexpr MenuAction kBack{MenuAction::Kind::kBack};
constexpr MenuAction kExit{MenuAction::Kind::kExit};

struct MenuItemAction {
  MenuId menu;
  int item;  // 1..8, kLastItemCode, or kAnyOtherItem
  MenuAction action;
};

// Each menu's last item is listed under kLastItemCode, not its position; without that row neither
// F9 nor Enter on it would do anything.
constexpr MenuItemAction kMenuActions[] = {
    {MenuId::kMain, 1, RunScreen(&ScreenTable::standings)},
    {MenuId::kMain, 2, OpenSubmenu(MenuId::kAnalysis)},
    {MenuId::kMain, 3, RunScreen(&ScreenTable::results)},
    {MenuId::kMain, 4, RunScreen(&ScreenTable::spreads)},
    {MenuId::kMain, 5, OpenSubmenu(MenuId::kSchedule)},
    {MenuId::kMain, kLastItemCode, kExit},

    {MenuId::kSchedule, 1, OpenSubmenu(MenuId::kReviewSchedule)},
    {MenuId::kSchedule, 2, OpenSubmenu(MenuId::kModifySchedule, true)},
    {MenuId::kSchedule, 3, OpenSubmenu(MenuId::kNewSchedule)},
    {MenuId::kSchedule, 4, OpenSubmenu(MenuId::kCheckSchedule, true)},
    {MenuId::kSchedule, kLastItemCode, kBack},

    {MenuId::kNewSchedule, 1, RunScreen(&ScreenTable::new_schedule)},
    {MenuId::kNewSchedule, 2, RunScreen(&ScreenTable::delete_team, true)},
    {MenuId::kNewSchedule, 3, RunScreen(&ScreenTable::add_team)},
    {MenuId::kNewSchedule, 4, RunScreen(&ScreenTable::move_team)},
    {MenuId::kNewSchedule, kLastItemCode, kBack},

    {MenuId::kModifySchedule, kLastItemCode, kBack},
    {MenuId::kModifySchedule, kAnyOtherItem,
     RunSeasonScreen([](const ScreenTable& screens, Context& ctx, int season) {
       screens.modify(ctx, season, 1);
     })},

    {MenuId::kReviewSchedule, 1, RunScreen(&ScreenTable::by_team)},
    {MenuId::kReviewSchedule, 2, RunScreen(&ScreenTable::by_week)},
    {MenuId::kReviewSchedule, kLastItemCode, kBack},

    {MenuId::kCheckSchedule, kLastItemCode, kBack},
    {MenuId::kCheckSchedule, kAnyOtherItem,
     RunSeasonScreen(
         [](const ScreenTable& screens, Context& ctx, int season) { screens.check(ctx, season); })},

    {MenuId::kAnalysis, 1, RunScreen(&ScreenTable::upcoming)},
    {MenuId::kAnalysis, 2, RunScreen(&ScreenTable::analysis)},
    {MenuId::kAnalysis, kLastItemCode, kBack},
};

// An exact row wins wherever it stands, since the catch-all is returned only after the whole table
// is searched: in kModifySchedule item 9 gives kBack and item 3 the season action. Null means the
// item has no action.
const MenuAction* FindAction(MenuId menu, int item) {
  const MenuAction* any_other = nullptr;
  for (const MenuItemAction& entry : kMenuActions) {
    if (entry.menu != menu) continue;
    if (entry.item == item) return &entry.action;
    if (entry.item == kAnyOtherItem) any_other = &entry.action;
  }
  return any_other;
}

}  // namespace

// No menu lies more than two steps below kMain, which RedrawMenus relies on when it lists at most
// three menus.
MenuId ParentMenu(MenuId menu) {
  switch (menu) {
    case MenuId::kSchedule:
    case MenuId::kAnalysis:
      return MenuId::kMain;
    case MenuId::kNewSchedule:
    case MenuId::kModifySchedule:
    case MenuId::kReviewSchedule:
    case MenuId::kCheckSchedule:
      return MenuId::kSchedule;
    case MenuId::kMain:
      break;
  }
  return MenuId::kMain;
}

MenuSystem::MenuSystem(Context& ctx, ScreenTable screens)
    : ctx_(ctx), con_(ctx.con), screens_(std::move(screens)) {
  // Items count from 1 but the array starts at 0, which would put the highlight a row above the
  // first item.
  CurrentItem.fill(1);
}

// The highlight is painted last because PaintMenu recolours the whole frame. The selected item is
// not reset, so a redrawn menu keeps its choice.
void MenuSystem::OpenMenu(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  CurrentMenu = menu;
  DrawMenuLines(con_, record, record.Top + 1, record.Left + 1);
  con_.DrawFrame(record.Top, record.Left, record.Bottom(), record.Right());
  PaintMenu(menu);
  PaintSelection(menu);
}

void MenuSystem::PaintMenu(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintArea(record.Top, record.Left, record.Bottom(), record.Right(),
                 static_cast<std::uint8_t>(con_.colours.Normal));
}

void MenuSystem::DimMenu(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintArea(record.Top, record.Left, record.Bottom(), record.Right(),
                 static_cast<std::uint8_t>(con_.colours.Inactive));
  PaintSelection(menu);
}

void MenuSystem::PaintSelection(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintCells(record.Top + CurrentItem[menu] + 2, record.Left + 1, record.Left + record.Width(),
                  static_cast<std::uint8_t>(con_.colours.Highlight));
}

// Leaves CurrentMenu alone: the caller must open the parent next, which also restores any of its
// cells blanked here. The selection goes back to 1, so the menu starts on its first item next
// time.
void MenuSystem::CloseMenu(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  CurrentItem[menu] = 1;
  for (int row = record.Top; row <= record.Bottom(); ++row)
    for (int column = record.Left; column <= record.Right(); ++column) con_.SetChar(row, column, 0);
  PaintMenu(menu);
}

// Call this after OpenMenu, which draws the menu's own lines on the same rows. Slot 1 goes on row
// Top + 3, the row of item 1; a slot with year 0 is marked, and DispatchMenu ignores it.
void MenuSystem::LabelSeasonChoices(MenuId menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  for (int season = 1; season <= kSeasons; ++season) {
    con_.MoveTo(record.Top + season + 2, record.Left + 6);
    if (ctx_.db.Year(season) == 0)
      con_.WriteText("Not a choice");
    else
      con_.WriteNum4(ctx_.db.Year(season));
  }
}

void MenuSystem::Select(MenuId menu, int item) {
  CurrentItem[menu] = item;
  PaintMenu(menu);
  PaintSelection(menu);
}

void MenuSystem::PollMenuKey() {
  Platform& platform = con_.platform();
  if (!platform.KeyWaiting()) return;
  const KeyEvent event = con_.ReadKeyEvent();
  // Keys typed ahead are discarded: only the first of a burst counts.
  platform.FlushKeys();
  // While the screen is hidden every key but F10 is swallowed, so nothing can be chosen unseen.
  if (!con_.ScreenVisible()) {
    if (event.IsExtended(key::kF10)) con_.RestoreScreen();
    return;
  }
  const MenuId menu = CurrentMenu;
  const int items = ItemCount(menu);
  if (event.IsExtended(key::kUp)) {
    Select(menu, CurrentItem[menu] - 1 < 1 ? items : CurrentItem[menu] - 1);
  } else if (event.IsExtended(key::kDown)) {
    Select(menu, CurrentItem[menu] + 1 > items ? 1 : CurrentItem[menu] + 1);
  } else if (const int k = event.FunctionKey(); k != 0) {
    // With 6 items, F1 to F5 choose items 1 to 5, F9 chooses item 6, and F6 to F8 do nothing.
    if (k <= items - 1) {
      Select(menu, k);
      DispatchMenu();
    } else if (k == kLastItemCode) {
      Select(menu, items);
      DispatchMenu();
    } else if (k == kFunctionKeyHide) {
      con_.HideScreen();
    }
  } else if (event.IsOrdinary(key::kEnter)) {
    DispatchMenu();
  }
}

// Each OpenMenu call makes its menu current, so the last one listed ends up receiving the keys.
void MenuSystem::Redraw(std::initializer_list<MenuId> cascade) {
  con_.ClearScreen();
  int shown = 0;
  for (const MenuId menu : cascade) {
    OpenMenu(menu);
    if (++shown < static_cast<int>(cascade.size())) DimMenu(menu);
  }
}

void MenuSystem::RedrawMenus() {
  const MenuId parent = ParentMenu(CurrentMenu);
  if (CurrentMenu == MenuId::kMain)
    Redraw({MenuId::kMain});
  else if (parent == MenuId::kMain)
    Redraw({MenuId::kMain, CurrentMenu});
  else
    Redraw({MenuId::kMain, parent, CurrentMenu});
}

void MenuSystem::RefuseDeletion() {
  con_.MoveTo(23, 32);
  con_.WriteText("Sorry, there are no more teams");
  con_.MoveTo(24, 32);
  con_.WriteText("to delete.");
  con_.Delay(5000);
}

// A screen ends with the screen cleared and the cascade that started it redrawn. Season set-up
// and the team changes redraw it themselves; drawing it again here leaves the same screen.
void MenuSystem::DispatchMenu() {
  const MenuId menu = CurrentMenu;
  // The last item is translated to 9 to match the table: item 6 of 6 becomes 9, whether reached by
  // F9 or by arrows and Enter.
  const int item = CurrentItem[menu] == ItemCount(menu) ? kLastItemCode : CurrentItem[menu];
  const MenuAction* action = FindAction(menu, item);
  if (action == nullptr) return;
  switch (action->kind) {
    case MenuAction::Kind::kScreen:
      if (action->needs_teams && ctx_.db.TeamCount(kSeasons) == 0) {
        RefuseDeletion();
        return RedrawMenus();
      }
      (screens_.*(action->screen))(ctx_);
      return RedrawMenus();
    case MenuAction::Kind::kSubmenu:
      // Dimmed before the new menu is drawn, so that the repainting cannot recolour cells the
      // submenu covers.
      DimMenu(menu);
      OpenMenu(action->submenu);
      if (action->label_seasons) LabelSeasonChoices(action->submenu);
      return;
    case MenuAction::Kind::kSeasonScreen:
      // The item doubles as the season slot, so it must lie in 1..kSeasons before it indexes the
      // years; a slot with no year ignores the key.
      if (item < 1 || item > kSeasons || ctx_.db.Year(item) == 0) return;
      con_.ClearScreen();
      action->season_screen(screens_, ctx_, item);
      // The cascade below ends on kSchedule, so the season menu is left without CloseMenu and its
      // selection is reset here.
      CurrentItem[menu] = 1;
      return Redraw({MenuId::kMain, MenuId::kSchedule});
    case MenuAction::Kind::kBack:
      CloseMenu(menu);
      return OpenMenu(ParentMenu(menu));
    case MenuAction::Kind::kExit:
      Running = false;
      return;
  }
}

}  // namespace pylonix
