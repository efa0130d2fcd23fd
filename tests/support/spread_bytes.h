// Spread bytes as a team's entry holds them, for building fixtures: whole points, a half point,
// and the favourite bit for the side that gives the points.
#pragma once

#include <cstdint>

#include "season/season_database.h"

namespace pylonix::testing {

constexpr std::uint8_t Dog(int points, bool half = false) {
  return static_cast<std::uint8_t>((half ? kSpreadHalfBit : 0) | points);
}
constexpr std::uint8_t Fav(int points, bool half = false) {
  return static_cast<std::uint8_t>(kSpreadFavouriteBit | Dog(points, half));
}

}  // namespace pylonix::testing
