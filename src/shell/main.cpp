// Entry point: answers --help and --version, or runs the program on the terminal with its
// files in the current directory.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/startup_check.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/command_line.h"
#include "shell/program.h"

// A test build also makes pylonix_short_notice of this file, whose notice waits only
// PYLONIX_SHORT_NOTICE_SECONDS, for the end-to-end tests that are not about the notice.
#ifdef PYLONIX_SHORT_NOTICE_SECONDS
constexpr int kNoticeWait = PYLONIX_SHORT_NOTICE_SECONDS;
#else
constexpr int kNoticeWait = pylonix::kNoticeSeconds;
#endif

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = pylonix::HandleCommandLine(args, std::cout, std::cerr)) return *status;
  if (!pylonix::terminal::CheckTerminal()) return pylonix::terminal::kUnusableTerminalStatus;
  int status = 0;
  {
    pylonix::TerminalPlatform platform;
    status = pylonix::RunProgram(platform, ".", kNoticeWait);
  }
  // The terminal is given back and the last screen is in view: below it, what to do next.
  if (status != 0) {
    const std::string note = pylonix::StatisticsFileNote(".");
    if (!note.empty()) std::cerr << note << '\n';
  }
  return status;
}
