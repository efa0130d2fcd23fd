// A key as the screens read it: an ordinary character or an extended key's scan code, named in
// platform/key_codes.h.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace pylonix {

struct KeyEvent {
  std::uint8_t code = 0;
  bool Extended = false;

  bool IsExtended(std::uint8_t scan) const { return Extended && code == scan; }
  bool IsOrdinary(std::uint8_t character) const { return !Extended && code == character; }
  // Function key number 1..10, or 0 when this is no function key.
  int FunctionKey() const { return Extended ? key::FunctionNumber(code) : 0; }
};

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
