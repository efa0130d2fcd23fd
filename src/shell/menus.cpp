#include "shell/menus.h"

#include <utility>

namespace pylonix {

namespace {

using Lines = std::array<std::string_view, 10>;

constexpr std::array<MenuRecord, kMenuRecords + 1> kMenuTable = {{
    {},
    {Lines{"     MAIN MENU              ", "----------------------------",
           " F1  Standings              ", " F2  Pylonix Analysis       ",
           " F3  Enter results          ", " F4  Las Vegas point spread ",
           " F5  Schedule               ", " F9  Exit to DOS            "},
     8, 3, 1},
    {Lines{"     SCHEDULE MENU        ", "--------------------------", " F1  Review schedule      ",
           " F2  Modify schedule      ", " F3  Enter new schedule   ", " F4  Run schedule checker ",
           " F9  Return to MAIN MENU  "},
     7, 3, 33},
    {Lines{"     ENTER NEW SCHEDULE MENU ", "-----------------------------",
           " F1  Enter schedule          ", " F2  Delete a team           ",
           " F3  Add a team              ", " F4  Move a team             ",
           " F9  Return to SCHEDULE MENU "},
     7, 14, 33},
    {Lines{}, 0, 0, 0},
    {Lines{"     MODIFY SCHEDULE MENU    ", "-----------------------------",
           " F1                          ", " F2                          ",
           " F3                          ", " F4                          ",
           " F9  Return to SCHEDULE MENU "},
     7, 14, 33},
    {Lines{"     REVIEW SCHEDULE MENU    ", "-----------------------------",
           " F1  Review by TEAM          ", " F2  Review by WEEK          ",
           " F9  Return to SCHEDULE MENU "},
     5, 14, 33},
    {Lines{"     CHECK SCHEDULE MENU     ", "-----------------------------",
           " F1                          ", " F2                          ",
           " F3                          ", " F4                          ",
           " F9  Return to SCHEDULE MENU "},
     7, 14, 33},
    {Lines{"     Pylonix Analysis MENU   ", "-----------------------------",
           " F1  Analyze upcoming games  ", " F2  Pylonix Analysis        ",
           " F9  Return to MAIN MENU     "},
     5, 3, 33},
    {Lines{" A) Team       ", " B) Division   ", " C) Conference ", " D) All Teams  "}, 4, 2, 19},
    {Lines{" E) Home ", " F) Away "}, 2, 2, 37},
    {Lines{" G) Underdog by more than x ", " H) Underdog by less than x ",
           " I) Favorite by more than x ", " J) Favorite by less than x "},
     4, 2, 49},
    {Lines{" A) Every year ", " B)            ", " C)            ", " D)            ",
           " E)            "},
     5, 12, 19},
    {Lines{" F) Every week        ", " G) Weeks x - y       ", " H) Week of event     ",
           " I) Week after event  ", "                      "},
     5, 12, 37},
    {Lines{"A) Scoring more than x pts.   ", "B) Scoring less than x pts.   ",
           "C) Losing by more than x pts. ", "D) Losing by less than x pts. ",
           "E) Winning by more than x pts."},
     5, 18, 20},
    {Lines{"F) Winning by less than x pts.", "G) Total of more than x pts.  ",
           "H) Total of less than x pts.  ", "I) Day of week game           ",
           "                              "},
     5, 18, 50},
    {Lines{"         DIVISIONS            ", " 1 AFC East     4 NFC East    ",
           " 2 AFC Central  5 NFC Central ", " 3 AFC West     6 NFC West    ",
           "        CONFERENCES           ", " 1 AFC          2 NFC         "},
     6, 2, 45},
}};

constexpr bool LinesShareTheirWidth() {
  for (const MenuRecord& record : kMenuTable)
    for (int k = 1; k <= record.LineCount; ++k)
      if (static_cast<int>(record.Lines[k - 1].size()) != record.Width() || record.Width() > 31)
        return false;
  return true;
}
static_assert(LinesShareTheirWidth());

// The item labelled F9 is the last of every menu; dispatching counts it as item 9.
constexpr int kLastItemCode = 9;
constexpr int kFunctionKeyHide = 10;

int ItemCount(int menu) {
  return MenuTableRecord(menu).LineCount - 2;
}

}  // namespace

const MenuRecord& MenuTableRecord(int record) {
  return record >= 1 && record <= kMenuRecords ? kMenuTable[record] : kMenuTable[0];
}

void DrawMenuLines(Console& con, const MenuRecord& record, int row, int column) {
  for (int k = 1; k <= record.LineCount; ++k) {
    con.MoveTo(row + k - 1, column);
    con.WriteText(record.Lines[k - 1]);
  }
}

MenuSystem::MenuSystem(Context& ctx, ScreenTable screens)
    : ctx_(ctx), con_(ctx.con), screens_(std::move(screens)) {
  CurrentItem.fill(1);
}

void MenuSystem::OpenMenu(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  CurrentMenu = menu;
  DrawMenuLines(con_, record, record.Top + 1, record.Left + 1);
  con_.DrawFrame(record.Top, record.Left, record.Bottom(), record.Right());
  PaintMenu(menu);
  PaintSelection(menu);
}

void MenuSystem::PaintMenu(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintArea(record.Top, record.Left, record.Bottom(), record.Right(),
                 static_cast<std::uint8_t>(con_.colours.Normal));
}

void MenuSystem::DimMenu(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintArea(record.Top, record.Left, record.Bottom(), record.Right(),
                 static_cast<std::uint8_t>(con_.colours.Inactive));
  PaintSelection(menu);
}

void MenuSystem::PaintSelection(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  con_.PaintCells(record.Top + CurrentItem[menu] + 2, record.Left + 1, record.Left + record.Width(),
                  static_cast<std::uint8_t>(con_.colours.Highlight));
}

void MenuSystem::CloseMenu(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  CurrentItem[menu] = 1;
  for (int row = record.Top; row <= record.Bottom(); ++row)
    for (int column = record.Left; column <= record.Right(); ++column) con_.SetChar(row, column, 0);
  PaintMenu(menu);
}

void MenuSystem::LabelSeasonChoices(int menu) {
  const MenuRecord& record = MenuTableRecord(menu);
  for (int season = 1; season <= kSeasons; ++season) {
    con_.MoveTo(record.Top + season + 2, record.Left + 6);
    if (ctx_.db.Year(season) == 0)
      con_.WriteText("Not a choice");
    else
      con_.WriteNum4(ctx_.db.Year(season));
  }
}

void MenuSystem::Select(int menu, int item) {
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
  if (!con_.ScreenVisible()) {
    if (event.IsExtended(key::kF10)) con_.RestoreScreen();
    return;
  }
  const int menu = CurrentMenu;
  const int items = ItemCount(menu);
  if (event.IsExtended(key::kUp)) {
    Select(menu, CurrentItem[menu] - 1 < 1 ? items : CurrentItem[menu] - 1);
  } else if (event.IsExtended(key::kDown)) {
    Select(menu, CurrentItem[menu] + 1 > items ? 1 : CurrentItem[menu] + 1);
  } else if (const int k = event.FunctionKey(); k != 0) {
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

void MenuSystem::Redraw(std::initializer_list<int> cascade) {
  con_.ClearScreen();
  int shown = 0;
  for (const int menu : cascade) {
    OpenMenu(menu);
    if (++shown < static_cast<int>(cascade.size())) DimMenu(menu);
  }
}

void MenuSystem::RedrawMenus() {
  switch (CurrentMenu) {
    case kScheduleMenu:
    case kAnalysisMenu:
      Redraw({kMainMenu, CurrentMenu});
      break;
    case kNewScheduleMenu:
    case kModifyScheduleMenu:
    case kReviewScheduleMenu:
    case kCheckScheduleMenu:
      Redraw({kMainMenu, kScheduleMenu, CurrentMenu});
      break;
    default:
      Redraw({kMainMenu});
  }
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
  const int menu = CurrentMenu;
  const int item = CurrentItem[menu] == ItemCount(menu) ? kLastItemCode : CurrentItem[menu];
  auto open_from = [&](int parent, int child) {
    DimMenu(parent);
    OpenMenu(child);
  };
  auto back_to = [&](int parent) {
    CloseMenu(menu);
    OpenMenu(parent);
  };
  auto season_screen = [&](auto run) {
    if (item < 1 || item > kSeasons || ctx_.db.Year(item) == 0) return;
    con_.ClearScreen();
    run(item);
    CurrentItem[menu] = 1;
    Redraw({kMainMenu, kScheduleMenu});
  };
  auto run_screen = [&](const std::function<void(Context&)>& screen) {
    screen(ctx_);
    RedrawMenus();
  };

  switch (menu) {
    case kMainMenu:
      switch (item) {
        case 1:
          return run_screen(screens_.Standings);
        case 2:
          return open_from(kMainMenu, kAnalysisMenu);
        case 3:
          return run_screen(screens_.Results);
        case 4:
          return run_screen(screens_.Spreads);
        case 5:
          return open_from(kMainMenu, kScheduleMenu);
        case kLastItemCode:
          Running = false;
          return;
      }
      return;
    case kScheduleMenu:
      switch (item) {
        case 1:
          return open_from(kScheduleMenu, kReviewScheduleMenu);
        case 2:
          open_from(kScheduleMenu, kModifyScheduleMenu);
          return LabelSeasonChoices(kModifyScheduleMenu);
        case 3:
          return open_from(kScheduleMenu, kNewScheduleMenu);
        case 4:
          open_from(kScheduleMenu, kCheckScheduleMenu);
          return LabelSeasonChoices(kCheckScheduleMenu);
        case kLastItemCode:
          return back_to(kMainMenu);
      }
      return;
    case kNewScheduleMenu:
      switch (item) {
        case 1:
          return run_screen(screens_.NewSchedule);
        case 2:
          if (ctx_.db.TeamCount(kSeasons) == 0) {
            RefuseDeletion();
            return RedrawMenus();
          }
          return run_screen(screens_.Delete);
        case 3:
          return run_screen(screens_.Add);
        case 4:
          return run_screen(screens_.Move);
        case kLastItemCode:
          return back_to(kScheduleMenu);
      }
      return;
    case kModifyScheduleMenu:
      if (item == kLastItemCode) return back_to(kScheduleMenu);
      return season_screen([&](int season) { screens_.Modify(ctx_, season, 1); });
    case kReviewScheduleMenu:
      switch (item) {
        case 1:
          return run_screen(screens_.ByTeam);
        case 2:
          return run_screen(screens_.ByWeek);
        case kLastItemCode:
          return back_to(kScheduleMenu);
      }
      return;
    case kCheckScheduleMenu:
      if (item == kLastItemCode) return back_to(kScheduleMenu);
      return season_screen([&](int season) { screens_.Check(ctx_, season); });
    case kAnalysisMenu:
      switch (item) {
        case 1:
          return run_screen(screens_.Upcoming);
        case 2:
          return run_screen(screens_.Analysis);
        case kLastItemCode:
          return back_to(kMainMenu);
      }
      return;
  }
}

}  // namespace pylonix
