// The program's only window on the machine: keyboard, screen, clock and printer, offered the way
// the PC's BIOS offered them. Everything above this interface is plain, portable logic.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>

namespace pylonix {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenColumns;

// The text screen: for cell n (80 x (row - 1) + column - 1) its character code (code page 437)
// is byte 2n and its attribute byte 2n + 1, as in the PC's text-mode memory.
using VideoBuffer = std::array<std::uint8_t, 2 * kScreenCells>;

// One key as the keyboard delivers it: an ordinary key has a non-zero character code; an
// extended key (function keys, arrows) has character 0 and its scan code.
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
};

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// One Delay unit lasts this long. The program's fixed pauses are counts of these units, such as
// 2,000 (half a second) after a short message; waits for a key or for the clock are not.
inline constexpr int kDelayUnitMicroseconds = 250;

class Platform {
 public:
  virtual ~Platform() = default;

  // Keyboard.
  virtual bool KeyWaiting() = 0;
  virtual KeyPress ReadKey() = 0;  // blocks until a key arrives
  virtual void FlushKeys() = 0;    // discards keys typed ahead
  // Blocks until a key is waiting, however long that takes, without spinning: an idle program
  // sleeps here and costs nothing. Returns at once when a key is waiting already.
  virtual void WaitForKey() = 0;

  // Screen: show the buffer and the hardware cursor (1-based column and row).
  virtual void Present(const VideoBuffer& cells, int cursor_column, int cursor_row) = 0;
  virtual bool Monochrome() const = 0;

  // Time.
  virtual CalendarDate Today() = 0;
  virtual int Seconds() = 0;          // the seconds field of the clock, 0..59
  virtual void Sleep(int units) = 0;  // a pause of `units` Delay units
  // Sleeps until the seconds field of the clock reads `second` (0..59), at once when it does;
  // keys typed meanwhile wait. A clock set meanwhile may end the sleep early or late, so
  // callers look at the clock again.
  virtual void SleepUntilSecond(int second) = 0;

  // Printer: the first printer. PrintCharacter returns false on a time-out. A report is one
  // job: EndPrintJob hands what was printed to the printer and returns false when that failed.
  virtual bool PrinterPresent() = 0;
  virtual bool PrintCharacter(std::uint8_t character) = 0;
  virtual bool EndPrintJob() = 0;

  // What the program does when it is ended from outside (a hang-up, SIGTERM, the end of the
  // input): the platform runs the hook once, before it gives the terminal back and ends the
  // program, and writes the line it returns (when not empty) to standard error afterwards. An
  // empty function takes the hook away again.
  void SetEndingHook(std::function<std::string()> hook) { ending_hook_ = std::move(hook); }

  // What the program shows while the printer keeps it waiting: the platform calls the hook with
  // true once a wait for the printer has lasted a while (two seconds on a print spooler) and
  // with false when that wait ends. An empty function takes the hook away again.
  void SetPrinterWaitHook(std::function<void(bool waiting)> hook) {
    printer_wait_hook_ = std::move(hook);
  }

 protected:
  void TellPrinterWait(bool waiting) {
    if (printer_wait_hook_) printer_wait_hook_(waiting);
  }

  // Runs the hook, once: it is taken away first, so an ending during it ends at once. A hook
  // that cannot finish for want of memory says nothing.
  std::string RunEndingHook() {
    const std::function<std::string()> hook = std::move(ending_hook_);
    ending_hook_ = nullptr;
    if (!hook) return {};
    try {
      return hook();
    } catch (const std::bad_alloc&) {
      return {};
    }
  }

 private:
  std::function<std::string()> ending_hook_;
  std::function<void(bool)> printer_wait_hook_;
};

}  // namespace pylonix
