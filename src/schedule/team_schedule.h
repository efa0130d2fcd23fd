// What the schedule screens by team share, beside their entry points in schedule_screens.h: the
// season set-up that "Enter schedule" runs, one team's editing in the schedule editor, and one
// panel of the review by team. The tests drive them on their own.
#pragma once

#include <optional>

#include "app/context.h"
#include "schedule/schedule_screens.h"

namespace pylonix {

// Where the set-up asks for its answers: in the right half, from column 43.
inline constexpr int kDialogueColumn = 43;

// Asks the three questions of a new season of `year` and, once all are answered, shifts the
// seasons below `slot` down when `shift` is set (ShiftSeasons) and sets the slot up. Nothing
// changes when the user leaves with Up on the first question or will not drop a season that
// holds results (kAbandoned): the year is asked again.
enum class SetUpOutcome { kSetUp, kAbandoned };
SetUpOutcome SetUpSeason(Context& ctx, int slot, int year, bool shift);

// Edits one team's schedule; returns the team to edit next, or nothing once F9 has ended the
// editor.
std::optional<int> EditTeamSchedule(Context& ctx, int season, int team);

// One panel of the review by team: side 0 the left half, 1 the right half.
void DrawTeamPanel(Context& ctx, int season, int team, int side);

}  // namespace pylonix
