// Key codes the program reacts to: ordinary characters and the scan codes of extended keys.
#pragma once

#include <cstdint>

namespace pylonix {

struct KeyEvent {
  std::uint8_t code = 0;
  bool Extended = false;

  bool IsExtended(std::uint8_t scan) const { return Extended && code == scan; }
  bool IsOrdinary(std::uint8_t character) const { return !Extended && code == character; }
  // Function key number 1..10, or 0 when this is no function key.
  int FunctionKey() const { return Extended && code >= 59 && code <= 68 ? code - 58 : 0; }
};

namespace key {
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kSpace = 32;
inline constexpr std::uint8_t kEscape = 27;
// Scan codes of extended keys.
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t F(int n) {
  return static_cast<std::uint8_t>(kF1 + n - 1);
}
}  // namespace key

// The initial value that starts a number field (ReadNumber) blank.
namespace field {
inline constexpr int kBlank = 100;
}  // namespace field

// What ended a field input: a value typed and taken with Enter, an arrow key, a function key
// F1..F8 (carrying the number the field held), or F9 (kExit).
struct FieldCode {
  enum Kind { kValue, kUp, kDown, kLeft, kRight, kFunction, kExit } kind;
  int value = 0;     // kValue and kFunction: the number in the field
  int function = 0;  // kFunction: 1..8
};

}  // namespace pylonix
