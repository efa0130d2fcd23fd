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

// The result codes of the number field (ReadNumber): a value 0..99, or a navigation code.
namespace field {
inline constexpr int kBlank = 100;  // as the initial value: the field starts blank
inline constexpr int kUp = 1000;
inline constexpr int kDown = 2000;
inline constexpr int kLeft = 3000;
inline constexpr int kRight = 4000;
inline constexpr int kFunctionBase = 5000;  // + 100 x n + value, n = 1..8
inline constexpr int kF9 = 6000;
}  // namespace field

// The result codes of the year field (ReadYear): a year 1980..2099, or one of these. They
// overlap the number field's codes (6000 is Left here, F9 there), so each field's code is read
// only through its own decoder below.
namespace year_field {
inline constexpr int kLeft = 6000;
inline constexpr int kRight = 7000;
inline constexpr int kF9 = 8000;
}  // namespace year_field

// What a field's result code means, for the screens' key tables.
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

// Decodes a ReadYear result: a year, Left, Right, or kExit for F9 (and any other code).
inline FieldCode DecodeYearField(int code) {
  if (code >= 0 && code < year_field::kLeft) return {FieldCode::kValue, code};
  if (code == year_field::kLeft) return {FieldCode::kLeft};
  if (code == year_field::kRight) return {FieldCode::kRight};
  return {FieldCode::kExit};
}

}  // namespace pylonix
