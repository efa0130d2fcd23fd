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
// system's; tests put stand-ins in a folder of their own. `lp` gets `time_limit_milliseconds`
// to take what it is handed and to end after the job's last byte, 30 seconds; a wait on it that
// lasts `notice_milliseconds` (two seconds) is told to the waiter (SpoolerWait::Waiting).
struct SpoolerCommands {
  std::string lp = "lp";
  std::string lpstat = "lpstat";
  int time_limit_milliseconds = 30000;
  int notice_milliseconds = 2000;
};

// How the spooler waits on its `lp`: until `fd` is ready for `events` (POLLOUT: the job takes
// more; POLLIN on a process descriptor: lp has ended; fd -1: only the time passes), at most
// `milliseconds`. The terminal's waiter watches the keyboard meanwhile, where F9 cancels the
// job, and ends the program on SIGTERM or a hang-up as anywhere else; without a waiter the
// spooler waits on `fd` alone.
class SpoolerWait {
 public:
  enum Outcome { kReady, kTimedOut, kCancelled };
  virtual ~SpoolerWait() = default;
  virtual Outcome WaitFor(int fd, short events, int milliseconds) = 0;
  // Told true once one wait on lp (however many calls of WaitFor it takes) has lasted the
  // notice time, and false when that wait ends, so the user can be shown what holds the program.
  virtual void Waiting(bool /*waiting*/) {}
};

class PrintSpooler {
 public:
  PrintSpooler() = default;
  explicit PrintSpooler(SpoolerCommands commands, SpoolerWait* wait = nullptr)
      : commands_(std::move(commands)), wait_(wait) {}
  void SetWait(SpoolerWait* wait) { wait_ = wait; }
  ~PrintSpooler();  // an open job is ended, so what was printed is not lost
  PrintSpooler(const PrintSpooler&) = delete;
  PrintSpooler& operator=(const PrintSpooler&) = delete;

  // True when an `lp` command exists and `lpstat -d` names a default destination.
  bool PrinterPresent();
  // Starts the job on first use. False when the character could not be handed on (the spooler
  // is gone or never started), which the program treats as a printer time-out.
  bool PrintCharacter(std::uint8_t character);
  // Ends the job; true when `lp` took every character and exited with status 0 within the time
  // limit, or when nothing was printed (there is no job); false when `lp` could not be
  // started, failed, outlived the time limit (it is ended then) or F9 cancelled the job.
  bool EndPrintJob();
  // Throws the job away unprinted (the program is being ended by a signal).
  void AbandonJob();

 private:
  class WaitNotice;

  bool StartJob();
  bool Send(std::string_view bytes);
  SpoolerWait::Outcome Wait(int fd, short events, int milliseconds);
  // Wait, in slices that let `notice` come on time.
  SpoolerWait::Outcome WaitNoticed(WaitNotice& notice, int fd, short events, int milliseconds);
  // Ends lp at once and collects it; the job is gone.
  void KillJob();

  SpoolerCommands commands_;
  SpoolerWait* wait_ = nullptr;
  pid_t job_pid_ = -1;
  int job_fd_ = -1;
  bool job_failed_ = false;
  bool lp_reaped_ = false;  // lp was ended and collected before the job's end
  bool pending_carriage_return_ = false;
};

}  // namespace pylonix
