// The title display of the start-up load: the product name as a banner of dots that light up at
// random, one batch per record read, with the text panel shown part way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "season/statistics_file.h"

namespace pylonix {

inline constexpr int kBannerRows = 8;
inline constexpr int kBannerColumns = 64;
inline constexpr int kBannerCellCapacity = 150;

// The product name in large letters: "." marks a dot position, every other character is a
// blank. 123 dots.
inline constexpr std::array<std::string_view, kBannerRows> kBannerPattern = {
    " ......   .     .  .         .....   .     .  .......  .     .  ",
    " .     .   .   .   .        .     .  ..    .     .      .   .   ",
    " .     .    . .    .        .     .  . .   .     .       . .    ",
    " .     .     .     .        .     .  .  .  .     .        .     ",
    " ......      .     .        .     .  .   . .     .        .     ",
    " .           .     .        .     .  .    ..     .       . .    ",
    " .           .     .        .     .  .     .     .      .   .   ",
    " .           .     .......   .....   .     .  .......  .     .  ",
};

inline constexpr std::size_t kTitlePanelWidth = 58;

// The panel's version line: the release's major.minor, the one the build numbers the programs
// with, after "Version " and padded with blanks to the panel's width.
inline constexpr auto kTitleVersionLine = [] {
  constexpr std::string_view kText = "             Version " PYLONIX_RELEASE;
  static_assert(kText.size() <= kTitlePanelWidth);
  std::array<char, kTitlePanelWidth> line{};
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = i < kText.size() ? kText[i] : ' ';
  return line;
}();

// Subtitle, ownership notice and version, shown below the banner.
inline constexpr std::array<std::string_view, 8> kTitlePanel = {
    "             T h e   F o o t b a l l   P r o g r a m      ",
    "                                                          ",
    "                                                          ",
    "             Copyright (c) the makers of Pylonix.         ",
    "             Licensed to one football follower.           ",
    std::string_view(kTitleVersionLine.data(), kTitleVersionLine.size()),
    "                                                          ",
    "                                                          ",
};
// The characters of stages 1..4 (index 1..4).
inline constexpr std::array<std::uint8_t, 5> kSparkleGlyphs = {0, 250, 7, 42, 15};

struct BannerCell {
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t Stage = 0;
};

// One step of the display's sequence: moves `state` on and returns an integer 0..n - 1.
int TitleRandom(float& state, int n);

// The display follows the start-up load: the opening before it, one step per team record
// position (160, read or not) with the text panel after the 45th, the closing after it and
// after the message of a failed load.
class TitleDisplay {
 public:
  explicit TitleDisplay(Console& con) : con_(con) {}

  void TitleOpening();
  void FollowLoad(const RecordPosition& position);
  void TitleLoadingStep();
  void TitleTextPanel();
  // Every dot of the banner becomes `glyph`: the last stage's, unless told otherwise.
  void TitleClosing(std::uint8_t glyph = kSparkleGlyphs.back());

  // An integer 0..n - 1 from the display's own sequence, the same at every start.
  int TitleRandom(int n) { return pylonix::TitleRandom(state_, n); }

  int CellCount() const { return cell_count_; }
  const BannerCell& Cell(int b) const { return cells_[b - 1]; }  // b = 1..CellCount()
  float State() const { return state_; }

 private:
  Console& con_;
  std::array<BannerCell, kBannerCellCapacity> cells_{};
  int cell_count_ = 0;
  float state_ = 0.5f;
};

}  // namespace pylonix
