#include "platform/terminal/display.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace pylonix::terminal {

namespace {

// Anyone may ask for no colour: https://no-color.org (set and not empty).
bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

}  // namespace

void Display::Start() {
  code_page_.Choose();
  depth_ = ColourDepth::kMonochrome;
  if (has_colors() && !NoColourWanted() && start_color() == OK && COLORS >= 8) {
    depth_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 ? ColourDepth::kSixteen : ColourDepth::kEight;
    colours_per_row_ = depth_ == ColourDepth::kSixteen ? 16 : 8;
    // Pair 0 is fixed to the terminal's defaults; the pairs start at 1 where there is room,
    // else at 0, and then black on black (drawn only as blanks in another pair) goes without.
    pair_base_ = COLOR_PAIRS > 8 * colours_per_row_ ? 1 : 0;
    for (int background = 0; background < 8; ++background)
      for (int foreground = 0; foreground < colours_per_row_; ++foreground) {
        const int pair = pair_base_ + background * colours_per_row_ + foreground;
        if (pair > 0 && pair < COLOR_PAIRS)
          init_pair(static_cast<short>(pair), static_cast<short>(foreground),
                    static_cast<short>(background));
      }
  }
}

void Display::DrawCell(int index) {
  const std::uint8_t code = latest_[2 * index];
  CellStyle style = StyleFor(latest_[2 * index + 1], depth_);
  attr_t look = A_NORMAL;
  if (style.bold) look |= A_BOLD;
  if (style.reverse) look |= A_REVERSE;
  short pair = 0;
  if (depth_ != ColourDepth::kMonochrome) {
    // Invisible text is a blank in a pair of the same background, so it cannot show through
    // and pair 0 (black on black) is never needed.
    if (style.invisible) style.foreground = style.background == 0 ? 7 : 0;
    int number = pair_base_ + style.background * colours_per_row_ + style.foreground;
    if (number == 0) {  // dark grey on black where pair 0 is taken: dim white
      number = pair_base_ + 7;
      look = A_DIM;
    }
    pair = static_cast<short>(number);
  }
  const cchar_t cell = code_page_.Cell(style.invisible ? ' ' : code, look, pair);
  mvwadd_wch(stdscr, index / kScreenColumns, index % kScreenColumns, &cell);
}

void Display::ShowEnlargeRequest() {
  werase(stdscr);
  const std::string lines[2] = {
      "Please enlarge this window to 80 x 25.",
      "(It is " + std::to_string(COLS) + " x " + std::to_string(LINES) + " now.)"};
  const int top = std::max(0, LINES / 2 - 1);
  for (int i = 0; i < 2 && top + i < LINES; ++i) {
    const int width = std::min<int>(static_cast<int>(lines[i].size()), COLS);
    mvwaddnstr(stdscr, top + i, std::max(0, (COLS - width) / 2), lines[i].c_str(), width);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void Display::Present(const VideoBuffer& cells, int cursor_column, int cursor_row) {
  latest_ = cells;
  have_latest_ = true;
  cursor_column_ = cursor_column;
  cursor_row_ = cursor_row;
  if (!Fits()) {
    shown_valid_ = false;
    ShowEnlargeRequest();
    return;
  }
  if (!shown_valid_) werase(stdscr);  // also clears what lies beyond 80 x 25
  for (int i = 0; i < kScreenCells; ++i) {
    if (shown_valid_ && shown_[2 * i] == latest_[2 * i] && shown_[2 * i + 1] == latest_[2 * i + 1])
      continue;
    DrawCell(i);
  }
  shown_ = latest_;
  shown_valid_ = true;
  wmove(stdscr, std::clamp(cursor_row_, 1, kScreenRows) - 1,
        std::clamp(cursor_column_, 1, kScreenColumns) - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void Display::Redraw() {
  shown_valid_ = false;
  clearok(curscr, TRUE);
  if (have_latest_)
    Present(latest_, cursor_column_, cursor_row_);
  else if (!Fits())
    ShowEnlargeRequest();
}

std::string Display::LastFrameText() const {
  std::string text;
  std::size_t last_line_end = 0;
  if (!have_latest_) return text;
  for (int row = 0; row < kScreenRows; ++row) {
    std::string line;
    std::size_t kept = 0;
    for (int column = 0; column < kScreenColumns; ++column) {
      const int index = 80 * row + column;
      const std::uint8_t attribute = latest_[2 * index + 1];
      // A cell drawn in its own background colour shows nothing, as on the screen.
      const bool invisible = (attribute & 0x0F) == ((attribute >> 4) & 0x07);
      const std::uint8_t code = invisible ? 32 : latest_[2 * index];
      if (code_page_.Unicode())
        line += cp437::ToUtf8(code);
      else
        line += cp437::AsciiFallback(code);
      if (code != 0 && code != 32) kept = line.size();
    }
    line.resize(kept);
    text += line;
    text += '\n';
    if (kept > 0) last_line_end = text.size();
  }
  // Blank rows at the bottom are left out, so the prompt that follows scrolls nothing away.
  text.resize(last_line_end);
  return text;
}

}  // namespace pylonix::terminal
