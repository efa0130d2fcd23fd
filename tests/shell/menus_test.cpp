/*
 * Drives the menu system with scripted key presses and compares the console's text, colours and
 * selection bars with expected pictures. The fixture ties a staged platform, a console, a store
 * and a screen table into one context; the recorders in that table note which screen was started
 * instead of running it. Keys go through the same wait-and-poll loop until the script runs out or
 * the menus stop. The tests then look at the current menu, each menu's remembered item, the
 * recorded calls and the cells on screen.
 */
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/shell_test_support.h"

namespace pylonix {

// Menus named by number in failure messages.
std::ostream& operator<<(std::ostream& out, MenuId menu) {
  // The operator stands in pylonix and not in the unnamed namespace below, because GoogleTest
  // finds it by argument-dependent lookup, which does not look into unnamed namespaces.
  return out << "menu " << static_cast<int>(menu);
}
namespace {

using testing::Cp437;

// The attributes expected in the cells of a menu: a parent dimmed behind its submenu, the active
// menu, and the selection bar in either of them.
constexpr std::uint8_t kInactive = 7;
constexpr std::uint8_t kNormal = 14;
constexpr std::uint8_t kHighlight = 27;

// The pictures are converted by Cp437 before they are compared with console rows. This one covers
// rows 3 to 12: frame, title, rule, six items, frame.
const std::vector<std::string> kMainMenuAlone = {
    "[============================]", "|     MAIN MENU              |",
    "|----------------------------|", "| F1  Standings              |",
    "| F2  Pylonix Analysis       |", "| F3  Enter results          |",
    "| F4  Las Vegas point spread |", "| F5  Schedule               |",
    "| F9  Exit to DOS            |", "{============================}",
};

// Two columns separate the menus: MAIN MENU ends in column 30 and the submenu starts in column 33.
// The submenu has one item fewer, so its frame closes one row earlier.
const std::vector<std::string> kMainAndSchedule = {
    "[============================]  [==========================]",
    "|     MAIN MENU              |  |     SCHEDULE MENU        |",
    "|----------------------------|  |--------------------------|",
    "| F1  Standings              |  | F1  Review schedule      |",
    "| F2  Pylonix Analysis       |  | F2  Modify schedule      |",
    "| F3  Enter results          |  | F3  Enter new schedule   |",
    "| F4  Las Vegas point spread |  | F4  Run schedule checker |",
    "| F5  Schedule               |  | F9  Return to MAIN MENU  |",
    "| F9  Exit to DOS            |  {==========================}",
    "{============================}",
};

const std::vector<std::string> kMainAndAnalysis = {
    "[============================]  [=============================]",
    "|     MAIN MENU              |  |     Pylonix Analysis MENU   |",
    "|----------------------------|  |-----------------------------|",
    "| F1  Standings              |  | F1  Analyze upcoming games  |",
    "| F2  Pylonix Analysis       |  | F2  Pylonix Analysis        |",
    "| F3  Enter results          |  | F9  Return to MAIN MENU     |",
    "| F4  Las Vegas point spread |  {=============================}",
    "| F5  Schedule               |",
    "| F9  Exit to DOS            |",
    "{============================}",
};

// The labels follow the fixture's store: item k stands for season k, and only seasons 3 and 4 are
// given a Year there.
const std::vector<std::string> kModifyRows = {
    "                                [=============================]",
    "                                |     MODIFY SCHEDULE MENU    |",
    "                                |-----------------------------|",
    "                                | F1  Not a choice            |",
    "                                | F2  Not a choice            |",
    "                                | F3  1985                    |",
    "                                | F4  1986                    |",
    "                                | F9  Return to SCHEDULE MENU |",
    "                                {=============================}",
};

const std::vector<std::string> kNewScheduleRows = {
    "                                [=============================]",
    "                                |     ENTER NEW SCHEDULE MENU |",
    "                                |-----------------------------|",
    "                                | F1  Enter schedule          |",
    "                                | F2  Delete a team           |",
    "                                | F3  Add a team              |",
    "                                | F4  Move a team             |",
    "                                | F9  Return to SCHEDULE MENU |",
    "                                {=============================}",
};

// The order of the members matters: the console is built on the platform, the context refers to
// the console, store, file and tables, and the menu system is built last from that context.
struct MenuTest : ::testing::Test {
  testing::StagedPlatform platform;
  Console con{platform};
  SeasonDatabase db;
  StatisticsFile file{"/nonexistent-pylonix-dir"};
  StartupTables tables;
  Context ctx{con, db, file, tables, {}};
  std::vector<std::string> calls;
  MenuSystem menus{ctx, Recorders()};

  MenuTest() {
    db.Season(3).Year = 1985;
    db.Season(4).Year = 1986;
    // Season 4 gets 28 teams and 12 empty slots. CountTeams has to run after the names are set;
    // the delete item depends on this count and is refused when it is 0.
    for (int t = 1; t <= 40; ++t) db.Team(4, t).Location.Set(t <= 28 ? "City" : "NO_TEAM");
    db.CountTeams();
    platform.idle_polls_allowed = 2;
    con.ClearScreen();
    menus.OpenMenu(MenuId::kMain);
  }

  // Every screen writes over the menus and records that it ran.
  ScreenTable Recorders() {
    // Builds one recorder per screen. The name is captured by value because the recorder runs long
    // after this call has returned. Its text lands on row 5, inside MAIN MENU, so a cascade that
    // is not redrawn afterwards shows up.
    auto screen = [this](std::string name) {
      return [this, name](Context& c) {
        calls.push_back(name);
        c.con.MoveTo(5, 5);
        c.con.WriteText("screen " + name);
      };
    };
    ScreenTable table;
    table.standings = screen("Standings");
    table.results = screen("Results");
    table.spreads = screen("Spreads");
    table.new_schedule = screen("EnterSchedule");
    table.delete_team = screen("DeleteTeam");
    table.add_team = screen("AddTeam");
    table.move_team = screen("MoveTeam");
    table.by_team = screen("ReviewByTeam");
    table.by_week = screen("ReviewByWeek");
    table.upcoming = screen("UpcomingGames");
    table.analysis = screen("Analysis");
    // The season menus pass on their choice, so the season and slot become part of the recorded
    // text, for example "Modify 3 1".
    table.modify = [this](Context&, int season, int slot) {
      calls.push_back("Modify " + std::to_string(season) + " " + std::to_string(slot));
    };
    table.check = [this](Context&, int season) {
      calls.push_back("Check " + std::to_string(season));
    };
    return table;
  }

  // The main loop until the keys run out.
  void Pump() {
    // Running out of scripted keys is the normal end of a script, so the exception is swallowed
    // here. The other way out is Running turning false, after which further calls do nothing.
    try {
      while (menus.Running) {
        con.WaitForKey();
        menus.PollMenuKey();
      }
    } catch (const testing::ScriptExhausted&) {
    }
  }
  // Keys typed one at a time, each after the program has dealt with the one before.
  void Keys(std::initializer_list<std::uint8_t> scans) {
    // Pressing the keys all at once would lose some of them, since the menus flush what was typed
    // ahead. The loop therefore runs dry after each key.
    for (std::uint8_t scan : scans) {
      platform.Press(scan);
      Pump();
    }
  }
  void Enter() {
    platform.Enter();
    Pump();
  }

  void ExpectRows(int first_row, const std::vector<std::string>& rows) {
    // Rows are compared over their full width, so anything left to the right of a picture fails
    // too. An empty string stands for a blank row.
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(con.RowText(first_row + static_cast<int>(i)), Cp437(rows[i]))
          << "row " << first_row + i;
  }
  // The frame area of `menu` in `attribute`, but for its selection bar on `item`.
  void ExpectPainted(MenuId menu, std::uint8_t attribute, int item) {
    const Menu& r = MenuOf(menu);
    for (int row = r.Top; row <= r.Bottom(); ++row)
      for (int column = r.Left; column <= r.Right(); ++column) {
        // Items start below the top frame, the title and the rule: item 1 of MAIN MENU, with Top
        // 3, is on row 6. The bar leaves out the left and right frame columns, so there it covers
        // columns 2 to 29.
        const bool bar = row == r.Top + item + 2 && column > r.Left && column < r.Right();
        ASSERT_EQ(con.AttrAt(row, column), bar ? kHighlight : attribute)
            << menu << " at " << row << "," << column;
      }
  }
};

// Every line of every menu, blanks included, as the MenuTable's records 1..8 hold them: the
// lines are made from each menu's title and items, padded to the menu's width.
TEST(MenuLines, EveryMenuLineComesOutAsTheRecordHoldsIt) {
  // A menu with the position of its frame's top left corner and its lines from title to last item,
  // without the frame.
  struct Case {
    MenuId menu;
    int top;
    int left;
    std::vector<std::string> lines;
  };
  // MAIN MENU's submenus open beside it on row 3, and those of SCHEDULE MENU below on row 14, all
  // in column 33. The two season menus have blank labels for F1 to F4 here; the years appear only
  // once such a menu is opened.
  const Case cases[] = {
      {MenuId::kMain,
       3,
       1,
       {"     MAIN MENU              ", "----------------------------",
        " F1  Standings              ", " F2  Pylonix Analysis       ",
        " F3  Enter results          ", " F4  Las Vegas point spread ",
        " F5  Schedule               ", " F9  Exit to DOS            "}},
      {MenuId::kSchedule,
       3,
       33,
       {"     SCHEDULE MENU        ", "--------------------------", " F1  Review schedule      ",
        " F2  Modify schedule      ", " F3  Enter new schedule   ", " F4  Run schedule checker ",
        " F9  Return to MAIN MENU  "}},
      {MenuId::kNewSchedule,
       14,
       33,
       {"     ENTER NEW SCHEDULE MENU ", "-----------------------------",
        " F1  Enter schedule          ", " F2  Delete a team           ",
        " F3  Add a team              ", " F4  Move a team             ",
        " F9  Return to SCHEDULE MENU "}},
      {MenuId::kModifySchedule,
       14,
       33,
       {"     MODIFY SCHEDULE MENU    ", "-----------------------------",
        " F1                          ", " F2                          ",
        " F3                          ", " F4                          ",
        " F9  Return to SCHEDULE MENU "}},
      {MenuId::kReviewSchedule,
       14,
       33,
       {"     REVIEW SCHEDULE MENU    ", "-----------------------------",
        " F1  Review by TEAM          ", " F2  Review by WEEK          ",
        " F9  Return to SCHEDULE MENU "}},
      {MenuId::kCheckSchedule,
       14,
       33,
       {"     CHECK SCHEDULE MENU     ", "-----------------------------",
        " F1                          ", " F2                          ",
        " F3                          ", " F4                          ",
        " F9  Return to SCHEDULE MENU "}},
      {MenuId::kAnalysis,
       3,
       33,
       {"     Pylonix Analysis MENU   ", "-----------------------------",
        " F1  Analyze upcoming games  ", " F2  Pylonix Analysis        ",
        " F9  Return to MAIN MENU     "}},
  };
  for (const Case& c : cases) {
    const Menu& menu = MenuOf(c.menu);
    EXPECT_EQ(menu.Top, c.top) << c.menu;
    EXPECT_EQ(menu.Left, c.left) << c.menu;
    ASSERT_EQ(menu.LineCount(), static_cast<int>(c.lines.size())) << c.menu;
    // Line counts from 1, the vector from 0.
    for (int k = 1; k <= menu.LineCount(); ++k)
      EXPECT_EQ(menu.Line(k), c.lines[static_cast<std::size_t>(k - 1)]) << c.menu << " line " << k;
    // The last item is always the one of F9.
    EXPECT_EQ(menu.ItemOfKey(9), menu.LineCount() - 2) << c.menu;
  }
}

TEST_F(MenuTest, MainMenuIsDrawnWithItsFrameColoursAndBar) {
  // Rows 1, 2, 13 and 14 frame the menu's ten rows and must stay blank.
  ExpectRows(1, {"", ""});
  ExpectRows(3, kMainMenuAlone);
  ExpectRows(13, {"", ""});
  ExpectPainted(MenuId::kMain, kNormal, 1);
  EXPECT_EQ(menus.CurrentMenu, MenuId::kMain);
}

TEST_F(MenuTest, UpAndDownWrapAroundThroughTheF9Item) {
  // MAIN MENU has six items, with F9 as the sixth. Up from item 1 lands there, and Down from there
  // returns to item 1.
  Keys({key::kUp});
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 6);
  ExpectPainted(MenuId::kMain, kNormal, 6);
  Keys({key::kDown});
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 1);
  Keys({key::kDown, key::kDown, key::kDown});
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 4);
  ExpectPainted(MenuId::kMain, kNormal, 4);
  // Left, Right, digits and letters mean nothing here.
  Keys({key::kLeft, key::kRight});
  platform.Type("7");
  Pump();
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 4);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MenuTest, KeysTypedAheadAreFlushed) {
  // All three presses are waiting before the loop starts. The first moves the bar to item 2 and
  // the flush discards the other two, so the bar does not reach item 4.
  platform.Press(key::kDown).Press(key::kDown).Press(key::kDown);
  Pump();
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 2);
  EXPECT_EQ(platform.flushes, 1);
  EXPECT_EQ(platform.key_waits, 2) << "one wait for the burst, one for the next key";
}

TEST_F(MenuTest, FunctionKeysBeyondTheItemsAreIgnored) {
  // MAIN MENU has items for F1 to F5 and F9 only. An unused key must neither move the bar nor
  // start anything.
  Keys({key::F(6), key::F(7), key::F(8)});
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 1);
  Keys({key::F(5)});  // SCHEDULE MENU
  // F5 opened this menu, but it has no meaning inside it, as SCHEDULE MENU ends at F4 apart from
  // F9.
  Keys({key::F(5), key::F(6)});
  EXPECT_EQ(menus.CurrentMenu, MenuId::kSchedule);
  EXPECT_EQ(menus.CurrentItem[MenuId::kSchedule], 1);
  Keys({key::F(1)});  // REVIEW SCHEDULE MENU
  // The shortest schedule submenu has just F1, F2 and F9, so keys that work in its neighbours must
  // do nothing here.
  Keys({key::F(3), key::F(4)});
  EXPECT_EQ(menus.CurrentMenu, MenuId::kReviewSchedule);
  EXPECT_EQ(menus.CurrentItem[MenuId::kReviewSchedule], 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MenuTest, SubmenuOpensOverItsDimmedParentAndF9ClosesIt) {
  Keys({key::F(5)});
  ExpectRows(3, kMainAndSchedule);
  // The dimmed parent keeps its bar on the item that opened the submenu, here F5.
  ExpectPainted(MenuId::kMain, kInactive, 5);
  ExpectPainted(MenuId::kSchedule, kNormal, 1);
  // Column 31 lies in the gap between the two menus; dimming the parent must not spill into it.
  EXPECT_EQ(con.AttrAt(3, 31), kNormal);

  // Down moves the submenu's bar to item 2 first, so finding it on item 1 afterwards shows that
  // closing resets it.
  Keys({key::kDown, key::F(9)});
  EXPECT_EQ(menus.CurrentMenu, MenuId::kMain);
  EXPECT_EQ(menus.CurrentItem[MenuId::kSchedule], 1);
  ExpectRows(3, kMainMenuAlone);
  ExpectPainted(MenuId::kMain, kNormal, 5);
  // The closed menu's cells hold code 0 in the Normal colour.
  EXPECT_EQ(con.CharAt(3, 33), 0);
  // Row 11, column 60 is the bottom right corner of the closed menu, the opposite end from row 3,
  // column 33.
  EXPECT_EQ(con.CharAt(11, 60), 0);
  EXPECT_EQ(con.AttrAt(11, 60), kNormal);
}

TEST_F(MenuTest, EnterOnTheLastItemActsLikeF9) {
  Keys({key::F(2)});
  ExpectRows(3, kMainAndAnalysis);
  ExpectPainted(MenuId::kAnalysis, kNormal, 1);
  // From item 1 of three, Up wraps to the F9 item, and Enter then has to close the menu just as
  // the key itself does.
  Keys({key::kUp});
  Enter();
  EXPECT_EQ(menus.CurrentMenu, MenuId::kMain);
  ExpectRows(3, kMainMenuAlone);
  ExpectPainted(MenuId::kMain, kNormal, 2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MenuTest, F9InMainMenuEndsTheLoopWithTheMenuOnScreen) {
  Keys({key::F(9)});
  EXPECT_FALSE(menus.Running);
  // F9 moves the bar to its own item before the loop ends, although the bar was on item 1.
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 6);
  ExpectRows(3, kMainMenuAlone);
  ExpectPainted(MenuId::kMain, kNormal, 6);

  // The fixture's menus have stopped by now, so Enter is tried on a second menu system. It is
  // polled directly, once per key, because Pump watches the Running flag of the first one.
  MenuSystem by_enter(ctx);
  by_enter.OpenMenu(MenuId::kMain);
  platform.Press(key::kUp);
  by_enter.PollMenuKey();
  platform.Enter();
  by_enter.PollMenuKey();
  EXPECT_FALSE(by_enter.Running);
}

TEST_F(MenuTest, WhileHiddenOnlyF10CountsAndTheBarStaysWhereItWas) {
  // The bar is moved to item 2 before hiding, so the final check can tell a kept position from one
  // reset to item 1.
  Keys({key::kDown, key::F(10)});
  EXPECT_FALSE(con.ScreenVisible());
  // A hidden screen has attribute 0 even in cells that belong to the menu.
  EXPECT_EQ(con.AttrAt(6, 2), 0);
  // Among these keys are F1, which would start Standings, and F9, which would end the loop.
  // Neither may take effect, nor may they be carried out once the screen is back.
  Keys({key::kDown, key::kUp, key::F(1), key::F(9)});
  Enter();
  EXPECT_TRUE(menus.Running);
  EXPECT_FALSE(con.ScreenVisible());
  EXPECT_TRUE(calls.empty());
  Keys({key::F(10)});
  EXPECT_TRUE(con.ScreenVisible());
  EXPECT_EQ(menus.CurrentItem[MenuId::kMain], 2);
  ExpectRows(3, kMainMenuAlone);
  ExpectPainted(MenuId::kMain, kNormal, 2);
}

TEST_F(MenuTest, SeasonMenusLabelTheirChoicesAndStartOnlyRealSeasons) {
  Keys({key::F(5), key::F(2)});
  ExpectRows(3, kMainAndSchedule);
  ExpectRows(14, kModifyRows);
  ExpectPainted(MenuId::kSchedule, kInactive, 2);
  ExpectPainted(MenuId::kModifySchedule, kNormal, 1);

  // Season 2 is "Not a choice": the bar moves to it, but no screen starts and the menu stays open.
  Keys({key::F(2)});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(menus.CurrentItem[MenuId::kModifySchedule], 2);
  ExpectPainted(MenuId::kModifySchedule, kNormal, 2);

  Keys({key::F(3)});
  EXPECT_EQ(calls, std::vector<std::string>{"Modify 3 1"});
  // Back on SCHEDULE MENU with the season menu gone and its bar put back on item 1.
  EXPECT_EQ(menus.CurrentMenu, MenuId::kSchedule);
  EXPECT_EQ(menus.CurrentItem[MenuId::kModifySchedule], 1);
  ExpectRows(3, kMainAndSchedule);
  ExpectRows(14, {"", "", "", "", "", "", "", "", ""});
  ExpectPainted(MenuId::kSchedule, kNormal, 2);

  // The first F4 opens the season menu of the schedule checker, F1 is refused there as season 1
  // has no Year, and the second F4 picks season 4.
  Keys({key::F(4), key::F(1), key::F(4)});
  EXPECT_EQ(calls.back(), "Check 4");
  EXPECT_EQ(menus.CurrentMenu, MenuId::kSchedule);
  // Row 17 held the season menu's first item: 14 + 1 + 2. It is blank again once the menu has
  // closed.
  EXPECT_EQ(con.RowText(17), std::string(80, ' '));
}

TEST_F(MenuTest, DeletingWithNoTeamsLeftIsRefused) {
  // Overrides the count of 28 made by the fixture without touching the team records.
  db.SetTeamCount(4, 0);
  Keys({key::F(5), key::F(3), key::F(2)});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(platform.sleeps, std::vector<int>{5000});
  // Shown during the pause, below ENTER NEW SCHEDULE MENU.
  EXPECT_EQ(platform.RowAtSleep(0, 23),
            std::string(31, ' ') + "Sorry, there are no more teams" + std::string(19, ' '));
  EXPECT_EQ(platform.RowAtSleep(0, 24), std::string(31, ' ') + "to delete." + std::string(39, ' '));
  // Row 22 is the bottom frame of the menu, so the message on rows 23 and 24 sits right under it
  // and covers none of it.
  EXPECT_EQ(platform.RowAtSleep(0, 22), Cp437(kNewScheduleRows.back()));
  // Then the cascade again, without the message.
  ExpectRows(3, kMainAndSchedule);
  ExpectRows(14, kNewScheduleRows);
  ExpectRows(23, {"", ""});
  ExpectPainted(MenuId::kMain, kInactive, 5);
  ExpectPainted(MenuId::kSchedule, kInactive, 3);
  ExpectPainted(MenuId::kNewSchedule, kNormal, 2);
  EXPECT_EQ(menus.CurrentMenu, MenuId::kNewSchedule);

  // One team is the smallest count that lets the delete screen start.
  db.SetTeamCount(4, 1);
  Keys({key::F(2)});
  EXPECT_EQ(calls, std::vector<std::string>{"DeleteTeam"});
}

// The keys that lead from MAIN MENU to a screen, the text its recorder leaves in calls, and the
// menu and item that must be active afterwards.
struct DispatchCase {
  std::vector<std::uint8_t> keys;
  const char* screen;
  MenuId menu_after;  // the active menu of the cascade redrawn afterwards
  int item_after;
};

TEST_F(MenuTest, EveryItemStartsItsScreenAndTheCascadeIsRedrawn) {
  // After an ordinary screen its own menu stays active with the bar on the chosen item. The last
  // two cases differ: a season menu closes once its screen has run, so SCHEDULE MENU is active
  // with its bar on item 2 or 4.
  const DispatchCase cases[] = {
      {{key::F(1)}, "Standings", MenuId::kMain, 1},
      {{key::F(3)}, "Results", MenuId::kMain, 3},
      {{key::F(4)}, "Spreads", MenuId::kMain, 4},
      {{key::F(2), key::F(1)}, "UpcomingGames", MenuId::kAnalysis, 1},
      {{key::F(2), key::F(2)}, "Analysis", MenuId::kAnalysis, 2},
      {{key::F(5), key::F(1), key::F(1)}, "ReviewByTeam", MenuId::kReviewSchedule, 1},
      {{key::F(5), key::F(1), key::F(2)}, "ReviewByWeek", MenuId::kReviewSchedule, 2},
      {{key::F(5), key::F(3), key::F(1)}, "EnterSchedule", MenuId::kNewSchedule, 1},
      {{key::F(5), key::F(3), key::F(2)}, "DeleteTeam", MenuId::kNewSchedule, 2},
      {{key::F(5), key::F(3), key::F(3)}, "AddTeam", MenuId::kNewSchedule, 3},
      {{key::F(5), key::F(3), key::F(4)}, "MoveTeam", MenuId::kNewSchedule, 4},
      {{key::F(5), key::F(2), key::F(4)}, "Modify 4 1", MenuId::kSchedule, 2},
      {{key::F(5), key::F(4), key::F(3)}, "Check 3", MenuId::kSchedule, 4},
  };
  for (const DispatchCase& c : cases) {
    calls.clear();
    // All cases share one menu system, so every bar goes back to item 1 and MAIN MENU is drawn
    // afresh; otherwise a case would start where the one before it ended.
    menus.CurrentItem.Fill(1);
    con.ClearScreen();
    menus.OpenMenu(MenuId::kMain);
    for (std::uint8_t scan : c.keys) Keys({scan});
    EXPECT_EQ(calls, std::vector<std::string>{c.screen});
    EXPECT_EQ(menus.CurrentMenu, c.menu_after) << c.screen;
    EXPECT_EQ(menus.CurrentItem[c.menu_after], c.item_after) << c.screen;
    // What the screen wrote is gone; the cascade leading to the menu is back.
    EXPECT_EQ(con.RowText(5).substr(0, 30), Cp437(kMainMenuAlone[2]).substr(0, 30)) << c.screen;
    ExpectPainted(c.menu_after, kNormal, c.item_after);
    if (c.menu_after != MenuId::kMain)
      ExpectPainted(MenuId::kMain, kInactive, c.keys[0] - key::F(1) + 1);
    // These two menus hang below SCHEDULE MENU, so a third menu is on screen and the middle one
    // must be dimmed as well, with its bar on the item of the second key: F3 gives 3.
    if (c.menu_after == MenuId::kNewSchedule || c.menu_after == MenuId::kReviewSchedule) {
      ExpectPainted(MenuId::kSchedule, kInactive, c.keys[1] - key::F(1) + 1);
      // Both menus are equally wide and start on row 14, so one top frame serves for either.
      EXPECT_EQ(con.RowText(14), Cp437(kNewScheduleRows[0])) << c.screen;
    }
  }
}

// A path to a submenu and the state expected once that submenu has been left.
struct ReturnCase {
  std::vector<std::uint8_t> keys;  // from MAIN MENU to the menu left with F9
  MenuId menu;
  MenuId parent;
  int parent_item;  // the parent's bar, on the item that opened the menu
};

TEST_F(MenuTest, F9ErasesEachSubmenuAndReactivatesItsParent) {
  const ReturnCase cases[] = {
      {{key::F(5)}, MenuId::kSchedule, MenuId::kMain, 5},
      {{key::F(2)}, MenuId::kAnalysis, MenuId::kMain, 2},
      {{key::F(5), key::F(1)}, MenuId::kReviewSchedule, MenuId::kSchedule, 1},
      {{key::F(5), key::F(2)}, MenuId::kModifySchedule, MenuId::kSchedule, 2},
      {{key::F(5), key::F(3)}, MenuId::kNewSchedule, MenuId::kSchedule, 3},
      {{key::F(5), key::F(4)}, MenuId::kCheckSchedule, MenuId::kSchedule, 4},
  };
  for (const ReturnCase& c : cases) {
    menus.CurrentItem.Fill(1);
    con.ClearScreen();
    menus.OpenMenu(MenuId::kMain);
    for (std::uint8_t scan : c.keys) Keys({scan});
    ASSERT_EQ(menus.CurrentMenu, c.menu);
    // Down takes the bar off item 1, so the check for item 1 below proves a reset and not just an
    // untouched value.
    Keys({key::kDown, key::F(9)});
    EXPECT_EQ(menus.CurrentMenu, c.parent) << c.menu;
    EXPECT_EQ(menus.CurrentItem[c.menu], 1) << c.menu;
    const Menu& r = MenuOf(c.menu);
    // Every cell of the closed menu is checked, its frame included: character code 0 in the Normal
    // colour.
    for (int row = r.Top; row <= r.Bottom(); ++row)
      for (int column = r.Left; column <= r.Right(); ++column) {
        ASSERT_EQ(con.CharAt(row, column), 0) << c.menu << " at " << row << "," << column;
        ASSERT_EQ(con.AttrAt(row, column), kNormal) << c.menu << " at " << row << "," << column;
      }
    ExpectPainted(c.parent, kNormal, c.parent_item);
    // Closing a third-level menu must bring back only its direct parent. MAIN MENU stays dimmed
    // with its bar on item 5, the item that opened SCHEDULE MENU.
    if (c.parent == MenuId::kSchedule) {
      ExpectPainted(MenuId::kMain, kInactive, 5);
      ExpectRows(3, kMainAndSchedule);
    } else {
      ExpectRows(3, kMainMenuAlone);
    }
  }
  // Opening and leaving menus alone must not have started any screen in any of the six cases.
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace pylonix
