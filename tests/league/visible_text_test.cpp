// What the league tool prints of a file's bytes: no control byte reaches the terminal, every
// line stays whole, and text without such bytes is left as it is.
#include "league/visible_text.h"

#include <gtest/gtest.h>

#include "league/league_fixture.h"
#include "league/league_import.h"
#include "league/league_update.h"

namespace pylonix::league {
namespace {

TEST(VisibleText, ShowsEveryByteATerminalCouldActOn) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"Miami Dolphins", "Miami Dolphins"},
      {"Montr\xc3\xa9"
       "al \xe2\x80\x94 \xf0\x9f\x8f\x88",
       "Montr\xc3\xa9"
       "al \xe2\x80\x94 \xf0\x9f\x8f\x88"},
      {"\x1b]0;x\a\x1b[2J", "\\x1b]0;x\\x07\\x1b[2J"},
      {std::string("a\0b", 3), "a\\0b"},
      {"tab\there\r\nnext", "tab\\there\\r\\nnext"},
      {"del\x7f", "del\\x7f"},
      {"C1 \xc2\x9b"
       "2J",
       "C1 \\xc2\\x9b2J"},                           // CSI as a C1 control
      {"cut \xc3", "cut \\xc3"},                     // a sequence cut short
      {"lone \x85", "lone \\x85"},                   // a continuation byte alone
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},  // "/" in two bytes
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Visible(c.text), c.shown) << c.shown;
    EXPECT_EQ(Visible(Visible(c.text)), c.shown) << "shown twice: " << c.shown;
  }
  EXPECT_EQ(VisibleLines("one\x1b\ntwo\n"), "one\\x1b\ntwo\n");
  EXPECT_EQ(VisibleLines(std::string("a\0\nb", 4)), "a\\0\nb");
}

// A field with an escape sequence or a NUL is quoted visibly, on a line of its own.
TEST(VisibleText, AnImportReportQuotesAFieldsBytesVisibly) {
  const std::string lines =
      testing::Game("9/9/1990", 1990, 1, "Miami Dolphins", "\x1b]0;owned\a\x1b[2J", "17",
                    "Buffalo Bills") +
      testing::Game("9/9/1990", 1990, 1, std::string("New York\0 Jets", 14), "1", "0",
                    "New England Patriots") +
      testing::Game("9/16/1990", 1990, 2, "Miami Dolphins", "1", "0", "New England Patriots");
  const std::string report =
      FormatImportReport(testing::Import(lines, {1990}, testing::kTeams, true));
  EXPECT_NE(report.find("  line 2: score \"\\x1b]0;owned\\x07\\x1b[2J\" is not a whole number\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  line 3: unknown team \"New York\\0 Jets\""), std::string::npos)
      << report;
  for (const char byte : report)
    EXPECT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20) << report;
}

// A total that cannot be kept is quoted on its line, a line end in it too.
TEST(VisibleText, ATotalLeftOutIsQuotedOnItsLine) {
  const std::string lines = testing::Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17",
                                          "Buffalo Bills", "", "", "\"4\n5\x1b[2J\"");
  const std::string report = FormatImportReport(testing::Import(lines, {1990}, "", true));
  EXPECT_NE(report.find("  line 2: Buffalo Bills at Miami Dolphins: total \"4\\n5\\x1b[2J\" is "
                        "not in whole or half points from 20 to 82.5\n"),
            std::string::npos)
      << report;
}

// A club of the statistics file is named in an update's report as the screens show it: its
// code page 437 bytes as their glyphs.
TEST(VisibleText, AnUpdateNamesTheFilesClubsAsTheScreensShowThem) {
  ImportResult imported = testing::Import(
      testing::Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills") +
          testing::Game("9/9/1990", 1990, 1, "New England Patriots", "", "", "New York Jets"),
      {1990}, "");
  ASSERT_TRUE(imported.Ok());
  imported.db->Team(4, 1).Location.Set("Buff\x84l\x1b");  // slot 1: Buffalo
  const UpdateResult update = UpdateLeague(
      *imported.db,
      testing::Parse(testing::kScoresHeading +
                     testing::Game("9/9/1990", 1990, 1, "Miami Dolphins", "", "", "New York Jets")),
      nullptr, {});
  const std::string report = FormatUpdateReport(update, {});
  EXPECT_NE(report.find(": not added: Miami played Buff\u00e4l\u2190 in week 1 of the file"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace pylonix::league
