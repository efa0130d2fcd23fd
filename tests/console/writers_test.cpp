/*
 * Runs a table of values through the console's two- and four-column number writers and checks the
 * text and cursor position they leave.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

struct NumberCase {
  int value;
  const char* num2;
  const char* num4;
};

TEST(Writers, NumbersUseBlanksForLeadingZerosAndZeroForOutOfRange) {
  // 100 is too wide for two columns but fits four, so num2 expects 0 and num4 expects 100.
  const NumberCase cases[] = {{0, " 0", "   0"},    {7, " 7", "   7"},    {99, "99", "  99"},
                              {100, " 0", " 100"},  {-1, " 0", "   0"},   {305, " 0", " 305"},
                              {1000, " 0", "1000"}, {1005, " 0", "1005"}, {10000, " 0", "   0"}};
  for (const auto& c : cases) {
    testing::ScriptedPlatform platform;
    Console con(platform);
    con.MoveTo(1, 1);
    con.WriteNum2(c.value);
    con.MoveTo(2, 1);
    con.WriteNum4(c.value);
    EXPECT_EQ(con.RowText(1).substr(0, 2), c.num2) << c.value;
    EXPECT_EQ(con.RowText(2).substr(0, 4), c.num4) << c.value;
    // Four cells written from column 1 end at column 5, blanks included.
    EXPECT_EQ(con.CursorColumn(), 5);
  }
}

}  // namespace
}  // namespace pylonix
