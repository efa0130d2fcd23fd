// A platform for tests: keys come from a script, the clock is virtual, sleeps are recorded
// instead of slept, and the printer records what it receives (or is absent, or times out).
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "platform/platform.h"

namespace pylonix::testing {

// Thrown when the program asks for a key after the script has run out, so a test can type a
// prefix and then look at the screen.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

class ScriptedPlatform : public Platform {
 public:
  // Script building.
  ScriptedPlatform& Type(std::string_view text);  // ordinary keys; '\r' is Enter
  ScriptedPlatform& Press(std::uint8_t scan);     // an extended key by scan code
  ScriptedPlatform& F(int n) { return Press(key::F(n)); }
  ScriptedPlatform& Enter() { return Type("\r"); }
  std::size_t KeysLeft() const { return keys_.size(); }

  // What the program showed last.
  const VideoBuffer& Shown() const { return shown_; }
  std::string Row(int row) const;  // 80 characters, code 0 as a blank
  std::uint8_t Attr(int row, int column) const;
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }
  int PresentCount() const { return present_count_; }

  // Clock and sleeps.
  std::vector<int> sleeps;       // every Sleep, in Delay units
  std::vector<int> key_waits;    // every WaitForKey, in Delay units
  long long clock_microseconds = 0;
  int seconds_step_microseconds = 250000;  // the clock advances this much per Seconds() poll
  CalendarDate today{1986, 9, 7};
  bool monochrome = false;

  // Printer.
  bool printer_present = true;
  int printer_timeout_after = -1;  // characters accepted before time-outs; -1 never
  bool end_job_fails = false;
  std::string printed;             // every character received, in order
  int jobs_ended = 0;
  int flushes = 0;

  // The number of idle key polls (KeyWaiting with an empty script) tolerated before the
  // script counts as exhausted; keeps a polling loop from running forever in a test.
  int idle_polls_allowed = 100000;

  bool KeyWaiting() override;
  KeyPress ReadKey() override;
  void FlushKeys() override;
  bool WaitForKey(int units) override;
  void Present(const VideoBuffer& cells, int cursor_column, int cursor_row) override;
  bool Monochrome() const override { return monochrome; }
  CalendarDate Today() override { return today; }
  int Seconds() override;
  void Sleep(int units) override;
  bool PrinterPresent() override { return printer_present; }
  bool PrintCharacter(std::uint8_t character) override;
  bool EndPrintJob() override;

 private:
  std::deque<KeyPress> keys_;
  VideoBuffer shown_{};
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  int present_count_ = 0;
  int idle_polls_ = 0;
};

}  // namespace pylonix::testing
