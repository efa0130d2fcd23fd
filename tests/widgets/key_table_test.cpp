/*
 * Checks how a table of function keys yields the key line, single labels and the action for a
 * field's result code.
 */
#include "widgets/key_table.h"

#include <gtest/gtest.h>

namespace pylonix {
namespace {

enum class Act { kSave, kMark, kExit };

// Key, action, blanks before the entry on the key line, label. With 8 and 3 the line is 8 blanks,
// F5 : SAVE, 3 blanks, F9 : EXIT; -1 keeps F6 off it though its action still works.
constexpr KeyTable<Act, 3> kKeys{{{
    {5, Act::kSave, 8, "SAVE"},
    {6, Act::kMark, -1, "MARK"},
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
  // The third value is the key number; F9 arrives as kExit instead and matches the entry for key
  // 9.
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

}  // namespace
}  // namespace pylonix
