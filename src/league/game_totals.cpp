#include "league/game_totals.h"

#include <charconv>
#include <cmath>

#include "league/visible_text.h"

namespace pylonix::league {

TotalField ParseTotal(std::string_view text) {
  TotalField field;
  if (text.find_first_not_of(' ') == std::string_view::npos) return field;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  const double halves = 2 * value;
  const bool number = ec == std::errc() && end == text.data() + text.size();
  if (number && halves == std::floor(halves) && halves >= TotalHalfPoints(kFirstTotalCode) &&
      halves <= TotalHalfPoints(kLastTotalCode)) {
    field.code = TotalCodeOf(static_cast<int>(halves));
    return field;
  }
  field.problem = "total \"" + Visible(text) + "\" is not in whole or half points from " +
                  FormatTotal(kFirstTotalCode) + " to " + FormatTotal(kLastTotalCode);
  return field;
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
