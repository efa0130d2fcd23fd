// Keys from the terminal: what the terminal library recognised itself (through keypad mode and
// the terminal's description) and, through the key decoder, everything it passed on raw.
#pragma once

#include "platform/key_decoder.h"

namespace pylonix::terminal {

class Keyboard {
 public:
  // Switches the terminal's keys on; call once the terminal library has started.
  void Start();
  // Moves every key the terminal has ready into the decoder without waiting (beyond the short
  // escape delay that keeps ESC from stalling). Returns whether the window changed size.
  bool Drain(long long now_milliseconds);
  KeyDecoder& Decoder() { return decoder_; }

 private:
  KeyDecoder decoder_;
};

}  // namespace pylonix::terminal
