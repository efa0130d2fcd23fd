// A message across the whole bottom row, highlighted over what is there: the failed save, the
// question about a file changed by another program. When it goes, the characters, colours and
// cursors it covered come back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "platform/platform.h"

namespace pylonix {

class BottomRowMessage {
 public:
  // Shows `text` from column 1, blanks after it to column 80.
  BottomRowMessage(Console& con, std::string_view text);
  ~BottomRowMessage();
  BottomRowMessage(const BottomRowMessage&) = delete;
  BottomRowMessage& operator=(const BottomRowMessage&) = delete;

 private:
  Console& con_;
  std::array<std::uint8_t, kScreenColumns> characters_{};
  std::array<std::uint8_t, kScreenColumns> attributes_{};
  int row_;
  int column_;
  int hardware_row_;
  int hardware_column_;
};

// Asks `question` across the bottom row (as a BottomRowMessage) with the Y/N answer right
// after it; true for Y. The row is given back when the answer is in.
bool AskOnBottomRow(Console& con, std::string_view question);

}  // namespace pylonix
