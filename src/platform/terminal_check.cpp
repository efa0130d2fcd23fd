#include "platform/terminal_check.h"

#include <algorithm>

#include "platform/platform.h"

namespace pylonix {

namespace {

// TERM as it may be shown on the user's terminal: only printable ASCII, so a stray escape
// sequence in the variable is not played back, and not endless.
std::string Printable(const std::string& term) {
  constexpr std::size_t kLongest = 40;
  std::string shown;
  for (const char ch : term.substr(0, kLongest)) shown += ch >= ' ' && ch <= '~' ? ch : '?';
  if (term.size() > kLongest) shown += "...";
  return shown;
}

std::string Missing(const TerminalFacts& facts) {
  if (!facts.can_address_cursor && !facts.can_clear)
    return "cannot place the cursor or clear the screen";
  return facts.can_clear ? "cannot place the cursor" : "cannot clear the screen";
}

}  // namespace

bool InsideMultiplexer(const TerminalFacts& facts) {
  const std::string_view term = facts.term_set ? std::string_view(facts.term) : std::string_view();
  return facts.tmux_session || facts.screen_session || term.starts_with("screen") ||
         term.starts_with("tmux");
}

TerminalDecision DecideTerminal(const TerminalFacts& facts) {
  TerminalDecision decision;
  // Keys come from standard input and the screen goes to standard output; without a terminal
  // on both no key could ever arrive, or nothing would be seen.
  if (!facts.input_is_terminal || !facts.output_is_terminal) {
    const char* which = !facts.input_is_terminal && !facts.output_is_terminal
                            ? "standard input and output are not terminals"
                        : !facts.input_is_terminal ? "standard input is not a terminal"
                                                   : "standard output is not a terminal";
    decision.verdict = TerminalVerdict::kNoTerminal;
    decision.message = std::string("pylonix: ") + which +
                       "; pylonix reads its keys from a terminal and draws its screen there, so "
                       "start it in a terminal window";
    return decision;
  }
  const std::string suggestion =
      "set TERM to your terminal's type, for example TERM=" + std::string(kSuggestedTerm);
  if (!facts.term_set) {
    decision.verdict = TerminalVerdict::kUnknownType;
    decision.message = "pylonix: TERM is not set, so the terminal type is unknown; " + suggestion;
    return decision;
  }
  const std::string term = Printable(facts.term);
  if (!facts.described) {
    decision.verdict = TerminalVerdict::kUnknownType;
    decision.message =
        "pylonix: the terminal type TERM=" + term + " is unknown on this system; " + suggestion;
    return decision;
  }
  if (!facts.can_address_cursor || !facts.can_clear) {
    decision.verdict = TerminalVerdict::kLacksCapabilities;
    decision.message = "pylonix: the terminal type TERM=" + term + " " + Missing(facts) +
                       "; pylonix needs a full-screen terminal of at least 80 x 25, such as a "
                       "terminal emulator window";
    return decision;
  }
  const bool known_size = facts.window_rows > 0 && facts.window_columns > 0;
  const bool too_small = facts.window_rows < kScreenRows || facts.window_columns < kScreenColumns;
  if (known_size && too_small && !InsideMultiplexer(facts)) {
    // xterm's window operation "resize to rows x columns", which most emulators honour; a
    // window already larger one way keeps that size.
    decision.resize_request = "\x1b[8;" + std::to_string(std::max(facts.window_rows, kScreenRows)) +
                              ";" + std::to_string(std::max(facts.window_columns, kScreenColumns)) +
                              "t";
  }
  return decision;
}

}  // namespace pylonix
