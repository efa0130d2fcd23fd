#include "analysis/division_picker.h"

#include <string_view>

namespace pylonix {

namespace {

constexpr int kPickerRecord = 16;

// One line of the box of both eras with the two division numbers it shows (0 for none).
struct PickerLine {
  std::string_view text;
  int first = 0;
  int second = 0;
};
constexpr std::array<PickerLine, 8> kBothErasLines = {{
    {"         DIVISIONS            "},
    {" 1 AFC East     4 NFC East    ", 1, 4},
    {" 2 AFC Central  5 NFC Central ", 2, 5},
    {"10 AFC North   14 NFC North   ", 10, 14},
    {"11 AFC South   15 NFC South   ", 11, 15},
    {" 3 AFC West     6 NFC West    ", 3, 6},
    {"        CONFERENCES           "},
    {" 1 AFC          2 NFC         "},
}};
constexpr int kCentralLine = 2;
static_assert(kBothErasLines.size() <= MenuRecord{}.Lines.size());

bool AnySeasonOf(const SeasonDatabase& db, DivisionEra era) {
  for (int s = 1; s <= kSeasons; ++s)
    if (db.Year(s) != 0 && db.Era(s) == era) return true;
  return false;
}

}  // namespace

DivisionPicker MakeDivisionPicker(const SeasonDatabase& db) {
  DivisionPicker picker;
  const MenuRecord& record = MenuTableRecord(kPickerRecord);
  if (!AnySeasonOf(db, DivisionEra::kEight)) {
    picker.box = record;
    for (const int division : kSixDivisionCodes) picker.shown[division] = true;
    picker.highest = kSixDivisionCodes.back();
    return picker;
  }
  const bool central = AnySeasonOf(db, DivisionEra::kSix);
  picker.box.Top = record.Top;
  picker.box.Left = record.Left;
  for (int i = 0; i < static_cast<int>(kBothErasLines.size()); ++i) {
    if (i == kCentralLine && !central) continue;
    const PickerLine& line = kBothErasLines[i];
    picker.box.Lines[picker.box.LineCount++] = line.text;
    // The conference line names no division: its numbers are the conference prompt's.
    if (line.first == 0) continue;
    picker.shown[line.first] = picker.shown[line.second] = true;
  }
  // Every code of either era is in the field's bounds: one the box does not show reopens it.
  picker.highest = kLastDivisionCode;
  return picker;
}

}  // namespace pylonix
