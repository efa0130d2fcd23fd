#include "platform/posix/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;

struct AtomicFileTest : ::testing::Test {
  std::vector<std::string> Names() const { return temp.Names(); }
  std::string Content(const fs::path& path) const { return testing::ReadFileBytes(path); }
  void Put(const fs::path& path, const std::string& text) const {
    testing::WriteFileBytes(path, text);
  }
  testing::TempFolder temp{"pylonix-atomic"};
  const fs::path folder = temp.path();
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w', ' ', 'f', 'i', 'l', 'e'};
};

// Hands out at most one byte a call; the first call is interrupted, and the call numbered
// `fail_at` (from 1) fails with `error`, or reports that nothing was written when `error` is 0.
WriteCall Trickle(int& calls, int fail_at, int error) {
  return [&calls, fail_at, error](int fd, const std::uint8_t* data, std::size_t) -> long {
    ++calls;
    if (calls == 1) {
      errno = EINTR;
      return -1;
    }
    if (calls == fail_at) {
      if (error == 0) return 0;
      errno = error;
      return -1;
    }
    return static_cast<long>(::write(fd, data, 1));
  };
}

TEST_F(AtomicFileTest, ShortAndInterruptedWritesAreCarriedOnToTheEnd) {
  int calls = 0;
  const fs::path target = folder / "pyldata.dat";
  const WriteOutcome outcome =
      WriteFileWhole(target, bytes, ExistingFile::kKeep, Trickle(calls, -1, 0));
  EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
  EXPECT_EQ(calls, 9);
  EXPECT_EQ(Content(target), "new file");
  EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
}

// Whatever the mode and whether a file was there, a write that fails half way leaves the
// folder exactly as it was and says why.
TEST_F(AtomicFileTest, AWriteFailingHalfWayLeavesTheFolderAsItWas) {
  struct Case {
    int error;
    const char* words;
  };
  const fs::path target = folder / "pyldata.dat";
  for (const bool present : {false, true}) {
    for (const ExistingFile existing : {ExistingFile::kKeep, ExistingFile::kReplace}) {
      for (const Case c : {Case{EIO, "Input/output error"}, Case{0, "No space left on device"}}) {
        if (present && existing == ExistingFile::kKeep) continue;  // nothing is written at all
        if (present) Put(target, "old");
        int calls = 0;
        const WriteOutcome outcome =
            WriteFileWhole(target, bytes, existing, Trickle(calls, 4, c.error));
        EXPECT_EQ(outcome.status, WriteOutcome::kFailed);
        EXPECT_EQ(outcome.error, c.error == 0 ? ENOSPC : c.error);
        EXPECT_NE(outcome.reason.find(c.words), std::string::npos) << outcome.reason;
        EXPECT_EQ(calls, 4);
        if (present) {
          EXPECT_EQ(Content(target), "old");
          EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
        } else {
          EXPECT_TRUE(Names().empty());
        }
        fs::remove(target);
      }
    }
  }
}

// A new file gets what the user's umask allows; a replacement keeps the mode of the file it
// replaces, whatever the umask.
TEST_F(AtomicFileTest, PermissionsFollowTheUmaskForANewFileAndTheOldFileForAReplacement) {
  struct Case {
    mode_t umask;
    int old_mode;  // -1: no file there before
    ExistingFile existing;
    mode_t expected;
  };
  const Case cases[] = {{022, -1, ExistingFile::kKeep, 0644},
                        {077, -1, ExistingFile::kKeep, 0600},
                        {002, -1, ExistingFile::kReplace, 0664},
                        {077, 0604, ExistingFile::kReplace, 0604},
                        {022, 0660, ExistingFile::kReplace, 0660}};
  const fs::path target = folder / "pyldata.dat";
  const mode_t saved = ::umask(022);
  for (const Case& c : cases) {
    fs::remove(target);
    if (c.old_mode >= 0) {
      Put(target, "old");
      ::chmod(target.c_str(), static_cast<mode_t>(c.old_mode));
    }
    ::umask(c.umask);
    const WriteOutcome outcome = WriteFileWhole(target, bytes, c.existing);
    ::umask(022);
    EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.expected) << std::oct << c.umask << " " << c.old_mode;
  }
  ::umask(saved);
}

// Truncating a read-only file in place would fail, so replacing it fails too.
TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
  const fs::path target = folder / "pyldata.dat";
  Put(target, "old");
  ::chmod(target.c_str(), 0444);
  ::chmod(folder.c_str(), 0777);  // the folder itself is open to everyone
  EXPECT_TRUE(testing::WithoutSuperuserRights([&] {
    const WriteOutcome outcome = WriteFileWhole(target, bytes, ExistingFile::kReplace);
    return outcome.status == WriteOutcome::kFailed && outcome.error == EACCES &&
           outcome.reason == "cannot write " + target.string() + ": Permission denied";
  }));
  EXPECT_EQ(Content(target), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
}

// A link whose file is missing still holds the name: keeping the existing file keeps the link
// and creates nothing where it points.
TEST_F(AtomicFileTest, ALinkToAMissingFileCountsAsAFileThatIsThere) {
  const fs::path target = folder / "pyldata.dat";
  fs::create_symlink(folder / "elsewhere.dat", target);
  EXPECT_EQ(WriteFileWhole(target, bytes, ExistingFile::kKeep).status, WriteOutcome::kExists);
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
}

}  // namespace
}  // namespace pylonix
