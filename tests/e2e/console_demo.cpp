// A small program on the terminal platform for the end-to-end tests: a frame, a number field,
// what ended it as four digits, and a line of code page 437 glyphs. F9 in the field ends it.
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

// What ended the field, as the end-to-end script reads it: the value 0..99; 1000, 2000, 3000,
// 4000 for Up, Down, Left, Right; 5000 + 100 x n + the value for Fn (n = 1..8); 6000 for F9.
int ShownCode(const pylonix::FieldCode& key) {
  switch (key.kind) {
    case pylonix::FieldCode::kValue:
      return key.value;
    case pylonix::FieldCode::kUp:
      return 1000;
    case pylonix::FieldCode::kDown:
      return 2000;
    case pylonix::FieldCode::kLeft:
      return 3000;
    case pylonix::FieldCode::kRight:
      return 4000;
    case pylonix::FieldCode::kFunction:
      return 5000 + 100 * key.function + key.value;
    case pylonix::FieldCode::kExit:
      break;
  }
  return 6000;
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
        const pylonix::FieldCode key = con.ReadNumber(5, 24, value, 0, 99);
        code = ShownCode(key);
        con.MoveTo(7, 24);
        con.WriteNum4(code);
        if (key.kind == pylonix::FieldCode::kExit) break;
        if (key.kind == pylonix::FieldCode::kValue) value = key.value;
      }
    }
  }
  std::printf("console demo ended with code %d\n", code);
  return 0;
}
