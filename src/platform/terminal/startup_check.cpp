#include "platform/terminal/startup_check.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/terminal_check.h"

namespace pylonix::terminal {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool HasString(const char* capability) {
  const char* value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && value[0] != '\0';
}

// Reads the terminal's description without starting the terminal library, so nothing is sent
// to the terminal and the library prints no complaint of its own.
void Describe(TerminalFacts& facts) {
  int status = 0;
  if (setupterm(facts.term.c_str(), STDOUT_FILENO, &status) == OK) {
    facts.described = true;
    facts.can_address_cursor = HasString("cup");
    facts.can_clear = HasString("clear");
    del_curterm(cur_term);
    return;
  }
  // 1: found, but a hardcopy terminal; 0: not found (or a generic type such as "unknown");
  // -1: no terminal database at all.
  facts.described = status == 1;
}

TerminalFacts GatherFacts() {
  TerminalFacts facts;
  facts.input_is_terminal = isatty(STDIN_FILENO) == 1;
  facts.output_is_terminal = isatty(STDOUT_FILENO) == 1;
  facts.term_set = Set("TERM");
  if (facts.term_set) {
    facts.term = std::getenv("TERM");
    Describe(facts);
  }
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    facts.window_rows = size.ws_row;
    facts.window_columns = size.ws_col;
  }
  facts.tmux_session = Set("TMUX");
  facts.screen_session = Set("STY");
  return facts;
}

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a terminal that takes no request simply stays as it is
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

bool CheckTerminal() {
  const TerminalDecision decision = DecideTerminal(GatherFacts());
  if (decision.verdict != TerminalVerdict::kUsable) {
    std::fprintf(stderr, "%s\n", decision.message.c_str());
    return false;
  }
  // Asked before the TerminalPlatform starts: it installs its resize handler before it reads
  // the window's size, so the terminal's answer is seen whenever it comes.
  WriteAll(decision.resize_request);
  return true;
}

}  // namespace pylonix::terminal
