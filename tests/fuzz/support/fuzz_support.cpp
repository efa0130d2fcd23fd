#include "fuzz/support/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pylonix::fuzzing {

namespace {

std::unique_ptr<testing::TempFolder>& Scratch() {
  static std::unique_ptr<testing::TempFolder> folder;
  return folder;
}

}  // namespace

const testing::TempFolder& ScratchFolder() {
  std::unique_ptr<testing::TempFolder>& folder = Scratch();
  if (!folder) {
    // TempFolder creates its folder under the system's temporary folder; a memory file system
    // keeps the many small files and syncs off the disk.
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error) &&
        ::access("/dev/shm", W_OK) == 0)
      ::setenv("TMPDIR", "/dev/shm", 0);
    folder = std::make_unique<testing::TempFolder>("pylonix-fuzz");
  }
  return *folder;
}

void Fault(std::string_view what) {
  std::fprintf(stderr, "==pylonix fuzz== %.*s\n", static_cast<int>(what.size()), what.data());
  // The abort skips the destructors; the scratch folder goes first.
  Scratch().reset();
  std::abort();
}

}  // namespace pylonix::fuzzing
