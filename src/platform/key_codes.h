// The keys the program names, as the PC keyboard delivers them: the character of an ordinary
// key, and the scan code of an extended key (character 0), F1..F10 numbered in a row.
#pragma once

#include <cstdint>

namespace pylonix::key {

// Characters of ordinary keys.
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kSpace = 32;

// Scan codes of extended keys.
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kDown = 80;

// The scan code of function key Fn, n 1..10.
inline constexpr std::uint8_t F(int n) {
  return static_cast<std::uint8_t>(kF1 + n - 1);
}
// The number 1..10 of the function key with scan code `scan`, or 0 when it is none.
inline constexpr int FunctionNumber(std::uint8_t scan) {
  return scan >= kF1 && scan <= kF10 ? scan - kF1 + 1 : 0;
}

}  // namespace pylonix::key
