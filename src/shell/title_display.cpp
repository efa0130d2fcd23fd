/*
 * Draws the banner as hidden dots, lights them batch by batch while the load reports its
 * positions, and ends with one glyph in every dot. TitleOpening comes first: it restarts the
 * random sequence and collects the dots into cells_, from which the loading steps pick.
 * TitleClosing goes by the characters on the screen instead, so it also reaches dots no step has
 * picked.
 */
#include "shell/title_display.h"

#include <cmath>

namespace pylonix {

namespace {

constexpr int kBannerTop = 7;
constexpr int kBannerLeft = 8;
constexpr int kBannerBottom = kBannerTop + kBannerRows - 1;  // 14
// The 64 pattern columns end at 71. Cells 72..77 are scanned too and must hold kBlank, or they
// would count as dots.
constexpr int kScanRight = 77;
constexpr int kPanelTop = 16;
constexpr int kPicksPerStep = 10;
constexpr int kLastStage = 4;
constexpr std::uint8_t kBlank = 32;
// Must differ from kBlank: the scans know a dot by its character alone.
constexpr std::uint8_t kHiddenDot = 0;
// The team record position after whose step the text panel appears: the 45th step.
constexpr int kTextPanelSeason = 2;
constexpr int kTextPanelSlot = 5;

constexpr bool PatternFits() {
  int dots = 0;
  for (const std::string_view row : kBannerPattern) {
    if (row.size() != kBannerColumns) return false;
    for (char c : row) dots += c == '.';
  }
  for (const std::string_view line : kTitlePanel)
    if (line.size() != kTitlePanelWidth) return false;
  return dots <= kBannerCellCapacity;
}
static_assert(PatternFits());

}  // namespace

void TitleDisplay::TitleOpening() {
  con_.ClearScreen();
  state_ = 0.5f;
  for (int i = 1; i <= kBannerRows; ++i) {
    con_.MoveTo(i + kBannerTop - 1, kBannerLeft);
    for (char c : kBannerPattern[i - 1]) con_.WriteChar(c == '.' ? kHiddenDot : kBlank);
  }
  cell_count_ = 0;
  for (int column = kBannerLeft; column <= kScanRight; ++column)
    for (int row = kBannerTop; row <= kBannerBottom; ++row)
      if (con_.CharAt(row, column) != kBlank && cell_count_ < kBannerCellCapacity)
        cells_[cell_count_++] = {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                                 0};
  con_.Present();
}

void TitleDisplay::FollowLoad(const RecordPosition& position) {
  if (position.slot == 0) return;  // a season's own record takes no step
  TitleLoadingStep();
  // Season 1 takes 40 steps, so slot 5 of season 2 is step 45.
  if (position.season == kTextPanelSeason && position.slot == kTextPanelSlot) TitleTextPanel();
}

void TitleDisplay::TitleLoadingStep() {
  // Without cells a pick would be index 0 and draw at row 0, column 0.
  if (cell_count_ == 0) return;
  for (int pick = 0; pick < kPicksPerStep; ++pick) {
    BannerCell& cell = cells_[TitleRandom(cell_count_)];
    // A finished dot uses up its pick, so late steps may change fewer than ten cells.
    if (cell.Stage >= kLastStage) continue;
    ++cell.Stage;
    con_.SetChar(cell.row, cell.column, kSparkleGlyphs[cell.Stage]);
  }
  con_.Present();
}

void TitleDisplay::TitleTextPanel() {
  for (int i = 1; i <= static_cast<int>(kTitlePanel.size()); ++i) {
    con_.MoveTo(i + kPanelTop - 1, kBannerLeft);
    con_.WriteName(kTitlePanel[i - 1]);
  }
}

void TitleDisplay::TitleClosing(std::uint8_t glyph) {
  for (int row = kBannerTop; row <= kBannerBottom; ++row)
    for (int column = kBannerLeft; column <= kScanRight; ++column)
      if (con_.CharAt(row, column) != kBlank) con_.SetChar(row, column, glyph);
}

// Every step is rounded to 32-bit floating point. A state of 0 (reached from 1 or -1) has no
// logarithm: the sequence starts again from 0.5.
int TitleRandom(float& state, int n) {
  if (state == 0.0f) state = 0.5f;
  // From 0.5: the logarithm is -0.6931, x * 3000 is 2079.4, k is 79, and for n = 123 the result is
  // 0.079 * 123 = 9.7, cut to 9.
  state = static_cast<float>(std::log(static_cast<double>(std::fabs(state))));
  float x = std::fabs(state);
  if (x > 10.0f) x = 9.2f;
  const float scaled = x * 3000.0f;
  const int k = static_cast<int>(scaled) % 1000;
  const float fraction = static_cast<float>(k) / 1000.0f;
  return static_cast<int>(fraction * static_cast<float>(n));
}

}  // namespace pylonix
