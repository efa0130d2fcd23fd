/*
 * Converts closing totals between the file's text and the code stored on both entries of a game.
 * ParseTotal reads the number through ReadNumber and accepts it only within the range of codes;
 * FormatTotal turns such a code back into text. Half points are the common unit, so 41.5 is
 * handled as 83.
 */
#include "league/game_totals.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "league/visible_text.h"

namespace pylonix::league {

TotalField ParseTotal(std::string_view text) {
  TotalField field;
  if (text.find_first_not_of(' ') == std::string_view::npos) return field;
  double value = 0;
  const bool number = ReadNumber(text, value);
  // Doubling makes whole and half points integral: 41.5 gives 83, while 41.25 gives 82.5 and is
  // refused.
  const double halves = 2 * value;
  if (number && halves == std::floor(halves) && halves >= TotalHalfPoints(kFirstTotalCode) &&
      halves <= TotalHalfPoints(kLastTotalCode)) {
    field.code = TotalCodeOf(static_cast<int>(halves));
    return field;
  }
  field.problem = "total \"" + Visible(text) + "\" is not in whole or half points from " +
                  FormatTotal(kFirstTotalCode) + " to " + FormatTotal(kLastTotalCode);
  return field;
}

bool ReadNumber(std::string_view text, double& value) {
  // A minus, one to three digits and ".0" or ".5": the value exactly as from_chars gives it.
  std::string_view digits = text;
  const bool minus = digits.starts_with('-');
  if (minus) digits.remove_prefix(1);
  bool half = false;
  if (digits.size() > 2 && digits[digits.size() - 2] == '.' &&
      (digits.back() == '0' || digits.back() == '5')) {
    half = digits.back() == '5';
    digits.remove_suffix(2);
  }
  if (!digits.empty() && digits.size() <= 3 &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int whole = 0;
    for (const char c : digits) whole = whole * 10 + (c - '0');
    value = whole + (half ? 0.5 : 0.0);
    if (minus) value = -value;
    return true;
  }
  // Longer or unusual forms such as "1234" or ".5" come here. For "41x" the parsing stops at the
  // x, so the result is false although `value` is already 41.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

void WriteGameTotal(WeekEntry& visitor, WeekEntry& home, int code) {
  visitor.SetTotalCode(code);
  home.SetTotalCode(code);
}

std::string FormatTotal(int code) {
  if (code < kFirstTotalCode || code > kLastTotalCode) return "";
  const int halves = TotalHalfPoints(code);
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

}  // namespace pylonix::league
