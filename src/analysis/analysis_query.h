// The analysis query: four selection blocks (TEAM, OPPONENT, TIME, EVENT) of 20 items each,
// item n being the option letter n (A = 1).
#pragma once

#include <array>
#include <cstdint>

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

 private:
  std::int16_t scratch_ = 0;
};

}  // namespace pylonix
