/*
 * Checks what the command line handler returns and prints for no arguments, for help, for the
 * version and for wrong use. Handle runs it against two string streams, so a test can compare the
 * status and both outputs without starting a process.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pylonix {
namespace {

struct Outcome {
  // Empty when the program is to go on and run; otherwise the exit status, 0 after help or version
  // and 2 after a usage error.
  std::optional<int> status;
  std::string out, err;
};

Outcome Handle(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  Outcome outcome;
  outcome.status = HandleCommandLine(args, out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

TEST(CommandLine, WithoutArgumentsTheProgramRunsAndNothingIsPrinted) {
  const Outcome run = Handle({});
  EXPECT_FALSE(run.status.has_value());
  EXPECT_EQ(run.out + run.err, "");
}

TEST(CommandLine, HelpSaysWhatItReadsHowToMakeItAndTheKeys) {
  for (std::string_view option : {"--help", "-h"}) {
    const Outcome run = Handle({option});
    EXPECT_EQ(run.status, 0) << option;
    EXPECT_EQ(run.err, "") << option;
    EXPECT_TRUE(run.out.starts_with("Usage: pylonix [--help | --version]\n")) << option;
    for (const char* part :
         {"pyldata.dat", "PYLDATA.DAT", "pylonix-league new", "pylonix-league demo",
          "pylonix-league import", "F1 .. F8", "F9", "F10", "ESC + digit", "80 x 25"})
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    // Every line fits a terminal of 80 columns.
    std::istringstream lines(run.out);
    // size() counts bytes, which matches columns only while the help text keeps to single-byte
    // characters.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

// The program re-creates release 2.10; the build numbers it 2.10.0 (the title shows 2.10).
TEST(CommandLine, VersionPrintsTheNameAndTheVersion) {
  const Outcome run = Handle({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "pylonix 2.10.0\n");
}

TEST(CommandLine, AnyOtherArgumentIsAUsageErrorOnStandardError) {
  // The first argument decides the complaint: for --version --help it is --version that refuses
  // company, and no version is printed. An empty string still counts as an argument.
  const struct {
    std::vector<std::string_view> args;
    const char* complaint;
  } cases[] = {
      {{"pyldata.dat"}, "pylonix: unknown argument 'pyldata.dat'\n"},
      {{"--colour"}, "pylonix: unknown argument '--colour'\n"},
      {{""}, "pylonix: unknown argument ''\n"},
      {{"--help", "x"}, "pylonix: --help takes no further arguments\n"},
      {{"--version", "--help"}, "pylonix: --version takes no further arguments\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Handle(c.args);
    EXPECT_EQ(run.status, 2) << c.complaint;
    EXPECT_EQ(run.out, "") << c.complaint;
    EXPECT_TRUE(run.err.starts_with(c.complaint)) << run.err;
    // The leading newline makes the usage text begin on a line of its own after the complaint.
    EXPECT_TRUE(run.err.ends_with(
        "\nUsage: pylonix [--help | --version]\nTry 'pylonix --help' for more.\n"))
        << run.err;
  }
}

}  // namespace
}  // namespace pylonix
