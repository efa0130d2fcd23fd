// The end of a program's output: standard output and standard error are flushed and closed
// before the program exits, so that output lost on the way (a full disk, a closed pipe, a
// terminal gone) is reported instead of passing for success.
#pragma once

namespace pylonix {

// Flushes and closes standard output (std::cout with it) and then standard error. When one of
// them could not be written whole, says so in one line on standard error (when that still
// works), "<program>: cannot write standard output: No space left on device", and returns 1 in
// place of a `status` of 0; any other status is returned as it is. Nothing may be written to
// either stream afterwards.
int CloseStandardStreams(const char* program, int status);

// The one line a program gives when memory runs out: "<program>: out of memory".
void ReportOutOfMemory(const char* program);

}  // namespace pylonix
