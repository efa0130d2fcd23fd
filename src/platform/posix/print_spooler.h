// The printer on a system with a print spooler: a report is one job, handed to the fixed
// command `lp -s` for the default destination, its characters turned from code page 437 into
// UTF-8 on the way. Nothing of the printed data ever reaches a command line or a shell.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pylonix {

// The two spooler commands, by name (looked up in PATH) or by path. The defaults are the
// system's; tests put stand-ins in a folder of their own.
struct SpoolerCommands {
  std::string lp = "lp";
  std::string lpstat = "lpstat";
};

class PrintSpooler {
 public:
  PrintSpooler() = default;
  explicit PrintSpooler(SpoolerCommands commands) : commands_(std::move(commands)) {}
  ~PrintSpooler();  // an open job is ended, so what was printed is not lost
  PrintSpooler(const PrintSpooler&) = delete;
  PrintSpooler& operator=(const PrintSpooler&) = delete;

  // True when an `lp` command exists and `lpstat -d` names a default destination.
  bool PrinterPresent();
  // Starts the job on first use. False when the character could not be handed on (the spooler
  // is gone or never started), which the program treats as a printer time-out.
  bool PrintCharacter(std::uint8_t character);
  // Ends the job; true when `lp` took every character and exited with status 0, or when
  // nothing was printed (there is no job); false when `lp` could not be started.
  bool EndPrintJob();
  // Throws the job away unprinted (the program is being ended by a signal).
  void AbandonJob();

 private:
  bool StartJob();
  bool Send(std::string_view bytes);

  SpoolerCommands commands_;
  pid_t job_pid_ = -1;
  int job_fd_ = -1;
  bool job_failed_ = false;
  bool pending_carriage_return_ = false;
};

}  // namespace pylonix
