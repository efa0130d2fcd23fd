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

// Navigation codes returned by ReadNumber and ReadYear.
namespace field {
inline constexpr int kUp = 1000;
inline constexpr int kDown = 2000;
inline constexpr int kLeft = 3000;
inline constexpr int kRight = 4000;
inline constexpr int kFunctionBase = 5000;  // + 100 x n + value, n = 1..8
inline constexpr int kF9 = 6000;
inline constexpr int kYearLeft = 6000;
inline constexpr int kYearRight = 7000;
inline constexpr int kYearF9 = 8000;
}  // namespace field

// What a number field's result code means, for the screens' key tables.
struct FieldCode {
  enum Kind { kValue, kUp, kDown, kLeft, kRight, kFunction, kExit } kind;
  int value = 0;     // kValue and kFunction: the number in the field
  int function = 0;  // kFunction: 1..8
};

// Decodes a ReadNumber result; F9 (and any code above the function keys) is kExit.
inline FieldCode DecodeField(int code) {
  if (code >= 0 && code < field::kUp) return {FieldCode::kValue, code};
  if (code == field::kUp) return {FieldCode::kUp};
  if (code == field::kDown) return {FieldCode::kDown};
  if (code == field::kLeft) return {FieldCode::kLeft};
  if (code == field::kRight) return {FieldCode::kRight};
  if (code >= field::kFunctionBase + 100 && code < field::kF9)
    return {FieldCode::kFunction, code % 100, (code - field::kFunctionBase) / 100};
  return {FieldCode::kExit};
}

}  // namespace pylonix
