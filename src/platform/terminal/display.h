// The 80 x 25 screen on the terminal: cells drawn in PC colours (or normal, bold and reverse on
// a monochrome terminal), only the changed ones, the hardware cursor placed; a terminal too
// small for the screen shows a request to enlarge it instead.
#pragma once

#include <ncursesw/curses.h>

#include <string>

#include "platform/cell_style.h"
#include "platform/platform.h"
#include "platform/terminal/code_page.h"

namespace pylonix::terminal {

class Display {
 public:
  // Chooses colours and glyphs; call once the terminal library has started.
  void Start();
  bool Monochrome() const { return depth_ == ColourDepth::kMonochrome; }
  bool Fits() const { return LINES >= kScreenRows && COLS >= kScreenColumns; }

  void Present(const VideoBuffer& cells, int cursor_column, int cursor_row);
  // Draws everything again (the window changed size or was disturbed).
  void Redraw();
  // The last frame as plain text lines without trailing blanks, for the terminal's own screen
  // once the program has ended (UTF-8 glyphs, or ASCII stand-ins when the locale has none).
  std::string LastFrameText() const;

 private:
  void DrawCell(int index);
  void ShowEnlargeRequest();

  ColourDepth depth_ = ColourDepth::kMonochrome;
  int pair_base_ = 1;
  int colours_per_row_ = 16;
  CodePage code_page_;
  VideoBuffer latest_{};
  bool have_latest_ = false;
  VideoBuffer shown_{};
  bool shown_valid_ = false;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
};

}  // namespace pylonix::terminal
