// Helpers for the shell's tests: frame characters in readable literals, and a platform whose
// keys can arrive in batches, a batch being typed only after the program took the one before.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_platform.h"

namespace pylonix::testing {

// A screen row written with stand-ins for the double-line frame: [ ] top corners, { } bottom
// corners, = the horizontal line, | the vertical line.
inline std::string Cp437(std::string_view text) {
  std::string row;
  for (char c : text) {
    switch (c) {
      case '[':
        row += '\xC9';
        break;
      case ']':
        row += '\xBB';
        break;
      case '{':
        row += '\xC8';
        break;
      case '}':
        row += '\xBC';
        break;
      case '=':
        row += '\xCD';
        break;
      case '|':
        row += '\xBA';
        break;
      default:
        row += c;
    }
  }
  row.resize(80, ' ');
  return row;
}

class StagedPlatform : public ScriptedPlatform {
 public:
  // Keys typed later: this batch arrives when the program finds no key left.
  StagedPlatform& Later(std::function<void(ScriptedPlatform&)> batch) {
    batches_.push_back(std::move(batch));
    return *this;
  }

  bool KeyWaiting() override {
    Arrive();
    return ScriptedPlatform::KeyWaiting();
  }
  KeyPress ReadKey() override {
    Arrive();
    return ScriptedPlatform::ReadKey();
  }
  void WaitForKey() override {
    Arrive();
    ScriptedPlatform::WaitForKey();
  }

 private:
  void Arrive() {
    if (KeysLeft() != 0 || batches_.empty()) return;
    auto batch = std::move(batches_.front());
    batches_.pop_front();
    batch(*this);
  }

  std::deque<std::function<void(ScriptedPlatform&)>> batches_;
};

}  // namespace pylonix::testing
