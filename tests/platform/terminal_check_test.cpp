/*
 * Runs DecideTerminal and InsideMultiplexer on hand-built TerminalFacts, so the cases need no real
 * terminal of any kind. Window builds a baseline that passes, and the small helpers after it take
 * the facts by value, alter a few and return the copy, which lets them wrap a Window call inside a
 * table row. The first test compares verdict, message and resize request together; the second
 * checks only whether the facts mean a multiplexer.
 */
#include "platform/terminal_check.h"

#include <gtest/gtest.h>

#include <string>

namespace pylonix {
namespace {

// A terminal emulator window of the given size, outside any multiplexer.
TerminalFacts Window(std::string term, int columns, int rows) {
  // Facts not assigned here, the two session marks among them, keep their TerminalFacts defaults;
  // the rows expecting no multiplexer depend on those being off.
  TerminalFacts facts;
  facts.input_is_terminal = facts.output_is_terminal = true;
  facts.term_set = true;
  facts.term = std::move(term);
  facts.described = true;
  facts.can_address_cursor = true;
  facts.can_clear = true;
  // The parameters come as columns, rows, like "80 x 25", but the resize request puts rows first:
  // Window(..., 80, 24) leads to 8;25;80.
  facts.window_rows = rows;
  facts.window_columns = columns;
  return facts;
}

// Leaves TERM alone, so a row can pair xterm-256color with a session and show that the session
// mark suffices.
TerminalFacts InTmux(TerminalFacts facts) {
  facts.tmux_session = true;
  return facts;
}
TerminalFacts InScreen(TerminalFacts facts) {
  facts.screen_session = true;
  return facts;
}
// Takes the capabilities away too, yet the rows expect kUnknownType, which pins the unknown type
// as decided before missing capabilities.
TerminalFacts Unknown(TerminalFacts facts) {
  facts.described = false;
  facts.can_address_cursor = facts.can_clear = false;
  return facts;
}
// Started with standard input or output (or both) somewhere else than the terminal.
TerminalFacts Redirected(TerminalFacts facts, bool input, bool output) {
  // The arguments say what is redirected, hence the negation: (true, false) leaves only the output
  // on the terminal.
  facts.input_is_terminal = !input;
  facts.output_is_terminal = !output;
  return facts;
}
TerminalFacts Without(TerminalFacts facts, bool cursor, bool clear) {
  // The arguments say what to remove; the && keeps a capability that is already absent from being
  // switched on.
  facts.can_address_cursor = !cursor && facts.can_address_cursor;
  facts.can_clear = !clear && facts.can_clear;
  return facts;
}

// Has no leading "; " because the unknown-type messages already end in one; the next two constants
// bring their own.
constexpr const char* kSetTerm =
    "set TERM to your terminal's type, for example TERM=xterm-256color";
constexpr const char* kStartInTerminal =
    "; pylonix reads its keys from a terminal and draws its screen there, so start it in a "
    "terminal window";
constexpr const char* kNeeds =
    "; pylonix needs a full-screen terminal of at least 80 x 25, such as a terminal emulator "
    "window";

TEST(TerminalCheck, DecidesFromWhatTheTerminalIs) {
  struct Case {
    const char* what;
    TerminalFacts facts;
    TerminalVerdict verdict;
    std::string message;
    std::string request;
  };
  // Only term_set is cleared; described and both capabilities stay true, so an unset TERM must be
  // enough by itself for kUnknownType.
  TerminalFacts unset = Window("", 80, 25);
  unset.term_set = false;
  constexpr auto kUsable = TerminalVerdict::kUsable;
  constexpr auto kUnknown = TerminalVerdict::kUnknownType;
  constexpr auto kLacks = TerminalVerdict::kLacksCapabilities;
  constexpr auto kNone = TerminalVerdict::kNoTerminal;
  // A request is ESC [ 8 ; rows ; columns t, with each side raised to the minimum but never
  // lowered: 72 x 40 asks for 40;80 and 120 x 20 for 25;120. It stays empty when the window fits,
  // reports 0 x 0, lies in a multiplexer or is refused. In messages the ESC and BEL of TERM turn
  // into '?', and 300 characters are cut to 40 plus "...".
  const Case cases[] = {
      {"80 x 25 fits as it is", Window("xterm-256color", 80, 25), kUsable, "", ""},
      {"a larger window fits", Window("xterm-256color", 132, 50), kUsable, "", ""},
      {"80 x 24, the usual default: one row more", Window("xterm-256color", 80, 24), kUsable, "",
       "\x1b[8;25;80t"},
      {"too narrow but tall: the rows stay", Window("xterm", 72, 40), kUsable, "", "\x1b[8;40;80t"},
      {"wide but too low: the columns stay", Window("linux", 120, 20), kUsable, "",
       "\x1b[8;25;120t"},
      {"a size the terminal does not report is not guessed", Window("xterm", 0, 0), kUsable, "",
       ""},
      {"inside tmux the window is shared with other panes",
       InTmux(Window("xterm-256color", 80, 24)), kUsable, "", ""},
      {"inside screen likewise", InScreen(Window("xterm-256color", 80, 24)), kUsable, "", ""},
      {"tmux's TERM without its variable (a login from a pane)", Window("tmux-256color", 80, 24),
       kUsable, "", ""},
      {"screen's TERM likewise", Window("screen.xterm-256color", 80, 24), kUsable, "", ""},
      {"a dumb terminal", Without(Window("dumb", 80, 24), true, true), kLacks,
       std::string("pylonix: the terminal type TERM=dumb cannot place the cursor or clear the "
                   "screen") +
           kNeeds,
       ""},
      {"no cursor addressing alone", Without(Window("glass", 80, 25), true, false), kLacks,
       std::string("pylonix: the terminal type TERM=glass cannot place the cursor") + kNeeds, ""},
      {"no clearing alone", Without(Window("glass", 80, 25), false, true), kLacks,
       std::string("pylonix: the terminal type TERM=glass cannot clear the screen") + kNeeds, ""},
      {"a type the system does not know", Unknown(Window("xterm-kitty", 80, 24)), kUnknown,
       std::string("pylonix: the terminal type TERM=xterm-kitty is unknown on this system; ") +
           kSetTerm,
       ""},
      {"TERM not set", unset, kUnknown,
       std::string("pylonix: TERM is not set, so the terminal type is unknown; ") + kSetTerm, ""},
      {"a TERM that would play escape sequences back is shown harmless",
       Unknown(Window("x\x1b]0;owned\x07y", 80, 25)), kUnknown,
       std::string("pylonix: the terminal type TERM=x?]0;owned?y is unknown on this system; ") +
           kSetTerm,
       ""},
      {"input from /dev/null or a file", Redirected(Window("xterm", 80, 25), true, false), kNone,
       std::string("pylonix: standard input is not a terminal") + kStartInTerminal, ""},
      {"output into a file", Redirected(Window("xterm", 80, 25), false, true), kNone,
       std::string("pylonix: standard output is not a terminal") + kStartInTerminal, ""},
      {"both, as nohup leaves them", Redirected(Window("xterm", 80, 24), true, true), kNone,
       std::string("pylonix: standard input and output are not terminals") + kStartInTerminal, ""},
      {"no terminal comes before an unknown type or a missing TERM", TerminalFacts{}, kNone,
       std::string("pylonix: standard input and output are not terminals") + kStartInTerminal, ""},
      {"an endless TERM is cut short", Unknown(Window(std::string(300, 'x'), 80, 25)), kUnknown,
       "pylonix: the terminal type TERM=" + std::string(40, 'x') +
           "... is unknown on this system; " + kSetTerm,
       ""},
  };
  for (const Case& c : cases) {
    // Every row fails at the same lines below, so the trace is what names the row.
    SCOPED_TRACE(c.what);
    const TerminalDecision decision = DecideTerminal(c.facts);
    EXPECT_EQ(decision.verdict, c.verdict);
    EXPECT_EQ(decision.message, c.message);
    EXPECT_EQ(decision.resize_request, c.request);
  }
}

// Either a session mark or a TERM of "screen" or "tmux", alone or continued as in "tmux-direct",
// counts as inside.
TEST(TerminalCheck, MultiplexerByItsVariablesOrItsTerminalTypes) {
  struct Case {
    TerminalFacts facts;
    bool inside;
  };
  // With TERM unset, the session mark is the only evidence left.
  TerminalFacts unset_in_tmux = InTmux(Window("", 80, 25));
  unset_in_tmux.term_set = false;
  const Case cases[] = {
      {Window("xterm-256color", 80, 25), false},
      {Window("linux", 80, 25), false},
      {Window("rxvt-unicode", 80, 25), false},
      {Window("xterm-screen", 80, 25), false},  // "screen" inside a name is not screen's TERM
      {InTmux(Window("xterm-256color", 80, 25)), true},
      {InScreen(Window("xterm-256color", 80, 25)), true},
      {Window("screen", 80, 25), true},
      {Window("screen-256color", 80, 25), true},
      {Window("tmux", 80, 25), true},
      {Window("tmux-direct", 80, 25), true},
      {unset_in_tmux, true},
  };
  for (const Case& c : cases) {
    // Three rows share xterm-256color, so there the trace alone does not single out the row.
    SCOPED_TRACE(c.facts.term);
    EXPECT_EQ(InsideMultiplexer(c.facts), c.inside);
  }
}

}  // namespace
}  // namespace pylonix
