#include "platform/terminal/terminal_platform.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "platform/key_codes.h"
#include "platform/posix/print_spooler.h"
#include "platform/terminal/display.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/signals.h"

namespace pylonix {

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::time_point AfterUnits(int units) {
  return Clock::now() + std::chrono::microseconds(static_cast<long long>(units < 0 ? 0 : units) *
                                                  kDelayUnitMicroseconds);
}

// The escape sequences that take a terminal out of full-screen mode, for the crash handler,
// which cannot ask the terminal library.
std::string ResetSequence() {
  std::string reset;
  for (const char* name : {"sgr0", "op", "rmkx", "cnorm", "rmcup"}) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<const char*>(-1)) reset += value;
  }
  return reset;
}

// Until its screen has once been left and taken up again, ncurses hands what it has to the
// terminal after every cursor move (a state meant for programs that use only its low-level
// calls), so one update would leave in a write for each line it touches: over a remote link, a
// packet each. Leaving and taking the screen up again at once, before anything is drawn, makes
// every update leave from its own buffer (sized for a screen's worth at start-up) at the end, in
// one write, or two for the fullest screens. A stdio buffer would change nothing: ncurses writes
// its buffer straight to the descriptor.
void OneWritePerUpdate() {
  endwin();
  doupdate();
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// F9: while a report goes to the printer, it cancels the job.
constexpr std::uint8_t kCancelScan = key::kF9;

}  // namespace

struct TerminalPlatform::State {
  explicit State(TerminalPlatform& platform) : owner(platform), print_wait(*this) {
    spooler.SetWait(&print_wait);
  }
  TerminalPlatform& owner;
  terminal::Display display;
  terminal::Keyboard keyboard;
  PrintSpooler spooler;
  bool open = false;

  // The spooler's waits on lp, with the keyboard and the signals watched as in every wait.
  struct PrintWait : SpoolerWait {
    explicit PrintWait(State& s) : state(s) {}
    Outcome WaitFor(int fd, short events, int milliseconds) override {
      return state.WaitForPrinter(fd, events, milliseconds);
    }
    void Waiting(bool waiting) override { state.owner.TellPrinterWait(waiting); }
    State& state;
  } print_wait;

  void Restore() {
    if (!open) return;
    open = false;
    endwin();
    terminal::RemoveSignalHandlers();
  }

  // An ending signal, or the terminal gone: the program's ending hook keeps what it must (while
  // the handlers still only note a second signal), the terminal is given back, the hook's line
  // goes to standard error when that can still be written, and the program ends as that
  // signal ends a program. The statistics file is saved only when the user asks.
  [[noreturn]] void End(int signal) {
    spooler.AbandonJob();
    std::string note = owner.RunEndingHook();
    Restore();
    if (!note.empty()) {
      note += '\n';
      [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, note.data(), note.size());
    }
    terminal::EndBySignal(signal);
  }

  void CheckSignals() {
    if (const int signal = terminal::PendingEndSignal(); signal != 0) End(signal);
    if (terminal::TakeResize()) {
      winsize size{};
      if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
      display.Redraw();
    }
  }

  // Takes in what the terminal has ready; keys typed while the screen does not fit are
  // dropped, since the user cannot see what they would do.
  bool KeyReady() {
    if (keyboard.Drain(Milliseconds(Clock::now()))) display.Redraw();
    KeyDecoder& decoder = keyboard.Decoder();
    if (!display.Fits())
      while (decoder.HasKey()) decoder.PopKey();
    return decoder.HasKey();
  }

  // Blocks in poll until a key is ready (when `keys`), a signal is noted, or the deadline
  // passes. Returns whether a key is ready.
  bool Wait(std::optional<Clock::time_point> deadline, bool keys) {
    for (;;) {
      CheckSignals();
      if (keys && KeyReady()) return true;
      std::optional<Clock::time_point> until = deadline;
      if (keys) {
        if (const auto pending = keyboard.Decoder().Deadline()) {
          const Clock::time_point settle{std::chrono::milliseconds(*pending)};
          if (!until || settle < *until) until = settle;
        }
      }
      timespec timeout{};
      if (until) {
        const auto left = *until - Clock::now();
        if (left <= Clock::duration::zero()) {
          if (!deadline || Clock::now() < *deadline) continue;  // settle the pending ESC
          return false;
        }
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
        timeout.tv_nsec = static_cast<long>(ns % 1000000000);
      }
      pollfd fds[2] = {{terminal::SignalWakeFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
      const int ready = ppoll(fds, keys ? 2 : 1, until ? &timeout : nullptr, nullptr);
      if (ready < 0) {
        if (errno == EINTR) continue;
        End(SIGHUP);  // the terminal can no longer be read
      }
      if (fds[0].revents != 0) terminal::DrainSignalWake();
      if (keys) EndWhenInputGone(fds[1].revents);
    }
  }

  // The terminal gone (a hang-up, an error) or the input at its end ends the program as a
  // hang-up does.
  void EndWhenInputGone(short revents) {
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) End(SIGHUP);
    if ((revents & POLLIN) != 0) {
      int waiting = 0;
      // Readable with nothing to read is the end of input: the terminal has gone, or the
      // input was never one that could be counted. Either way no key will come.
      const bool counted = ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0;
      if ((!counted || waiting == 0) && !keyboard.Decoder().HasKey() && !KeyReady()) End(SIGHUP);
    }
  }

  // While a report is printed the keys typed are taken in and dropped, F9 among them
  // cancelling the job.
  bool TakeCancelKey() {
    KeyReady();
    KeyDecoder& decoder = keyboard.Decoder();
    while (decoder.HasKey()) {
      const KeyPress press = decoder.PopKey();
      if (press.character == 0 && press.scan == kCancelScan) return true;
    }
    return false;
  }

  // Blocks until `fd` is ready for `events`, F9 is typed or the time passes; an ending signal
  // ends the program meanwhile.
  SpoolerWait::Outcome WaitForPrinter(int fd, short events, int milliseconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
      CheckSignals();
      if (TakeCancelKey()) return SpoolerWait::kCancelled;
      const auto left = deadline - Clock::now();
      if (left <= Clock::duration::zero()) return SpoolerWait::kTimedOut;
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      const timespec timeout{static_cast<time_t>(ns / 1000000000),
                             static_cast<long>(ns % 1000000000)};
      pollfd fds[3] = {
          {terminal::SignalWakeFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}, {fd, events, 0}};
      const int ready = ppoll(fds, fd >= 0 ? 3 : 2, &timeout, nullptr);
      if (ready < 0) {
        if (errno == EINTR) continue;
        End(SIGHUP);
      }
      if (fds[0].revents != 0) terminal::DrainSignalWake();
      EndWhenInputGone(fds[1].revents);
      if (fd >= 0 && fds[2].revents != 0) return SpoolerWait::kReady;
    }
  }
};

TerminalPlatform::TerminalPlatform() : state_(std::make_unique<State>(*this)) {
  // The user's locale decides how glyphs are shown; numbers are the program's own business.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  terminal::InstallSignalHandlers(STDOUT_FILENO);
  initscr();
  state_->open = true;
  OneWritePerUpdate();
  terminal::SetCrashReset(ResetSequence());
  state_->keyboard.Start();
  curs_set(1);
  state_->display.Start();
}

// The last screen stays in view on the terminal's own screen, with the prompt below it.
TerminalPlatform::~TerminalPlatform() {
  state_->spooler.EndPrintJob();
  const bool was_open = state_->open;
  state_->Restore();
  if (!was_open) return;
  const std::string frame = state_->display.LastFrameText();
  std::fwrite(frame.data(), 1, frame.size(), stdout);
  std::fflush(stdout);
}

bool TerminalPlatform::KeyWaiting() {
  state_->CheckSignals();
  return state_->KeyReady();
}

KeyPress TerminalPlatform::ReadKey() {
  state_->Wait(std::nullopt, true);
  return state_->keyboard.Decoder().PopKey();
}

void TerminalPlatform::FlushKeys() {
  state_->KeyReady();
  state_->keyboard.Decoder().Reset();
  flushinp();
}

void TerminalPlatform::WaitForKey() {
  state_->Wait(std::nullopt, true);
}

void TerminalPlatform::Present(const VideoBuffer& cells, int cursor_column, int cursor_row) {
  state_->CheckSignals();
  state_->display.Present(cells, cursor_column, cursor_row);
}

bool TerminalPlatform::Monochrome() const {
  return state_->display.Monochrome();
}

CalendarDate TerminalPlatform::Today() {
  const std::tm now = LocalNow();
  return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

int TerminalPlatform::Seconds() {
  return std::min(LocalNow().tm_sec, 59);
}  // a leap second reads 59

void TerminalPlatform::Sleep(int units) {
  state_->Wait(AfterUnits(units), false);
}

void TerminalPlatform::SleepUntilSecond(int second) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const int field = std::min(local.tm_sec, 59);
  if (field == second) return;
  // To the start of that second, a millisecond into it so that the clock reads it on waking.
  const auto left = std::chrono::seconds((second - field + 60) % 60) -
                    std::chrono::nanoseconds(now.tv_nsec) + std::chrono::milliseconds(1);
  state_->Wait(Clock::now() + left, false);
}

bool TerminalPlatform::PrinterPresent() {
  return state_->spooler.PrinterPresent();
}

bool TerminalPlatform::PrintCharacter(std::uint8_t character) {
  return state_->spooler.PrintCharacter(character);
}

bool TerminalPlatform::EndPrintJob() {
  return state_->spooler.EndPrintJob();
}

}  // namespace pylonix
