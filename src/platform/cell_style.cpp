/*
 * Splits a PC attribute byte into its colours and brightness, then expresses them in whatever the
 * terminal's depth can show.
 */
#include "platform/cell_style.h"

namespace pylonix {

namespace {
// PC colour order (black, blue, green, cyan, red, magenta, brown, light grey) to terminal order.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

// Attribute 0x1E has foreground 14 and background 1: sixteen colours give 11 on 4, eight give bold
// 3 on 4, monochrome gives bold reverse.
CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool bright = (foreground & 0x08) != 0;
  CellStyle style;
  style.invisible = foreground == background;
  switch (depth) {
    case ColourDepth::kMonochrome:
      style.bold = bright;
      style.reverse = background != 0;
      break;
    case ColourDepth::kEight:
      style.foreground = kTerminalColour[foreground & 7];
      style.background = kTerminalColour[background];
      style.bold = bright;
      break;
    case ColourDepth::kSixteen:
      style.foreground = kTerminalColour[foreground & 7] + (bright ? 8 : 0);
      style.background = kTerminalColour[background];
      break;
  }
  // Monochrome leaves the colours at their defaults, 7 on 0.
  return style;
}

}  // namespace pylonix
