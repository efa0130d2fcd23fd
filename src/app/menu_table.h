// The MenuTable records the analysis screen draws: its option lists (records 9..15) and the
// division and conference picker (16), with the one way their lines are drawn. Records 1..8 are
// the shell's function-key menus (shell/menus.h).
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"

namespace pylonix {

struct MenuRecord {
  std::array<std::string_view, 10> Lines{};
  int LineCount = 0;
  int Top = 0;
  int Left = 0;

  // The width of line 1, which every line of a record shares.
  constexpr int Width() const { return LineCount > 0 ? static_cast<int>(Lines[0].size()) : 0; }
  constexpr int Bottom() const { return Top + LineCount + 1; }
  constexpr int Right() const { return Left + Width() + 1; }
};

inline constexpr int kFirstAnalysisRecord = 9;
inline constexpr int kLastAnalysisRecord = 16;

// Records 9..16; any other number gives an empty record, which draws nothing.
const MenuRecord& MenuTableRecord(int record);

// Lines 1..LineCount of `record`, line k at (row + k - 1, column); characters only.
void DrawMenuLines(Console& con, const MenuRecord& record, int row, int column);

}  // namespace pylonix
