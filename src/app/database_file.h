// Loading and saving the statistics file as the user sees it: the file layer reports what
// happened, and these show it — the start-up's "not found" message and the failed-save line.
#pragma once

#include "console/console.h"
#include "season/season_database.h"
#include "season/statistics_file.h"

namespace pylonix {

// The pause that keeps the failed-save message on screen, in Delay units.
inline constexpr int kSaveMessageDelay = 12000;

// Reads the whole file into `db`. When it could not be read completely, says so on rows 23 and
// 24 and pauses; file.LoadFailed() tells the caller.
void LoadDatabase(Console& con, StatisticsFile& file, SeasonDatabase& db);

// Replaces the file with the store's image. On failure the previous file stays whole, a line
// on row 25 says so for a while and then gives the row back, and false is returned.
bool SaveDatabase(Console& con, StatisticsFile& file, const SeasonDatabase& db);

}  // namespace pylonix
