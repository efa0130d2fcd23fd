#include "shell/program.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/context.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/file_snapshot.h"
#include "season/recovery_file.h"
#include "season/statistics_file.h"
#include "season/tables.h"
#include "shell/menus.h"
#include "shell/recovery_offer.h"
#include "shell/title_display.h"
#include "widgets/key_table.h"

namespace pylonix {

namespace {

// The integer at the start of `line`, when there is one in -32767..32767.
bool LeadingInteger(const std::string& line, std::int16_t& value) {
  const char* p = line.data();
  const char* end = p + line.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  // One sign at most: "+-5" is no integer.
  if (p < end && *p == '+' && ++p < end && *p == '-') return false;
  int parsed = 0;
  const auto [rest, error] = std::from_chars(p, end, parsed);
  if (error != std::errc() || rest == p || parsed < -32767 || parsed > 32767) return false;
  value = static_cast<std::int16_t>(parsed);
  return true;
}

}  // namespace

ColourSet ReadColourFile(const std::filesystem::path& directory, ColourSet defaults) {
  std::ifstream in(FileInDirectory(directory, "screen.dat", "SCREEN.DAT"));
  if (!in) return defaults;
  ColourSet colours = defaults;
  std::int16_t* targets[] = {&colours.Inactive, &colours.Normal, &colours.Highlight};
  std::string line;
  for (std::int16_t* target : targets) {
    if (!std::getline(in, line)) break;
    LeadingInteger(line, *target);
  }
  return colours;
}

std::string StatisticsFileNote(const std::filesystem::path& directory) {
  // Looked at the way the load looks at it: never opened when it is not a regular file.
  const FileSnapshot file = FileSnapshot::Take(
      FileInDirectory(directory, "pyldata.dat", "PYLDATA.DAT"), nullptr, kFileBytes);
  const Result<void> loadable = LoadFailure(file, file.GetState() == FileSnapshot::State::kPresent
                                                      ? static_cast<std::size_t>(file.Size())
                                                      : 0);
  if (loadable) return "";
  // What the screen said, unless there is no file: then how to make one.
  if (loadable.GetError().kind == ErrorKind::kNotFound)
    return "Make one with pylonix-league new (your league), demo or import (real seasons).";
  return loadable.Message();
}

StartupTables BuildStartupTables(const CalendarDate& today) {
  StartupTables tables;
  tables.TodayMonth = today.month;
  tables.TodayDay = today.day;
  tables.TodayYear = today.year == 1980 ? 1986 : today.year;
  return tables;
}

void WaitForSpace(Console& con) {
  // F10 blanks the screen and brings it back; it has no label here.
  enum class SpaceKey { kHide };
  static constexpr KeyTable<SpaceKey, 1> kSpaceKeys{{{{10, SpaceKey::kHide, kOffKeyLine}}}};
  con.WriteText("Press spacebar to continue");
  for (;;) {
    const KeyEvent event = con.ReadKeyEvent();
    if (TakeHidingKey(con, kSpaceKeys, SpaceKey::kHide, event)) continue;
    if (event.IsOrdinary(key::kSpace)) return;
  }
}

void ShowNotice(Console& con, int seconds) {
  con.ClearScreen();
  for (int r = 1; r <= static_cast<int>(kNoticeText.size()); ++r) {
    con.MoveTo(r, 5);
    con.WriteName(kNoticeText[r - 1]);
  }
  // Seconds are counted modulo 60; no key is read meanwhile, so keys typed now wait. The
  // program sleeps until the first second that counts and then looks at the clock again, in
  // case it was set meanwhile.
  Platform& platform = con.GetPlatform();
  const int start = platform.Seconds();
  const int first_past = (start + seconds + 1) % 60;
  for (;;) {
    const int now = platform.Seconds();
    const int elapsed = now >= start ? now - start : now - start + 60;
    if (elapsed > seconds) break;
    con.SleepUntilSecond(first_past);
  }
  con.MoveTo(25, 26);
  WaitForSpace(con);
}

namespace {

// `first`, then `second` on a line of its own; either may be empty.
std::string Lines(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return first + second;
  return first + "\n" + second;
}

// The ending hook lives while the store does: an ending from outside keeps the unsaved changes,
// and says what the start left for standard error (`notes`) before where they went.
class KeepOnEnding {
 public:
  KeepOnEnding(Platform& platform, const StatisticsFile& file, const SeasonDatabase& db,
               const std::string& notes)
      : platform_(platform) {
    platform_.SetEndingHook(
        [&file, &db, &notes] { return Lines(notes, KeepUnsavedChanges(file, db)); });
  }
  ~KeepOnEnding() { platform_.SetEndingHook(nullptr); }
  KeepOnEnding(const KeepOnEnding&) = delete;
  KeepOnEnding& operator=(const KeepOnEnding&) = delete;

 private:
  Platform& platform_;
};

}  // namespace

ProgramEnd RunProgram(Platform& platform, const std::filesystem::path& directory,
                      int notice_seconds) {
  // The statistics file of the folder (the colour file is opened where it is read).
  StatisticsFile file(directory);
  // What writes killed part way left goes first: a save's beside the file (where a link to it
  // leads), and in the folder itself what the recovery file's and the report's writes left.
  RemoveStaleTemporaries(file.Path());
  RemoveStaleTemporariesIn(directory);
  // The store, reserved once for the whole run.
  std::unique_ptr<SeasonDatabase> db;
  try {
    db = std::make_unique<SeasonDatabase>();
  } catch (const std::bad_alloc&) {
  }
  // Colours by display, then from screen.dat when it has them.
  Console con(platform);
  con.colours = platform.Monochrome() ? ColourSet::Monochrome() : ColourSet::Colour();
  con.ClearScreen();
  con.colours = ReadColourFile(directory, con.colours);
  // The start-up tables, with today's date.
  StartupTables tables = BuildStartupTables(platform.Today());
  // Without room for the store the program ends with a message.
  if (!db) {
    con.ClearScreen();
    con.MoveTo(12, 20);
    con.WriteText("This program requires more memory");
    con.MoveTo(13, 20);
    con.WriteText("than is available in the computer");
    con.Present();
    return {1};
  }
  // The menus and their state.
  Context ctx{con, *db, file, tables, {}};
  MenuSystem menus(ctx);
  // The first load plays the title display; a missing or short file ends the program.
  TitleDisplay title(con);
  title.TitleOpening();
  LoadDatabase(con, file, *db, [&title](const RecordPosition& at) { title.FollowLoad(at); });
  title.TitleClosing();
  if (file.LoadFailed()) {
    con.Present();
    return {1};
  }
  // From here on, changes that no save has written are kept when the program is ended; what
  // the start has to say on standard error is said then too.
  std::string notes;
  const KeepOnEnding keep(platform, file, *db, notes);
  try {
    // Space ends the title; the notice follows, then what an earlier run kept, if anything.
    con.MoveTo(23, 21);
    WaitForSpace(con);
    ShowNotice(con, notice_seconds);
    OfferRecoveryFile(ctx, notes);
    // MAIN MENU, and the main loop until its F9.
    con.ClearScreen();
    menus.OpenMenu(MenuId::kMain);
    // Between keys the program sleeps: it polls the keyboard only when a key has come.
    while (menus.Running) {
      con.WaitForKey();
      menus.PollMenuKey();
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: what is in the store is kept before the program ends.
    return {1, Lines(notes, KeepUnsavedChanges(file, *db)), true};
  }
  // MAIN MENU stays on screen; the statistics file is not written, but changes no save wrote
  // go to the recovery file.
  con.Present();
  return {0, Lines(notes, KeepUnsavedChanges(file, *db))};
}

}  // namespace pylonix
