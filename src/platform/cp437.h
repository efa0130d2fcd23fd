// Code page 437, the PC's character set, as Unicode: the one table through which every screen
// cell and every printed character leaves the program, and typed characters come back in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pylonix::cp437 {

// The one-half sign written after a spread's whole points.
inline constexpr std::uint8_t kHalfSign = 171;

// What stands for the half sign in a locale without UTF-8, whatever its character set holds:
// '+', so that "Dg 7+" reads "a little over 7" and never as a percentage or another digit. The
// terminal and the league tool's text output both use it.
inline constexpr char kHalfSignStandIn = '+';

// The glyph of a code. Code 0 is an empty cell (a blank); the control codes 1..31 and 127 are
// their PC glyphs (smiley, heart, ..., house), so no code ever reaches a terminal as a control.
char32_t ToUnicode(std::uint8_t code);

// The same glyph as UTF-8 bytes.
std::string_view ToUtf8(std::uint8_t code);
// Text of code page 437 (a team's name, a line naming games) as UTF-8, every code its glyph.
std::string TextToUtf8(std::string_view text);

// The code whose glyph is `ch`, for typed characters: printable ASCII stands for itself and
// 128..255 for their glyphs. -1 when code page 437 has no such character (or only as the glyph
// of a control code, which typing must never produce).
int FromUnicode(char32_t ch);

// A printable ASCII stand-in for terminals that cannot show the glyph: '+', '-', '|' for the box
// characters, '#' for blocks and shades, the base letter for accented ones.
char AsciiFallback(std::uint8_t code);

// The VT100 line-drawing letter ('l' upper left corner, 'q' horizontal, 'x' vertical, 'a' shade,
// '0' block, ...) that draws this code in a terminal's alternate character set; 0 when none.
char LineDrawingLetter(std::uint8_t code);

}  // namespace pylonix::cp437
