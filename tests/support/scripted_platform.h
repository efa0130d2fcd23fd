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

// Thrown when the program polls the keyboard or the clock over and over without ever waiting in
// between: a spinning wait. It is no ScriptExhausted, so a test that expects the script to run
// out fails instead of passing.
struct SpinningWait : std::logic_error {
  SpinningWait() : std::logic_error("the program polls without waiting") {}
};

// Thrown where the script holds a hang-up, after the program's ending hook has run: the program
// was ended from outside there, as a closed terminal or SIGTERM ends it.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("the program was ended from outside") {}
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform();

  // Script building.
  ScriptedPlatform& Type(std::string_view text);  // ordinary keys; '\r' is Enter
  ScriptedPlatform& Press(std::uint8_t scan);     // an extended key by scan code
  ScriptedPlatform& F(int n) { return Press(key::F(n)); }
  ScriptedPlatform& Enter() { return Type("\r"); }
  ScriptedPlatform& Key(KeyPress press);  // a key exactly as the keyboard gives it
  // Keys in the tests' one notation: {F1}..{F10}, {Up}, {Down}, {Left}, {Right} name the
  // extended keys, every other character is typed as it is ('\r' is Enter). An unknown name
  // throws std::invalid_argument.
  ScriptedPlatform& Script(std::string_view keys);
  // The terminal closes here: when the program next looks for a key, its ending hook runs (its
  // line kept in ending_note) and ProgramEnded is thrown.
  ScriptedPlatform& HangUp();
  std::string ending_note;
  bool ended = false;
  std::size_t KeysLeft() const { return keys_.size(); }

  // What the program showed last; before the first Present every cell reads '?'.
  const VideoBuffer& Shown() const { return shown_; }
  std::string Row(int row) const;  // 80 characters, code 0 as a blank
  std::uint8_t Attr(int row, int column) const;
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }
  int PresentCount() const { return present_count_; }

  // Clock and sleeps.
  std::vector<int> sleeps;  // every Sleep, in Delay units
  // What was shown during each Sleep, in step with `sleeps`: what a pause held on the screen.
  std::vector<VideoBuffer> frames_at_sleep;
  std::string RowAtSleep(std::size_t sleep, int row) const;
  std::vector<int> second_waits;  // every SleepUntilSecond, the second waited for
  int key_waits = 0;              // every WaitForKey
  // Virtual time passes only in the timed waits (Sleep, SleepUntilSecond), never in a poll of
  // the keyboard or the clock, so a loop that watches the clock without waiting gets nowhere.
  // WaitForKey takes no time: a key is there, or the script has run out.
  long long clock_microseconds = 0;
  int seconds_step_microseconds = 0;  // added to the clock by every Seconds() poll
  CalendarDate today{1986, 9, 7};
  bool monochrome = false;

  // Printer.
  bool printer_present = true;
  int printer_timeout_after = -1;  // characters accepted before time-outs; -1 never
  bool end_job_fails = false;
  std::string printed;  // every character received, in order
  int jobs_ended = 0;
  int flushes = 0;

  // The number of idle key polls in a row (KeyWaiting with an empty script) tolerated before
  // the script counts as exhausted; keeps a polling loop from running forever in a test. Any
  // key taken or waiting starts the count again.
  int idle_polls_allowed = 100000;
  // Polls in a row without a wait in between (a Sleep or SleepUntilSecond that lets time pass,
  // or ReadKey), beyond which the program counts as spinning. Polls are KeyWaiting with no key,
  // Seconds, and the waits that end at once: WaitForKey with a key waiting, SleepUntilSecond
  // of the second the clock reads.
  int polls_without_wait_allowed = 50;

  bool KeyWaiting() override;
  KeyPress ReadKey() override;
  void FlushKeys() override;
  void WaitForKey() override;
  void Present(const VideoBuffer& cells, int cursor_column, int cursor_row) override;
  bool Monochrome() const override { return monochrome; }
  CalendarDate Today() override { return today; }
  int Seconds() override;
  void Sleep(int units) override;
  void SleepUntilSecond(int second) override;
  bool PrinterPresent() override { return printer_present; }
  bool PrintCharacter(std::uint8_t character) override;
  bool EndPrintJob() override;

 private:
  std::deque<KeyPress> keys_;
  std::size_t consumed_ = 0;                               // keys taken or flushed so far
  std::size_t hang_up_at_ = static_cast<std::size_t>(-1);  // consumed_ when the hang-up comes
  VideoBuffer shown_{};
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  int present_count_ = 0;
  int idle_polls_ = 0;
  int polls_without_wait_ = 0;

  void Poll();
  void EndWhenHungUp();
  void Waited() { polls_without_wait_ = 0; }
};

}  // namespace pylonix::testing
