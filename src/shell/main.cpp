// Entry point: answers --help and --version, or runs the program on the terminal with its
// files in the current directory.
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/standard_streams.h"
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

namespace {

pylonix::ProgramEnd Run(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = pylonix::HandleCommandLine(args, std::cout, std::cerr)) return {*status};
  if (!pylonix::terminal::CheckTerminal()) return {pylonix::terminal::kUnusableTerminalStatus};
  pylonix::ProgramEnd end;
  {
    pylonix::TerminalPlatform platform;
    end = pylonix::RunProgram(platform, ".", kNoticeWait);
  }
  // The terminal is given back and the last screen is in view: below it, what to do next.
  if (end.status != 0 && !end.out_of_memory) {
    const std::string note = pylonix::StatisticsFileNote(".");
    if (!note.empty()) std::cerr << note << '\n';
  }
  return end;
}

}  // namespace

int main(int argc, char** argv) {
  pylonix::ProgramEnd end;
  try {
    end = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // The terminal was given back on the way out.
    end.out_of_memory = true;
  }
  if (end.out_of_memory) {
    pylonix::ReportOutOfMemory("pylonix");
    end.status = 1;
  }
  // Where the changes went that no save wrote, if there were any.
  if (!end.closing_note.empty()) std::cerr << end.closing_note << '\n';
  return pylonix::CloseStandardStreams("pylonix", end.status);
}
