#include "app/save_on_leaving.h"

namespace pylonix {

bool AskSaveOnLeaving(Context& ctx, const SaveOnLeaving& question) {
  Console& con = ctx.con;
  const int last_column = question.column + static_cast<int>(kSaveQuestion.size()) - 1;
  con.MoveTo(question.row, question.column);
  con.WriteText(kSaveQuestion);
  if (con.AskYesNo(question.row, last_column)) {
    if (ctx.SaveDatabase()) return true;
    // The save showed why it failed; the screen goes on with the typed data.
    con.MoveTo(question.row, question.column);
    con.WriteBlanks(static_cast<int>(kSaveQuestion.size()) + 1);
    return false;
  }
  if (question.reload_row == 0)
    con.MoveTo(question.row, last_column + 3);
  else
    con.MoveTo(question.reload_row, question.reload_column);
  con.WriteText(question.reload_message);
  // The answer and the reload text are shown and held a moment: the screen is left right after.
  con.Delay(kReloadPause);
  ctx.LoadDatabase();
  return true;
}

}  // namespace pylonix
