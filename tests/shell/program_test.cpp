#include "shell/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/save_on_leaving.h"
#include "league/demo_league.h"
#include "season/statistics_file.h"
#include "shell/menus.h"
#include "shell/shell_test_support.h"
#include "shell/title_display.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace pylonix {
namespace {

using testing::Cp437;

using testing::TempFolder;

// Gives a full row to compare with what the platform shows: the text starts in column blanks + 1
// and spaces fill the rest. The resize also cuts anything beyond column 80, so an expected text
// that is too long loses its end without a message.
std::string Padded(int blanks, std::string_view text) {
  std::string row = std::string(blanks, ' ') + std::string(text);
  row.resize(80, ' ');
  return row;
}

// Turns row i of the banner pattern, counted from 0, into what the finished banner shows. A dot in
// the pattern becomes character 0x0F and anything else a blank; the seven leading spaces pass
// through the same loop and stay blank.
std::string CompletedBannerRow(int i) {
  std::string row = std::string(7, ' ') + std::string(kBannerPattern[i]);
  for (char& c : row) c = c == '.' ? '\x0F' : ' ';
  row.resize(80, ' ');
  return row;
}

// Writes a small whole statistics file: four seasons of 16 weeks with team places but no results
// entered. Tests that need results on file build the demo league instead.
void WriteLeague(const TempFolder& dir) {
  SeasonDatabase db;
  for (int s = 1; s <= 4; ++s) {
    // Season 1 becomes 1983 and season 4 becomes 1986.
    db.Season(s).Year = static_cast<std::int16_t>(1982 + s);
    db.Season(s).SetWeekCount(16);
    // Slots 1 to 28 get a place name and 29 to 40 the text NO_TEAM, so all 40 slots are filled.
    for (int t = 1; t <= 40; ++t) db.Team(s, t).Location.Set(t <= 28 ? "City" : "NO_TEAM");
  }
  const auto image = DatabaseImage(db);
  dir.Write("pyldata.dat", std::string(image.begin(), image.end()));
}

TEST(StartUp, AMissingFileEndsAfterTheTitleWithTheTwoLines) {
  TempFolder dir;
  testing::StagedPlatform platform;
  int status = -1;
  EXPECT_NO_THROW(status = RunProgram(platform, dir.Path()).status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(dir.Files(), 0);
  // The pause of the failure shows the banner as the random steps left it, the panel and the
  // two lines; the program then ends with the banner completed.
  EXPECT_EQ(platform.sleeps, std::vector<int>{2000});
  EXPECT_EQ(platform.RowAtSleep(0, 16), Padded(20, "T h e   F o o t b a l l   P r o g r a m"));
  EXPECT_EQ(platform.RowAtSleep(0, 23), Padded(20, "Statistics file \"PYLDATA.DAT\" not found."));
  EXPECT_EQ(platform.RowAtSleep(0, 24), Padded(31, "Pylonix aborted."));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(platform.Row(7 + i), CompletedBannerRow(i)) << i;
  EXPECT_EQ(platform.Row(21), Padded(20, "Version 2.10"));
  EXPECT_EQ(platform.Row(23), Padded(20, "Statistics file \"PYLDATA.DAT\" not found."));
  EXPECT_EQ(platform.Row(24), Padded(31, "Pylonix aborted."));
  EXPECT_EQ(platform.key_waits, 0);
}

// A file the system will not read says why on row 23, from column 21 to the end of the row at
// most: a reason too long for "cannot be read: ..." there follows the name alone, whole, and
// the line below the last screen says the same.
TEST(StartUp, WhyAFileCannotBeReadFitsTheRowWhole) {
  TempFolder dir;
  std::filesystem::create_symlink("pyldata.dat", dir.Path() / "pyldata.dat");  // a loop
  testing::StagedPlatform platform;
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 1);
  const std::string why = "PYLDATA.DAT: Too many levels of symbolic links.";
  EXPECT_EQ(platform.RowAtSleep(0, 23), Padded(20, why));
  EXPECT_EQ(platform.RowAtSleep(0, 24), Padded(31, "Pylonix aborted."));
  EXPECT_EQ(StatisticsFileNote(dir.Path()), why);
}

// What writes killed part way left goes at the start: the statistics file's beside the file a
// link to it leads to, the recovery file's and the checker report's in the program's own folder.
TEST(StartUp, WhatKilledWritesLeftGoesBeforeTheTitle) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  int status = 0;
  ::waitpid(ended, &status, 0);
  const std::string pid = std::to_string(ended);
  TempFolder dir;
  std::filesystem::create_directory(dir.Path() / "real");
  WriteLeague(dir);
  std::filesystem::rename(dir.Path() / "pyldata.dat", dir.Path() / "real" / "pyldata.dat");
  std::filesystem::create_symlink("real/pyldata.dat", dir.Path() / "pyldata.dat");
  const std::vector<std::filesystem::path> stale = {
      dir.Path() / "real" / (".pyldata.dat.new-" + pid + "-0"),
      dir.Path() / (".pyldata.dat.unsaved.new-" + pid + "-0"),
      dir.Path() / (".SCHEDULE.ERR.new-" + pid + "-1")};
  for (const auto& path : stale) std::ofstream(path) << "stale";
  testing::StagedPlatform platform;
  EXPECT_THROW(RunProgram(platform, dir.Path()), testing::ScriptExhausted);
  for (const auto& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

// The line below the last screen after a start-up without a readable file: how to make one
// when there is none, what is wrong with the one there otherwise, nothing when it is whole.
TEST(StartUp, TheNoteAfterAFailedLoadSaysHowToMakeAFileOrWhatIsWrong) {
  TempFolder missing;
  const std::string how = StatisticsFileNote(missing.Path());
  for (const char* part : {"pylonix-league new", "demo", "import"})
    EXPECT_NE(how.find(part), std::string::npos) << part;
  EXPECT_LE(how.size(), 80u);

  // What is wrong, in the words of the screen's line, whatever the case of the file's name.
  TempFolder short_file;
  short_file.Write("PYLDATA.DAT", std::string(216 * 163, '\0'));
  EXPECT_EQ(StatisticsFileNote(short_file.Path()), "PYLDATA.DAT is too short: 35208 bytes.");
  TempFolder empty;
  empty.Write("pyldata.dat", "");
  EXPECT_EQ(StatisticsFileNote(empty.Path()), "PYLDATA.DAT is too short: 0 bytes.");

  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "pyldata.dat");
  EXPECT_EQ(StatisticsFileNote(folder.Path()), "PYLDATA.DAT is a folder, not a statistics file.");
  TempFolder pipe;
  ASSERT_EQ(::mkfifo((pipe.Path() / "pyldata.dat").c_str(), 0600), 0);
  EXPECT_EQ(StatisticsFileNote(pipe.Path()), "PYLDATA.DAT is a pipe, not a statistics file.");

  TempFolder whole;
  WriteLeague(whole);
  EXPECT_EQ(StatisticsFileNote(whole.Path()), "");
  ::chmod((whole.Path() / "pyldata.dat").c_str(), 0);
  ::chmod(whole.Path().c_str(), 0755);
  TempFolder closed;
  std::filesystem::create_directory(closed.Path() / "inner");
  WriteLeague(closed);
  ::chmod(closed.Path().c_str(), 0755);
  ::chmod((closed.Path() / "inner").c_str(), 0);
  EXPECT_TRUE(testing::WithoutSuperuserRights([&] {
    return StatisticsFileNote(whole.Path()) == "PYLDATA.DAT cannot be read: Permission denied." &&
           StatisticsFileNote(closed.Path() / "inner") ==
               "PYLDATA.DAT cannot be read: Permission denied.";
  }));
}

TEST(StartUp, TitleNoticeAndMainMenuThenF9EndsWithoutSaving) {
  TempFolder dir;
  WriteLeague(dir);
  const auto written = std::filesystem::last_write_time(dir.Path() / "pyldata.dat");
  testing::StagedPlatform platform;
  std::vector<std::string> title_prompt, notice_prompt;
  long long notice_start = 0, notice_end = 0;
  auto snapshot = [](testing::ScriptedPlatform& p) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(p.Row(r));
    return rows;
  };
  platform
      .Later([&](testing::ScriptedPlatform& p) {
        title_prompt = snapshot(p);
        notice_start = p.clock_microseconds;
        p.Type(" ");
      })
      .Later([&](testing::ScriptedPlatform& p) {
        notice_prompt = snapshot(p);
        notice_end = p.clock_microseconds;
        p.Type(" ");
      })
      .Later([](testing::ScriptedPlatform& p) { p.F(5); })
      .Later([](testing::ScriptedPlatform& p) { p.F(9); })
      .Later([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);

  ASSERT_EQ(title_prompt.size(), 25u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(title_prompt[6 + i], CompletedBannerRow(i)) << i;
  EXPECT_EQ(title_prompt[22], Padded(20, "Press spacebar to continue"));
  EXPECT_EQ(title_prompt[23], std::string(80, ' '));

  ASSERT_EQ(notice_prompt.size(), 25u);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(notice_prompt[r - 1], Padded(4, kNoticeText[r - 1]));
  EXPECT_EQ(notice_prompt[24], Padded(25, "Press spacebar to continue"));
  EXPECT_GT(notice_end - notice_start, 15'000'000);
  EXPECT_LT(notice_end - notice_start, 17'000'000);

  // Ended on MAIN MENU, bar on its F9 item, nothing written.
  const std::vector<std::string> main_menu = {
      "[============================]", "|     MAIN MENU              |",
      "|----------------------------|", "| F1  Standings              |",
      "| F2  Pylonix Analysis       |", "| F3  Enter results          |",
      "| F4  Las Vegas point spread |", "| F5  Schedule               |",
      "| F9  Exit to DOS            |", "{============================}",
  };
  for (int i = 0; i < 10; ++i) EXPECT_EQ(platform.Row(3 + i), Cp437(main_menu[i]));
  EXPECT_EQ(platform.Attr(11, 2), 27);
  EXPECT_EQ(platform.Attr(10, 2), 14);
  EXPECT_EQ(dir.Files(), 1);
  EXPECT_EQ(std::filesystem::last_write_time(dir.Path() / "pyldata.dat"), written);
  // The menus wait once for each of their three keys; nothing else pauses but the notice.
  EXPECT_EQ(platform.key_waits, 3);
  EXPECT_TRUE(platform.sleeps.empty());
}

TEST(Session, NoToTheSaveQuestionShowsTheReloadTextBeforeTheMenusReturn) {
  TempFolder dir;
  SeasonDatabase demo;
  BuildDemoLeague(demo);
  const auto image = DatabaseImage(demo);
  dir.Write("pyldata.dat", std::string(image.begin(), image.end()));
  testing::StagedPlatform platform;
  platform.Later([](testing::ScriptedPlatform& p) { p.Type(" "); })
      .Later([](testing::ScriptedPlatform& p) { p.Type(" "); })
      .Later([](testing::ScriptedPlatform& p) { p.F(3); })
      .Later([](testing::ScriptedPlatform& p) { p.Press(key::kDown).Type("24\r").F(9); })
      .Later([](testing::ScriptedPlatform& p) { p.Type("n"); })
      .Later([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);

  // The one pause of the session held the week grid with the answer and the reload text.
  ASSERT_EQ(platform.sleeps, std::vector<int>{kReloadPause});
  EXPECT_EQ(platform.RowAtSleep(0, 1).substr(28, 6), "Year :");
  EXPECT_EQ(platform.RowAtSleep(0, 24).substr(18, 56),
            "Do you want to SAVE (Y/N) ? N Reloading previous results");
  // Then MAIN MENU came back over a cleared screen; the file was not written.
  EXPECT_EQ(platform.Row(4), Cp437("|     MAIN MENU              |"));
  EXPECT_EQ(platform.Row(24), std::string(80, ' '));
  std::ifstream file(dir.Path() / "pyldata.dat", std::ios::binary);
  const std::string stored{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(stored, std::string(image.begin(), image.end()));
}

// Counts the looks at the clock.
struct CountedClock : testing::StagedPlatform {
  int clock_polls = 0;
  int Seconds() override {
    ++clock_polls;
    return ScriptedPlatform::Seconds();
  }
};

TEST(StartUp, TheNoticeAndTheMenusSleepInsteadOfPolling) {
  TempFolder dir;
  WriteLeague(dir);
  CountedClock platform;
  struct Counts {
    long long clock = 0;
    std::size_t sleeps = 0, second_waits = 0;
    int key_waits = 0, clock_polls = 0;
  };
  auto counts = [&platform] {
    return Counts{platform.clock_microseconds, platform.sleeps.size(), platform.second_waits.size(),
                  platform.key_waits, platform.clock_polls};
  };
  // What the program did between two keys typed.
  std::vector<Counts> at_key;
  auto then = [&](auto type) {
    platform.Later([&at_key, counts, type](testing::ScriptedPlatform& p) {
      at_key.push_back(counts());
      type(p);
    });
  };
  then([](testing::ScriptedPlatform& p) { p.Type(" "); });  // the title's prompt
  then([](testing::ScriptedPlatform& p) { p.Type(" "); });  // the notice's prompt
  then([](testing::ScriptedPlatform& p) { p.Press(key::kDown); });
  then([](testing::ScriptedPlatform& p) { p.Press(key::kDown); });
  then([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);
  at_key.push_back(counts());
  ASSERT_EQ(at_key.size(), 6u);

  // The notice: at most one wait for each second it stands; the clock is read at its start,
  // then before the first wait and after each.
  const Counts& before = at_key[0];
  const Counts& after = at_key[1];
  const long long seconds = (after.clock - before.clock) / 1'000'000;
  const auto waits = static_cast<long long>(after.sleeps - before.sleeps + after.second_waits -
                                            before.second_waits);
  EXPECT_GE(seconds, 15);
  EXPECT_GE(waits, 1);
  EXPECT_LE(waits, seconds);
  EXPECT_LE(after.clock_polls - before.clock_polls, waits + 2);
  EXPECT_EQ(after.key_waits, 0);
  // MAIN MENU: one wait for each of its three keys, however long each takes to come, and
  // nothing else: no pause, no look at the clock.
  EXPECT_EQ(at_key.back().key_waits, 3);
  for (std::size_t i = 2; i < at_key.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(at_key[i].sleeps, after.sleeps);
    EXPECT_EQ(at_key[i].second_waits, after.second_waits);
    EXPECT_EQ(at_key[i].clock_polls, after.clock_polls);
    EXPECT_EQ(at_key[i].clock, after.clock);
  }
}

TEST(StartUp, KeysTypedDuringTheNoticeWaitForItsPrompt) {
  TempFolder dir;
  WriteLeague(dir);
  testing::StagedPlatform platform;
  // F9 typed ahead is swallowed by the prompts; the spaces end them; the last F9 ends Pylonix.
  platform.F(9).Type(" ").F(9).Type(" ");
  platform.Later([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);
  EXPECT_EQ(platform.Row(4), Cp437("|     MAIN MENU              |"));
}

TEST(StartUp, MonochromeDisplayWithoutScreenDatUsesItsDefaults) {
  TempFolder dir;
  WriteLeague(dir);
  testing::StagedPlatform platform;
  platform.monochrome = true;
  platform.Type("  ");
  platform.Later([](testing::ScriptedPlatform& p) { p.F(5); });
  platform.Later([](testing::ScriptedPlatform& p) { p.F(9); });
  platform.Later([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);
  EXPECT_EQ(platform.Attr(3, 1), 15);
  EXPECT_EQ(platform.Attr(11, 2), 120);
  EXPECT_EQ(platform.Attr(25, 80), 15);
}

TEST(StartUp, ScreenDatColoursTakeEffectAfterTheFirstClear) {
  TempFolder dir;
  WriteLeague(dir);
  dir.Write("SCREEN.DAT", "3\r\n30 normal\r\n112\r\n");
  testing::StagedPlatform platform;
  std::uint8_t title_attribute = 0;
  platform.Later([&](testing::ScriptedPlatform& p) {
    title_attribute = p.Attr(7, 9);
    p.Type(" ");
  });
  platform.Later([](testing::ScriptedPlatform& p) { p.Type(" "); });
  platform.Later([](testing::ScriptedPlatform& p) { p.F(2); });
  platform.Later([](testing::ScriptedPlatform& p) { p.F(9); });
  platform.Later([](testing::ScriptedPlatform& p) { p.F(9); });
  EXPECT_EQ(RunProgram(platform, dir.Path()).status, 0);
  EXPECT_EQ(title_attribute, 30);  // the title display clears the screen itself
  EXPECT_EQ(platform.Attr(3, 1), 30);
  EXPECT_EQ(platform.Attr(11, 2), 112);
}

struct ColourCase {
  const char* file;  // nullptr: no screen.dat
  ColourSet expected;
};

TEST(StartUp, ScreenDatLinesWithoutAReadableIntegerKeepTheirDefault) {
  const ColourSet defaults = ColourSet::Colour();
  const ColourCase cases[] = {
      {nullptr, {7, 14, 27}},
      {"1\n2\n3\n", {1, 2, 3}},
      {"  -5 and more\n\n+9", {-5, 14, 9}},
      {"99999\nx7\n32767\n", {7, 14, 32767}},
      {"-32768\n-32767\n", {7, -32767, 27}},
      {"4\n", {4, 14, 27}},
      {"", {7, 14, 27}},
      {"+-5\n++6\n+7 and more\n", {7, 14, 7}},
  };
  for (const ColourCase& c : cases) {
    TempFolder dir;
    if (c.file) dir.Write("screen.dat", c.file);
    const ColourSet got = ReadColourFile(dir.Path(), defaults);
    EXPECT_EQ(got.Inactive, c.expected.Inactive) << (c.file ? c.file : "none");
    EXPECT_EQ(got.Normal, c.expected.Normal) << (c.file ? c.file : "none");
    EXPECT_EQ(got.Highlight, c.expected.Highlight) << (c.file ? c.file : "none");
  }
  TempFolder both;
  both.Write("screen.dat", "1\n1\n1\n");
  both.Write("SCREEN.DAT", "2\n2\n2\n");
  EXPECT_EQ(ReadColourFile(both.Path(), defaults).Normal, 1);
}

// Just the year 1980 is replaced. 1979 comes through unchanged, so the rule is an exact match and
// not a lower limit.
TEST(StartUp, A1980ClockYearCountsAs1986) {
  EXPECT_EQ(BuildStartupTables({1980, 3, 4}).TodayYear, 1986);
  const StartupTables tables = BuildStartupTables({1987, 9, 13});
  EXPECT_EQ(tables.TodayYear, 1987);
  EXPECT_EQ(tables.TodayMonth, 9);
  EXPECT_EQ(tables.TodayDay, 13);
  EXPECT_EQ(BuildStartupTables({1979, 1, 1}).TodayYear, 1979);
}

// A clock whose seconds field is read only so often, so that a wait that never ends fails.
struct BoundedClock : testing::ScriptedPlatform {
  int polls_left = 2000;
  // The first 2000 looks are answered and the next one throws, which the ASSERT_NO_THROW around
  // the notice reports as a failure instead of letting the test hang.
  int Seconds() override {
    if (--polls_left < 0) throw testing::ScriptExhausted();
    return ScriptedPlatform::Seconds();
  }
};

// The seconds field goes from 59 back to 0, so a plain comparison of start and end would fail for
// the three later starts. From 44.9 the wait ends at 60.0, after 15.1 seconds; from 59.99 it ends
// at 75.0, where the field reads 15, after 15.01 seconds.
TEST(Notice, LastsMoreThan15SecondsAlsoAcrossTheFullMinute) {
  for (const long long start : {0LL, 44'900'000LL, 50'300'000LL, 59'990'000LL}) {
    BoundedClock platform;
    Console con(platform);
    platform.clock_microseconds = start;
    platform.Type(" ");
    ASSERT_NO_THROW(ShowNotice(con)) << start;
    // The prompt ends at once on the space typed during the notice, so the clock shows the
    // length of the notice itself.
    const long long waited = platform.clock_microseconds - start;
    EXPECT_GT(waited, 15'000'000) << start;
    EXPECT_LT(waited, 17'000'000) << start;
    EXPECT_EQ(platform.Row(25), Padded(25, "Press spacebar to continue")) << start;
    EXPECT_EQ(platform.Row(1), Padded(4, kNoticeText[0])) << start;
  }
}

// The test build's shorter notice (pylonix_short_notice) is counted by the same clock.
TEST(Notice, AShorterWaitLastsMoreThanItsSecondsToo) {
  // The last start reaches the full minute after a hundredth of a second. A notice that merely
  // waited for the field to change once would end there, far short of its second.
  for (const long long start : {0LL, 58'500'000LL, 59'990'000LL}) {
    BoundedClock platform;
    Console con(platform);
    platform.clock_microseconds = start;
    platform.Type(" ");
    ASSERT_NO_THROW(ShowNotice(con, 1)) << start;
    const long long waited = platform.clock_microseconds - start;
    EXPECT_GT(waited, 1'000'000) << start;
    EXPECT_LT(waited, 3'000'000) << start;
    EXPECT_EQ(platform.Row(25), Padded(25, "Press spacebar to continue")) << start;
  }
}

// A clock set back by a few seconds while the notice sleeps: the sleep ends early.
struct ClockSetBack : testing::ScriptedPlatform {
  bool set_back = false;
  // Lets the scripted sleep reach its second and then takes four seconds off the clock. It does so
  // once; repeated after each sleep, it would keep the notice from ever ending.
  void SleepUntilSecond(int second) override {
    ScriptedPlatform::SleepUntilSecond(second);
    if (set_back) return;
    set_back = true;
    clock_microseconds -= 4'000'000;
  }
};

TEST(Notice, AClockSetBackMeanwhileIsLookedAtAgain) {
  ClockSetBack platform;
  Console con(platform);
  // The notice starts in second 20 and waits for second 36. The first sleep gets there but the
  // clock is put back to 32, so the notice must sleep for 36 again; it then ends at 36.0, not 15
  // seconds after the change.
  platform.clock_microseconds = 20'500'000;
  platform.Type(" ");
  ASSERT_NO_THROW(ShowNotice(con));
  EXPECT_EQ(platform.second_waits, (std::vector<int>{36, 36}));
  EXPECT_EQ(platform.clock_microseconds, 36'000'000);
  EXPECT_EQ(platform.Row(25), Padded(25, "Press spacebar to continue"));
}

TEST(WaitForSpace, OnlyTheSpaceBarEndsItAndF10HidesMeanwhile) {
  testing::ScriptedPlatform platform;
  Console con(platform);
  // The prompt is written where the cursor stands, so this places it at row 23, column 21, behind
  // 20 blanks.
  con.MoveTo(23, 21);
  // F10 switches the screen off and on again. The space comes while it is off and does not count,
  // so after the second F10 the wait still goes on until the script runs out, with the screen
  // visible.
  platform.F(9).Type("x\r").Press(key::kUp).F(10).Type(" ").F(10);
  EXPECT_THROW(WaitForSpace(con), testing::ScriptExhausted);
  EXPECT_EQ(con.RowText(23), Padded(20, "Press spacebar to continue"));
  EXPECT_TRUE(con.ScreenVisible());
  EXPECT_EQ(con.AttrAt(23, 21), 14);
  EXPECT_EQ(platform.KeysLeft(), 0u);

  // Without a second F10 the screen stays hidden: the space is swallowed, the script runs out, and
  // the platform shows attribute 0 where the prompt stands.
  platform.F(10).Type(" ");
  EXPECT_THROW(WaitForSpace(con), testing::ScriptExhausted);
  EXPECT_FALSE(con.ScreenVisible());
  EXPECT_EQ(platform.Attr(23, 21), 0);

  // The screen is still hidden from the call before, so this F10 brings it back and the space then
  // ends the wait. The y stays in the queue for whoever reads next, which is why the wait must not
  // flush the keyboard.
  platform.F(10).Type(" ").Type("y");
  EXPECT_NO_THROW(WaitForSpace(con));
  EXPECT_TRUE(con.ScreenVisible());
  EXPECT_EQ(platform.KeysLeft(), 1u);
  EXPECT_EQ(platform.flushes, 0);
}

}  // namespace
}  // namespace pylonix
