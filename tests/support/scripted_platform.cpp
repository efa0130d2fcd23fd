/*
 * Plays a queue of scripted keys to the program under test and records what it shows, prints and
 * waits for. The script methods append to the queue; KeyWaiting, ReadKey and WaitForKey look at it
 * after checking whether a hang-up is due. One counter limits idle key polls, another limits polls
 * with no wait between them, so a stuck loop ends in an exception. Time is a virtual microsecond
 * count, and the screen is the last buffer given to Present.
 */
#include "support/scripted_platform.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace pylonix::testing {

ScriptedPlatform& ScriptedPlatform::Type(std::string_view text) {
  for (char c : text) keys_.push_back({static_cast<std::uint8_t>(c), 0});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Press(std::uint8_t scan) {
  keys_.push_back({0, scan});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Script(std::string_view keys) {
  while (!keys.empty()) {
    if (keys.front() != '{') {
      Type(keys.substr(0, 1));
      keys.remove_prefix(1);
      continue;
    }
    const std::size_t end = keys.find('}');
    if (end == std::string_view::npos) throw std::invalid_argument("no } in a key script");
    const std::string_view name = keys.substr(1, end - 1);
    keys.remove_prefix(end + 1);
    static constexpr std::pair<std::string_view, std::uint8_t> kArrows[] = {
        {"Up", key::kUp}, {"Down", key::kDown}, {"Left", key::kLeft}, {"Right", key::kRight}};
    const auto arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                    [&](const auto& a) { return a.first == name; });
    if (arrow != std::end(kArrows)) {
      Press(arrow->second);
      continue;
    }
    int n = 0;
    const char* digits = name.data() + 1;
    const auto [rest, error] = std::from_chars(digits, name.data() + name.size(), n);
    // The text after F must be a whole number from 1 to 10: {F10} gives n = 10, {F1x} stops at the
    // x and {F11} is out of range, so both throw.
    if (name.size() < 2 || name.front() != 'F' || error != std::errc() ||
        rest != name.data() + name.size() || n < 1 || n > 10)
      throw std::invalid_argument("unknown key {" + std::string(name) + "} in a key script");
    F(n);
  }
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Key(KeyPress press) {
  keys_.push_back(press);
  return *this;
}

// The place is a count of keys from the start: with 2 taken and 3 queued it is 5.
ScriptedPlatform& ScriptedPlatform::HangUp() {
  // The keys typed before it are taken first.
  hang_up_at_ = consumed_ + keys_.size();
  return *this;
}

// Keys typed after the hang-up (a later batch) come after it too.
void ScriptedPlatform::EndWhenHungUp() {
  if (hang_up_at_ == static_cast<std::size_t>(-1) || consumed_ < hang_up_at_) return;
  // Cleared before the hook runs, so a look for a key from inside the hook, or after the throw,
  // does not start the ending again.
  hang_up_at_ = static_cast<std::size_t>(-1);
  ended = true;
  ending_note = RunEndingHook();
  throw ProgramEnded();
}

ScriptedPlatform::ScriptedPlatform() {
  for (std::size_t i = 0; i < shown_.size(); i += 2) {
    shown_[i] = '?';
    shown_[i + 1] = 0xFF;
  }
}

void ScriptedPlatform::Poll() {
  if (++polls_without_wait_ > polls_without_wait_allowed) throw SpinningWait();
}

namespace {

std::string RowOf(const VideoBuffer& cells, int row) {
  std::string text(kScreenColumns, ' ');
  for (int column = 0; column < kScreenColumns; ++column) {
    // Rows count from 1 and a cell is two bytes, character then attribute: row 2, column index 3
    // is at 2 * (80 + 3) = 166.
    const std::uint8_t c = cells[2 * (80 * (row - 1) + column)];
    text[column] = c == 0 ? ' ' : static_cast<char>(c);
  }
  return text;
}

}  // namespace

std::string ScriptedPlatform::Row(int row) const {
  return RowOf(shown_, row);
}

std::string ScriptedPlatform::RowAtSleep(std::size_t sleep, int row) const {
  return RowOf(frames_at_sleep.at(sleep), row);
}

std::uint8_t ScriptedPlatform::Attr(int row, int column) const {
  return shown_[2 * (80 * (row - 1) + column - 1) + 1];
}

bool ScriptedPlatform::KeyWaiting() {
  EndWhenHungUp();
  if (!keys_.empty()) {
    idle_polls_ = 0;
    return true;
  }
  // Timed waits do not reset this count, so a loop that sleeps between polls, and thus never
  // spins, still ends here.
  if (++idle_polls_ > idle_polls_allowed) throw ScriptExhausted();
  Poll();
  return false;
}

KeyPress ScriptedPlatform::ReadKey() {
  // Comes before the empty check, so a hang-up after the last key throws ProgramEnded and not
  // ScriptExhausted.
  EndWhenHungUp();
  if (keys_.empty()) throw ScriptExhausted();
  idle_polls_ = 0;
  Waited();
  const KeyPress press = keys_.front();
  keys_.pop_front();
  ++consumed_;
  return press;
}

void ScriptedPlatform::FlushKeys() {
  ++flushes;
  // Flushed keys count as consumed; otherwise a hang-up placed after them would come too late.
  consumed_ += keys_.size();
  keys_.clear();
}

// A real keyboard would block here until the user types; a script that has run out never
// types again. A wait that ends at once because a key is waiting counts as a poll, so a loop
// that waits without ever taking the key is caught as spinning.
void ScriptedPlatform::WaitForKey() {
  ++key_waits;
  EndWhenHungUp();
  if (keys_.empty()) throw ScriptExhausted();
  idle_polls_ = 0;
  Poll();
}

void ScriptedPlatform::Present(const VideoBuffer& cells, int cursor_column, int cursor_row) {
  shown_ = cells;
  cursor_column_ = cursor_column;
  cursor_row_ = cursor_row;
  ++present_count_;
}

int ScriptedPlatform::Seconds() {
  Poll();
  clock_microseconds += seconds_step_microseconds;
  return static_cast<int>(clock_microseconds / 1000000 % 60);
}

void ScriptedPlatform::Sleep(int units) {
  sleeps.push_back(units);
  frames_at_sleep.push_back(shown_);
  Waited();
  clock_microseconds += static_cast<long long>(units) * kDelayUnitMicroseconds;
}

void ScriptedPlatform::SleepUntilSecond(int second) {
  second_waits.push_back(second);
  const long long whole_seconds = clock_microseconds / 1000000;
  const int field = static_cast<int>(whole_seconds % 60);
  if (field == second) {
    Poll();
    return;
  }
  Waited();
  // Goes forward to the start of the next such second, across the minute if need be: from 58.4 s
  // to second 3 is (3 - 58 + 60) % 60 = 5 seconds after 58, which is 63 s.
  clock_microseconds = (whole_seconds + (second - field + 60) % 60) * 1000000;
}

bool ScriptedPlatform::PrintCharacter(std::uint8_t character) {
  if (printer_timeout_after >= 0 && static_cast<int>(printed.size()) >= printer_timeout_after)
    return false;
  printed.push_back(static_cast<char>(character));
  return true;
}

bool ScriptedPlatform::EndPrintJob() {
  ++jobs_ended;
  return !end_job_fails;
}

}  // namespace pylonix::testing
