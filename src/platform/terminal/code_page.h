// The 256 code page 437 glyphs as the terminal library draws them: the Unicode character where
// the locale can show it (every one under UTF-8), else the terminal's line-drawing set for box
// characters and blocks, else a printable ASCII stand-in.
#pragma once

#include <ncursesw/curses.h>

#include <array>
#include <cstdint>

namespace pylonix::terminal {

class CodePage {
 public:
  // Decides each glyph for the current locale and terminal; call after the library started.
  void Choose();
  // The cell to draw for `code` with the given look.
  cchar_t Cell(std::uint8_t code, attr_t attributes, short pair) const;
  bool Unicode() const { return unicode_; }

 private:
  struct Glyph {
    wchar_t wide = L' ';
    bool line_drawing = false;  // `wide` holds the line-drawing letter, drawn from the ACS
  };
  std::array<Glyph, 256> glyphs_{};
  bool unicode_ = true;
};

}  // namespace pylonix::terminal
