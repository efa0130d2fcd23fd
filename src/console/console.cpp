/*
 * Keeps the text screen in memory as pairs of character and attribute, 1-based for callers, and
 * hands it to the platform only when something waits. Stream writes go to a write position that
 * advances by itself; addressed writes, lines, frames and painting name their cells and leave that
 * position alone. The hardware cursor is separate state and has to be set on its own. Waiting for
 * keys, delays and other pauses go through Present, so finished drawing appears before the program
 * stops. The field readers build on this, echoing keys into the buffer and passing each one
 * through the hide-screen check first.
 */
#include "console/console.h"

#include <algorithm>

namespace pylonix {

namespace {
constexpr std::uint8_t kBlank = 32;
}

// Starts with blanks in the normal colour; the platform sees nothing until the first Present.
Console::Console(Platform& platform) : platform_(platform) {
  for (int i = 0; i < kScreenCells; ++i) {
    video_[2 * i] = kBlank;
    video_[2 * i + 1] = static_cast<std::uint8_t>(colours.Normal);
  }
}

// Sets the write position only, unchecked: PutChar does the range test for each character. The
// visible cursor stays where it was.
void Console::MoveTo(int row, int column) {
  cursor_row0_ = row - 1;
  cursor_col0_ = column - 1;
}

// Writes run on through the linear buffer past column 80; a write past the last cell is dropped.
void Console::PutChar(std::uint8_t character) {
  // From row 2, column 79, the third character gets cell 80 * 1 + 80 = 160, which is row 3, column
  // 1. The row number itself never changes, and the column advances even when the character is
  // dropped.
  const long cell = 80L * cursor_row0_ + cursor_col0_;
  if (cell >= 0 && cell < kScreenCells) video_[2 * cell] = character;
  ++cursor_col0_;
}

void Console::PutCharAt(int row, int column, std::uint8_t character) {
  // Unlike PutChar, this clips at the row's end, so a line or frame reaching past column 80 does
  // not spill into the next row.
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  video_[2 * (80 * (row - 1) + column - 1)] = character;
}

void Console::SetAttribute(int row, int column, std::uint8_t attribute) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  video_[2 * (80 * (row - 1) + column - 1) + 1] = attribute;
}

void Console::WriteText() {
  WriteName(std::string_view(TextLine).substr(0, kTextLineCapacity));
}

// Goes through TextLine, so the text held there before is replaced and anything past its capacity
// is cut. WriteName has neither effect.
void Console::WriteText(std::string_view s) {
  TextLine.assign(s.substr(0, kTextLineCapacity));
  WriteText();
}

void Console::WriteName(std::string_view name) {
  for (char c : name) PutChar(static_cast<std::uint8_t>(c));
}

void Console::WriteChar(std::uint8_t character) {
  PutChar(character);
}

void Console::WriteBlanks2() {
  WriteBlanks(2);
}

void Console::WriteBlanks(int count) {
  for (int i = 0; i < count; ++i) PutChar(kBlank);
}

void Console::WriteDigit(int value) {
  // An out-of-range value becomes 0, so exactly one cell is written and the columns after it stay
  // aligned.
  if (value < 0 || value > 9) value = 0;
  PutChar(static_cast<std::uint8_t>('0' + value));
}

// Fills two cells in every case: 7 gives a blank and 7, and 120 counts as 0 and gives a blank and
// 0.
void Console::WriteNum2(int value) {
  if (value < 0 || value > 99) value = 0;
  const int tens = value / 10;
  PutChar(tens == 0 ? kBlank : static_cast<std::uint8_t>('0' + tens));
  PutChar(static_cast<std::uint8_t>('0' + value % 10));
}

void Console::WriteNum4(int value) {
  if (value < 0 || value > 9999) value = 0;
  const int digits[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
  bool leading = true;
  for (int i = 0; i < 4; ++i) {
    // Zeros are blanked only until the first other digit: 305 shows as a blank, 3, 0, 5. The last
    // digit is exempt, so 0 still shows one 0.
    if (i < 3 && leading && digits[i] == 0) {
      PutChar(kBlank);
    } else {
      leading = false;
      PutChar(static_cast<std::uint8_t>('0' + digits[i]));
    }
  }
}

void Console::ClearScreen() {
  for (int i = 0; i < kScreenCells; ++i) {
    video_[2 * i] = kBlank;
    video_[2 * i + 1] = static_cast<std::uint8_t>(colours.Normal);
  }
  // The arguments are column, then row, the reverse of MoveTo. The write position is not reset
  // here.
  SetHardwareCursor(1, 24);
}

// Writes character 0 where ClearScreen writes 32. RowText reads both as a space, but CharAt
// returns the difference.
void Console::ClearLeftHalf() {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= 40; ++column) {
      PutCharAt(row, column, 0);
      SetAttribute(row, column, static_cast<std::uint8_t>(colours.Normal));
    }
}

void Console::ClearRightHalf() {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 41; column <= 80; ++column) {
      PutCharAt(row, column, 0);
      SetAttribute(row, column, static_cast<std::uint8_t>(colours.Normal));
    }
}

// Changes characters and leaves attributes alone. Any style other than 0 and 1 gets glyph 220, and
// a last column before the first draws nothing.
void Console::HLine(int style, int row, int first_column, int last_column) {
  const std::uint8_t glyph = style == 0 ? 223 : style == 1 ? 205 : 220;
  for (int column = first_column; column <= last_column; ++column) PutCharAt(row, column, glyph);
}

void Console::VLine(int style, int column, int first_row, int last_row) {
  const std::uint8_t glyph = style == 0 ? 219 : 186;
  for (int row = first_row; row <= last_row; ++row) PutCharAt(row, column, glyph);
}

// The four corners have their own glyphs, so the edges run strictly between them. The inside is
// not cleared.
void Console::DrawFrame(int top, int left, int bottom, int right) {
  PutCharAt(top, left, 201);
  for (int column = left + 1; column <= right - 1; ++column) PutCharAt(top, column, 205);
  PutCharAt(top, right, 187);
  for (int row = top + 1; row <= bottom - 1; ++row) PutCharAt(row, right, 186);
  PutCharAt(bottom, right, 188);
  for (int column = right - 1; column >= left + 1; --column) PutCharAt(bottom, column, 205);
  PutCharAt(bottom, left, 200);
  for (int row = bottom - 1; row >= top + 1; --row) PutCharAt(row, left, 186);
}

void Console::PaintCells(int row, int first_column, int last_column, std::uint8_t attribute) {
  for (int column = first_column; column <= last_column; ++column)
    SetAttribute(row, column, attribute);
}

void Console::PaintArea(int top, int left, int bottom, int right, std::uint8_t attribute) {
  for (int row = top; row <= bottom; ++row) PaintCells(row, left, right, attribute);
}

void Console::PaintTitleBar() {
  PaintCells(1, 28, 51, static_cast<std::uint8_t>(colours.Highlight));
}

// A panel number other than 0 or 1 returns both tabs to the normal colour.
void Console::PaintPanelTabs(int panel) {
  const auto highlight = static_cast<std::uint8_t>(colours.Highlight);
  const auto normal = static_cast<std::uint8_t>(colours.Normal);
  PaintCells(1, 4, 27, panel == 0 ? highlight : normal);
  PaintCells(1, 44, 67, panel == 1 ? highlight : normal);
}

void Console::HideScreen() {
  // Hiding twice would save the zeros over the real attributes and lose the screen's colours.
  if (!screen_visible_) return;
  for (int i = 0; i < kScreenCells; ++i) {
    attribute_store_[i] = video_[2 * i + 1];
    video_[2 * i + 1] = 0;
  }
  screen_visible_ = false;
  // The cursor must be saved before it is parked on the next line, or RestoreScreen would bring
  // back the parked position.
  ReadHardwareCursor(saved_cursor_column_, saved_cursor_row_);
  SetHardwareCursor(1, 24);
}

void Console::RestoreScreen() {
  // Only a hidden screen has attributes saved; restoring a shown one would black it out.
  if (screen_visible_) return;
  // Characters written while hidden stay, since only attributes were saved; attributes set in that
  // time are overwritten.
  for (int i = 0; i < kScreenCells; ++i) video_[2 * i + 1] = attribute_store_[i];
  screen_visible_ = true;
  SetHardwareCursor(saved_cursor_column_, saved_cursor_row_);
}

// Only records the position; the platform learns of it at the next Present.
void Console::SetHardwareCursor(int column, int row) {
  hardware_column_ = column;
  hardware_row_ = row;
}

void Console::Delay(int count) {
  // A count below 1 returns before Present, so pending drawing is not shown by such a call.
  if (count < 1) return;
  Present();
  platform_.Sleep(count);
}

void Console::WaitForKey() {
  Present();
  platform_.WaitForKey();
}

void Console::SleepUntilSecond(int second) {
  Present();
  platform_.SleepUntilSecond(second);
}

std::uint8_t Console::CharAt(int row, int column) const {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return 0;
  return video_[2 * (80 * (row - 1) + column - 1)];
}

std::uint8_t Console::AttrAt(int row, int column) const {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return 0;
  return video_[2 * (80 * (row - 1) + column - 1) + 1];
}

void Console::SetChar(int row, int column, std::uint8_t character) {
  PutCharAt(row, column, character);
}

// Always 80 characters long; a row outside the screen comes back as all spaces, because CharAt
// answers 0 there.
std::string Console::RowText(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int column = 1; column <= kScreenColumns; ++column) {
    const std::uint8_t c = CharAt(row, column);
    text[column - 1] = c == 0 ? ' ' : static_cast<char>(c);
  }
  return text;
}

// Only a changed screen goes out, so an idle wait costs the terminal nothing.
void Console::Present() {
  // The cursor is compared too, so moving it alone sends the screen out. The ever_shown_ flag
  // makes the first call go out whatever the buffers hold.
  if (ever_shown_ && shown_ == video_ && shown_cursor_column_ == hardware_column_ &&
      shown_cursor_row_ == hardware_row_)
    return;
  platform_.Present(video_, hardware_column_, hardware_row_);
  shown_ = video_;
  shown_cursor_column_ = hardware_column_;
  shown_cursor_row_ = hardware_row_;
  ever_shown_ = true;
}

KeyEvent Console::ReadKeyEvent() {
  Present();
  const KeyPress press = platform_.ReadKey();
  // A zero character marks a key known only by its scan code; it is returned as extended, so its
  // code cannot be mistaken for a typed character.
  if (press.character != 0) return {press.character, false};
  return {press.scan, true};
}

// True means the key is used up and the caller must read another. While the screen is hidden every
// key is swallowed, so nobody types blind into a field; only the hiding key brings the picture
// back.
bool Console::TakeHidingKey(bool hiding_key) {
  if (screen_visible_) {
    if (!hiding_key) return false;
    HideScreen();
    return true;
  }
  if (hiding_key) RestoreScreen();
  return true;
}

// Takes the last column of the question; the answer goes in the cell after it. There is no
// default: keys other than Y and N, Enter included, are ignored.
bool Console::AskYesNo(int row, int column) {
  MoveTo(row, column + 1);
  PutChar(kBlank);
  // Writing the blank moved the position on; this steps back so the letter lands in the same cell.
  MoveCursorColumn(-1);
  SetHardwareCursor(column + 1, row);
  for (;;) {
    const KeyEvent event = ReadKeyEvent();
    if (TakeHidingKey(event)) continue;
    if (event.IsOrdinary('Y') || event.IsOrdinary('y')) {
      PutChar('Y');
      return true;
    }
    if (event.IsOrdinary('N') || event.IsOrdinary('n')) {
      PutChar('N');
      return false;
    }
  }
}

// The field begins one cell after `column`. Enter returns the text as typed, possibly empty.
std::string Console::ReadText(int row, int column) {
  constexpr std::size_t kCapacity = 16;
  MoveTo(row, column + 1);
  SetHardwareCursor(column + 1, row);
  std::string text;
  for (;;) {
    const KeyEvent event = ReadKeyEvent();
    if (TakeHidingKey(event)) continue;
    if (event.Extended) continue;
    if (event.code == key::kBackspace) {
      if (!text.empty()) text.pop_back();
      MoveTo(row, column + 1);
      // Blanks the whole field first, since the redraw below writes only the shortened text and
      // would leave the deleted letter standing.
      WriteBlanks(16);
    } else if (event.code >= 32 && event.code <= 125) {
      // Once 16 characters are in, a further one replaces the last instead of being refused.
      if (text.size() < kCapacity)
        text.push_back(static_cast<char>(event.code));
      else
        text[kCapacity - 1] = static_cast<char>(event.code);
    } else if (event.code == key::kEnter) {
      return text;
    } else {
      continue;
    }
    MoveTo(row, column + 1);
    WriteName(text);
    SetHardwareCursor(column + 1 + static_cast<int>(text.size()), row);
  }
}

// Reads a two-digit field and reports how it was left. The limits apply to Enter alone: a function
// key carries the current value unchecked, and arrows and F9 carry none. A blank field counts as
// 0.
FieldCode Console::ReadNumber(int row, int column, int initial, int minimum, int maximum) {
  int tens = 0;
  int units = 0;
  bool fresh = false;
  MoveTo(row, column);
  // The field holds what it shows: a value outside 0..99 shows as 0, and a function key carries
  // that 0.
  if (initial != field::kBlank && (initial < 0 || initial > 99)) initial = 0;
  if (initial != field::kBlank) {
    WriteNum2(initial);
    tens = initial / 10;
    units = initial % 10;
    fresh = true;
  } else {
    WriteBlanks2();
  }
  SetHardwareCursor(column + 1, row);
  for (;;) {
    const KeyEvent event = ReadKeyEvent();
    if (TakeHidingKey(event)) continue;
    const int value = 10 * tens + units;
    if (event.Extended) {
      switch (event.code) {
        case key::kLeft:
          return {FieldCode::kLeft};
        case key::kRight:
          return {FieldCode::kRight};
        case key::kUp:
          return {FieldCode::kUp};
        case key::kDown:
          return {FieldCode::kDown};
        case key::kF9:
          return {FieldCode::kExit};
        default:
          if (event.code >= key::F(1) && event.code <= key::F(8))
            return {FieldCode::kFunction, value, event.code - key::F(1) + 1};
      }
      continue;
    }
    if (event.code >= '0' && event.code <= '9') {
      // The first digit replaces the value shown at the start, later ones shift in from the right:
      // with 12 shown, typing 3, 4, 5 gives 3, 34, 45.
      if (fresh) {
        tens = units = 0;
        fresh = false;
      }
      tens = units;
      units = event.code - '0';
      MoveTo(row, column);
      // An Enter outside the limits is ignored, and the field keeps its digits for correction.
      WriteNum2(10 * tens + units);
    } else if (event.code == key::kEnter && value >= minimum && value <= maximum) {
      MoveTo(row, column);
      WriteNum2(value);
      return {FieldCode::kValue, value};
    }
  }
}

FieldCode Console::ReadYear(int row, int column, int initial) {
  MoveTo(row, column);
  WriteNum4(initial);
  SetHardwareCursor(column + 3, row);
  // Mirrors WriteNum4, which shows an out-of-range year as 0, so the digits match the screen.
  const int shown = initial < 0 || initial > 9999 ? 0 : initial;
  int digits[4] = {shown / 1000, shown / 100 % 10, shown / 10 % 10, shown % 10};
  bool fresh = true;
  // Recomputed from the digits on each call, so it also reflects a digit stored a moment earlier.
  auto value = [&] { return 1000 * digits[0] + 100 * digits[1] + 10 * digits[2] + digits[3]; };
  for (;;) {
    const KeyEvent event = ReadKeyEvent();
    if (TakeHidingKey(event)) continue;
    if (event.Extended) {
      if (event.code == key::kLeft) return {FieldCode::kLeft};
      if (event.code == key::kRight) return {FieldCode::kRight};
      if (event.code == key::kF9) return {FieldCode::kExit};
      continue;
    }
    if (event.code >= '0' && event.code <= '9') {
      if (fresh) {
        std::fill(std::begin(digits), std::end(digits), 0);
        fresh = false;
      }
      // Typing 2, 0, 0, 4 passes through 2, 20 and 200 to 2004; Enter before the last digit fails
      // the range test below and is ignored.
      digits[0] = digits[1];
      digits[1] = digits[2];
      digits[2] = digits[3];
      digits[3] = event.code - '0';
      MoveTo(row, column);
      WriteNum4(value());
    } else if (event.code == key::kEnter && value() >= 1980 && value() <= 2099) {
      return {FieldCode::kValue, value()};
    }
  }
}

}  // namespace pylonix
