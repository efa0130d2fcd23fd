#include "app/database_file.h"

#include <string>

#include "console/bottom_row.h"

namespace pylonix {

namespace {

constexpr int kLoadFailureDelay = 2000;

// One line on the bottom row, long enough on screen to be read.
void ShowSaveFailure(Console& con, const std::string& file_name, const std::string& reason) {
  const BottomRowMessage shown(
      con, " The save failed: " + file_name + " is unchanged (" + reason + ").");
  con.Delay(kSaveMessageDelay);
}

// Asks on the bottom row whether to replace the file another program has changed; true for Y.
bool ReplaceChangedFile(Console& con, const std::string& file_name) {
  const std::string question =
      " " + file_name + " was changed by another program. Replace it (Y/N) ? ";
  const BottomRowMessage shown(con, question);
  std::uint8_t answer = 1;
  con.AskYesNo(kScreenRows, static_cast<int>(question.size()), answer);
  return answer == 0;
}

void ShowChangesKept(Console& con, const std::string& file_name) {
  const BottomRowMessage shown(
      con, " Not saved: " + file_name + " keeps the other program's changes; yours stay here.");
  con.Delay(kSaveMessageDelay);
}

}  // namespace

void LoadDatabase(Console& con, StatisticsFile& file, SeasonDatabase& db,
                  const LoadProgress& progress) {
  if (file.Load(db, progress)) return;
  con.MoveTo(23, 21);
  con.WriteText("Statistics file \"PYLDATA.DAT\" not found.");
  con.MoveTo(24, 32);
  con.WriteText("Pylonix aborted.");
  con.Delay(kLoadFailureDelay);
}

bool SaveDatabase(Console& con, StatisticsFile& file, const SeasonDatabase& db) {
  SaveOutcome outcome = file.Save(db);
  if (outcome.changed_elsewhere) {
    if (!ReplaceChangedFile(con, outcome.file_name)) {
      ShowChangesKept(con, outcome.file_name);
      return false;
    }
    outcome = file.Save(db, IfChangedElsewhere::kReplace);
  }
  if (!outcome.saved) ShowSaveFailure(con, outcome.file_name, outcome.reason);
  return outcome.saved;
}

}  // namespace pylonix
