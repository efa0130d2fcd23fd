/*
 * Offers back the changes an earlier run kept, before the menus open. The recovery file is read
 * into a second store, so the loaded one stays untouched unless the answer is Y. The file is set
 * aside only after that answer, or after a damaged file has been reported, and the space bar then
 * ends the screen.
 */
#include "shell/recovery_offer.h"

#include <memory>
#include <string>

#include "season/recovery_file.h"
#include "shell/program.h"

namespace pylonix {

namespace {

constexpr int kColumn = 5;

void WriteAt(Console& con, int row, const std::string& text) {
  con.MoveTo(row, kColumn);
  con.WriteName(text);
}

// The line that says where the file went, or why it stays.
void SetAside(Context& ctx, int row, const std::string& lead) {
  // An empty name means the file could not be moved and `error` says why. That message takes two
  // rows, so row + 1 has to be free: 13 for a damaged file, 17 after the question.
  std::string error;
  const std::string aside = SetRecoveryFileAside(ctx.file.Path(), error);
  if (!aside.empty()) {
    WriteAt(ctx.con, row, lead + aside + ".");
  } else {
    WriteAt(ctx.con, row, "It could not be set aside (" + error + ");");
    WriteAt(ctx.con, row + 1, "it stays as it is and is offered again at the next start.");
  }
}

}  // namespace

void OfferRecoveryFile(Context& ctx) {
  Console& con = ctx.con;
  auto recovered = std::make_unique<SeasonDatabase>();
  const RecoveryFile found = ReadRecoveryFile(ctx.file.Path(), *recovered);
  if (found.status == RecoveryFile::kNone) return;
  const std::string name = RecoveryPath(ctx.file.Path()).filename().string();
  const std::string statistics = ctx.file.Path().filename().string();
  con.ClearScreen();
  if (found.status == RecoveryFile::kDamaged) {
    WriteAt(con, 8, name + ", kept when Pylonix ended on " + found.written_when + ",");
    WriteAt(con, 9, "is damaged: it " + found.problem + ".");
    WriteAt(con, 10, "It is not loaded; " + statistics + " is used as it is.");
    SetAside(ctx, 12, "It is set aside as ");
  } else {
    WriteAt(con, 8, "When Pylonix ended on " + found.written_when + ", the changes no save");
    WriteAt(con, 9, "had written were kept in " + name + ".");
    WriteAt(con, 11, "Y  takes them up again; the next save writes them to " + statistics + ".");
    WriteAt(con, 12, "N  keeps " + statistics + " as it is and sets them aside.");
    const std::string question = "Take up the unsaved changes (Y/N) ? ";
    WriteAt(con, 14, question);
    // The question is 36 characters long from column 5, so the answer column is 5 + 36 - 1 = 40,
    // its closing blank.
    if (con.AskYesNo(14, kColumn + static_cast<int>(question.size()) - 1)) {
      ctx.db = *recovered;
      ctx.flags.ScheduleChanged = ctx.flags.ResultsChanged = ctx.flags.SpreadsChanged = true;
      SetAside(ctx, 16, "Taken up; the file is set aside as ");
    } else {
      SetAside(ctx, 16, "Set aside as ");
    }
  }
  con.MoveTo(20, kColumn);
  WaitForSpace(con);
}

}  // namespace pylonix
