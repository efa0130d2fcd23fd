// How a PC text attribute looks on a terminal: the colours of a colour terminal (16 or 8
// foreground colours), or normal, bold and reverse video on a monochrome one.
#pragma once

#include <cstdint>

namespace pylonix {

enum class ColourDepth {
  kMonochrome,  // no colours: bold for bright text, reverse for a coloured background
  kEight,       // eight colours: bright foregrounds drawn bold
  kSixteen,
};

// Colours are numbered as terminals number them (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white; 8..15 their bright forms), not in the PC's order.
struct CellStyle {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool invisible = false;  // text the same colour as its background: drawn as a blank
};

// The attribute's low nibble is the foreground (bit 3 bright), bits 4..6 the background; bit 7
// (blink on the PC) is ignored, since blinking text helps no one.
CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth);

}  // namespace pylonix
