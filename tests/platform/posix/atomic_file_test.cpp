#include "platform/posix/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;

constexpr TemporaryFileKind kKinds[] = {TemporaryFileKind::kUnnamed, TemporaryFileKind::kNamed};

struct AtomicFileTest : ::testing::Test {
  std::vector<std::string> Names() const { return temp.Names(); }
  std::string Content(const fs::path& path) const { return testing::ReadFileBytes(path); }
  void Put(const fs::path& path, const std::string& text) const {
    testing::WriteFileBytes(path, text);
  }
  testing::TempFolder temp{"pylonix-atomic"};
  const fs::path folder = temp.Path();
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
        for (const TemporaryFileKind kind : kKinds) {
          if (present && existing == ExistingFile::kKeep) continue;  // nothing is written at all
          if (present) Put(target, "old");
          int calls = 0;
          const WriteOutcome outcome =
              WriteFileWhole(target, bytes, existing, Trickle(calls, 4, c.error), nullptr, kind);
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
  for (const TemporaryFileKind kind : kKinds) {
    for (const Case& c : cases) {
      fs::remove(target);
      if (c.old_mode >= 0) {
        Put(target, "old");
        ::chmod(target.c_str(), static_cast<mode_t>(c.old_mode));
      }
      ::umask(c.umask);
      const WriteOutcome outcome = WriteFileWhole(target, bytes, c.existing, {}, nullptr, kind);
      ::umask(022);
      EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
      struct stat status {};
      ASSERT_EQ(::stat(target.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, c.expected) << std::oct << c.umask << " " << c.old_mode;
      EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
    }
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

// While the bytes are written, the folder shows the temporary file only where it has a name:
// an unnamed one leaves nothing a kill could leave behind.
TEST_F(AtomicFileTest, AnUnnamedTemporaryFileNeverShowsInTheFolder) {
  struct Case {
    TemporaryFileKind kind;
    ExistingFile existing;
    bool seen;  // a second name shows in the folder during the write
  };
  const Case cases[] = {{TemporaryFileKind::kUnnamed, ExistingFile::kKeep, false},
                        {TemporaryFileKind::kUnnamed, ExistingFile::kReplace, false},
                        {TemporaryFileKind::kNamed, ExistingFile::kKeep, true},
                        {TemporaryFileKind::kNamed, ExistingFile::kReplace, true}};
  const fs::path target = folder / "pyldata.dat";
  for (const Case& c : cases) {
    fs::remove(target);
    if (c.existing == ExistingFile::kReplace) Put(target, "old");
    const std::vector<std::string> before = Names();
    std::vector<std::string> during;
    const WriteCall look = [&](int fd, const std::uint8_t* data, std::size_t size) -> long {
      during = Names();
      return static_cast<long>(::write(fd, data, size));
    };
    const WriteOutcome outcome = WriteFileWhole(target, bytes, c.existing, look, nullptr, c.kind);
    EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
    EXPECT_EQ(during != before, c.seen) << during.size() << " names during the write";
    EXPECT_EQ(Content(target), "new file");
    EXPECT_EQ(Names(), std::vector<std::string>{"pyldata.dat"});
  }
}

// A replacement through a link writes the file the link leads to and keeps the link.
TEST_F(AtomicFileTest, AReplacementFollowsALinkToItsFile) {
  fs::create_directory(folder / "real");
  const fs::path file = folder / "real" / "league.dat";
  Put(file, "old");
  ::chmod(file.c_str(), 0640);
  const fs::path link = folder / "pyldata.dat";
  fs::create_symlink("real/league.dat", link);
  for (const TemporaryFileKind kind : kKinds) {
    const WriteOutcome outcome =
        WriteFileWhole(link, bytes, ExistingFile::kReplace, {}, nullptr, kind);
    EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Content(file), "new file");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(Names(), (std::vector<std::string>{"pyldata.dat", "real"}));
    EXPECT_EQ(fs::directory_iterator(folder / "real")->path(), file);
  }
}

// Only a regular file is replaced: a pipe, a socket, a folder or a device (here or where a link
// leads) stays what it is, with a message that says what it is.
TEST_F(AtomicFileTest, AReplacementRefusesWhatIsNotARegularFile) {
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path socket_path = folder / "socket";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_directory(folder / "sub");
  // A device node of its own where the superuser can make one (a fault would then replace
  // only that); otherwise a link to /dev/null, which a user without those rights cannot replace.
  const fs::path own_device = folder / "device";
  const bool device_here = ::mknod(own_device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  const bool devices = device_here || ::geteuid() != 0;
  const fs::path device = device_here ? own_device : fs::path("/dev/null");
  if (devices) fs::create_symlink(device, folder / "to-device");
  fs::create_symlink("pipe", folder / "to-pipe");
  fs::create_symlink("gone.dat", folder / "to-nothing");
  struct Case {
    const char* name;
    int error;
    std::string reason;  // after the name
    fs::file_type type;
  };
  const std::string only = ", not a regular file; only a regular file is replaced";
  std::vector<Case> cases = {
      {"pipe", EINVAL, " is a named pipe (FIFO)" + only, fs::file_type::fifo},
      {"socket", EINVAL, " is a socket" + only, fs::file_type::socket},
      {"sub", EISDIR, " is a folder" + only, fs::file_type::directory},
      {"to-pipe", EINVAL, " leads to " + pipe.string() + ", which is a named pipe (FIFO)" + only,
       fs::file_type::symlink},
      {"to-nothing", ENOENT,
       " is a link to gone.dat, which does not exist; nothing is made "
       "through it",
       fs::file_type::symlink}};
  if (device_here)
    cases.push_back({"device", EINVAL, " is a character device" + only, fs::file_type::character});
  if (devices)
    cases.push_back({"to-device", EINVAL,
                     " leads to " + device.string() + ", which is a character device" + only,
                     fs::file_type::symlink});
  const std::vector<std::string> before = Names();
  for (const Case& c : cases) {
    for (const TemporaryFileKind kind : kKinds) {
      const fs::path path = folder / c.name;
      const WriteOutcome outcome =
          WriteFileWhole(path, bytes, ExistingFile::kReplace, {}, nullptr, kind);
      EXPECT_EQ(outcome.status, WriteOutcome::kFailed) << c.name;
      EXPECT_EQ(outcome.error, c.error) << c.name;
      EXPECT_EQ(outcome.reason, path.string() + c.reason);
      EXPECT_EQ(fs::symlink_status(path).type(), c.type) << c.name;
      EXPECT_EQ(Names(), before) << c.name;
    }
  }
  EXPECT_TRUE(!devices || fs::is_character_file(device));
  EXPECT_TRUE(fs::is_empty(folder / "sub"));
  ::close(sock);
}

// A pid that ran a moment ago and runs no more.
pid_t EndedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// Only what a killed writer of this file left is removed: the exact name, an ended process,
// a regular file of this user with no other name but the file itself (a named temporary file
// linked to the file, its own name not yet taken away); nothing a link leads to.
TEST_F(AtomicFileTest, StaleTemporariesOfEndedWritersAreRemovedAndNothingElse) {
  const std::string dead = std::to_string(EndedPid());
  const std::string prefix = ".pyldata.dat.new-";
  fs::create_directory(folder / "real");
  Put(folder / "real" / "pyldata.dat", "file");
  Put(folder / "real" / "other.dat", "other");
  // The statistics file is reached through a link: its temporaries are beside the real file.
  fs::create_symlink("real/pyldata.dat", folder / "pyldata.dat");
  const fs::path real = folder / "real";
  const std::vector<std::string> removed = {prefix + dead + "-0", prefix + dead + "-99"};
  const std::vector<std::string> kept = {
      prefix + std::to_string(::getpid()) + "-0",   // this process
      prefix + std::to_string(::getppid()) + "-0",  // a running one
      prefix + "0" + dead + "-0",                   // not as the writer spells a pid
      prefix + dead + "-00",
      prefix + dead + "-100",
      prefix + dead + "-1x",
      prefix + dead,
      "." + prefix + dead + "-0",
      ".other.dat.new-" + dead + "-0",
      prefix + dead + "-1",  // a link
      prefix + dead + "-2",  // a folder
      prefix + dead + "-3",  // a second name of other.dat
      prefix + dead + "-4",  // another user's
  };
  for (const std::string& name : removed) Put(real / name, "stale");
  fs::create_hard_link(real / "pyldata.dat", real / (prefix + dead + "-5"));
  for (std::size_t i = 0; i + 4 < kept.size(); ++i) Put(real / kept[i], "kept");
  fs::create_symlink("other.dat", real / kept[kept.size() - 4]);
  fs::create_directory(real / kept[kept.size() - 3]);
  fs::create_hard_link(real / "other.dat", real / kept[kept.size() - 2]);
  Put(real / kept.back(), "kept");
  const bool superuser = ::geteuid() == 0;
  if (superuser) {
    ASSERT_EQ(::chown((real / kept.back()).c_str(), 65534, 65534), 0);
  }
  // Without the superuser's rights every file here is this user's: that case counts as removed.
  std::set<std::string> expected = {"pyldata.dat", "other.dat"};
  expected.insert(kept.begin(), kept.end() - (superuser ? 0 : 1));

  EXPECT_EQ(RemoveStaleTemporaries(folder / "pyldata.dat"), superuser ? 3 : 4);
  std::set<std::string> names;
  for (const auto& item : fs::directory_iterator(real)) names.insert(item.path().filename());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Content(real / "other.dat"), "other");
  EXPECT_EQ(Content(real / "pyldata.dat"), "file");
  EXPECT_EQ(fs::hard_link_count(real / "pyldata.dat"), 1u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"pyldata.dat", "real"}));
}

// Beside a file, what killed writers of every file of its folder left goes, by the same rules.
TEST_F(AtomicFileTest, StaleTemporariesOfEveryFileOfAFolderGoTogether) {
  const std::string dead = std::to_string(EndedPid());
  const std::string alive = std::to_string(::getppid());
  Put(folder / "pyldata.dat", "file");
  Put(folder / "games.csv", "games");
  const std::vector<std::string> removed = {
      ".pyldata.dat.new-" + dead + "-0", ".games.csv.new-" + dead + "-3",
      ".SCHEDULE.ERR.new-" + dead + "-0", ".pyldata.dat.unsaved.new-" + dead + "-1"};
  const std::vector<std::string> kept = {".games.csv.new-" + alive + "-0", ".new-" + dead + "-0",
                                         "games.csv.new-" + dead + "-0",
                                         ".games.csv.new-" + dead + "-0x"};
  for (const std::string& name : removed) Put(folder / name, "stale");
  for (const std::string& name : kept) Put(folder / name, "kept");
  fs::create_hard_link(folder / "games.csv", folder / (".games.csv.new-" + dead + "-4"));
  // A second name of another file is someone's link.
  Put(folder / "other.dat", "other");
  fs::create_hard_link(folder / "other.dat", folder / (".pyldata.dat.new-" + dead + "-5"));
  EXPECT_EQ(RemoveStaleTemporariesBeside(folder / "pyldata.dat"), 5);
  std::vector<std::string> expected = {"games.csv", "other.dat", "pyldata.dat",
                                       ".pyldata.dat.new-" + dead + "-5"};
  expected.insert(expected.end(), kept.begin(), kept.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Content(folder / "games.csv"), "games");
}

// The writer as the league tool uses it: kept, replaced, or refused with the reason.

TEST(LeagueFileWriter, KeepsAnExistingFileUnlessToldToReplaceIt) {
  testing::TempFolder folder;
  const fs::path target = folder.Path() / "pyldata.dat";
  testing::WriteFileBytes(target, "the user's own league");
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4};

  EXPECT_EQ(WriteFileWhole(target, bytes, ExistingFile::kKeep).status, WriteOutcome::kExists);
  EXPECT_EQ(testing::ReadFileBytes(target), "the user's own league");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pyldata.dat"});

  EXPECT_EQ(WriteFileWhole(target, bytes, ExistingFile::kReplace).status, WriteOutcome::kWritten);
  EXPECT_EQ(testing::ReadFileBytes(target), std::string("\1\2\3\4"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pyldata.dat"});
}

TEST(LeagueFileWriter, ReportsWhyAFolderCannotBeWritten) {
  testing::TempFolder folder;
  testing::WriteFileBytes(folder.Path() / "plain-file", "");
  const std::vector<std::uint8_t> bytes = {1};
  struct Case {
    fs::path target;
    std::string reason;
  };
  for (const Case& c :
       {Case{folder.Path() / "missing" / "pyldata.dat", "No such file or directory"},
        Case{folder.Path() / "plain-file" / "pyldata.dat", "Not a directory"}}) {
    for (const ExistingFile existing : {ExistingFile::kKeep, ExistingFile::kReplace}) {
      const WriteOutcome outcome = WriteFileWhole(c.target, bytes, existing);
      EXPECT_EQ(outcome.status, WriteOutcome::kFailed) << c.target;
      EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
      EXPECT_FALSE(fs::exists(c.target));
    }
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain-file"});
}

TEST(LeagueFileWriter, ReportsAReadOnlyFolder) {
  testing::TempFolder folder;
  // Readable and searchable by everyone, writable by no one (the check runs as nobody when the
  // tests run as the superuser).
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  const std::vector<std::uint8_t> bytes = {1};
  EXPECT_TRUE(testing::WithoutSuperuserRights([&] {
    const WriteOutcome outcome =
        WriteFileWhole(folder.Path() / "pyldata.dat", bytes, ExistingFile::kKeep);
    return outcome.status == WriteOutcome::kFailed &&
           outcome.reason.find("Permission denied") != std::string::npos;
  }));
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace pylonix
