// What the fuzz targets share: a scratch folder for the files they hand the program, and the way
// a target reports a fault it found itself (libFuzzer counts the abort as a crash and keeps the
// input).
#pragma once

#include <string_view>

#include "support/temp_folder.h"

namespace pylonix::fuzzing {

// One folder for the whole fuzzing process, on /dev/shm where there is one (a save syncs its
// file, which costs nothing there), removed when the process ends normally or
// through Fault (a sanitizer's report leaves it behind).
const testing::TempFolder& ScratchFolder();

// Names the fault on standard error and aborts.
[[noreturn]] void Fault(std::string_view what);

// Aborts with `what` unless `condition` holds.
inline void Check(bool condition, std::string_view what) {
  if (!condition) Fault(what);
}

}  // namespace pylonix::fuzzing
