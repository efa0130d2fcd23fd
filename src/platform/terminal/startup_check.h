// The look at the terminal before the program takes it over: a terminal the program cannot draw
// on is refused with a one-line reason, and a window too small is asked once to grow.
#pragma once

namespace pylonix::terminal {

// The exit status of a program refused by CheckTerminal.
inline constexpr int kUnusableTerminalStatus = 2;

// Call before the TerminalPlatform is made. When the program cannot run on this terminal,
// writes the reason as one line on standard error and returns false, the terminal untouched;
// otherwise returns true, having asked a window smaller than 80 x 25 to grow where that is safe.
bool CheckTerminal();

}  // namespace pylonix::terminal
