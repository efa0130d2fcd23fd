// The analysis query: four selection blocks (TEAM, OPPONENT, TIME, EVENT) of 20 items each,
// item n being the option letter n (A = 1).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pylonix {

enum Block : int { kTeamBlock = 1, kOpponentBlock = 2, kTimeBlock = 3, kEventBlock = 4 };

// Items of the TEAM and OPPONENT blocks.
enum TeamItem : int {
  kTeamNo = 1,
  kDivisionNo,
  kConferenceNo,
  kAllTeams,
  kHomeOnly,
  kAwayOnly,
  kDogMoreThan,
  kDogLessThan,
  kFavMoreThan,
  kFavLessThan
};
// Items of the TIME block.
enum TimeItem : int {
  kEveryYear = 1,
  kSeasonChosen1,
  kSeasonChosen2,
  kSeasonChosen3,
  kSeasonChosen4,
  kEveryWeek,
  kWeekRange,
  kWeekOfEvent,
  kWeekAfterEvent
};
// Items of the EVENT block.
enum EventItem : int {
  kScoreMoreThan = 1,
  kScoreLessThan,
  kLoseMoreThan,
  kLoseLessThan,
  kWinMoreThan,
  kWinLessThan,
  kTotalMoreThan,
  kTotalLessThan,
  kGameDay
};

inline constexpr std::int16_t kBoundUnset = 63;  // spread bounds
inline constexpr std::int16_t kZeroBound = 128;  // event bounds: zero points

// The TIME block's weeks low..high.
struct WeekRange {
  int low = 0;
  int high = 0;

  friend bool operator==(const WeekRange&, const WeekRange&) = default;
};

// A spread bound of the TEAM or OPPONENT block: whole points and a half point.
struct SpreadBound {
  int whole = 0;
  bool half = false;

  // The bound in tenths of a point, the scale a spread is tested on.
  int Tenths() const { return whole * 10 + (half ? 5 : 0); }
  friend bool operator==(const SpreadBound&, const SpreadBound&) = default;
};

// A stored spread bound read: none for 63 (unset); otherwise bits 0..5 are the whole points and
// bit 6 the half point, the rest of the value not counting.
constexpr std::optional<SpreadBound> SpreadBoundOf(int stored) {
  if (stored == kBoundUnset) return std::nullopt;
  return SpreadBound{stored & 0x3F, (stored & 0x40) != 0};
}

// A stored week range read: none for 0; otherwise low x 32 + high.
constexpr std::optional<WeekRange> WeekRangeOf(int stored) {
  if (stored == 0) return std::nullopt;
  return WeekRange{stored / 32, stored % 32};
}

// The table is the screen's storage; what reads the query reads it through the typed accessors
// below (the week range, the spread bounds), and what writes such an item writes it through them.
struct AnalysisQuery {
  std::array<std::array<std::int16_t, 20>, 4> items{};

  // The query the analysis screen starts from: nothing chosen, every spread bound unset.
  void Clear() {
    for (auto& block : items) block.fill(0);
    for (int block : {kTeamBlock, kOpponentBlock})
      for (int item = kDogMoreThan; item <= kFavLessThan; ++item)
        items[block - 1][item - 1] = kBoundUnset;
  }

  // block 1..4, item 1..20; anything else reaches a scratch value.
  std::int16_t& operator()(int block, int item) {
    if (block < 1 || block > 4 || item < 1 || item > 20) return scratch_ = 0;
    return items[block - 1][item - 1];
  }
  std::int16_t operator()(int block, int item) const {
    if (block < 1 || block > 4 || item < 1 || item > 20) return 0;
    return items[block - 1][item - 1];
  }

  // The TIME block's week range; none when it is not set.
  std::optional<WeekRange> Weeks() const { return WeekRangeOf((*this)(kTimeBlock, kWeekRange)); }
  void SetWeeks(std::optional<WeekRange> range) {
    (*this)(kTimeBlock, kWeekRange) =
        static_cast<std::int16_t>(range ? range->low * 32 + range->high : 0);
  }

  // A spread bound, item G..J of the TEAM or OPPONENT block; none when it is not set.
  std::optional<SpreadBound> Spread(int block, int item) const {
    return SpreadBoundOf((*this)(block, item));
  }
  void SetSpread(int block, int item, std::optional<SpreadBound> bound) {
    (*this)(block, item) = static_cast<std::int16_t>(
        bound ? (bound->whole & 0x3F) | (bound->half ? 0x40 : 0) : kBoundUnset);
  }

  // An EVENT bound A..H in whole points, or none; a bound of 0 points is kept as kZeroBound.
  void SetEventBound(int item, std::optional<int> points) {
    (*this)(kEventBlock, item) = static_cast<std::int16_t>(!points        ? 0
                                                           : *points == 0 ? kZeroBound
                                                                          : *points);
  }

 private:
  std::int16_t scratch_ = 0;
};

}  // namespace pylonix
