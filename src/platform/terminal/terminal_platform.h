// The platform on a real terminal, through ncursesw.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace pylonix {

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal; the destructor (and every fatal signal) gives it back clean.
  TerminalPlatform();
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  bool KeyWaiting() override;
  KeyPress ReadKey() override;
  void FlushKeys() override;
  void WaitForKey() override;
  void Present(const VideoBuffer& cells, int cursor_column, int cursor_row) override;
  bool Monochrome() const override;
  CalendarDate Today() override;
  int Seconds() override;
  void Sleep(int units) override;
  void SleepUntilSecond(int second) override;
  bool PrinterPresent() override;
  bool PrintCharacter(std::uint8_t character) override;
  bool EndPrintJob() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pylonix
