/*
 * Menus are constant data here, and one dispatcher interprets them. The main loop calls
 * PollMenuKey, which turns a key into a selection; Enter or an item's function key goes on to
 * DispatchMenu, which carries out the MenuAction of the selected item. CurrentMenu and CurrentItem
 * are the state these steps share: OpenMenu sets the first, so a menu must have been opened before
 * its keys are polled. Text goes to the screen first and colours are painted over it afterwards.
 */
#include "shell/menus.h"

#include <utility>

namespace pylonix {

namespace {

// The screen is a pointer to a member of ScreenTable, not a function, so the tables stay constexpr
// and DispatchMenu looks the function up in its own screens_. kMain and nullptr only fill the
// places before needs_teams.
constexpr MenuAction RunScreen(MenuAction::Screen screen, bool needs_teams = false) {
  return {MenuAction::Kind::kScreen, screen, MenuId::kMain, nullptr, needs_teams};
}
constexpr MenuAction OpenSubmenu(MenuId submenu) {
  return {MenuAction::Kind::kSubmenu, nullptr, submenu};
}
constexpr MenuAction RunSeasonScreen(MenuAction::SeasonScreen run) {
  return {MenuAction::Kind::kSeasonScreen, nullptr, MenuId::kMain, run};
}
constexpr MenuAction kBack{MenuAction::Kind::kBack};
constexpr MenuAction kExit{MenuAction::Kind::kExit};

// The season items' words: the Year of the season slot the key names, or "Not a choice".
void WriteSeasonChoice(Console& con, const SeasonDatabase& db, int season) {
  // DispatchMenu tests the same zero year, so a slot labelled "Not a choice" is also one that
  // cannot be run.
  if (db.Year(season) == 0)
    con.WriteText("Not a choice");
  else
    con.WriteNum4(db.Year(season));
}

// Keys skip from 5 to 9, so an item's position is not its key: F9 is item 6 here. Selections are
// stored as positions.
constexpr MenuItem kMainItems[] = {
    {1, "Standings", RunScreen(&ScreenTable::standings)},
    {2, "Pylonix Analysis", OpenSubmenu(MenuId::kAnalysis)},
    {3, "Enter results", RunScreen(&ScreenTable::results)},
    {4, "Las Vegas point spread", RunScreen(&ScreenTable::spreads)},
    {5, "Schedule", OpenSubmenu(MenuId::kSchedule)},
    {9, "Exit to DOS", kExit},
};

constexpr MenuItem kScheduleItems[] = {
    {1, "Review schedule", OpenSubmenu(MenuId::kReviewSchedule)},
    {2, "Modify schedule", OpenSubmenu(MenuId::kModifySchedule)},
    {3, "Enter new schedule", OpenSubmenu(MenuId::kNewSchedule)},
    {4, "Run schedule checker", OpenSubmenu(MenuId::kCheckSchedule)},
    {9, "Return to MAIN MENU", kBack},
};

constexpr MenuItem kNewScheduleItems[] = {
    {1, "Enter schedule", RunScreen(&ScreenTable::new_schedule)},
    {2, "Delete a team", RunScreen(&ScreenTable::delete_team, true)},
    {3, "Add a team", RunScreen(&ScreenTable::add_team)},
    {4, "Move a team", RunScreen(&ScreenTable::move_team)},
    {9, "Return to SCHEDULE MENU", kBack},
};

// The items of a season menu: F1..F4 run `run` on their season slot, each named by the slot's
// year, and F9 goes back.
constexpr std::array<MenuItem, kSeasons + 1> SeasonItems(MenuAction run) {
  std::array<MenuItem, kSeasons + 1> items{};
  for (int season = 1; season <= kSeasons; ++season)
    items[static_cast<std::size_t>(season - 1)] = {season, {}, run, WriteSeasonChoice};
  // The season items fill indexes 0 to kSeasons - 1, which leaves the last element for F9.
  items[kSeasons] = {9, "Return to SCHEDULE MENU", kBack};
  return items;
}

// The lambda captures nothing, so it converts to the plain function pointer that MenuAction holds;
// the screens have to come in as an argument.
constexpr auto kModifyItems = SeasonItems(RunSeasonScreen(
    [](const ScreenTable& screens, Context& ctx, int season) { screens.modify(ctx, season, 1); }));

constexpr MenuItem kReviewItems[] = {
    {1, "Review by TEAM", RunScreen(&ScreenTable::by_team)},
    {2, "Review by WEEK", RunScreen(&ScreenTable::by_week)},
    {9, "Return to SCHEDULE MENU", kBack},
};

constexpr auto kCheckItems = SeasonItems(RunSeasonScreen(
    [](const ScreenTable& screens, Context& ctx, int season) { screens.check(ctx, season); }));

constexpr MenuItem kAnalysisItems[] = {
    {1, "Analyze upcoming games", RunScreen(&ScreenTable::upcoming)},
    {2, "Pylonix Analysis", RunScreen(&ScreenTable::analysis)},
    {9, "Return to MAIN MENU", kBack},
};

// By MenuId; record 4 is no menu.
constexpr std::array<Menu, kLastMenu + 1> kMenus = {{
    {},
    {"MAIN MENU", 3, 1, 28, kMainItems},
    {"SCHEDULE MENU", 3, 33, 26, kScheduleItems},
    {"ENTER NEW SCHEDULE MENU", 14, 33, 29, kNewScheduleItems},
    {},
    {"MODIFY SCHEDULE MENU", 14, 33, 29, kModifyItems},
    {"REVIEW SCHEDULE MENU", 14, 33, 29, kReviewItems},
    {"CHECK SCHEDULE MENU", 14, 33, 29, kCheckItems},
    {"Pylonix Analysis MENU", 3, 33, 29, kAnalysisItems},
}};

// The label an item's line starts with: " F1  ".
std::string ItemLabel(int key) {
  std::string label(1, ' ');
  label += FunctionKeyName(key);
  label.append("  ");
  return label;
}

// The keys of every menu beside its items: F10 blanks the screen and brings it back.
enum class MenuKey { kHide };
constexpr KeyTable<MenuKey, 1> kMenuKeys{{{
    {10, MenuKey::kHide, kOffKeyLine},
}}};

}  // namespace

// The final resize also cuts text longer than the width, so a line cannot run over the right
// frame. A k out of range gives a blank line, and an item with computed words gives its label and
// blanks, which LabelSeasonChoices then writes over.
std::string Menu::Line(int k) const {
  std::string line;
  if (k == 1) {
    // The title stands over the items' words.
    line.assign(ItemLabel(1).size(), ' ');
    line.append(title);
  } else if (k == 2) {
    line.assign(static_cast<std::size_t>(width), '-');
  } else if (k >= 3 && k <= LineCount()) {
    const MenuItem& item = items[static_cast<std::size_t>(k - 3)];
    line = ItemLabel(item.key);
    line.append(item.words);
  }
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

std::optional<int> Menu::ItemOfKey(int key) const {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].key == key) return static_cast<int>(i) + 1;
  return std::nullopt;
}

// The enum value is the index, so kMenus must keep its empty records 0 and 4.
const Menu& MenuOf(MenuId menu) {
  return kMenus[static_cast<std::size_t>(menu)];
}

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
  // Items count from 1. A selection left at 0 would put the bar on the rule under the title, and
  // DispatchMenu would ignore Enter.
  CurrentItem.Fill(1);
}

// The order matters: PaintMenu colours the whole area, so the selection bar has to come after it.
// CurrentItem is left alone, so a redrawn menu shows its bar where it was.
void MenuSystem::OpenMenu(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  CurrentMenu = menu;
  for (int k = 1; k <= shown.LineCount(); ++k) {
    con_.MoveTo(shown.Top + k, shown.Left + 1);
    con_.WriteText(shown.Line(k));
  }
  LabelSeasonChoices(menu);
  con_.DrawFrame(shown.Top, shown.Left, shown.Bottom(), shown.Right());
  PaintMenu(menu);
  PaintSelection(menu);
}

void MenuSystem::PaintMenu(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  con_.PaintArea(shown.Top, shown.Left, shown.Bottom(), shown.Right(),
                 static_cast<std::uint8_t>(con_.colours.Normal));
}

void MenuSystem::DimMenu(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  con_.PaintArea(shown.Top, shown.Left, shown.Bottom(), shown.Right(),
                 static_cast<std::uint8_t>(con_.colours.Inactive));
  // The chosen item stays highlighted in a dimmed menu, showing which entry led to the submenu.
  PaintSelection(menu);
}

void MenuSystem::PaintSelection(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  // Title and rule take the first two rows inside the frame. In MAIN MENU (Top 3, Left 1, width
  // 28) item 1 is on row 6, columns 2 to 29, between the frame's columns 1 and 30.
  con_.PaintCells(shown.Top + CurrentItem[menu] + 2, shown.Left + 1, shown.Left + shown.width,
                  static_cast<std::uint8_t>(con_.colours.Highlight));
}

void MenuSystem::CloseMenu(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  // The next opening starts on the first item again. CurrentMenu still names the closed menu until
  // the caller opens another.
  CurrentItem[menu] = 1;
  for (int row = shown.Top; row <= shown.Bottom(); ++row)
    for (int column = shown.Left; column <= shown.Right(); ++column) con_.SetChar(row, column, 0);
  PaintMenu(menu);
}

void MenuSystem::LabelSeasonChoices(MenuId menu) {
  const Menu& shown = MenuOf(menu);
  for (int item = 1; item <= static_cast<int>(shown.items.size()); ++item) {
    const MenuItem& entry = shown.items[static_cast<std::size_t>(item - 1)];
    if (!entry.computed) continue;
    con_.MoveTo(shown.Top + item + 2,
                shown.Left + 1 + static_cast<int>(ItemLabel(entry.key).size()));
    entry.computed(con_, ctx_.db, entry.key);
  }
}

void MenuSystem::Select(MenuId menu, int item) {
  CurrentItem[menu] = item;
  // Repainting the whole menu wipes the old bar before the new one is drawn.
  PaintMenu(menu);
  PaintSelection(menu);
}

void MenuSystem::PollMenuKey() {
  Platform& platform = con_.GetPlatform();
  if (!platform.KeyWaiting()) return;
  const KeyEvent event = con_.ReadKeyEvent();
  // Keys typed ahead are discarded: only the first of a burst counts.
  platform.FlushKeys();
  if (TakeHidingKey(con_, kMenuKeys, MenuKey::kHide, event)) return;
  const MenuId menu = CurrentMenu;
  const int items = static_cast<int>(MenuOf(menu).items.size());
  if (event.IsExtended(key::kUp)) {
    // The bar wraps round: in MAIN MENU, Up from item 1 goes to item 6, and Down from 6 to 1.
    Select(menu, CurrentItem[menu] - 1 < 1 ? items : CurrentItem[menu] - 1);
  } else if (event.IsExtended(key::kDown)) {
    Select(menu, CurrentItem[menu] + 1 > items ? 1 : CurrentItem[menu] + 1);
  } else if (const std::optional<int> item = MenuOf(menu).ItemOfKey(event.FunctionKey())) {
    // The selection moves first because DispatchMenu acts on CurrentItem, not on the key.
    Select(menu, *item);
    DispatchMenu();
  } else if (event.IsOrdinary(key::kEnter)) {
    DispatchMenu();
  }
}

void MenuSystem::Redraw(std::initializer_list<MenuId> cascade) {
  con_.ClearScreen();
  int shown = 0;
  for (const MenuId menu : cascade) {
    // Each OpenMenu makes its menu current, so the last of the cascade ends up as CurrentMenu.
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
  // The pause keeps the message readable, since the caller's RedrawMenus clears the screen
  // straight after.
  con_.Delay(5000);
}

// A screen ends with the screen cleared and the cascade that started it redrawn. Season set-up
// and the team changes redraw it themselves; drawing it again here leaves the same screen.
void MenuSystem::DispatchMenu() {
  const MenuId menu = CurrentMenu;
  const std::span<const MenuItem> items = MenuOf(menu).items;
  const int item = CurrentItem[menu];
  if (item < 1 || item > static_cast<int>(items.size())) return;
  const MenuItem& chosen = items[static_cast<std::size_t>(item - 1)];
  const MenuAction& action = chosen.action;
  switch (action.kind) {
    case MenuAction::Kind::kScreen:
      if (action.needs_teams && ctx_.db.TeamCount(kSeasons) == 0) {
        RefuseDeletion();
        return RedrawMenus();
      }
      (screens_.*(action.screen))(ctx_);
      return RedrawMenus();
    case MenuAction::Kind::kSubmenu:
      DimMenu(menu);
      return OpenMenu(action.submenu);
    case MenuAction::Kind::kSeasonScreen: {
      const int season = chosen.key;
      // An empty season slot leaves the menu and its bar as they are.
      if (season < 1 || season > kSeasons || ctx_.db.Year(season) == 0) return;
      con_.ClearScreen();
      action.season_screen(screens_, ctx_, season);
      // The way back is to SCHEDULE MENU, not to the season menu, so that menu's bar is reset here
      // as CloseMenu would do.
      CurrentItem[menu] = 1;
      return Redraw({MenuId::kMain, MenuId::kSchedule});
    }
    case MenuAction::Kind::kBack:
      CloseMenu(menu);
      // Opening the parent again also repaints it from dimmed to normal colours.
      return OpenMenu(ParentMenu(menu));
    case MenuAction::Kind::kExit:
      // Nothing is erased: the main loop sees the flag once PollMenuKey returns, and MAIN MENU
      // stays in view.
      Running = false;
      return;
  }
}

}  // namespace pylonix
