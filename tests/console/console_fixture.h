// A console on a scripted keyboard, with helpers to run a field input until its keys run out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "support/scripted_platform.h"

namespace pylonix {

using Script = std::function<void(testing::ScriptedPlatform&)>;

// `text` padded with blanks to a whole screen row.
inline std::string Row(std::string_view text) {
  std::string row(text);
  row.resize(kScreenColumns, ' ');
  return row;
}

// Types `script` on `platform` and runs `input`; true when it ended, false when it was still
// waiting for a key once the script ran out.
inline bool RunScript(testing::ScriptedPlatform& platform, const Script& script,
                      const std::function<void()>& input) {
  script(platform);
  try {
    input();
  } catch (const testing::ScriptExhausted&) {
    return false;
  }
  return true;
}

class ConsoleTest : public ::testing::Test {
 protected:
  bool Run(const Script& script, const std::function<void()>& input) {
    return RunScript(platform_, script, input);
  }

  testing::ScriptedPlatform platform_;
  Console con_{platform_};
};

}  // namespace pylonix
