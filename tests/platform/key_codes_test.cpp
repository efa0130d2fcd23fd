/*
 * Checks the key constants against literal numbers, and the conversion between function key
 * numbers and codes in both directions. Neither test derives its expected values from the header.
 */
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pylonix {
namespace {

// The codes the PC keyboard delivers, written out by hand: the names must stand for them.
TEST(KeyCodes, NameTheCodesOfThePcKeyboard) {
  struct Case {
    const char* name;
    std::uint8_t named;
    int code;
  };
  const Case cases[] = {
      {"Backspace", key::kBackspace, 8},
      {"Enter", key::kEnter, 13},
      {"Escape", key::kEscape, 27},
      {"Space", key::kSpace, 32},
      {"F1", key::kF1, 59},
      {"F9", key::kF9, 67},
      {"F10", key::kF10, 68},
      {"Up", key::kUp, 72},
      {"Left", key::kLeft, 75},
      {"Right", key::kRight, 77},
      {"Down", key::kDown, 80},
  };
  for (const Case& c : cases) EXPECT_EQ(c.named, c.code) << c.name;
}

TEST(KeyCodes, FunctionKeysByNumber) {
  // F1 to F10 are consecutive, 59 to 68, so F(10) is 58 + 10.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(key::F(n), 58 + n) << "F" << n;
    EXPECT_EQ(key::FunctionNumber(static_cast<std::uint8_t>(58 + n)), n) << "F" << n;
  }
  // 58 and 69 lie just outside the function keys. The plus prints the byte as a number, not a
  // character.
  for (std::uint8_t scan : {0, 58, 69, 72, 133}) EXPECT_EQ(key::FunctionNumber(scan), 0) << +scan;
}

}  // namespace
}  // namespace pylonix
