// ENTER NEW SCHEDULE MENU F2 "Delete a team", F3 "Add a team", F4 "Move a team": the current
// season's list of teams changed and saved at once. Each dialogue shows the team list on the
// left and asks its questions from column 43; the menu dispatcher redraws the menus after it.
#include <string>
#include <string_view>

#include "console/bottom_row.h"
#include "schedule/schedule_screens.h"
#include "schedule/team_slots.h"
#include "season/display_name.h"
#include "season/week_queries.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

constexpr int kTextColumn = 43;
constexpr int kThankYouDelay = 2000;
constexpr int kRefusalDelay = 5000;

void WriteAt(Console& con, int row, std::string_view text) {
  con.MoveTo(row, kTextColumn);
  con.WriteText(text);
}

void ShowCurrentTeams(Context& ctx) {
  ctx.con.ClearScreen();
  ShowTeamList(ctx.con, ctx.db, kCurrentSeason, 1, 1);
}

// Row 5: the current season's year and what the dialogue does.
void WriteTitle(Context& ctx, std::string_view title) {
  ctx.con.MoveTo(5, kTextColumn);
  ctx.con.WriteNum4(ctx.db.Year(kCurrentSeason));
  ctx.con.WriteText(title);
}

// A team number typed right after `prompt` on row 7; 0 when F9 left (only where `f9_leaves`).
int ReadTeamNumber(Context& ctx, std::string_view prompt, bool f9_leaves) {
  WriteAt(ctx.con, 7, prompt);
  const int column = kTextColumn + static_cast<int>(prompt.size());
  for (;;) {
    const FieldCode key =
        ctx.con.ReadNumber(7, column, field::kBlank, 1, ctx.db.TeamCount(kCurrentSeason));
    if (key.kind == FieldCode::kValue) return key.value;
    if (key.kind == FieldCode::kExit && f9_leaves) return 0;
  }
}

// A location or nickname of up to 16 characters typed right after `prompt`, written at the
// cursor. "NO_TEAM" is refused as a location: it marks the end of a season's list, so it would
// drop the teams behind it from the list when the file is read again.
std::string ReadName(Console& con, std::string_view prompt, bool is_location) {
  con.WriteText(prompt);
  const int row = con.CursorRow();
  const int field = con.CursorColumn() - 1;
  for (;;) {
    std::string text = con.ReadText(row, field);
    if (!is_location || text != kNoTeam) return text;
    con.MoveTo(row, field + 1);
    con.WriteBlanks(16);
  }
}

// "Thank you.", the save and the pause. A failed save shows why, and the change is taken back
// out of the store, so the store and the file still agree and a dialogue repeated after the
// failure starts from the same list as the first attempt.
void SaveChange(Context& ctx, int row, const SeasonDatabase& before) {
  WriteAt(ctx.con, row, "Thank you.");
  if (!ctx.SaveDatabase(ChangesWhenNotSaved::kUndone)) {
    ctx.db = before;
    WriteAt(ctx.con, row + 1, "The change was not made.");
  }
  ctx.con.Delay(kThankYouDelay);
}

}  // namespace

void DeleteTeam(Context& ctx) {
  ShowCurrentTeams(ctx);
  WriteTitle(ctx, " Team Deletion");
  const int slot = ReadTeamNumber(ctx, "Delete which team ?  ", true);
  if (slot == 0) return;
  // A mistyped number must not cost a club with games: it is named and the user asked first.
  if (HasGames(ctx.db, slot) &&
      !AskOnBottomRow(ctx.con, " Delete " + DisplayName(ctx.db.Team(kCurrentSeason, slot)) +
                                   " and its " + std::to_string(ctx.db.Year(kCurrentSeason)) +
                                   " schedule (Y/N) ? "))
    return;
  const SeasonDatabase before = ctx.db;
  DeleteTeamSlot(ctx.db, slot);
  SaveChange(ctx, 9, before);
}

void AddTeam(Context& ctx) {
  Console& con = ctx.con;
  ShowCurrentTeams(ctx);
  if (ctx.db.TeamCount(kCurrentSeason) >= kTeamSlots) {
    WriteAt(con, 5, "Sorry, this program can only");
    WriteAt(con, 6, "store the information for");
    con.MoveTo(7, kTextColumn);
    con.WriteNum2(kTeamSlots);
    con.WriteText(" teams.");
    con.Delay(kRefusalDelay);
    return;
  }
  if (const int full = SeasonWithoutRoom(ctx.db); full != 0) {
    // An older season still holds 40 clubs: the addition would push its last one out.
    con.MoveTo(5, kTextColumn);
    con.WriteText("Sorry, the ");
    if (ctx.db.Year(full) != 0)
      con.WriteNum4(ctx.db.Year(full));
    else
      con.WriteText("empty");
    con.WriteText(" season holds");
    WriteAt(con, 6, "40 teams already: no team can");
    WriteAt(con, 7, "be added without losing one.");
    con.Delay(kRefusalDelay);
    return;
  }

  const SeasonDatabase before = ctx.db;
  const int slot = AddTeamSlot(ctx.db);
  WriteTitle(ctx, " Team Addition");
  WriteAt(con, 7, "What is the location of this");
  con.MoveTo(8, kTextColumn);
  const std::string location = ReadName(con, "new team ? ", true);
  WriteAt(con, 10, "What is the name of this");
  con.MoveTo(11, kTextColumn);
  const std::string nickname = ReadName(con, "new team ? ", false);
  NameTeamInAllSeasons(ctx.db, slot, location, nickname);
  SaveChange(ctx, 13, before);
}

void MoveTeam(Context& ctx) {
  Console& con = ctx.con;
  ShowCurrentTeams(ctx);
  WriteTitle(ctx, " Team Move");
  if (ctx.db.TeamCount(kCurrentSeason) == 0) {
    // No number would ever be accepted, and the move has no other way out.
    WriteAt(con, 7, "Sorry, there are no teams");
    WriteAt(con, 8, "to move.");
    con.Delay(kRefusalDelay);
    return;
  }
  const int slot = ReadTeamNumber(ctx, "Move which team ? ", false);
  TeamRecord& team = ctx.db.Team(kCurrentSeason, slot);
  con.MoveTo(9, kTextColumn);
  con.WriteText("The ");
  con.WriteName(team.Nickname.View());
  con.WriteText(" are moving from");
  con.MoveTo(10, kTextColumn);
  con.WriteName(team.Location.View());
  const SeasonDatabase before = ctx.db;
  // The older seasons keep the old location: their games were played there.
  team.Location.Set(ReadName(con, " to ? ", true));
  SaveChange(ctx, 12, before);
}

}  // namespace pylonix
