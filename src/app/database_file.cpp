#include "app/database_file.h"

#include <string>
#include <string_view>

#include "console/bottom_row.h"

namespace pylonix {

namespace {

constexpr int kLoadFailureDelay = 2000;

// One line on the bottom row, long enough on screen to be read: the error, or when the writer
// refused what is there, what that is.
void ShowSaveFailure(Console& con, const SaveOutcome& outcome) {
  const std::string line =
      outcome.refused
          ? " The save failed: " + outcome.file_name + " " + outcome.reason + "."
          : " The save failed: " + outcome.file_name + " is unchanged (" + outcome.reason + ").";
  const BottomRowMessage shown(con, line);
  con.Delay(kSaveMessageDelay);
}

// Asks on the bottom row whether to replace the file another program has changed; true for Y.
bool ReplaceChangedFile(Console& con, const std::string& file_name) {
  return AskOnBottomRow(con,
                        " " + file_name + " was changed by another program. Replace it (Y/N) ? ");
}

void ShowNotReplaced(Console& con, const std::string& file_name, ChangesWhenNotSaved kept) {
  const BottomRowMessage shown(
      con, kept == ChangesWhenNotSaved::kStay
               ? " Not saved: " + file_name + " keeps the other program's changes; yours stay here."
               : " " + file_name + " keeps the other program's changes: the change was not made.");
  con.Delay(kSaveMessageDelay);
}

}  // namespace

void LoadDatabase(Console& con, StatisticsFile& file, SeasonDatabase& db,
                  const LoadProgress& progress) {
  if (file.Load(db, progress)) return;
  // What is wrong, from column 21 to the end of the row at most: a missing file, as always,
  // or what stands under its name instead.
  constexpr int kColumn = 21;
  static_assert(kScreenColumns - kColumn + 1 == kLoadFailureWidth);
  con.MoveTo(23, kColumn);
  con.WriteName(
      std::string_view(file.LoadResult().Message()).substr(0, kScreenColumns - kColumn + 1));
  con.MoveTo(24, 32);
  con.WriteText("Pylonix aborted.");
  con.Delay(kLoadFailureDelay);
}

bool SaveDatabase(Console& con, StatisticsFile& file, const SeasonDatabase& db,
                  ChangesWhenNotSaved kept) {
  SaveOutcome outcome = file.Save(db);
  if (outcome.changed_elsewhere) {
    if (!ReplaceChangedFile(con, outcome.file_name)) {
      ShowNotReplaced(con, outcome.file_name, kept);
      return false;
    }
    outcome = file.Save(db, IfChangedElsewhere::kReplace);
  }
  if (!outcome.saved) ShowSaveFailure(con, outcome);
  return outcome.saved;
}

}  // namespace pylonix
