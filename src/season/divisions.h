// The division codes of the two eras of the league: six divisions (codes 1..6, up to 2001) and
// eight divisions of four (codes 9..16, from 2002). A season's era follows from its codes alone;
// the store works it out (SeasonDatabase::EightDivisions) and everything else asks the store.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pylonix {

enum class DivisionEra { kSix, kEight };

inline constexpr int kFirstEightDivisionCode = 9;
inline constexpr int kLastDivisionCode = 16;

inline constexpr bool IsSixDivisionCode(int code) {
  return code >= 1 && code <= 6;
}
inline constexpr bool IsEightDivisionCode(int code) {
  return code >= kFirstEightDivisionCode && code <= kLastDivisionCode;
}

// The codes of an era in screen order, each conference's first one starting its column.
inline constexpr std::array<int, 6> kSixDivisionCodes = {1, 2, 3, 4, 5, 6};
inline constexpr std::array<int, 8> kEightDivisionCodes = {9, 10, 11, 12, 13, 14, 15, 16};
inline constexpr std::span<const int> DivisionCodes(DivisionEra era) {
  return era == DivisionEra::kEight ? std::span<const int>(kEightDivisionCodes)
                                    : std::span<const int>(kSixDivisionCodes);
}

// A code's division in that era, or 0 when the code belongs to none there (a reserved slot, a
// damaged value, or a code of the other era).
inline constexpr int EffectiveDivision(int code, DivisionEra era) {
  const bool belongs =
      era == DivisionEra::kEight ? IsEightDivisionCode(code) : IsSixDivisionCode(code);
  return belongs ? code : 0;
}

// Conference 1 (AFC) or 2 (NFC) of a division code, 0 for a code of no division.
inline constexpr int ConferenceOf(int code) {
  if ((code >= 1 && code <= 3) || (code >= 9 && code <= 12)) return 1;
  if ((code >= 4 && code <= 6) || (code >= 13 && code <= 16)) return 2;
  return 0;
}

inline constexpr bool StartsConference(int code) {
  return code == 1 || code == 4 || code == 9 || code == 13;
}

// The division after `code` in the editor's F5 cycle of that era; any value outside the era's
// codes starts the cycle again at its first division.
inline constexpr int NextDivision(int code, DivisionEra era) {
  const int first = era == DivisionEra::kEight ? kFirstEightDivisionCode : 1;
  const int last = era == DivisionEra::kEight ? kLastDivisionCode : 6;
  return code >= first && code < last ? code + 1 : first;
}

// The eight-division code a six-division club is aligned to in the first eight-division season:
// the division that kept its name, the Central ones going North. Other values stay.
inline constexpr int AlignedDivision(int code) {
  constexpr std::array<int, 7> kAligned = {0, 9, 10, 12, 13, 14, 16};
  return IsSixDivisionCode(code) ? kAligned[code] : code;
}

// Whether a division asked for (`chosen`, a code of either era) takes in a slot whose effective
// division is `effective`: its own code, and the division of the same name in the other era
// (East and West of both conferences).
inline constexpr bool DivisionMatches(int chosen, int effective) {
  if (effective == 0 || chosen == 0) return false;
  if (chosen == effective) return true;
  constexpr std::array<std::array<int, 2>, 4> kSameName = {{{1, 9}, {3, 12}, {4, 13}, {6, 16}}};
  for (const auto& pair : kSameName)
    if ((chosen == pair[0] && effective == pair[1]) || (chosen == pair[1] && effective == pair[0]))
      return true;
  return false;
}

}  // namespace pylonix
