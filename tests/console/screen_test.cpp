/*
 * Checks how the console draws into its text screen of character and attribute cells, and when
 * that screen reaches the platform. Most tests fill the screen with a known character and
 * attribute first, so that a cell written by mistake shows up, then make one drawing call and
 * compare the cells inside and outside its area. They also follow two separate cursors: the
 * writing position set by MoveTo and the hardware cursor. The last two tests look at the platform
 * instead, because a wait has to show the screen before it pauses.
 */
#include <functional>
#include <string>

#include "console/console.h"
#include "console_fixture.h"

namespace pylonix {
namespace {

// Fills every cell with `character` and `attribute`.
void Fill(Console& con, std::uint8_t character, std::uint8_t attribute) {
  // Characters and attributes are set separately. The tests pass 'x' and 0x1F, which differ from
  // the blanks, line characters and colours 14 and 27 that the tested calls write.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) con.SetChar(row, column, character);
  con.PaintArea(1, 1, kScreenRows, kScreenColumns, attribute);
}

// Turns character codes into the string form that RowText returns. Codes such as 201 do not fit a
// signed char, so listing them directly in a std::string initialiser could be a narrowing error;
// the cast avoids that.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// Frames one cell high or wide make corners share a cell, which exposes the drawing order. At
// height 1 the row ends up as 200 and 188, so the bottom corners come after the top ones. At width
// 1 the top cell is 187 and the bottom one 200, so right follows left at the top and left follows
// right at the bottom.
TEST_F(ConsoleTest, FramesDrawCornersAndEdgesInOrder) {
  struct Case {
    const char* name;
    int top, left, bottom, right;
    std::string rows[4];  // rows 1..4, columns 1..6
  };
  const Case cases[] = {
      {"the 1,1,3,5 frame leaves its inside alone",
       1,
       1,
       3,
       5,
       {Bytes({201, 205, 205, 205, 187, 'x'}), Bytes({186, 'x', 'x', 'x', 186, 'x'}),
        Bytes({200, 205, 205, 205, 188, 'x'}), "xxxxxx"}},
      {"height 1: the bottom corners overwrite the top ones",
       2,
       1,
       2,
       4,
       {"xxxxxx", Bytes({200, 205, 205, 188, 'x', 'x'}), "xxxxxx", "xxxxxx"}},
      {"width 1: right edge, then the left edge over it",
       1,
       3,
       4,
       3,
       {Bytes({'x', 'x', 187, 'x', 'x', 'x'}), Bytes({'x', 'x', 186, 'x', 'x', 'x'}),
        Bytes({'x', 'x', 186, 'x', 'x', 'x'}), Bytes({'x', 'x', 200, 'x', 'x', 'x'})}},
  };
  for (const auto& c : cases) {
    testing::ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    Fill(console, 'x', 0x1F);
    // A position away from the frames, to show that DrawFrame does not move the writing position.
    console.MoveTo(10, 10);
    console.DrawFrame(c.top, c.left, c.bottom, c.right);
    for (int row = 1; row <= 4; ++row)
      EXPECT_EQ(console.RowText(row).substr(0, 6), c.rows[row - 1]) << c.name << " row " << row;
    EXPECT_EQ(console.AttrAt(1, 1), 0x1F) << "frames leave attributes alone";
    EXPECT_EQ(console.CursorRow(), 10);
    EXPECT_EQ(console.CursorColumn(), 10);
  }
}

// HLine takes style, row, then first and last column; VLine takes style, column, then first and
// last row. Styles 0, 1 and 2 draw 223, 205 and 220 across, and styles 0 and 1 draw 219 and 186
// down. Both ends are included: VLine(1, 11, 2, 3) marks rows 2 and 3 but not row 1.
TEST_F(ConsoleTest, LinesByStyle) {
  con_.HLine(0, 1, 1, 3);
  con_.HLine(1, 2, 1, 3);
  con_.HLine(2, 3, 1, 3);
  con_.HLine(1, 4, 3, 2);  // last before first: nothing
  con_.VLine(0, 10, 1, 2);
  con_.VLine(1, 11, 2, 3);
  EXPECT_EQ(con_.RowText(1).substr(0, 11),
            Bytes({223, 223, 223, ' ', ' ', ' ', ' ', ' ', ' ', 219, ' '}));
  EXPECT_EQ(con_.RowText(2).substr(0, 11),
            Bytes({205, 205, 205, ' ', ' ', ' ', ' ', ' ', ' ', 219, 186}));
  EXPECT_EQ(con_.RowText(3).substr(0, 11),
            Bytes({220, 220, 220, ' ', ' ', ' ', ' ', ' ', ' ', ' ', 186}));
  EXPECT_EQ(con_.RowText(4), Row(""));
}

TEST_F(ConsoleTest, HideScreenBlacksOutAndRestoreBringsBackAttributesAndCursor) {
  con_.ClearScreen();
  con_.MoveTo(1, 1);
  con_.WriteText("STANDINGS");
  con_.PaintTitleBar();
  con_.PaintCells(12, 5, 9, 0x4F);
  // The last cell of the screen, so that a save or restore that stops short is noticed.
  con_.PaintCells(25, 80, 80, 0x70);
  // Takes the column first, then the row, the opposite of MoveTo.
  con_.SetHardwareCursor(33, 7);
  // Has to be taken before the hide, which sets every attribute to 0.
  const VideoBuffer before = con_.Buffer();

  con_.HideScreen();
  EXPECT_FALSE(con_.ScreenVisible());
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      ASSERT_EQ(con_.AttrAt(row, column), 0) << row << "," << column;
  EXPECT_EQ(con_.HardwareCursorColumn(), 1);
  EXPECT_EQ(con_.HardwareCursorRow(), 24);
  EXPECT_EQ(con_.RowText(1), Row("STANDINGS")) << "characters stay";

  // Text written while hidden goes into the buffer without becoming visible. Restoring brings back
  // attributes and not characters, so "hidden" is still in row 2 at the end.
  con_.MoveTo(2, 1);
  con_.WriteText("hidden");
  EXPECT_EQ(con_.AttrAt(2, 1), 0) << "writes while hidden stay invisible";
  con_.HideScreen();  // a second hide must not save the zeros over the real attributes

  con_.RestoreScreen();
  EXPECT_TRUE(con_.ScreenVisible());
  EXPECT_EQ(con_.HardwareCursorColumn(), 33);
  EXPECT_EQ(con_.HardwareCursorRow(), 7);
  // Each cell is a character followed by its attribute, hence the + 1: row 12, column 9 is cell
  // 888, with its attribute at index 1777.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      ASSERT_EQ(con_.AttrAt(row, column), before[2 * (80 * (row - 1) + column - 1) + 1])
          << row << "," << column;
  EXPECT_EQ(con_.AttrAt(1, 28), 27);
  EXPECT_EQ(con_.AttrAt(12, 9), 0x4F);
  EXPECT_EQ(con_.RowText(2), Row("hidden"));
}

// Restoring is tied to a hide that is still in force. Without one there is nothing valid to bring
// back, and both the attributes and the hardware cursor must stay as they are.
TEST_F(ConsoleTest, RestoreScreenOnAShownScreenChangesNothing) {
  Fill(con_, 'x', 0x1F);
  con_.SetHardwareCursor(33, 7);
  con_.RestoreScreen();
  EXPECT_TRUE(con_.ScreenVisible());
  EXPECT_EQ(con_.AttrAt(1, 1), 0x1F);
  EXPECT_EQ(con_.AttrAt(25, 80), 0x1F);
  EXPECT_EQ(con_.HardwareCursorColumn(), 33);
  EXPECT_EQ(con_.HardwareCursorRow(), 7);

  con_.HideScreen();
  con_.RestoreScreen();
  // Paints row 3 after the restore. If the saved attributes were applied again, it would fall back
  // to 0x1F.
  con_.PaintCells(3, 1, 80, 0x4E);
  con_.RestoreScreen();  // a second restore must not bring back the attributes saved before
  EXPECT_EQ(con_.AttrAt(3, 40), 0x4E);
  EXPECT_EQ(con_.AttrAt(4, 40), 0x1F);
}

// The cleared half gets character 0 and attribute 14. RowText shows character 0 as a blank, so
// comparing rows alone would not tell it from ' '; CharAt does. The halves meet between columns 40
// and 41, and the writing position stays put.
TEST_F(ConsoleTest, ClearingAHalfLeavesTheOtherHalfAlone) {
  struct Case {
    const char* name;
    void (Console::*clear)();
    int first_cleared, last_cleared;
  };
  const Case cases[] = {{"left", &Console::ClearLeftHalf, 1, 40},
                        {"right", &Console::ClearRightHalf, 41, 80}};
  for (const auto& c : cases) {
    testing::ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    Fill(console, 'x', 0x1F);
    console.MoveTo(3, 7);
    (console.*c.clear)();
    std::string expected(80, 'x');
    for (int column = c.first_cleared; column <= c.last_cleared; ++column)
      expected[column - 1] = ' ';
    for (int row = 1; row <= kScreenRows; ++row) {
      EXPECT_EQ(console.RowText(row), expected) << c.name << " row " << row;
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool cleared = column >= c.first_cleared && column <= c.last_cleared;
        ASSERT_EQ(console.AttrAt(row, column), cleared ? 14 : 0x1F) << c.name << column;
        if (cleared) {
          ASSERT_EQ(console.CharAt(row, column), 0) << "character 0, not a blank";
        }
      }
    }
    EXPECT_EQ(console.CursorRow(), 3);
    EXPECT_EQ(console.CursorColumn(), 7);
  }
}

// Normal is changed to 15 first, which shows that ClearScreen uses the colour in force at the call
// and not a fixed 14. Unlike clearing a half, it writes real blanks and moves the hardware cursor.
TEST_F(ConsoleTest, ClearScreenBlanksWithNormalAndParksTheCursor) {
  Fill(con_, 'x', 0x1F);
  con_.colours.Normal = 15;
  con_.ClearScreen();
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(con_.RowText(row), Row(""));
    EXPECT_EQ(con_.CharAt(row, 80), ' ');
    EXPECT_EQ(con_.AttrAt(row, 80), 15);
  }
  EXPECT_EQ(con_.HardwareCursorColumn(), 1);
  EXPECT_EQ(con_.HardwareCursorRow(), 24);
}

// The two panel tabs swap roles: panel 0 highlights columns 4 to 27 and sets 44 to 67 to Normal,
// panel 1 the reverse. Row 2 is checked as well, to catch painting that runs over the end of row
// 1.
TEST_F(ConsoleTest, PaintingLaysAttributesOnTheirCellsOnly) {
  struct Case {
    const char* name;
    std::function<void(Console&)> paint;
    int highlight_first, highlight_last;  // row 1, painted Highlight
    int normal_first, normal_last;        // row 1, painted Normal (none when first > last)
  };
  const Case cases[] = {
      {"title bar", [](Console& c) { c.PaintTitleBar(); }, 28, 51, 1, 0},
      {"panel 0", [](Console& c) { c.PaintPanelTabs(0); }, 4, 27, 44, 67},
      {"panel 1", [](Console& c) { c.PaintPanelTabs(1); }, 44, 67, 4, 27},
  };
  for (const auto& c : cases) {
    testing::ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    Fill(console, 'x', 0x1F);
    c.paint(console);
    for (int row = 1; row <= 2; ++row) {
      EXPECT_EQ(console.RowText(row), std::string(80, 'x')) << c.name;
      for (int column = 1; column <= kScreenColumns; ++column) {
        // Cells outside both ranges must keep the fill; 27 is the Highlight colour and 14 is
        // Normal.
        int expected = 0x1F;
        if (row == 1 && column >= c.highlight_first && column <= c.highlight_last) expected = 27;
        if (row == 1 && column >= c.normal_first && column <= c.normal_last) expected = 14;
        EXPECT_EQ(console.AttrAt(row, column), expected) << c.name << " " << row << "," << column;
      }
    }
  }
}

// A column past 80 lands in the next row's cells: from column 78, "ABC" fills row 1 and "DE"
// starts row 2, yet the position reads row 1, column 83. Whatever falls behind row 25, column 80
// is dropped, but the column still advances: 79 plus 3, 4 and 1 characters is 87.
TEST_F(ConsoleTest, WritesRunOnPastColumn80AndStopAtTheLastCell) {
  con_.MoveTo(1, 78);
  con_.WriteText("ABCDE");
  EXPECT_EQ(con_.RowText(1), Row(std::string(77, ' ') + "ABC"));
  EXPECT_EQ(con_.RowText(2), Row("DE"));
  EXPECT_EQ(con_.CursorRow(), 1) << "only MoveTo moves the row";
  EXPECT_EQ(con_.CursorColumn(), 83);

  con_.MoveTo(25, 79);
  con_.WriteText("XYZ");
  con_.WriteNum4(1234);
  con_.WriteChar('!');
  EXPECT_EQ(con_.RowText(25), Row(std::string(78, ' ') + "XY"));
  EXPECT_EQ(con_.CursorColumn(), 87);
  EXPECT_EQ(con_.RowText(1).substr(0, 3), "   ") << "nothing wraps round to the top";

  // MoveTo accepts rows outside the screen, and text written there must not turn up in the rows
  // checked below.
  con_.MoveTo(26, 1);
  con_.WriteText("gone");
  con_.MoveTo(0, 1);
  con_.WriteText("gone");
  for (int row = 3; row <= 24; ++row) EXPECT_EQ(con_.RowText(row), Row("")) << row;
}

// From column 10, "Bears" takes 5 columns, the blanks 2 and the digits 3, which ends at 20.
// WriteDigit writes '0' for a number that is not a single digit, so 10, -1 and 7 come out as "007"
// and each takes one column.
TEST_F(ConsoleTest, TextWritersAdvanceTheCursorByWhatTheyWrite) {
  con_.MoveTo(4, 10);
  con_.WriteName("");
  EXPECT_EQ(con_.CursorColumn(), 10) << "an empty name writes nothing";
  con_.WriteName("Bears");
  con_.WriteBlanks2();
  con_.WriteDigit(10);
  con_.WriteDigit(-1);
  con_.WriteDigit(7);
  EXPECT_EQ(con_.RowText(4), Row("         Bears  007"));
  EXPECT_EQ(con_.CursorColumn(), 20);

  con_.MoveTo(6, 1);
  con_.WriteText(std::string(60, 'a'));  // TextLine holds 51 characters
  EXPECT_EQ(con_.RowText(6), Row(std::string(51, 'a')));
  EXPECT_EQ(con_.CursorColumn(), 52);
}

// A count of 0 or less returns at once, without even presenting the screen. Each case calls Delay
// twice, to show that every positive call sleeps while an unchanged screen is presented once.
TEST_F(ConsoleTest, DelayWaitsOnlyForAPositiveCount) {
  struct Case {
    int count;
    bool waits;
  };
  for (const Case c :
       {Case{0, false}, Case{-1, false}, Case{-32768, false}, Case{1, true}, Case{2000, true}}) {
    testing::ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    console.Delay(c.count);
    console.Delay(c.count);
    EXPECT_EQ(fresh_platform.sleeps.size(), c.waits ? 2u : 0u) << c.count;
    if (c.waits) {
      EXPECT_EQ(fresh_platform.sleeps[0], c.count);
      EXPECT_EQ(fresh_platform.PresentCount(), 1) << "shown before the wait, once when unchanged";
    } else {
      EXPECT_EQ(fresh_platform.PresentCount(), 0) << c.count;
    }
  }
}

// Until the platform is given a screen it reports '?' in its cells, so finding "shown" and the
// cursor there proves that the wait presented them.
TEST_F(ConsoleTest, EveryWaitShowsTheScreenFirst) {
  const std::function<void(Console&)> waits[] = {
      [](Console& console) { console.Delay(1); },
      [](Console& console) { console.WaitForKey(); },
      [](Console& console) { console.SleepUntilSecond(30); },
      [](Console& console) { console.ReadKeyEvent(); },
  };
  for (std::size_t i = 0; i < std::size(waits); ++i) {
    testing::ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    // WaitForKey and ReadKeyEvent need a key, or the scripted platform would throw; the other two
    // waits leave it unread.
    fresh_platform.Type("k");
    console.MoveTo(2, 3);
    console.WriteText("shown");
    console.SetHardwareCursor(9, 4);
    waits[i](console);
    EXPECT_EQ(fresh_platform.Row(2).substr(0, 8), "  shown ") << i;
    EXPECT_EQ(fresh_platform.CursorColumn(), 9) << i;
    EXPECT_EQ(fresh_platform.CursorRow(), 4) << i;
  }
}

}  // namespace
}  // namespace pylonix
