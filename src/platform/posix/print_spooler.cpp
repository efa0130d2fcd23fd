#include "platform/posix/print_spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

extern char** environ;

namespace pylonix {

namespace {

// lpstat must not hang the program when the spooler does not answer.
constexpr int kLpstatMilliseconds = 5000;
constexpr std::size_t kLongestLpstatOutput = 64 * 1024;

bool IsExecutable(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

using Clock = std::chrono::steady_clock;

// The milliseconds left until `when`, 0 once it has passed.
int MillisecondsUntil(Clock::time_point when) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
  return static_cast<int>(std::max<long long>(left, 0));
}

// Whether `name` would be found the way execvp finds it.
bool CommandExists(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return IsExecutable(name);
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    std::string candidate(folder.empty() ? std::string_view(".") : folder);
    candidate.append("/").append(name);
    if (IsExecutable(candidate)) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

// The environment for lpstat: the caller's, with messages in the C locale so that the answer
// can be read.
std::vector<std::string> CLocaleEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") ||
        entry.starts_with("LANG=") || entry.starts_with("LANGUAGE="))
      continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Spawns argv with stdin from `input_fd` (or /dev/null when -1), stdout into `output_fd` (or
// /dev/null when -1) and stderr to /dev/null, so that nothing it says lands on the screen.
pid_t Spawn(std::vector<std::string> argv, int input_fd, int output_fd,
            std::vector<std::string>* environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // The program ignores SIGPIPE; the child gets the default back.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env;
  if (environment != nullptr) env = Pointers(*environment);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(),
                                 environment != nullptr ? env.data() : environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Waits for the child and says whether it exited with status 0.
bool ExitedCleanly(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `lpstat -d` and returns what it printed; empty when it failed or did not answer in time.
std::string AskDefaultDestination(const std::string& lpstat) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  std::vector<std::string> environment = CLocaleEnvironment();
  const pid_t pid = Spawn({lpstat, "-d"}, -1, fds[1], &environment);
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  std::string output;
  bool complete = false;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kLpstatMilliseconds);
  while (output.size() < kLongestLpstatOutput) {
    const int left = MillisecondsUntil(deadline);
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char chunk[512];
    const ssize_t n = read(fds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      complete = n == 0;
      break;
    }
    output.append(chunk, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (!complete) kill(pid, SIGKILL);
  const bool ok = ExitedCleanly(pid);
  return complete && ok ? output : std::string();
}

// A descriptor that becomes readable when process `pid` ends (-1 where the kernel has none).
int ProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Whether `pid` has ended; its status (0 while it runs) in `status`.
bool Ended(pid_t pid, int& status) {
  for (;;) {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) return true;
    if (got < 0 && errno == EINTR) continue;
    return got < 0;  // no such child: nothing to wait for
  }
}

// Where the kernel gives no process descriptor, the end is looked for this often.
constexpr int kEndPollMilliseconds = 100;

}  // namespace

// One wait on lp, however many slices it takes: once it has lasted the notice time the waiter is
// told that the program waits, and told again when the wait is over.
class PrintSpooler::WaitNotice {
 public:
  WaitNotice(SpoolerWait* wait, int milliseconds)
      : wait_(wait), due_(Clock::now() + std::chrono::milliseconds(milliseconds)) {}
  ~WaitNotice() {
    if (told_) wait_->Waiting(false);
  }
  WaitNotice(const WaitNotice&) = delete;
  WaitNotice& operator=(const WaitNotice&) = delete;

  // The longest the next slice of `milliseconds` may last for the notice to come on time.
  int Slice(int milliseconds) const {
    if (wait_ == nullptr || told_) return milliseconds;
    return std::min(milliseconds, MillisecondsUntil(due_));
  }
  // Tells the waiter once the notice time has come.
  void Look() {
    if (wait_ == nullptr || told_ || Clock::now() < due_) return;
    told_ = true;
    wait_->Waiting(true);
  }

 private:
  SpoolerWait* wait_;
  Clock::time_point due_;
  bool told_ = false;
};

PrintSpooler::~PrintSpooler() {
  if (job_pid_ >= 0) EndPrintJob();
}

bool PrintSpooler::PrinterPresent() {
  if (!CommandExists(commands_.lp) || !CommandExists(commands_.lpstat)) return false;
  // "system default destination: NAME"; without one lpstat says "no system default destination".
  constexpr std::string_view kAnswer = "system default destination:";
  const std::string output = AskDefaultDestination(commands_.lpstat);
  std::string_view rest(output);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.starts_with(kAnswer)) {
      line.remove_prefix(kAnswer.size());
      if (line.find_first_not_of(" \t\r") != std::string_view::npos) return true;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

bool PrintSpooler::StartJob() {
  // A write to a spooler that has gone must fail with EPIPE instead of ending the program.
  signal(SIGPIPE, SIG_IGN);
  int fds[2];
  pending_carriage_return_ = false;
  job_failed_ = true;  // until lp runs; the job then fails until EndPrintJob
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  lp_reaped_ = false;
  job_pid_ = Spawn({commands_.lp, "-s"}, fds[0], -1, nullptr);
  close(fds[0]);
  if (job_pid_ < 0) {
    close(fds[1]);
    return false;
  }
  // Written without blocking: an lp that stops reading must not stop the program with it.
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  job_fd_ = fds[1];
  job_failed_ = false;
  return true;
}

SpoolerWait::Outcome PrintSpooler::Wait(int fd, short events, int milliseconds) {
  if (wait_ != nullptr) return wait_->WaitFor(fd, events, milliseconds);
  pollfd p{fd, events, 0};
  for (;;) {
    const int ready = poll(&p, fd >= 0 ? 1 : 0, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0 ? SpoolerWait::kReady : SpoolerWait::kTimedOut;
  }
}

SpoolerWait::Outcome PrintSpooler::WaitNoticed(WaitNotice& notice, int fd, short events,
                                               int milliseconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const SpoolerWait::Outcome outcome =
        Wait(fd, events, notice.Slice(MillisecondsUntil(deadline)));
    if (outcome != SpoolerWait::kTimedOut) return outcome;
    notice.Look();
    if (Clock::now() >= deadline) return SpoolerWait::kTimedOut;
  }
}

void PrintSpooler::KillJob() {
  if (lp_reaped_) return;
  kill(job_pid_, SIGKILL);
  int status = 0;
  while (waitpid(job_pid_, &status, 0) < 0 && errno == EINTR) {
  }
  lp_reaped_ = true;
}

// A job that takes nothing for the time limit, or is cancelled meanwhile, fails: lp is ended
// and nothing more is sent.
bool PrintSpooler::Send(std::string_view bytes) {
  WaitNotice notice(wait_, commands_.notice_milliseconds);
  while (!bytes.empty()) {
    const ssize_t n = write(job_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      if (WaitNoticed(notice, job_fd_, POLLOUT, commands_.time_limit_milliseconds) ==
          SpoolerWait::kReady)
        continue;
      KillJob();
    }
    if (n <= 0) {
      job_failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Lines end in CR LF on the PC's printer; the spooler expects LF alone, so a CR directly
// followed by LF is dropped. A CR on its own (overprinting) and form feeds go through as they
// are; every other code goes out as its code page 437 glyph.
bool PrintSpooler::PrintCharacter(std::uint8_t character) {
  if (job_failed_) return false;
  if (job_pid_ < 0 && !StartJob()) return false;
  if (pending_carriage_return_) {
    pending_carriage_return_ = false;
    if (character != '\n' && !Send("\r")) return false;
  }
  switch (character) {
    case '\r':
      pending_carriage_return_ = true;
      return true;
    case '\n':
      return Send("\n");
    case '\f':
      return Send("\f");
    default:
      return Send(cp437::ToUtf8(character));
  }
}

bool PrintSpooler::EndPrintJob() {
  if (job_pid_ < 0) {
    const bool ok = !job_failed_;  // nothing printed, or lp could not be started
    job_failed_ = false;
    return ok;
  }
  if (pending_carriage_return_ && !job_failed_) Send("\r");
  close(job_fd_);
  // From the last byte on, lp has the time limit to end; past it, or on F9, it is ended and
  // the report counts as not printed.
  bool ok = false;
  int status = 0;
  const int ended_fd = lp_reaped_ ? -1 : ProcessDescriptor(job_pid_);
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(commands_.time_limit_milliseconds);
  // One wait from the job's last byte on: told, when it lasts, until the job is over.
  WaitNotice notice(wait_, commands_.notice_milliseconds);
  for (;;) {
    if (lp_reaped_ || Ended(job_pid_, status)) {
      ok = !lp_reaped_ && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !job_failed_;
      break;
    }
    const int left = MillisecondsUntil(deadline);
    if (left <= 0) {
      KillJob();
      break;
    }
    // Without a process descriptor the end is looked for now and then.
    const int slice = ended_fd >= 0 ? left : std::min(left, kEndPollMilliseconds);
    if (WaitNoticed(notice, ended_fd, POLLIN, slice) == SpoolerWait::kCancelled) {
      KillJob();
      break;
    }
  }
  if (ended_fd >= 0) close(ended_fd);
  job_fd_ = -1;
  job_pid_ = -1;
  job_failed_ = false;
  return ok;
}

void PrintSpooler::AbandonJob() {
  if (job_pid_ < 0) return;
  // lp submits what it has read only at end of input; killed first, it submits nothing. Killed
  // outright: an lp that ignored SIGTERM would keep the program from ending.
  KillJob();
  close(job_fd_);
  job_fd_ = -1;
  job_pid_ = -1;
  job_failed_ = false;
}

}  // namespace pylonix
