// Runs a check without the superuser's rights, which write anywhere: as the superuser in a
// child process that has given them up, otherwise right here.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace pylonix::testing {

// What `check` returned, or false when the rights could not be given up.
template <typename Check>
bool WithoutSuperuserRights(Check check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pylonix::testing
