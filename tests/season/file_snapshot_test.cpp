// Telling whether another program has changed a file since this one read or wrote it: a file
// renamed over it, a rewrite in place that keeps its size and time, a file removed; and the
// writers that replace a file only while it is unchanged.
#include "season/file_snapshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "results/grid_fixture.h"
#include "season/atomic_file.h"
#include "season/league_file.h"
#include "season/statistics_file.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FileSnapshotTest : public ::testing::Test {
 protected:
  fs::path Target() const { return folder.path() / "pyldata.dat"; }
  Bytes Content() const {
    std::ifstream in(Target(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Writes `bytes` into the file itself (opened for writing, truncated), as an editor would.
  void RewriteInPlace(const Bytes& bytes) const {
    std::ofstream out(Target(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Puts a new file with `bytes` in the target's place by renaming, as a careful writer would.
  void RenameOver(const Bytes& bytes) const {
    const fs::path other = folder.path() / "other";
    std::ofstream(other, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    fs::rename(other, Target());
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
  }

  testing::TempFolder folder;
  const Bytes original = Bytes(kFileBytes, 7);
};

// Every way another program can change the file is seen, the quiet ones included; leaving it
// alone, or two looks at no file at all, is not a change.
TEST_F(FileSnapshotTest, SeesEveryChangeAndOnlyAChange) {
  Bytes changed = original;
  changed[kFileBytes / 2] = 8;
  struct Case {
    const char* name;
    bool changes;
    std::function<void()> other_program;
  };
  const Case cases[] = {
      {"left alone", false, [] {}},
      {"read by another program", false, [this] { (void)Content(); }},
      {"renamed over with the same bytes", true, [this] { RenameOver(original); }},
      {"renamed over with other bytes", true, [&] { RenameOver(changed); }},
      {"one byte rewritten in place, size and time kept", true,
       [&] {
         struct stat before {};
         ASSERT_EQ(::stat(Target().c_str(), &before), 0);
         RewriteInPlace(changed);
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, Target().c_str(), times, 0), 0);
       }},
      {"cut short in place", true,
       [this] { RewriteInPlace(Bytes(original.begin(), original.end() - kRecordBytes)); }},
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
    RewriteInPlace(original);
    Bytes read;
    const FileSnapshot snapshot = FileSnapshot::Take(Target(), &read);
    EXPECT_EQ(snapshot.state(), FileSnapshot::State::kPresent);
    EXPECT_EQ(read, original);
    c.other_program();
    EXPECT_EQ(snapshot.Unchanged(Target()), !c.changes);
  }

  fs::remove_all(Target());
  const FileSnapshot nothing = FileSnapshot::Take(Target());
  EXPECT_EQ(nothing.state(), FileSnapshot::State::kMissing);
  EXPECT_TRUE(nothing.Unchanged(Target()));
  RewriteInPlace(original);
  EXPECT_FALSE(nothing.Unchanged(Target()));  // a file where there was none
}

// A writer given a snapshot replaces the file only while it is the one the snapshot saw; what
// it wrote is described by its outcome, so the next guarded write goes through.
TEST_F(FileSnapshotTest, AGuardedWriteReplacesOnlyAnUnchangedFile) {
  RewriteInPlace(original);
  const FileSnapshot read = FileSnapshot::Take(Target());
  const Bytes mine(kFileBytes, 1);
  RenameOver(Bytes(kFileBytes, 2));  // another program saves meanwhile

  WriteOutcome outcome = WriteFileWhole(Target(), mine, ExistingFile::kReplace, {}, &read);
  EXPECT_EQ(outcome.status, WriteOutcome::kChanged);
  EXPECT_EQ(Content(), Bytes(kFileBytes, 2));
  EXPECT_EQ(Entries(), 1u);  // no temporary file stays behind

  const FileSnapshot now = FileSnapshot::Take(Target());
  outcome = WriteFileWhole(Target(), mine, ExistingFile::kReplace, {}, &now);
  ASSERT_EQ(outcome.status, WriteOutcome::kWritten);
  EXPECT_EQ(Content(), mine);
  EXPECT_EQ(outcome.written, FileSnapshot::Take(Target()));
  EXPECT_EQ(WriteFileWhole(Target(), original, ExistingFile::kReplace, {}, &outcome.written).status,
            WriteOutcome::kWritten);
  EXPECT_EQ(Content(), original);
}

// The league tool's writers: a file read, changed by the program meanwhile, is left alone.
TEST_F(FileSnapshotTest, TheLeagueWriterKeepsAFileChangedSinceItWasRead) {
  SeasonDatabase db;
  db.Season(4).Year = 1986;
  RewriteInPlace(original);
  const FileSnapshot read = FileSnapshot::Take(Target());
  RewriteInPlace(Bytes(kFileBytes, 3));
  EXPECT_EQ(WriteLeagueFile(Target(), db, ExistingFile::kReplace, &read).status,
            WriteOutcome::kChanged);
  EXPECT_EQ(Content(), Bytes(kFileBytes, 3));

  const FileSnapshot again = FileSnapshot::Take(Target());
  EXPECT_EQ(WriteLeagueFile(Target(), db, ExistingFile::kReplace, &again).status,
            WriteOutcome::kWritten);
  const auto image = DatabaseImage(db);
  EXPECT_EQ(Content(), Bytes(image.begin(), image.end()));
}

}  // namespace
}  // namespace pylonix
