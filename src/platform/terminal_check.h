// Whether the program can run on the terminal it was started in, decided before anything is
// drawn: no terminal at all (input or output redirected, a launcher without one), a terminal
// type the system does not know, or one that cannot place the cursor or clear
// the screen, ends the program with a one-line reason; a window smaller than the screen is asked
// once to grow, unless a terminal multiplexer (tmux, screen) shares it with other panes. Pure:
// the facts are gathered by the terminal platform.
#pragma once

#include <string>
#include <string_view>

namespace pylonix {

// What the terminal platform found out about its terminal, touching nothing.
struct TerminalFacts {
  bool input_is_terminal = false;   // standard input is a terminal
  bool output_is_terminal = false;  // standard output is a terminal
  bool term_set = false;            // TERM is set and not empty
  std::string term;                 // its value
  bool described = false;           // the terminal database holds a description of that type
  bool can_address_cursor = false;  // the description has cursor addressing (cup)
  bool can_clear = false;           // and a clear-screen sequence (clear)
  int window_rows = 0;              // the window's size; 0 when the terminal does not say
  int window_columns = 0;
  bool tmux_session = false;    // TMUX is set and not empty
  bool screen_session = false;  // STY is set and not empty
};

enum class TerminalVerdict { kUsable, kNoTerminal, kUnknownType, kLacksCapabilities };

struct TerminalDecision {
  TerminalVerdict verdict = TerminalVerdict::kUsable;
  std::string message;         // the line for standard error (no newline); empty when usable
  std::string resize_request;  // the bytes that ask the window to grow; empty when none
};

// The terminal type suggested to a user whose TERM is missing or unknown.
inline constexpr std::string_view kSuggestedTerm = "xterm-256color";

// Inside tmux or screen: their own variables, or a TERM they set (which stays when the user
// logs in elsewhere from a pane, where the variables are gone).
bool InsideMultiplexer(const TerminalFacts& facts);

TerminalDecision DecideTerminal(const TerminalFacts& facts);

}  // namespace pylonix
