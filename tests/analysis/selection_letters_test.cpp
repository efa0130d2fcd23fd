/*
 * Types option letters into the scripted screen and checks what they leave in the query, then what
 * the prompts and pickers show. ExpectItems selects a block by its function key, runs the keys
 * until the script is used up, and compares items 1 to 10 with letters A to J. Each run enters the
 * screen afresh with an empty query, so the cases in a table don't affect one another. Prompts and
 * pickers are examined by ending the script while they are still open.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/selection_fixture.h"

namespace pylonix::selection_test {
namespace {

// Items A..J of one block after typing `keys` on the screen.
struct ItemsCase {
  const char* keys;
  // Index 0 is letter A. Values left out of a shorter list are zero.
  std::array<int, 10> items;
};

// Spread bounds need a marker of their own because 0 is a real spread. Event bounds use 0 for
// unset and store a typed zero as kZeroBound.
constexpr int kU = kBoundUnset;
constexpr int kZ = kZeroBound;

class SelectionLetters : public SelectionTest {
 protected:
  void ExpectItems(int block, const ItemsCase& c) {
    const std::string keys = "{F" + std::to_string(block) + "}" + c.keys;
    // False means that the script ran out. An F9 in the keys must therefore have been taken by an
    // open prompt, since the key loop would have ended the screen.
    EXPECT_FALSE(RunKeys(keys)) << keys;
    for (int item = 1; item <= 10; ++item)
      EXPECT_EQ(screen_.Query()(block, item), c.items[item - 1])
          << "block " << block << " keys " << c.keys << " item " << char('A' + item - 1);
  }
};

TEST_F(SelectionLetters, TeamAndOpponentLettersKeepOneChoiceAndOneVenue) {
  // A to D replace one another, and a repeated D stays on. E and F work differently: while either
  // is set, pressing E or F just clears it. So FEE sets F, clears it, then sets E. A refused
  // number keeps the prompt open: with A, both 0 and 6 are turned down before 5 is taken.
  const ItemsCase cases[] = {
      {"A2\r", {2, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"A0\r{Left}6\r{Left}5\r", {5, 0, 0, 0, 0, 0, kU, kU, kU, kU}},  // season 4 has five teams
      {"DA3\r", {3, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"A3\rD", {0, 0, 0, 1, 0, 0, kU, kU, kU, kU}},
      {"DD", {0, 0, 0, 1, 0, 0, kU, kU, kU, kU}},
      {"B7\r03\r", {0, 3, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"A1\rB0\r{F9}6\r", {0, 6, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"B2\rC3\r{Up}2\r", {0, 0, 2, 0, 0, 0, kU, kU, kU, kU}},
      {"DC1\r", {0, 0, 1, 0, 0, 0, kU, kU, kU, kU}},
      {"E", {0, 0, 0, 0, 1, 0, kU, kU, kU, kU}},
      {"EE", {0, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"EF", {0, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"F", {0, 0, 0, 0, 0, 1, kU, kU, kU, kU}},
      {"FE", {0, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"FEE", {0, 0, 0, 0, 1, 0, kU, kU, kU, kU}},
      {"FF", {0, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
  };
  for (int block : {kTeamBlock, kOpponentBlock})
    for (const ItemsCase& c : cases) ExpectItems(block, c);
}

TEST_F(SelectionLetters, SpreadBoundsTakeAHalfPointWithF7OrF8AndToggleOff) {
  // F7 and F8 both finish the entry and add 64, so G3 with F7 stores 67, and with nothing typed
  // the result is 64. The limit applies to whole points: 51 is refused, but 50 + 64 is accepted.
  // F1, F6 and F9 don't leave an open prompt, so the 7 still lands in H.
  const ItemsCase cases[] = {
      {"G3{F7}", {0, 0, 0, 0, 0, 0, 3 + 64, kU, kU, kU}},
      {"G3{F7}G", {0, 0, 0, 0, 0, 0, kU, kU, kU, kU}},
      {"H12{F8}", {0, 0, 0, 0, 0, 0, kU, 12 + 64, kU, kU}},
      {"I{F7}", {0, 0, 0, 0, 0, 0, kU, kU, 64, kU}},
      {"J0\r", {0, 0, 0, 0, 0, 0, kU, kU, kU, 0}},
      {"G51\r{Left}50\r", {0, 0, 0, 0, 0, 0, 50, kU, kU, kU}},
      {"G51{F7}50{F8}", {0, 0, 0, 0, 0, 0, 50 + 64, kU, kU, kU}},
      {"H4{F1}{F6}{F9}{Up}{Right}7\r", {0, 0, 0, 0, 0, 0, kU, 7, kU, kU}},
      {"G3\rH10\rI2{F7}J14\r", {0, 0, 0, 0, 0, 0, 3, 10, 2 + 64, 14}},
  };
  for (int block : {kTeamBlock, kOpponentBlock})
    for (const ItemsCase& c : cases) ExpectItems(block, c);
}

TEST_F(SelectionLetters, TimeLettersKeepSeasonsWeeksAndEventTimingApart) {
  const int range_1_5 = 1 * 32 + 5;
  const ItemsCase cases[] = {
      {"A", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"AC", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"BCA", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"BEEB", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"BD", {0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"F", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"FF", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"FG1\r5\r", {0, 0, 0, 0, 0, 0, range_1_5, 0, 0, 0}},
      {"G1\r5\rF", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"G1\r5\rG", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"G9\r5\r", {0, 0, 0, 0, 0, 0, 9 * 32 + 9, 0, 0, 0}},
      {"G0\r{Left}17\r{Left}16\r16\r", {0, 0, 0, 0, 0, 0, 16 * 32 + 16, 0, 0, 0}},
      {"G1\r17\r{F9}1\r", {0, 0, 0, 0, 0, 0, 1 * 32 + 1, 0, 0, 0}},
      {"H", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"HI", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"IH", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"HH", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"AFHJ", {1, 0, 0, 0, 0, 1, 0, 1, 0, 0}},
  };
  for (const ItemsCase& c : cases) ExpectItems(kTimeBlock, c);
}

TEST_F(SelectionLetters, WeekRangeIsBoundedBySeasonFourAlone) {
  db_.Season(4).SetWeekCount(12);  // the older seasons keep 16 weeks
  // As low week 13 is refused and 12 taken; as high week 16 is refused and 12 taken, so the range
  // is 12 * 32 + 12 = 396.
  ExpectItems(kTimeBlock, {"G13\r{Left}12\r16\r{Left}12\r", {0, 0, 0, 0, 0, 0, 12 * 32 + 12}});
}

TEST_F(SelectionLetters, EventBoundsStoreZeroAs128AndToggleOff) {
  // Losing by 64 is refused and 63 accepted, while a total may be 99. Days run from 1 to 7, so 8
  // and 0 are refused. J has no option in this block and changes nothing.
  const ItemsCase cases[] = {
      {"A20\r", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"B0\r", {0, kZ, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"B0\rB", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"C64\r{Left}63\r", {0, 0, 63, 0, 0, 0, 0, 0, 0, 0}},
      {"D4{F7}5\r", {0, 0, 0, 5, 0, 0, 0, 0, 0, 0}},  // no half point outside spreads
      {"E3\rF{F9}0\r", {0, 0, 0, 0, 3, kZ, 0, 0, 0, 0}},
      {"G99\rH0\r", {0, 0, 0, 0, 0, 0, 99, kZ, 0, 0}},
      {"I8\r{Left}0\r{Left}7\r", {0, 0, 0, 0, 0, 0, 0, 0, 7, 0}},
      {"I1\rI", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"J", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ItemsCase& c : cases) ExpectItems(kEventBlock, c);
}

// The screen's first 19 columns of the prompt row after typing `keys` and the digit 4.
struct PromptCase {
  const char* keys;
  int row;
  const char* shown;
};

TEST_F(SelectionTest, PromptsShowTheirTextWithTheFieldOnItsLastTwoCells) {
  const PromptCase cases[] = {
      {"{F1}A", 4, "Team # ?  4        "},  {"{F2}A", 9, "Team # ?  4        "},
      {"{F1}B", 4, "Division # ?  4    "},  {"{F2}C", 9, "Conference # ?  4  "},
      {"{F1}G", 4, "Dog. MT pts ?  4   "},  {"{F1}H", 4, "Dog. LT pts ?  4   "},
      {"{F2}I", 9, "Fav. MT pts ?  4   "},  {"{F2}J", 9, "Fav. LT pts ?  4   "},
      {"{F3}G", 14, "Low week x ?  4    "}, {"{F3}G2\r", 14, "High week y ?  4   "},
      {"{F4}A", 20, "Score MT pts ?  4  "}, {"{F4}B", 20, "Score LT pts ?  4  "},
      {"{F4}C", 20, "Lose MT pts ?  4   "}, {"{F4}D", 20, "Lose LT pts ?  4   "},
      {"{F4}E", 20, "Win MT pts ?  4    "}, {"{F4}F", 20, "Win LT pts ?  4    "},
      {"{F4}G", 20, "Total MT pts ?  4  "}, {"{F4}H", 20, "Total LT pts ?  4  "},
      {"{F4}I", 20, "Day # ?  4         "},
  };
  for (const PromptCase& c : cases) {
    // No Enter follows the 4, so the script ends with the prompt still on the screen.
    EXPECT_FALSE(RunKeys(std::string(c.keys) + "4"));
    EXPECT_EQ(con_.RowText(c.row).substr(0, 19), c.shown) << c.keys;
  }
}

TEST_F(SelectionTest, PromptsClearTheRowBeforeTheirText) {
  EXPECT_FALSE(RunKeys("{F1}A2\rE{F1}G"));  // "N.Y. Jets(H)" stands on row 4 before
  EXPECT_EQ(con_.RowText(4).substr(0, 19), "Dog. MT pts ?      ");
}

// A frame edge: its two corners and `width` double lines between them.
std::string Edge(char left, int width, char right) {
  return left + std::string(width, '\xCD') + right;
}

// Rows 1..25 from column `first` to column `last`.
std::array<std::string, 26> Columns(const Console& con, int first, int last) {
  // Row 0 stays empty so that an index equals its screen row.
  std::array<std::string, 26> rows;
  for (int row = 1; row <= 25; ++row)
    rows[row] = con.RowText(row).substr(first - 1, last - first + 1);
  return rows;
}

struct PickerCase {
  const char* open;    // keys that open the picker
  const char* answer;  // keys that answer its prompt
  int first_column;
  int last_column;
  std::vector<std::pair<int, std::string>> shown;  // rows over those columns while asking
};

TEST_F(SelectionTest, PickersCoverTheOptionListsOnlyWhileTheirPromptIsOpen) {
  const PickerCase cases[] = {
      {"{F1}A",
       "2\r",
       41,
       80,
       {{1, Edge('\xC9', 38, '\xBB')},
        {2, "\xBA  1 Miami           4 reserved        \xBA"},
        {3, "\xBA  2 N.Y. Jets       5 Green Bay       \xBA"},
        {4, "\xBA  3 L.A. Rams                         \xBA"},
        {5, Edge('\xC8', 38, '\xBC')}}},
      {"{F2}B",
       "5\r",
       45,
       76,
       {{2, Edge('\xC9', 30, '\xBB')},
        {3, "\xBA         DIVISIONS            \xBA"},
        {4, "\xBA 1 AFC East     4 NFC East    \xBA"},
        {5, "\xBA 2 AFC Central  5 NFC Central \xBA"},
        {6, "\xBA 3 AFC West     6 NFC West    \xBA"},
        {7, "\xBA        CONFERENCES           \xBA"},
        {8, "\xBA 1 AFC          2 NFC         \xBA"},
        {9, Edge('\xC8', 30, '\xBC')}}},
      {"{F1}C", "1\r", 45, 76, {{3, "\xBA         DIVISIONS            \xBA"}}},
      {"{F4}I",
       "1\r",
       60,
       70,
       {{11, Edge('\xC9', 9, '\xBB')},
        {12, "\xBA 1) Sun. \xBA"},
        {15, "\xBA 4) Wed. \xBA"},
        {18, "\xBA 7) Sat. \xBA"},
        {19, Edge('\xC8', 9, '\xBC')}}},
  };
  EXPECT_FALSE(RunKeys(""));
  // Reference picture of the option lists. It starts at column 19 because the block descriptions
  // to the left change with each answer.
  const auto options = Columns(con_, 19, 80);
  for (const PickerCase& c : cases) {
    EXPECT_FALSE(RunKeys(c.open));
    for (const auto& [row, text] : c.shown)
      EXPECT_EQ(con_.RowText(row).substr(c.first_column - 1, text.size()), text)
          << c.open << " row " << row;
    // The second run repeats the opening keys and answers the prompt, after which the covered text
    // must be back.
    EXPECT_FALSE(RunKeys(std::string(c.open) + c.answer));
    EXPECT_EQ(Columns(con_, 19, 80), options) << c.open;
  }
}

TEST_F(SelectionTest, AnEmptySeasonFourOpensNeitherTeamNorWeekPrompt) {
  db_.SetTeamCount(4, 0);
  db_.Season(4).SetWeekCount(0);
  // If A had opened a prompt, it would have taken the F3. F turns on every week, G must then
  // change nothing, and H shows that the key loop is still reading letters.
  EXPECT_FALSE(RunKeys("A{F3}FGH"));
  EXPECT_EQ(screen_.Query()(kTeamBlock, kTeamNo), 0);
  EXPECT_EQ(screen_.Query()(kTimeBlock, kEveryWeek), 1);  // G left it alone
  EXPECT_EQ(screen_.Query()(kTimeBlock, kWeekRange), 0);
  EXPECT_EQ(screen_.Query()(kTimeBlock, kWeekOfEvent), 1);
}

}  // namespace
}  // namespace pylonix::selection_test
