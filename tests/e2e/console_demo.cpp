// A small program on the terminal platform for the end-to-end tests: a frame, a number field,
// the code it returned, and a line of code page 437 glyphs. F9 in the field ends it.
// With --poll it waits the way the main loop does (key polls between pauses) instead.
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "platform/terminal/startup_check.h"
#include "platform/terminal/terminal_platform.h"

namespace {

void DrawScreen(pylonix::Console& con) {
  con.ClearScreen();
  con.MoveTo(1, 30);
  con.WriteText("Console demo");
  con.PaintCells(1, 30, 41, static_cast<std::uint8_t>(con.colours.Highlight));
  con.DrawFrame(3, 10, 9, 70);
  con.MoveTo(5, 14);
  con.WriteText("Number ?");
  con.MoveTo(7, 14);
  con.WriteText("Result :");
  // Glyphs: the half sign, shades and blocks, control codes (smiley, ESC as an arrow) and 127.
  const std::uint8_t glyphs[] = {'3', 171, ' ', 176, 177, 178, 219, 220, 223, ' ', 1, 27, 127};
  con.MoveTo(11, 14);
  for (std::uint8_t g : glyphs) con.WriteChar(g);
}

}  // namespace

int main(int argc, char** argv) {
  const bool poll_mode = argc > 1 && std::strcmp(argv[1], "--poll") == 0;
  if (!pylonix::terminal::CheckTerminal()) return pylonix::terminal::kUnusableTerminalStatus;
  int code = 0;
  {
    pylonix::TerminalPlatform platform;
    pylonix::Console con(platform);
    if (platform.Monochrome()) con.colours = pylonix::ColourSet::Monochrome();
    DrawScreen(con);
    if (poll_mode) {
      con.MoveTo(5, 24);
      con.WriteText("polling");
      for (;;) {
        if (platform.KeyWaiting()) {
          const pylonix::KeyEvent event = con.ReadKeyEvent();
          if (con.TakeHidingKey(event)) continue;
          if (event.IsExtended(pylonix::key::kF9)) break;
        }
        con.Delay(110);
      }
    } else {
      int value = 100;
      for (;;) {
        con.ReadNumber(5, 24, value, 0, 99, code);
        con.MoveTo(7, 24);
        con.WriteNum4(code);
        if (code == pylonix::field::kF9) break;
        if (code < 100) value = code;
      }
    }
  }
  std::printf("console demo ended with code %d\n", code);
  return 0;
}
