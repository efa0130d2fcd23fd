#include "platform/posix/print_spooler.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;

// A folder with stand-ins for lp and lpstat that record how they were called.
class PrintSpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // lp appends one line per run to runs, its arguments to args and its input to job.
    WriteScript("lp", "echo run >> '" + Path("runs") +
                          "'\n"
                          "echo \"$@\" > '" +
                          Path("args") +
                          "'\n"
                          "cat > '" +
                          Path("job") +
                          "'\n"
                          "exit 0\n");
    // The script's exit status is that of its last command, here echo, so this lpstat also reports
    // success.
    WriteScript("lpstat", "echo 'system default destination: office'\n");
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Truncates an existing script, so a test can replace one from SetUp. The stream is a temporary
  // that closes at the end of its statement: the text is on disk before chmod, and the script is
  // no longer open for writing when it is run, which Linux would refuse.
  void WriteScript(const std::string& name, const std::string& body) {
    std::ofstream(Path(name)) << "#!/bin/sh\n" << body;
    chmod(Path(name).c_str(), 0755);
  }
  // A file that does not exist reads as an empty string, so a comparison with expected text also
  // fails when lp never ran.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  SpoolerCommands Commands() const { return {Path("lp"), Path("lpstat")}; }

  testing::TempFolder folder_{"pylonix-spooler"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(PrintSpoolerTest, PresentOnlyWithLpAndADefaultDestination) {
  struct Case {
    const char* name;
    const char* lpstat;  // its script body; nullptr: no lpstat at all
    bool lp_exists;
    bool present;
  };
  // The near misses matter most: a line with the right words but no colon and name, a colon with
  // nothing after it, and a good line from an lpstat that exits with 1.
  const Case cases[] = {
      {"lp and a default destination", "echo 'system default destination: office'", true, true},
      {"among other lines", "echo 'scheduler is running'\necho 'system default destination: x'",
       true, true},
      {"no default destination", "echo 'no system default destination'", true, false},
      {"an empty destination name", "echo 'system default destination: '", true, false},
      {"lpstat fails", "echo 'system default destination: office'\nexit 1", true, false},
      {"no lp command", "echo 'system default destination: office'", false, false},
      {"no lpstat command", nullptr, true, false},
  };
  for (const auto& c : cases) {
    // SetUp has already written an lpstat, so it is removed first; otherwise the nullptr row would
    // still find one.
    fs::remove(Path("lpstat"));
    if (c.lpstat != nullptr) WriteScript("lpstat", std::string(c.lpstat) + "\n");
    SpoolerCommands commands = Commands();
    if (!c.lp_exists) commands.lp = Path("no-such-lp");
    PrintSpooler spooler(commands);
    EXPECT_EQ(spooler.PrinterPresent(), c.present) << c.name;
  }
}

TEST_F(PrintSpoolerTest, AReportIsOneJobInUtf8WithUnixLineEnds) {
  PrintSpooler spooler(Commands());
  // The bytes are code page 437: AB is ½, and C9 CD BB are ╔═╗.
  const std::string line1 = "Spread 3\xAB  \xC9\xCD\xBB\r\n";
  // The explicit length 3 keeps the zero byte, where a plain literal would end. It arrives as a
  // space, CR LF becomes LF, and the form feed and the lone CR between x and y pass unchanged.
  const std::string line2 = std::string("a\0b", 3) + "\r\n\x0c" + "x\ry";
  for (char c : line1 + line2) ASSERT_TRUE(spooler.PrintCharacter(static_cast<std::uint8_t>(c)));
  EXPECT_TRUE(spooler.EndPrintJob());
  EXPECT_EQ(Read("job"), "Spread 3½  ╔═╗\na b\n\fx\ry");
  EXPECT_EQ(Read("args"), "-s\n");
  EXPECT_EQ(Read("runs"), "run\n") << "one job for the whole report";

  // The next report is a job of its own.
  for (char c : std::string("two\r\n")) spooler.PrintCharacter(static_cast<std::uint8_t>(c));
  EXPECT_TRUE(spooler.EndPrintJob());
  EXPECT_EQ(Read("job"), "two\n");
  EXPECT_EQ(Read("runs"), "run\nrun\n");
}

TEST_F(PrintSpoolerTest, DataNeverReachesACommandLine) {
  PrintSpooler spooler(Commands());
  // Pasted between single quotes, the first quote would close them and run touch; pasted bare, the
  // $( ) and the backquotes would. Either way the file owned would appear.
  const std::string hostile = "'; touch " + Path("owned") + "; echo '$(touch " + Path("owned") +
                              ")`touch " + Path("owned") + "`\r\n";
  for (char c : hostile) ASSERT_TRUE(spooler.PrintCharacter(static_cast<std::uint8_t>(c)));
  EXPECT_TRUE(spooler.EndPrintJob());
  EXPECT_FALSE(fs::exists(Path("owned")));
  EXPECT_EQ(Read("args"), "-s\n");
}

TEST_F(PrintSpoolerTest, EndingWithoutPrintingStartsNoJob) {
  PrintSpooler spooler(Commands());
  EXPECT_TRUE(spooler.EndPrintJob());
  // The lp script writes runs as its first step, so its absence shows that lp was not started.
  EXPECT_FALSE(fs::exists(Path("runs")));
}

TEST_F(PrintSpoolerTest, AFailingLpIsAFailedJob) {
  // This lp reads all its input before failing, so the failure can show only in its exit status,
  // at EndPrintJob.
  WriteScript("lp", "cat > /dev/null\nexit 1\n");
  PrintSpooler spooler(Commands());
  EXPECT_TRUE(spooler.PrintCharacter('x'));
  EXPECT_FALSE(spooler.EndPrintJob());
}

TEST_F(PrintSpoolerTest, AnLpThatStopsReadingTimesOutInsteadOfKillingTheProgram) {
  WriteScript("lp", "exit 0\n");  // reads nothing: writes then fail with EPIPE
  PrintSpooler spooler(Commands());
  bool timed_out = false;
  // Early characters may still be accepted before lp has exited, so the loop waits for the first
  // refusal; its bound ends the test if none comes.
  for (int i = 0; i < 1000000 && !timed_out; ++i) timed_out = !spooler.PrintCharacter('x');
  EXPECT_TRUE(timed_out);
  EXPECT_FALSE(spooler.PrintCharacter('y')) << "the job stays failed";
  EXPECT_FALSE(spooler.EndPrintJob());
}

TEST_F(PrintSpoolerTest, AMissingLpTimesOut) {
  PrintSpooler spooler({Path("no-such-lp"), Path("lpstat")});
  EXPECT_FALSE(spooler.PrintCharacter('x'));
  EXPECT_FALSE(spooler.PrintCharacter('x'));
  EXPECT_FALSE(spooler.EndPrintJob());
  EXPECT_TRUE(spooler.EndPrintJob()) << "the failure belonged to that job";
}

TEST_F(PrintSpoolerTest, AnAbandonedJobIsNotHandedOn) {
  // If the input simply ended, cat would succeed and job would be written, so a missing job file
  // tells abandoning from a normal end.
  WriteScript("lp", "cat > '" + Path("partial") + "' && echo submitted > '" + Path("job") + "'\n");
  PrintSpooler spooler(Commands());
  EXPECT_TRUE(spooler.PrintCharacter('x'));
  spooler.AbandonJob();
  EXPECT_FALSE(fs::exists(Path("job")));
  EXPECT_TRUE(spooler.EndPrintJob());
}

// A wait that says F9 was typed the first time it is asked.
struct CancelAtOnce : SpoolerWait {
  int asked = 0;
  Outcome WaitFor(int, short, int) override {
    ++asked;
    return kCancelled;
  }
};

// An lp that never ends (whether it reads the job first or never reads it) is given the time
// limit and then ended: the job counts as not printed, and the program goes on. F9 ends it at
// once, whatever the limit.
TEST_F(PrintSpoolerTest, AnLpThatNeverEndsIsEndedAfterTheTimeLimitOrOnF9) {
  // 100 characters fit in a pipe, so the wait falls in EndPrintJob; 300000 exceed the 64 KiB a
  // Linux pipe holds by default, so PrintCharacter itself meets the limit. With exec, sleep takes
  // the shell's place and is the very process to be ended.
  const struct {
    const char* name;
    std::string lp;
    int characters;
  } cases[] = {
      {"reads, then waits", "cat > '" + Path("job") + "'\nexec sleep 600\n", 100},
      {"never reads", "exec sleep 600\n", 300000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteScript("lp", c.lp);
    SpoolerCommands commands = Commands();
    commands.time_limit_milliseconds = 300;
    PrintSpooler spooler(commands);
    const auto start = std::chrono::steady_clock::now();
    bool handed_on = true;
    for (int i = 0; i < c.characters && handed_on; ++i) handed_on = spooler.PrintCharacter('x');
    EXPECT_FALSE(spooler.EndPrintJob());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(10));
  }

  WriteScript("lp", "exec sleep 600\n");
  CancelAtOnce f9;
  PrintSpooler spooler(Commands(), &f9);  // the limit of 30 seconds
  EXPECT_TRUE(spooler.PrintCharacter('x'));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(spooler.EndPrintJob());
  // Ten seconds is below the default limit of 30, so a job ended by the limit instead of by F9
  // would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_GE(f9.asked, 1);
  EXPECT_TRUE(spooler.EndPrintJob()) << "the cancelled job is over";
}

// A wait on lp's descriptor, as the terminal's is, that records what it is told.
struct RecordingWait : SpoolerWait {
  std::vector<bool> told;
  Outcome WaitFor(int fd, short events, int milliseconds) override {
    pollfd p{fd, events, 0};
    return poll(&p, fd >= 0 ? 1 : 0, milliseconds) > 0 ? kReady : kTimedOut;
  }
  void Waiting(bool waiting) override { told.push_back(waiting); }
};

// A wait on lp that lasts the notice time is told once, and told again when it ends; a job lp
// takes at once tells nothing.
TEST_F(PrintSpoolerTest, AWaitThatLastsIsToldAndItsEndToo) {
  const struct {
    const char* name;
    std::string lp;
    std::vector<bool> told;
  } cases[] = {
      {"lp ends at once", "cat > '" + Path("job") + "'\n", {}},
      {"lp takes a while to end", "cat > '" + Path("job") + "'\nsleep 0.6\n", {true, false}},
      {"lp reads only after a while", "sleep 0.6\ncat > '" + Path("job") + "'\n", {true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteScript("lp", c.lp);
    SpoolerCommands commands = Commands();
    commands.notice_milliseconds = 200;
    RecordingWait wait;
    PrintSpooler spooler(commands, &wait);
    // More than a pipe holds, so that a job lp does not read yet has to wait.
    bool handed_on = true;
    for (int i = 0; i < 200000 && handed_on; ++i) handed_on = spooler.PrintCharacter('x');
    EXPECT_TRUE(handed_on);
    EXPECT_TRUE(spooler.EndPrintJob());
    EXPECT_EQ(wait.told, c.told);
    EXPECT_EQ(Read("job").size(), 200000u);
  }
}

}  // namespace
}  // namespace pylonix
