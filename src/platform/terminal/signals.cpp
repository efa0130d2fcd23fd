#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace pylonix::terminal {

namespace {

// What the handlers read and write. A handler can reach nothing else, so this is the one piece
// of process-wide state of the terminal platform; it is written before the handlers go in.
struct SignalState {
  int tty_fd = -1;
  termios saved_modes{};
  bool modes_saved = false;
  std::array<char, 256> reset{};
  std::size_t reset_size = 0;
  int wake_pipe[2] = {-1, -1};
  volatile sig_atomic_t end_signal = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t restore_on_crash = 0;
};
SignalState g_signals;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void Wake() {
  const char byte = 0;
  const int saved_errno = errno;
  [[maybe_unused]] const ssize_t n = write(g_signals.wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

void OnEndSignal(int signal) {
  g_signals.end_signal = signal;
  Wake();
}

void OnResize(int) {
  g_signals.resized = 1;
  Wake();
}

// write() and tcsetattr() are async-signal-safe; nothing here allocates or locks.
void OnCrash(int signal) {
  if (g_signals.restore_on_crash && g_signals.tty_fd >= 0) {
    g_signals.restore_on_crash = 0;
    [[maybe_unused]] const ssize_t n =
        write(g_signals.tty_fd, g_signals.reset.data(), g_signals.reset_size);
    if (g_signals.modes_saved) tcsetattr(g_signals.tty_fd, TCSANOW, &g_signals.saved_modes);
  }
  // Installed with SA_RESETHAND and SA_NODEFER: the default action now applies and the
  // signal is delivered again at once (a fault also repeats on return).
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers(int tty_fd) {
  g_signals.tty_fd = tty_fd;
  g_signals.modes_saved = tcgetattr(tty_fd, &g_signals.saved_modes) == 0;
  if (g_signals.wake_pipe[0] < 0 && pipe2(g_signals.wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_signals.wake_pipe[0] = g_signals.wake_pipe[1] = -1;
  }
  g_signals.end_signal = 0;
  g_signals.resized = 0;
  for (int s : kEndSignals) Install(s, OnEndSignal, 0);
  // Installed before the terminal library starts, so it keeps its own handler out and the
  // size change reaches the key wait through the pipe.
  Install(SIGWINCH, OnResize, SA_RESTART);
  for (int s : kCrashSignals) Install(s, OnCrash, SA_RESETHAND | SA_NODEFER);
  // A printer spooler that has gone must show as a failed write, not end the program.
  Install(SIGPIPE, SIG_IGN, 0);
  g_signals.restore_on_crash = 1;
}

void SetCrashReset(const std::string& reset) {
  g_signals.restore_on_crash = 0;
  g_signals.reset_size = std::min(reset.size(), g_signals.reset.size());
  std::memcpy(g_signals.reset.data(), reset.data(), g_signals.reset_size);
  g_signals.restore_on_crash = 1;
}

void RemoveSignalHandlers() {
  g_signals.restore_on_crash = 0;
  for (int s : kEndSignals) Install(s, SIG_DFL, 0);
  for (int s : kCrashSignals) Install(s, SIG_DFL, 0);
  Install(SIGWINCH, SIG_DFL, 0);
}

int SignalWakeFd() {
  return g_signals.wake_pipe[0];
}

void DrainSignalWake() {
  char buffer[64];
  while (g_signals.wake_pipe[0] >= 0 && read(g_signals.wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

int PendingEndSignal() {
  return g_signals.end_signal;
}

bool TakeResize() {
  if (!g_signals.resized) return false;
  g_signals.resized = 0;
  return true;
}

void EndBySignal(int signal) {
  Install(signal, SIG_DFL, 0);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace pylonix::terminal
