/*
 * Checks the calendar widgets by what they leave on a virtual screen: game dates, highlighted grid
 * cells, cursor steps and the two picker boxes, along with the value ranges of the date fields.
 * The fixture supplies a console over a scripted platform and a database whose season 1 is 1986,
 * with 16 weeks and 28 teams. Date tests store a packed game word, call the widget and read back
 * text, colours or the weekday it reported. Screen rows and columns count from 1, and grid line n
 * is screen row 3 + n.
 */
#include "widgets/calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

// Packs a date the way an entry stores it. Months 13 and 14 stand for January and February of the
// year after the season's.
std::uint16_t Game(int month, int day, int opponent = 0, bool away = false) {
  WeekEntry entry;
  entry.SetMonth(month);
  entry.SetDay(day);
  entry.SetOpponent(opponent);
  entry.SetAway(away);
  return entry.GameWord();
}

class CalendarScreen : public ::testing::Test {
 protected:
  CalendarScreen() : con_(platform_) {
    db_.Season(1).Year = 1986;
    db_.Season(1).SetWeekCount(16);
    db_.SetTeamCount(1, 28);
  }
  // Both columns are inclusive and count from 1: Cols(4, 41, 56) becomes substr(40, 16).
  std::string Cols(int row, int first, int last) const {
    return con_.RowText(row).substr(first - 1, last - first + 1);
  }

  // Must stay declared before con_, which is constructed from it; members are initialised in
  // declaration order.
  testing::ScriptedPlatform platform_;
  Console con_;
  SeasonDatabase db_;
  GameLineLayout layout_;
  std::array<int, 31> weekdays_{};
};

TEST_F(CalendarScreen, GameDateOnBothPanels) {
  db_.Entry(1, 3, 1).SetGameWord(Game(9, 7, 5, true));
  ShowGameDate(con_, db_, layout_, 1, 3, 1, 1, 1, weekdays_);
  ShowGameDate(con_, db_, layout_, 1, 3, 1, 2, 0, weekdays_);
  EXPECT_EQ(Cols(4, 41, 56), "  Sun  Sep   7  ");
  EXPECT_EQ(Cols(5, 1, 16), "  Sun  Sep   7  ");
  EXPECT_EQ(con_.RowText(4).substr(0, 40), std::string(40, ' '));
  EXPECT_EQ(con_.RowText(5).substr(40), std::string(40, ' '));
  EXPECT_EQ(weekdays_[1], 1);
}

TEST_F(CalendarScreen, GameDatesAfterNewYear) {
  struct Case {
    std::uint16_t word;
    const char* shown;  // columns 43..54
    int weekday;
  };
  const Case cases[] = {
      {Game(13, 4), "Sun  Jan   4", 1},      // 4 January 1987
      {Game(14, 1), "Sun  Feb   1", 1},      // 1 February 1987
      {kGameWordErased, "Sat  Mar   0", 7},  // an emptied week: the last day of February 1987
      {Game(12, 28), "Sun  Dec  28", 1},
  };
  for (const Case& c : cases) {
    db_.Entry(1, 2, 5).SetGameWord(c.word);
    // Cleared for each case, or the 1 left by the first Sunday would let the second pass without
    // being written.
    weekdays_[5] = 0;
    ShowGameDate(con_, db_, layout_, 1, 2, 5, 7, 1, weekdays_);
    EXPECT_EQ(Cols(10, 43, 54), c.shown);
    EXPECT_EQ(weekdays_[5], c.weekday) << c.shown;
  }
}

TEST_F(CalendarScreen, GameDateFollowsMovedDateFieldsAndTheGridKeepsItsColumns) {
  db_.Entry(1, 1, 2).SetGameWord(Game(10, 12));
  const GameLineLayout moved = MovedDateFields(layout_, 17, 21, 25);
  ShowGameDate(con_, db_, moved, 1, 1, 2, 3, 1, weekdays_);
  // Each part is drawn two columns past its field's start: 17, 21 and 25 put the weekday at 19,
  // the month at 23 and the day at 27.
  EXPECT_EQ(Cols(6, 19, 28), "Sun Oct 12");
  EXPECT_EQ(moved.column, (std::array<int, 6>{0, 17, 21, 25, 55, 59}));
  EXPECT_EQ(layout_.column, GameLineLayout::kStandardColumns);
}

TEST_F(CalendarScreen, GridCellsPaintExactlyTheFieldColumns) {
  const auto highlight = static_cast<std::uint8_t>(con_.colours.Highlight);
  const auto normal = static_cast<std::uint8_t>(con_.colours.Normal);
  // Index 0 is a filler so that fields 1 to 5 index directly. The ranges touch without gaps, so a
  // cell painted one column too wide shows up as a failure.
  const int first[] = {0, 42, 47, 52, 56, 60};
  const int last[] = {0, 46, 51, 55, 59, 75};
  for (int field = 1; field <= 5; ++field) {
    HighlightGridCell(con_, layout_, 2, field);
    for (int column = 1; column <= 80; ++column) {
      const bool inside = column >= first[field] && column <= last[field];
      ASSERT_EQ(con_.AttrAt(5, column), inside ? highlight : normal)
          << "field " << field << " column " << column;
      ASSERT_EQ(con_.AttrAt(4, column), normal);
      ASSERT_EQ(con_.AttrAt(6, column), normal);
    }
    UnhighlightGridCell(con_, layout_, 2, field);
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(con_.AttrAt(5, column), normal);
  }
}

TEST_F(CalendarScreen, FieldBoundsPerFieldAndMonth) {
  struct Case {
    int year, month_code, field, minimum, maximum;
  };
  // For field 3 the maximum is the length of the month, with codes above 12 falling in the next
  // year: season 1987 with code 14 is February 1988, hence 29, while 1988 with 14 is February
  // 1989, hence 28. Codes 0 and 15 give 31. Field 5 ends at the team count, 28. Fields 0 and 6 do
  // not exist and get the empty range 1..0.
  const Case cases[] = {
      {1986, 9, 1, 1, 7},   {1986, 9, 2, 1, 12},  {1986, 9, 4, 0, 99},  {1986, 9, 5, 1, 28},
      {1986, 9, 3, 1, 30},  {1986, 12, 3, 1, 31}, {1988, 2, 3, 1, 29},  {1987, 2, 3, 1, 28},
      {2000, 2, 3, 1, 29},  {1988, 14, 3, 1, 28}, {1987, 14, 3, 1, 29}, {1986, 13, 3, 1, 31},
      {1986, 15, 3, 1, 31}, {1986, 0, 3, 1, 31},  {1986, 9, 6, 1, 0},   {1986, 9, 0, 1, 0},
      {1999, 14, 3, 1, 29}, {1999, 2, 3, 1, 28},  {2000, 14, 3, 1, 28}, {1987, 2, 3, 1, 28},
  };
  for (const Case& c : cases) {
    db_.Season(1).Year = static_cast<std::int16_t>(c.year);
    db_.Entry(1, 4, 3).SetGameWord(Game(c.month_code, 1));
    const FieldRange bounds = FieldBounds(db_, 3, c.field, 1, 4);
    EXPECT_EQ(bounds.minimum, c.minimum)
        << c.year << " month " << c.month_code << " field " << c.field;
    EXPECT_EQ(bounds.maximum, c.maximum)
        << c.year << " month " << c.month_code << " field " << c.field;
  }
}

TEST_F(CalendarScreen, AdvanceGridCursorSteps) {
  struct Case {
    int field, from, to;
  };
  const Case cases[] = {
      {5, 1, 2}, {5, 15, 16}, {5, 16, 18}, {5, 18, 1}, {2, 16, 1},
      {2, 1, 2}, {1, 15, 16}, {4, 16, 1},  {3, 7, 8},
  };
  const auto highlight = static_cast<std::uint8_t>(con_.colours.Highlight);
  const auto normal = static_cast<std::uint8_t>(con_.colours.Normal);
  for (const Case& c : cases) {
    HighlightGridCell(con_, layout_, c.from, c.field);
    const int column = layout_.Column(c.field) + 1;
    // Proves the old cell was lit beforehand, so finding it normal after the step means the call
    // cleared it.
    ASSERT_EQ(con_.AttrAt(3 + c.from, column), highlight);
    EXPECT_EQ(AdvanceGridCursor(con_, db_, layout_, c.from, c.field, 1), c.to)
        << "field " << c.field << " from " << c.from;
    EXPECT_EQ(con_.AttrAt(3 + c.from, column), normal);
    EXPECT_EQ(con_.AttrAt(3 + c.to, column), normal);  // the caller highlights the new cell
  }
}

// A frame's top or bottom edge: a corner, `width` double lines, a corner.
std::string FrameEdge(char left, int width, char right) {
  std::string edge(1, left);
  edge.append(static_cast<std::size_t>(width), '\xCD').push_back(right);
  return edge;
}
std::string Framed(const std::string& inside) {
  return std::string("\xBA").append(inside).append("\xBA");
}

TEST_F(CalendarScreen, MonthPickerLayout) {
  MonthPicker(con_, 10, 41);
  const std::string top = FrameEdge('\xC9', 27, '\xBB');
  const std::string bottom = FrameEdge('\xC8', 27, '\xBC');
  EXPECT_EQ(Cols(10, 41, 69), top);
  EXPECT_EQ(Cols(11, 41, 69), Framed(" 1) January   7) July      "));
  EXPECT_EQ(Cols(12, 41, 69), Framed(" 2) February  8) August    "));
  EXPECT_EQ(Cols(13, 41, 69), Framed(" 3) March     9) September "));
  EXPECT_EQ(Cols(14, 41, 69), Framed(" 4) April    10) October   "));
  EXPECT_EQ(Cols(15, 41, 69), Framed(" 5) May      11) November  "));
  EXPECT_EQ(Cols(16, 41, 69), Framed(" 6) June     12) December  "));
  EXPECT_EQ(Cols(17, 41, 69), bottom);
}

TEST_F(CalendarScreen, WeekdayPickerLayoutClearsItsLines) {
  for (int row = 1; row <= 9; ++row) {
    con_.MoveTo(row, 1);
    con_.WriteName("XXXXXXXXXXXXXX");
  }
  WeekdayPicker(con_, 1, 1);
  // The box is 9 columns plus two edges, so it covers columns 1 to 11. The X surviving in column
  // 12 shows that nothing to its right is cleared.
  EXPECT_EQ(Cols(1, 1, 12), FrameEdge('\xC9', 9, '\xBB') + "X");
  const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(Cols(1 + i, 1, 12), Framed(std::string(" ")
                                             .append(std::to_string(i))
                                             .append(") ")
                                             .append(days[i - 1])
                                             .append(". ")) +
                                      "X");
  EXPECT_EQ(Cols(9, 1, 12), FrameEdge('\xC8', 9, '\xBC') + "X");
}

}  // namespace
}  // namespace pylonix
