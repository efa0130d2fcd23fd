/*
 * Checks the code page 437 conversions in both directions, and the plainer characters used in
 * place of a glyph. The sweeps over the code range test general rules, such as one visible
 * character per code, and the tables pin single codes to hand-written results. DecodeUtf8 reads
 * the UTF-8 form back independently of the code under test, so that form and the code point must
 * agree. The tests share no state and can run in any order.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pylonix {
namespace {

// Decodes one UTF-8 character that fills `bytes` entirely; 0 when it is not exactly one.
char32_t DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  // The lead byte gives the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three. Any other
  // lead byte, a four-byte one included, gives 0 and is refused below.
  std::size_t size = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : 0;
  if (size == 0 || size != bytes.size()) return 0;
  char32_t ch = size == 1 ? b0 : size == 2 ? (b0 & 0x1F) : (b0 & 0x0F);
  for (std::size_t i = 1; i < size; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b >> 6) != 2) return 0;
    // Each continuation byte adds six bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is
    // 0xE9, "é".
    ch = (ch << 6) | (b & 0x3F);
  }
  return ch;
}

TEST(Cp437, EveryCodeIsOneVisibleCharacterAndNoneIsAControl) {
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const char32_t ch = cp437::ToUnicode(c);
    EXPECT_GE(ch, 0x20u) << code;
    // The range ends before 0xA0 because code 255 is the no-break space U+00A0.
    EXPECT_FALSE(ch >= 0x7F && ch < 0xA0) << code << " is a control character";
    const std::string_view utf8 = cp437::ToUtf8(c);
    EXPECT_EQ(DecodeUtf8(utf8), ch) << code;
    for (char byte : utf8) {
      const auto b = static_cast<unsigned char>(byte);
      EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "code " << code << " sends byte " << int{b};
    }
    // Code 0 shows as a space just as 32 does, so counting it would hide a duplicate among the
    // others.
    if (code != 0) glyphs.insert(ch);
  }
  EXPECT_EQ(glyphs.size(), 255u) << "codes 1..255 are 255 different glyphs";
}

TEST(Cp437, GlyphsThatTheScreensUse) {
  struct Case {
    int code;
    const char* utf8;
  };
  const Case cases[] = {
      {0, " "},   {32, " "},  {'A', "A"},      {'~', "~"}, {1, "☺"},   {3, "♥"},   {7, "•"},
      {13, "♪"},  {27, "←"},  {31, "▼"},       {127, "⌂"}, {130, "é"}, {171, "½"}, {172, "¼"},
      {176, "░"}, {177, "▒"}, {178, "▓"},      {179, "│"}, {186, "║"}, {187, "╗"}, {188, "╝"},
      {196, "─"}, {200, "╚"}, {201, "╔"},      {205, "═"}, {206, "╬"}, {218, "┌"}, {219, "█"},
      {220, "▄"}, {221, "▌"}, {222, "▐"},      {223, "▀"}, {225, "ß"}, {227, "π"}, {241, "±"},
      {248, "°"}, {254, "■"}, {255, "\u00A0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cp437::ToUtf8(static_cast<std::uint8_t>(c.code)), c.utf8) << c.code;
}

TEST(Cp437, TypedCharactersComeBackAsTheirCodes) {
  for (int code = 32; code < 256; ++code) {
    // The glyph of 127 is "⌂", which FromUnicode refuses, as it does the glyphs of codes below 32.
    if (code == 127) continue;
    EXPECT_EQ(cp437::FromUnicode(cp437::ToUnicode(static_cast<std::uint8_t>(code))), code);
  }
  // Controls and their glyphs never come from typing; characters outside the page are dropped.
  for (char32_t ch : {U'\0', U'\x01', U'\x1b', U'\x7f', U'☺', U'←', U'⌂', U'€', U'→', U'中'})
    EXPECT_EQ(cp437::FromUnicode(ch), -1) << static_cast<int>(ch);
}

TEST(Cp437, StandInsForTerminalsWithoutTheGlyphs) {
  for (int code = 0; code < 256; ++code) {
    const char ascii = cp437::AsciiFallback(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << code;
    if (code >= 32 && code <= 126) {
      EXPECT_EQ(ascii, code);
    }
  }
  struct Case {
    int code;
    char ascii;
    // 0 where the code has no line-drawing letter.
    char line_drawing;
  };
  const Case cases[] = {{201, '+', 'l'}, {187, '+', 'k'}, {200, '+', 'm'}, {188, '+', 'j'},
                        {205, '=', 'q'}, {196, '-', 'q'}, {186, '|', 'x'}, {179, '|', 'x'},
                        {206, '+', 'n'}, {204, '+', 't'}, {185, '+', 'u'}, {203, '+', 'w'},
                        {202, '+', 'v'}, {219, '#', '0'}, {220, '#', '0'}, {223, '#', '0'},
                        {177, '#', 'a'}, {171, '+', 0},   {130, 'e', 0},   {'A', 'A', 0},
                        {0, ' ', 0},     {248, 'o', 'f'}};
  for (const auto& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(cp437::AsciiFallback(code), c.ascii) << c.code;
    EXPECT_EQ(cp437::LineDrawingLetter(code), c.line_drawing) << c.code;
  }
  // "Dg 7" and the half point's stand-in never read as a percentage or as 70-something.
  const char half = cp437::AsciiFallback(cp437::kHalfSign);
  EXPECT_EQ(half, cp437::kHalfSignStandIn);
  EXPECT_TRUE(half != '%' && (half < '0' || half > '9')) << half;
}

TEST(Cp437, TextBecomesUtf8CodeByCode) {
  // The length is given because the text ends in a NUL, which must come out as the final space.
  EXPECT_EQ(cp437::TextToUtf8(std::string("Z\x81rich 3\xAB\x1b\0", 11)), "Zürich 3½← ");
}

}  // namespace
}  // namespace pylonix
