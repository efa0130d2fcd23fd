// Loading and saving the statistics file as the user sees it: the file layer reports what
// happened, and these show it — the start-up's failed-load message, the failed-save line and
// the question when another program has changed the file.
#pragma once

#include "console/console.h"
#include "season/season_database.h"
#include "season/statistics_file.h"

namespace pylonix {

// The pause that keeps the failed-save message on screen, in Delay units.
inline constexpr int kSaveMessageDelay = 12000;

// Reads the whole file into `db`, telling `progress` of every record position. When it could
// not be read completely, says so on rows 23 and 24 (the file not found, or what is wrong with
// what is there: StatisticsFile::LoadResult) and pauses; file.LoadFailed() tells the caller.
void LoadDatabase(Console& con, StatisticsFile& file, SeasonDatabase& db,
                  const LoadProgress& progress = {});

// Replaces the file with the store's image. On failure the previous file stays whole, a line
// on row 25 says so for a while and then gives the row back, and false is returned. When
// another program has changed the file since it was loaded or saved here, row 25 asks first
// whether to replace it: Y saves, N writes nothing, says so for a while and returns false, so
// the screen keeps its changes and its changed flag.
// `kept` says what happens to the changes when nothing is saved: the screen keeps them
// (kStay), or takes them back out of the store (kUndone, the team changes), which the N
// message then says.
enum class ChangesWhenNotSaved { kStay, kUndone };
bool SaveDatabase(Console& con, StatisticsFile& file, const SeasonDatabase& db,
                  ChangesWhenNotSaved kept = ChangesWhenNotSaved::kStay);

}  // namespace pylonix
