// The program's spine: start-up, the main loop and shutdown, on any platform.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/platform.h"
#include "season/tables.h"

namespace pylonix {

// How long the notice stays before its prompt: more than this many seconds by the clock.
inline constexpr int kNoticeSeconds = 15;

// How a run of the program ended.
struct ProgramEnd {
  int status = 0;  // the exit status: 0 after F9 in MAIN MENU, 1 otherwise
  // The lines for standard error: the games a recovery file taken up at the start could not
  // bring in, then where the changes went that no save had written; empty when there were none.
  std::string closing_note = {};
  // The run ended for want of memory (the status is then 1): the caller says so once the
  // terminal is given back.
  bool out_of_memory = false;
};

// Runs the whole program with its files in `directory`: status 0 after F9 in MAIN MENU, 1 when
// the start-up could not go on. Changes that no save has written when the program ends (by F9,
// from outside through the platform's ending hook, or for want of memory in the main loop) go
// to the recovery file, and the closing note says so, after the lines naming the games a
// recovery file taken up at the start could not bring in (shell/recovery_offer.h).
// Only a test build's copy of the program passes a shorter notice.
ProgramEnd RunProgram(Platform& platform, const std::filesystem::path& directory,
                      int notice_seconds = kNoticeSeconds);

// The line the terminal shows below the last screen when a start-up in `directory` ended for
// want of a readable statistics file: how to make one when there is none, otherwise what is
// wrong with it, in the words of the screen. Empty when the file there can be read whole.
std::string StatisticsFileNote(const std::filesystem::path& directory);

// The start-up state with today's date; a clock still at 1980 was never set and counts as 1986.
StartupTables BuildStartupTables(const CalendarDate& today);

// Writes "Press spacebar to continue" at the cursor and waits for the space bar; F10 blanks and
// restores the screen meanwhile.
void WaitForSpace(Console& con);

// The three colours from screen.dat (SCREEN.DAT when only that exists), one integer at the
// start of each line; a missing file or a line without a readable integer keeps the default.
ColourSet ReadColourFile(const std::filesystem::path& directory, ColourSet defaults);

// The notice screen: the text, then more than `seconds` seconds by the clock, then the prompt.
void ShowNotice(Console& con, int seconds = kNoticeSeconds);

inline constexpr std::array<std::string_view, 24> kNoticeText = {
    "PYLONIX  -  a record keeper for professional football seasons",
    "",
    "Pylonix keeps up to four seasons of up to 40 teams each: the teams",
    "and their divisions, the schedule, every final score and the point",
    "spread set for each game. From that history it shows the division",
    "standings of any week and answers questions about past games: how a",
    "team, a division or a conference fared as favourite or as underdog,",
    "at home or away, straight up and against the spread.",
    "",
    "All of its data lives in one file, pyldata.dat, in the current",
    "directory. The file is read whole at start-up and written only when",
    "you save; keep a copy of it before large changes.",
    "",
    "Keys:",
    "  F1 .. F8     choose a menu entry, or an action of a screen",
    "  F9           leave a screen or a menu; in MAIN MENU it ends Pylonix",
    "  F10          blank the screen; F10 again brings it back",
    "  Up, Down     move the bar of a menu; Enter runs the marked entry",
    "  ESC + digit  ESC then 1 .. 9 or 0 stands for F1 .. F9 or F10, for",
    "               terminals that keep the function keys for themselves",
    "",
    "Digits and letters fill the fields; arrows move between them.",
    "",
    "This screen stays for a few seconds before you can go on.",
};

}  // namespace pylonix
