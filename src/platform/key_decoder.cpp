#include "platform/key_decoder.h"

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace pylonix {

namespace {

constexpr std::size_t kLongestParameters = 16;

constexpr KeyPress Ordinary(std::uint8_t character) {
  return {character, 0};
}
constexpr KeyPress Extended(std::uint8_t scan) {
  return {0, scan};
}
constexpr KeyPress FunctionKey(int n) {
  return Extended(key::F(n));
}

// Arrows end CSI and SS3 sequences alike: ESC [ A is the normal cursor mode, ESC O A the
// application mode that keypad transmit switches on; modifiers (ESC [ 1 ; 5 A) are ignored.
std::optional<KeyPress> Arrow(char32_t final_byte) {
  switch (final_byte) {
    case 'A':
      return Extended(key::kUp);
    case 'B':
      return Extended(key::kDown);
    case 'C':
      return Extended(key::kRight);
    case 'D':
      return Extended(key::kLeft);
    default:
      return std::nullopt;
  }
}

int LeadingNumber(const std::string& parameters) {
  int n = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    n = 10 * n + (c - '0');
    if (n > 1000) break;
  }
  return n;
}

}  // namespace

void KeyDecoder::FeedCharacter(char32_t ch, long long now_milliseconds) {
  switch (state_) {
    case State::kGround:
      Ground(ch, now_milliseconds);
      return;
    case State::kEscape:
      if (ch == '[') {
        state_ = State::kCsi;
        parameters_.clear();
        deadline_ = now_milliseconds + kSequenceMilliseconds;
      } else if (ch == 'O') {
        state_ = State::kSs3;
        parameters_.clear();
        deadline_ = now_milliseconds + kSequenceMilliseconds;
      } else if (ch >= '1' && ch <= '9') {
        state_ = State::kGround;
        Emit(FunctionKey(static_cast<int>(ch - '0')));
      } else if (ch == '0') {
        state_ = State::kGround;
        Emit(FunctionKey(10));
      } else {
        // ESC before any other key is the Escape key, then that key.
        state_ = State::kGround;
        Emit(Ordinary(key::kEscape));
        Ground(ch, now_milliseconds);
      }
      return;
    case State::kCsi:
      if (ch == '[' && parameters_.empty()) {
        state_ = State::kCsiBracket;  // Linux console: ESC [ [ A .. ESC [ [ E are F1 .. F5
      } else if (ch >= 0x20 && ch <= 0x3F) {
        if (parameters_.size() < kLongestParameters) parameters_.push_back(static_cast<char>(ch));
      } else if (ch >= 0x40 && ch <= 0x7E) {
        state_ = State::kGround;
        FinishCsi(ch);
      } else {
        state_ = State::kGround;  // broken sequence: dropped, the character starts afresh
        Ground(ch, now_milliseconds);
      }
      return;
    case State::kCsiBracket:
      state_ = State::kGround;
      if (ch >= 'A' && ch <= 'E') Emit(FunctionKey(static_cast<int>(ch - 'A') + 1));
      return;
    case State::kSs3:
      if ((ch >= '0' && ch <= '9') || ch == ';') {  // a modifier, as in ESC O 2 P
        if (parameters_.size() < kLongestParameters) parameters_.push_back(static_cast<char>(ch));
      } else if (ch >= 0x40 && ch <= 0x7E) {
        state_ = State::kGround;
        FinishSs3(ch);
      } else {
        state_ = State::kGround;
        Ground(ch, now_milliseconds);
      }
      return;
  }
}

void KeyDecoder::Ground(char32_t ch, long long now_milliseconds) {
  if (ch == key::kEscape) {
    state_ = State::kEscape;
    deadline_ = now_milliseconds + kEscapeHoldMilliseconds;
  } else if (ch == 8 || ch == 127) {
    Emit(Ordinary(key::kBackspace));  // terminals send either ^H or DEL for Backspace
  } else if (ch == '\r' || ch == '\n') {
    Emit(Ordinary(key::kEnter));
  } else if (ch >= 1 && ch < 32) {
    Emit(Ordinary(static_cast<std::uint8_t>(ch)));  // other control keys, ignored by the fields
  } else if (ch >= 32) {
    // Character 0 would read as an extended key, so a NUL (Ctrl-Space) is dropped with the
    // characters code page 437 lacks.
    const int code = cp437::FromUnicode(ch);
    if (code > 0) Emit(Ordinary(static_cast<std::uint8_t>(code)));
  }
}

void KeyDecoder::FinishCsi(char32_t final_byte) {
  if (auto arrow = Arrow(final_byte)) {
    Emit(*arrow);
    return;
  }
  if (final_byte >= 'P' && final_byte <= 'S') {  // xterm F1 .. F4 with modifiers: ESC [ 1 ; 2 P
    Emit(FunctionKey(static_cast<int>(final_byte - 'P') + 1));
    return;
  }
  if (final_byte != '~') return;
  // The VT220 numbering used by xterm, rxvt, the Linux console, tmux and screen: 11..15 are
  // F1..F5, 17..21 F6..F10 (16 is skipped).
  const int n = LeadingNumber(parameters_);
  if (n >= 11 && n <= 15) Emit(FunctionKey(n - 10));
  if (n >= 17 && n <= 21) Emit(FunctionKey(n - 11));
}

void KeyDecoder::FinishSs3(char32_t final_byte) {
  if (auto arrow = Arrow(final_byte)) {
    Emit(*arrow);
  } else if (final_byte >= 'P' && final_byte <= 'S') {
    Emit(FunctionKey(static_cast<int>(final_byte - 'P') + 1));  // xterm, tmux, screen F1 .. F4
  } else if (final_byte == 'M') {
    Emit(Ordinary(key::kEnter));  // the keypad's Enter in application mode
  }
}

void KeyDecoder::FeedKey(KeyPress key) {
  if (state_ == State::kEscape) Emit(Ordinary(key::kEscape));
  state_ = State::kGround;
  Emit(key);
}

void KeyDecoder::Tick(long long now_milliseconds) {
  if (state_ == State::kGround || now_milliseconds < deadline_) return;
  if (state_ == State::kEscape) Emit(Ordinary(key::kEscape));
  state_ = State::kGround;
}

std::optional<long long> KeyDecoder::Deadline() const {
  if (state_ == State::kGround) return std::nullopt;
  return deadline_;
}

KeyPress KeyDecoder::PopKey() {
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Reset() {
  state_ = State::kGround;
  parameters_.clear();
  keys_.clear();
}

}  // namespace pylonix
