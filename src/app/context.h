// What every screen receives from the shell: the console, the store and its file, the shared
// tables and the per-run changed flags. Nothing else is shared between screens.
#pragma once

#include "app/database_file.h"
#include "console/console.h"
#include "platform/platform.h"
#include "season/season_database.h"
#include "season/statistics_file.h"
#include "season/tables.h"

namespace pylonix {

struct ChangedFlags {
  bool ScheduleChanged = false;
  bool ResultsChanged = false;
  bool SpreadsChanged = false;
};

struct Context {
  Console& con;
  SeasonDatabase& db;
  StatisticsFile& file;
  StartupTables& tables;
  ChangedFlags flags;

  // Writes the store to the statistics file; false (with a message shown) when that failed or
  // when the user chose to keep a file another program changed (app/database_file.h).
  bool SaveDatabase(ChangesWhenNotSaved kept = ChangesWhenNotSaved::kStay) {
    return pylonix::SaveDatabase(con, file, db, kept);
  }
  // Reads the statistics file again, discarding every unsaved change; the file as it is now is
  // what the next save compares with.
  void LoadDatabase() { pylonix::LoadDatabase(con, file, db); }
};

}  // namespace pylonix
