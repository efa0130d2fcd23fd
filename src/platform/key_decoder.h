// Turns what a terminal sends for a key into the key the PC keyboard would have delivered:
// escape sequences of xterm-like terminals, the Linux console, tmux and screen, ESC followed by
// a digit for terminals that keep the function keys for themselves, and UTF-8 characters that
// code page 437 can hold. Pure: fed characters and the time, it knows nothing of the terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace pylonix {

class KeyDecoder {
 public:
  // A lone ESC waits this long for a digit (ESC 1 .. ESC 9, ESC 0 are F1 .. F10) before it
  // counts as the Escape key itself; the rest of an escape sequence arrives at once, so a
  // broken one is dropped after the shorter time.
  static constexpr int kEscapeHoldMilliseconds = 1000;
  static constexpr int kSequenceMilliseconds = 100;

  // One character as the terminal sent it (a byte below 128 or a decoded Unicode character).
  void FeedCharacter(char32_t ch, long long now_milliseconds);
  // A key the terminal library already recognised; ends any sequence in progress.
  void FeedKey(KeyPress key);
  // Settles a pending ESC or sequence whose time has run out.
  void Tick(long long now_milliseconds);
  // When Tick next has something to settle, if anything is pending.
  std::optional<long long> Deadline() const;

  bool HasKey() const { return !keys_.empty(); }
  KeyPress PopKey();
  void Reset();

 private:
  enum class State { kGround, kEscape, kCsi, kCsiBracket, kSs3 };

  void Ground(char32_t ch, long long now_milliseconds);
  void FinishCsi(char32_t final_byte);
  void FinishSs3(char32_t final_byte);
  void Emit(KeyPress key) { keys_.push_back(key); }

  State state_ = State::kGround;
  long long deadline_ = 0;
  std::string parameters_;
  std::deque<KeyPress> keys_;
};

}  // namespace pylonix
