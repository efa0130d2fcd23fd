// Signals while the terminal is ours. The handlers do only what is safe in a handler: a crash
// signal puts the terminal back with a prepared reset string and the saved tty modes and then
// takes its default course; an ending signal (SIGTERM, SIGHUP, SIGINT) and a window size change
// are noted and wake the key wait through a pipe, where the program acts on them.
#pragma once

#include <string>

namespace pylonix::terminal {

// Saves the tty modes of `tty_fd` (call before the terminal library changes them) and installs
// the handlers. Crash signals write `reset` (the escape sequences that leave the full-screen
// mode) to the tty before the modes are put back; set it with SetCrashReset once known.
void InstallSignalHandlers(int tty_fd);
void SetCrashReset(const std::string& reset);
// Puts the default handlers back; the crash restore is off from then on.
void RemoveSignalHandlers();

// The read end of the wake-up pipe: readable when a signal has been noted.
int SignalWakeFd();
// Empties the wake-up pipe.
void DrainSignalWake();
// The ending signal that arrived (0 when none).
int PendingEndSignal();
// True once after each change of the window size.
bool TakeResize();

// Ends the program the way `signal` would have by default (the terminal already given back).
[[noreturn]] void EndBySignal(int signal);

}  // namespace pylonix::terminal
