// The MenuTable: the framed function-key menus of the shell (records 1..8) and the option lists
// and picker of the analysis screen (records 9..16), with the one way their lines are drawn.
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

inline constexpr int kMenuRecords = 16;

// The function-key menus, by their record number; record 4 is empty and is no menu.
enum class MenuId {
  kMain = 1,
  kSchedule = 2,
  kNewSchedule = 3,
  kModifySchedule = 5,
  kReviewSchedule = 6,
  kCheckSchedule = 7,
  kAnalysis = 8,
};

// Records 1..16; any other number gives the empty record 4's like.
const MenuRecord& MenuTableRecord(int record);
inline const MenuRecord& MenuTableRecord(MenuId menu) {
  return MenuTableRecord(static_cast<int>(menu));
}

// Lines 1..LineCount of `record`, line k at (row + k - 1, column); characters only.
void DrawMenuLines(Console& con, const MenuRecord& record, int row, int column);

}  // namespace pylonix
