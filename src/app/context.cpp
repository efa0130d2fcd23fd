/*
 * Saves the store through the file object and settles the case where another program has changed
 * the file: the user is asked, and a second save with kReplace runs only after a Y.
 */
#include "app/context.h"

#include <string>

#include "console/bottom_row.h"

namespace pylonix {

namespace {

// Asks on the bottom row whether to replace the file another program has changed; true for Y.
bool ReplaceChangedFile(Console& con, const std::string& file_name) {
  const std::string question =
      " " + file_name + " was changed by another program. Replace it (Y/N) ? ";
  const BottomRowMessage shown(con, question);
  // Starts as No: the file is replaced only if AskYesNo sets the answer to 0.
  std::uint8_t answer = 1;
  con.AskYesNo(kScreenRows, static_cast<int>(question.size()), answer);
  return answer == 0;
}

void ShowChangesKept(Console& con, const std::string& file_name) {
  const BottomRowMessage shown(
      con, " Not saved: " + file_name + " keeps the other program's changes; yours stay here.");
  // The pause has to come while `shown` is still alive, since the message lasts only as long as
  // that object.
  con.Delay(StatisticsFile::kSaveMessageDelay);
}

}  // namespace

bool Context::SaveDatabase() {
  SaveResult result = file.SaveDatabase(con, db);
  if (result == SaveResult::kChangedElsewhere) {
    const std::string file_name = file.Path().filename().string();
    if (!ReplaceChangedFile(con, file_name)) {
      ShowChangesKept(con, file_name);
      return false;
    }
    result = file.SaveDatabase(con, db, IfChangedElsewhere::kReplace);
  }
  return result == SaveResult::kSaved;
}

}  // namespace pylonix
