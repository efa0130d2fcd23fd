#include "platform/terminal/code_page.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"

namespace pylonix::terminal {

namespace {

bool LocaleCanShow(wchar_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  // Being encodable is not enough: a character of zero or two columns would break the
  // one-cell-per-column grid.
  return std::wcrtomb(bytes, ch, &state) != static_cast<std::size_t>(-1) && wcwidth(ch) == 1;
}

}  // namespace

void CodePage::Choose() {
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    Glyph& glyph = glyphs_[code];
    const auto wide = static_cast<wchar_t>(cp437::ToUnicode(c));
    glyph.line_drawing = false;
    if (!unicode_ && c == cp437::kHalfSign) {
      // Without UTF-8 the half point is the one stand-in the league tool's text output and the
      // manual give, whether or not the locale's character set has the sign.
      glyph.wide = static_cast<wchar_t>(cp437::kHalfSignStandIn);
    } else if (wide < 0x7F || (unicode_ && wcwidth(wide) == 1) ||
               (!unicode_ && LocaleCanShow(wide))) {
      glyph.wide = wide;
    } else if (const char letter = cp437::LineDrawingLetter(c); letter != 0) {
      glyph.wide = static_cast<wchar_t>(letter);
      glyph.line_drawing = true;
    } else {
      glyph.wide = static_cast<wchar_t>(cp437::AsciiFallback(c));
    }
  }
}

cchar_t CodePage::Cell(std::uint8_t code, attr_t attributes, short pair) const {
  const Glyph& glyph = glyphs_[code];
  wchar_t text[2] = {glyph.wide, L'\0'};
  attr_t look = attributes;
  if (glyph.line_drawing) {
    // The ACS entry carries the alternate-set flag and the terminal's own character for it
    // (or ncurses' ASCII stand-in when the terminal has none).
    const chtype acs = NCURSES_ACS(static_cast<unsigned char>(glyph.wide));
    text[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
    // Only the alternate-set flag is merged in, so the caller's attributes stay as given.
    look |= acs & A_ALTCHARSET;
  }
  cchar_t cell{};
  setcchar(&cell, text, look, pair, nullptr);
  return cell;
}

}  // namespace pylonix::terminal
