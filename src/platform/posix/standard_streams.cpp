#include "platform/posix/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace pylonix {

namespace {

// Flushes `stream` and closes its descriptor; 0 when everything written reached it, else the
// errno of the step that failed. When only an earlier write failed, `earlier` is its errno:
// the last one set, as the program's output comes last (EIO when there is none).
// The FILE itself stays open with nothing buffered, so the flush at exit writes nothing more.
int FlushAndClose(std::FILE* stream, int fd, int earlier) {
  errno = 0;
  int error = 0;
  if (std::fflush(stream) != 0) error = errno != 0 ? errno : EIO;
  if (error == 0 && std::ferror(stream)) error = earlier != 0 ? earlier : EIO;
  if (::close(fd) != 0 && error == 0 && errno != EBADF) error = errno;
  return error;
}

}  // namespace

int CloseStandardStreams(const char* program, int status) {
  std::cout.flush();
  const int earlier = errno;
  const bool cout_failed = !std::cout.good();
  std::cerr.flush();
  const bool cerr_failed = !std::cerr.good();
  int out_error = FlushAndClose(stdout, STDOUT_FILENO, earlier);
  if (out_error == 0 && cout_failed) out_error = earlier != 0 ? earlier : EIO;
  if (out_error != 0) {
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program,
                 std::strerror(out_error));
    if (status == 0) status = 1;
  }
  if ((FlushAndClose(stderr, STDERR_FILENO, 0) != 0 || cerr_failed) && status == 0) status = 1;
  return status;
}

void ReportOutOfMemory(const char* program) {
  std::fprintf(stderr, "%s: out of memory\n", program);
}

}  // namespace pylonix
