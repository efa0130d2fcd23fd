// Telling whether another program has changed a file since this one read or wrote it: a file
// renamed over it, a rewrite in place that keeps its size and time, a file removed; and the
// writers that replace a file only while it is unchanged.
#include "platform/posix/file_snapshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "platform/posix/atomic_file.h"
#include "season/statistics_file.h"
#include "support/temp_folder.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileSnapshotTest : public ::testing::Test {
 protected:
  fs::path Target() const { return folder_ / "pyldata.dat"; }
  // Puts a new file with `text` in the target's place by renaming, as a careful writer would.
  void RenameOver(const std::string& text) const {
    WriteFileBytes(folder_ / "other", text);
    fs::rename(folder_ / "other", Target());
  }

  testing::TempFolder folder_;
  const std::string original_ = std::string(kFileBytes, 'a');
};

// Every way another program can change the file is seen, the quiet ones included; leaving it
// alone, or two looks at no file at all, is not a change.
TEST_F(FileSnapshotTest, SeesEveryChangeAndOnlyAChange) {
  std::string changed = original_;
  changed[kFileBytes / 2] = 'b';
  struct Case {
    const char* name;
    bool changes;
    std::function<void()> other_program;
  };
  const Case cases[] = {
      {"left alone", false, [] {}},
      {"read by another program", false, [this] { (void)ReadFileBytes(Target()); }},
      {"renamed over with the same bytes", true, [this] { RenameOver(original_); }},
      {"renamed over with other bytes", true, [&] { RenameOver(changed); }},
      {"one byte rewritten in place, size and time kept", true,
       [&] {
         struct stat before {};
         ASSERT_EQ(::stat(Target().c_str(), &before), 0);
         WriteFileBytes(Target(), changed);
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, Target().c_str(), times, 0), 0);
       }},
      {"cut short in place", true,
       [this] { WriteFileBytes(Target(), original_.substr(kRecordBytes)); }},
      {"removed", true, [this] { fs::remove(Target()); }},
      {"replaced by a folder", true,
       [this] {
         fs::remove(Target());
         fs::create_directory(Target());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Target());
    WriteFileBytes(Target(), original_);
    std::vector<std::uint8_t> read;
    const FileSnapshot snapshot = FileSnapshot::Take(Target(), &read);
    EXPECT_EQ(snapshot.GetState(), FileSnapshot::State::kPresent);
    EXPECT_EQ(std::string(read.begin(), read.end()), original_);
    c.other_program();
    EXPECT_EQ(snapshot.Unchanged(Target()), !c.changes);
  }

  fs::remove_all(Target());
  const FileSnapshot nothing = FileSnapshot::Take(Target());
  EXPECT_EQ(nothing.GetState(), FileSnapshot::State::kMissing);
  EXPECT_TRUE(nothing.Unchanged(Target()));
  WriteFileBytes(Target(), original_);
  EXPECT_FALSE(nothing.Unchanged(Target()));  // a file where there was none
}

// A writer given a snapshot replaces the file only while it is the one the snapshot saw; what
// it wrote is described by its outcome, so the next guarded write goes through.
TEST_F(FileSnapshotTest, AGuardedWriteReplacesOnlyAnUnchangedFile) {
  WriteFileBytes(Target(), original_);
  const FileSnapshot read = FileSnapshot::Take(Target());
  const std::string mine(kFileBytes, 'm');
  const std::string theirs(kFileBytes, 't');
  RenameOver(theirs);  // another program saves meanwhile

  WriteOutcome outcome = WriteFileWhole(Target(), AsBytes(mine), ExistingFile::kReplace, {}, &read);
  EXPECT_EQ(outcome.status, WriteOutcome::kChanged);
  EXPECT_EQ(ReadFileBytes(Target()), theirs);
  EXPECT_EQ(folder_.Files(), 1);  // no temporary file stays behind

  const FileSnapshot now = FileSnapshot::Take(Target());
  outcome = WriteFileWhole(Target(), AsBytes(mine), ExistingFile::kReplace, {}, &now);
  ASSERT_EQ(outcome.status, WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(Target()), mine);
  EXPECT_EQ(outcome.written, FileSnapshot::Take(Target()));
  EXPECT_EQ(
      WriteFileWhole(Target(), AsBytes(original_), ExistingFile::kReplace, {}, &outcome.written)
          .status,
      WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(Target()), original_);
}

// The league tool's writers: a file read, changed by the program meanwhile, is left alone.
TEST_F(FileSnapshotTest, TheLeagueWriterKeepsAFileChangedSinceItWasRead) {
  SeasonDatabase db;
  db.Season(4).Year = 1986;
  WriteFileBytes(Target(), original_);
  const FileSnapshot read = FileSnapshot::Take(Target());
  const std::string theirs(kFileBytes, 't');
  WriteFileBytes(Target(), theirs);
  EXPECT_EQ(WriteLeagueFile(Target(), db, ExistingFile::kReplace, &read).status,
            WriteOutcome::kChanged);
  EXPECT_EQ(ReadFileBytes(Target()), theirs);

  const FileSnapshot again = FileSnapshot::Take(Target());
  EXPECT_EQ(WriteLeagueFile(Target(), db, ExistingFile::kReplace, &again).status,
            WriteOutcome::kWritten);
  const auto image = DatabaseImage(db);
  EXPECT_EQ(ReadFileBytes(Target()), std::string(image.begin(), image.end()));
}

// The league tool's reader names the kind of each failure and says what is wrong; the store is
// left as it was.
TEST_F(FileSnapshotTest, TheLeagueReaderNamesWhatKeptItFromTheFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    ErrorKind kind;
    std::string message;  // after the file's path
  };
  const Case cases[] = {
      {"no file", [](const fs::path&) {}, ErrorKind::kNotFound, ""},
      {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       ErrorKind::kNotRegular, " is a named pipe (FIFO), not a regular file"},
      {"a short file",
       [](const fs::path& path) { WriteFileBytes(path, std::string(kFileBytes - 1, 'a')); },
       ErrorKind::kTooShort,
       " is not a statistics file: " + std::to_string(kFileBytes - 1) + " bytes, where one has " +
           std::to_string(kFileBytes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Target());
    c.make(Target());
    SeasonDatabase db;
    db.Season(4).Year = 1986;
    const Result<void> read = ReadLeagueFile(Target(), db);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.GetError().kind, c.kind);
    if (c.kind == ErrorKind::kNotFound)
      EXPECT_EQ(read.Message().rfind("cannot read " + Target().string() + ": ", 0), 0u)
          << read.Message();
    else
      EXPECT_EQ(read.Message(), Target().string() + c.message);
    EXPECT_EQ(db.Year(4), 1986);
  }
  WriteFileBytes(Target(), original_);
  SeasonDatabase db;
  EXPECT_TRUE(ReadLeagueFile(Target(), db));
}

// Only a regular file is read, and no more of it than asked: a named pipe or a device under
// the name (or a link to one) is described and never opened or waited on; a longer file gives
// its first bytes and its whole size, and a change past them still shows in size or time.
TEST_F(FileSnapshotTest, ReadsOnlyARegularFileAndAtMostTheBytesAsked) {
  ASSERT_EQ(::mkfifo(Target().c_str(), 0600), 0);
  std::vector<std::uint8_t> bytes{1, 2, 3};
  const FileSnapshot pipe = FileSnapshot::Take(Target(), &bytes, kFileBytes);
  EXPECT_EQ(pipe.GetState(), FileSnapshot::State::kUnreadable);
  EXPECT_EQ(pipe.Kind(), "a named pipe (FIFO)");
  EXPECT_EQ(pipe.Problem(), "is a named pipe (FIFO), not a regular file");
  EXPECT_TRUE(bytes.empty());
  fs::remove(Target());
  fs::create_symlink("/dev/zero", Target());
  EXPECT_EQ(FileSnapshot::Take(Target(), &bytes, kFileBytes).Kind(), "a character device");
  EXPECT_TRUE(bytes.empty());
  fs::remove(Target());

  WriteFileBytes(Target(), original_ + std::string(100000, 'z'));
  const FileSnapshot longer = FileSnapshot::Take(Target(), &bytes, kFileBytes);
  EXPECT_EQ(longer.GetState(), FileSnapshot::State::kPresent);
  EXPECT_EQ(longer.Size(), static_cast<std::int64_t>(kFileBytes + 100000));
  EXPECT_EQ(bytes.size(), kFileBytes);
  EXPECT_TRUE(longer.Unchanged(Target()));
  WriteFileBytes(Target(), original_ + std::string(100001, 'z'));
  EXPECT_FALSE(longer.Unchanged(Target()));
}

}  // namespace
}  // namespace pylonix
