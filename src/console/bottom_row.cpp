/*
 * Lends the bottom row to a message for the lifetime of an object: the constructor copies the
 * row's cells and both cursors before overwriting the row, and the destructor puts them back.
 * Neither sends the change to the screen; the next wait or Present does.
 */
#include "console/bottom_row.h"

namespace pylonix {

BottomRowMessage::BottomRowMessage(Console& con, std::string_view text)
    : con_(con),
      row_(con.CursorRow()),
      column_(con.CursorColumn()),
      hardware_row_(con.HardwareCursorRow()),
      hardware_column_(con.HardwareCursorColumn()) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    characters_[column - 1] = con.CharAt(kScreenRows, column);
    attributes_[column - 1] = con.AttrAt(kScreenRows, column);
    const bool in_text = column <= static_cast<int>(text.size());
    con.SetChar(kScreenRows, column,
                in_text ? static_cast<std::uint8_t>(text[column - 1]) : std::uint8_t{' '});
  }
  con.PaintCells(kScreenRows, 1, kScreenColumns, static_cast<std::uint8_t>(con.colours.Highlight));
}

BottomRowMessage::~BottomRowMessage() {
  for (int column = 1; column <= kScreenColumns; ++column) {
    con_.SetChar(kScreenRows, column, characters_[column - 1]);
    con_.PaintCells(kScreenRows, column, column, attributes_[column - 1]);
  }
  con_.MoveTo(row_, column_);
  con_.SetHardwareCursor(hardware_column_, hardware_row_);
}

bool AskOnBottomRow(Console& con, std::string_view question) {
  const BottomRowMessage shown(con, question);
  // The answer cell follows the text: a 28-character question is answered in column 29. The result
  // is ready before `shown` is destroyed, which then undoes the cursor moves made by AskYesNo.
  return con.AskYesNo(kScreenRows, static_cast<int>(question.size()));
}

}  // namespace pylonix
