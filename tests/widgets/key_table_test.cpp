/*
 * Checks that one constant table can drive both the key line on the screen and the lookup from a
 * pressed key to its action. Small tables with made-up actions cover spacing, labels, keys kept
 * off the line, words computed from the database and the key that hides the screen. Most checks
 * compare plain return values; the last part needs a console on a scripted platform.
 */
#include "widgets/key_table.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pylonix {
namespace {

enum class Act { kSave, kMark, kExit };

// The third value is the number of blanks before the key on the line: 8 before F5 and 3 before F9.
// kOffKeyLine leaves F6 out of the line, though it keeps its label and action.
constexpr KeyTable<Act, 3> kKeys{{{
    {5, Act::kSave, 8, "SAVE"},
    {6, Act::kMark, kOffKeyLine, "MARK"},
    {9, Act::kExit, 3, "EXIT"},
}}};
constexpr KeyTable<Act, 2> kPlainKeys{
    .keys = {{{1, Act::kSave, 0, "SAVE"}, {5, Act::kMark, 2, "DIVISION"}}},
    .separator = " ",
};

TEST(KeyTable, TheKeyLineShowsTheKeysWithAPlaceOnItInTheTablesOrder) {
  EXPECT_EQ(kKeys.KeyLine(), "        F5 : SAVE   F9 : EXIT");
  EXPECT_EQ(kPlainKeys.KeyLine(), "F1 SAVE  F5 DIVISION");
  EXPECT_EQ(kKeys.LabelOf(Act::kMark), "F6 : MARK");
  EXPECT_EQ(kPlainKeys.LabelOf(Act::kExit), "");
}

TEST(KeyTable, AFunctionKeyCallsItsActionAndF9IsTheExitField) {
  struct Case {
    const char* what;
    FieldCode key;
    std::optional<Act> action;
  };
  // The third member of a function code is the key number; the 12 beside F5 has no influence. F9
  // arrives as kExit, without a number, and the value 5 must not be mistaken for F5.
  const Case cases[] = {
      {"F5", {FieldCode::kFunction, 12, 5}, Act::kSave},
      {"F6, not on the key line", {FieldCode::kFunction, 0, 6}, Act::kMark},
      {"F9", {FieldCode::kExit}, Act::kExit},
      {"F7, in no entry", {FieldCode::kFunction, 0, 7}, std::nullopt},
      {"a value", {FieldCode::kValue, 5}, std::nullopt},
      {"an arrow", {FieldCode::kLeft}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(kKeys.ActionFor(c.key), c.action) << c.what;
  EXPECT_EQ(kPlainKeys.ActionFor({FieldCode::kExit}), std::nullopt) << "no F9 in the table";
  EXPECT_EQ(kPlainKeys.ActionFor({FieldCode::kFunction, 0, 1}), Act::kSave);
}

// Computed words stand after their key's label, over what follows: the line is drawn first.
void WriteNumberWords(Console& con, const SeasonDatabase& db, int function) {
  // The function key's number doubles as the season number, so F1 shows the year of season 1.
  if (db.Year(function) > 0)
    con.WriteNum4(db.Year(function));
  else
    con.WriteText("NO YEAR");
}
constexpr KeyTable<Act, 4> kComputedKeys{{{
    {1, Act::kSave, 0, {}, WriteNumberWords},
    {2, Act::kMark, 6, {}, WriteNumberWords},
    {6, Act::kMark, kOffKeyLine, {}, WriteNumberWords},  // silent: never drawn
    {9, Act::kExit, 2, "EXIT"},
}}};

TEST(KeyTable, ComputedWordsAreWrittenAfterTheirLabelOverTheLine) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  SeasonDatabase db;
  db.Season(1).Year = 1986;
  EXPECT_EQ(kComputedKeys.KeyLine(), "F1 :       F2 :   F9 : EXIT");
  con.MoveTo(25, 3);
  con.WriteText(kComputedKeys.KeyLine());
  // "1986" fits the 6 blanks kept after F1. "NO YEAR" has 7 characters but F2 keeps just 2 blanks,
  // so it also covers the five of "F9 : " and meets EXIT.
  kComputedKeys.WriteComputedWords(con, db, 25, 3);
  // Season 2 has no year: its words run on over the F9 key.
  EXPECT_EQ(con.RowText(25).substr(0, 32), "  F1 : 1986  F2 : NO YEAREXIT   ");
}

TEST(KeyTable, SilentKeysActAndTheNamesOfAnActionsKeysAreJoined) {
  constexpr KeyTable<Act, 4> kHalf{{{
      {5, Act::kSave, 1, "SAVE"},
      {7, Act::kMark, kOffKeyLine},
      {8, Act::kMark, kOffKeyLine},
      {10, Act::kExit, kOffKeyLine},
  }}};
  EXPECT_EQ(kHalf.KeyLine(), " F5 : SAVE");
  EXPECT_EQ(kHalf.NamesOf(Act::kMark, " & "), "F7 & F8");
  EXPECT_EQ(kHalf.NamesOf(Act::kExit, " & "), "F10");
  EXPECT_EQ(kHalf.ActionFor(FieldCode{FieldCode::kFunction, 0, 8}), Act::kMark);
  // The flag tells an extended key from a character with the same code, so F10 matches with true
  // and not with false.
  EXPECT_EQ(kHalf.ActionForEvent(KeyEvent{key::kF10, true}), Act::kExit);
  EXPECT_EQ(kHalf.ActionForEvent(KeyEvent{key::kF10, false}), std::nullopt) << "a character";
  EXPECT_EQ(kHalf.ActionForEvent(KeyEvent{key::kUp, true}), std::nullopt);
}

// A loop that reads keys itself hides and restores the screen with its table's hiding key; while
// the screen is hidden every key is taken.
TEST(KeyTable, TheHidingKeyOfATableHidesAndRestoresTheScreen) {
  enum class Hide { kOther, kHide };
  constexpr KeyTable<Hide, 2> kHiding{{{
      {9, Hide::kOther, kOffKeyLine},
      {10, Hide::kHide, kOffKeyLine},
  }}};
  testing::ScriptedPlatform platform;
  Console con(platform);
  const KeyEvent f9{key::F(9), true};
  const KeyEvent f10{key::kF10, true};
  // The result says whether the key was used up. The same F9 is left to the caller while the
  // screen is visible and swallowed while it is hidden, without bringing the screen back.
  EXPECT_FALSE(TakeHidingKey(con, kHiding, Hide::kHide, f9));
  EXPECT_TRUE(con.ScreenVisible());
  EXPECT_TRUE(TakeHidingKey(con, kHiding, Hide::kHide, f10));
  EXPECT_FALSE(con.ScreenVisible());
  EXPECT_TRUE(TakeHidingKey(con, kHiding, Hide::kHide, f9)) << "taken while hidden";
  EXPECT_FALSE(con.ScreenVisible());
  EXPECT_TRUE(TakeHidingKey(con, kHiding, Hide::kHide, f10));
  EXPECT_TRUE(con.ScreenVisible());
}

}  // namespace
}  // namespace pylonix
