// The console toolkit: the 80 x 25 video buffer with its program cursor, the writers, frames and
// attribute painting, screen hiding, Delay, and the field inputs that every screen reads keys
// through. Writes change characters only; colours are laid by clearing and painting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "platform/platform.h"

namespace pylonix {

struct ColourSet {
  std::int16_t Inactive = 7;
  std::int16_t Normal = 14;
  std::int16_t Highlight = 27;

  static constexpr ColourSet Colour() { return {7, 14, 27}; }
  static constexpr ColourSet Monochrome() { return {7, 15, 120}; }
};

class Console {
 public:
  static constexpr std::size_t kTextLineCapacity = 51;

  explicit Console(Platform& platform);

  Platform& GetPlatform() { return platform_; }

  ColourSet colours;

  // The shared output line: copy a literal into it and call WriteText().
  std::string TextLine;

  // Program cursor, 1-based position.
  void MoveTo(int row, int column);
  int CursorRow() const { return cursor_row0_ + 1; }
  int CursorColumn() const { return cursor_col0_ + 1; }
  void MoveCursorColumn(int delta) { cursor_col0_ += delta; }

  // Writers: characters only, attributes untouched, the cursor's column advances.
  void WriteText();                    // TextLine (at most 51 characters)
  void WriteText(std::string_view s);  // sets TextLine to s, then writes it
  void WriteName(std::string_view name);
  void WriteChar(std::uint8_t character);
  void WriteBlanks2();
  void WriteDigit(int value);
  void WriteNum2(int value);
  void WriteNum4(int value);
  void WriteBlanks(int count);

  // Clearing, lines and frames: fixed cells, the cursor untouched.
  void ClearScreen();
  void ClearLeftHalf();
  void ClearRightHalf();
  void HLine(int style, int row, int first_column, int last_column);
  void VLine(int style, int column, int first_row, int last_row);
  void DrawFrame(int top, int left, int bottom, int right);

  // Attribute painting: characters untouched.
  void PaintTitleBar();
  void PaintPanelTabs(int panel);
  void PaintCells(int row, int first_column, int last_column, std::uint8_t attribute);
  void PaintArea(int top, int left, int bottom, int right, std::uint8_t attribute);

  // Screen hiding (F10).
  void HideScreen();
  void RestoreScreen();
  bool ScreenVisible() const { return screen_visible_; }

  // Hardware cursor, 1-based, column first.
  void SetHardwareCursor(int column, int row);
  void ReadHardwareCursor(int& column, int& row) const {
    column = hardware_column_;
    row = hardware_row_;
  }
  int HardwareCursorColumn() const { return hardware_column_; }
  int HardwareCursorRow() const { return hardware_row_; }

  // A pause of `count` Delay units; nothing when count < 1.
  void Delay(int count);
  // The main loop's pause: shows the screen and sleeps until a key arrives, however long.
  void WaitForKey();
  // Shows the screen and sleeps until the clock's seconds field reads `second`.
  void SleepUntilSecond(int second);

  // Direct cell access (tests, screens that read back what they drew, the printed header).
  std::uint8_t CharAt(int row, int column) const;
  std::uint8_t AttrAt(int row, int column) const;
  void SetChar(int row, int column, std::uint8_t character);
  std::string RowText(int row) const;  // 80 characters, code 0 shown as a blank
  const VideoBuffer& Buffer() const { return video_; }

  // Shows the buffer now. Every wait does this first, so callers rarely need it.
  void Present();

  // Keyboard and field input.
  KeyEvent ReadKeyEvent();
  // F10 handling shared by every input loop: hides or restores the screen. Returns true when
  // the key was taken by it (F10 itself, or any key while the screen is hidden).
  bool TakeHidingKey(const KeyEvent& event) { return TakeHidingKey(event.IsExtended(key::kF10)); }
  // The same for a key that a screen's key table names: `hiding_key` when it is the table's
  // key that hides and restores the screen.
  bool TakeHidingKey(bool hiding_key);
  // Y or N in the cell after `column`: true for Y.
  bool AskYesNo(int row, int column);
  // A name of up to 16 characters typed in the cells after `column`, taken with Enter.
  std::string ReadText(int row, int column);
  // The two-digit number field: a value minimum..maximum taken with Enter, an arrow, F1..F8
  // with the value shown, or F9. `initial` field::kBlank starts it blank.
  FieldCode ReadNumber(int row, int column, int initial, int minimum, int maximum);
  // The four-digit year field: a year 1980..2099 taken with Enter, Left, Right or F9.
  FieldCode ReadYear(int row, int column, int initial);

 private:
  void PutChar(std::uint8_t character);
  void PutCharAt(int row, int column, std::uint8_t character);
  void SetAttribute(int row, int column, std::uint8_t attribute);

  Platform& platform_;
  VideoBuffer video_{};
  VideoBuffer shown_{};
  bool ever_shown_ = false;
  int shown_cursor_column_ = 0;
  int shown_cursor_row_ = 0;
  int cursor_row0_ = 0;
  int cursor_col0_ = 0;
  bool screen_visible_ = true;
  std::array<std::uint8_t, kScreenCells> attribute_store_{};
  int saved_cursor_column_ = 1;
  int saved_cursor_row_ = 1;
  int hardware_column_ = 1;
  int hardware_row_ = 1;
};

}  // namespace pylonix
