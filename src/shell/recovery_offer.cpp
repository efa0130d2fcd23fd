#include "shell/recovery_offer.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "season/recovery_file.h"
#include "season/recovery_merge.h"
#include "shell/program.h"

namespace pylonix {

namespace {

constexpr int kColumn = 5;
// The question's row; the lines above it end on the row before the blank one above it.
constexpr int kQuestionRow = 14;
constexpr int kAnswerRow = 16;
constexpr int kPromptRow = 20;

void WriteAt(Console& con, int row, const std::string& text) {
  con.MoveTo(row, kColumn);
  con.WriteName(text);
}

// Lines that end just above row `last + 1`.
void WriteEndingAt(Console& con, int last, const std::vector<std::string>& lines) {
  int row = last - static_cast<int>(lines.size()) + 1;
  for (const std::string& line : lines) WriteAt(con, row++, line);
}

// The line that says where the file went, or why it stays.
void SetAside(Context& ctx, int row, const std::string& lead) {
  const Result<std::string> aside = SetRecoveryFileAside(ctx.file.Path());
  if (aside) {
    WriteAt(ctx.con, row, lead + *aside + ".");
  } else {
    WriteAt(ctx.con, row, "It could not be set aside (" + aside.Message() + ");");
    WriteAt(ctx.con, row + 1, "it stays as it is and is offered again at the next start.");
  }
}

// How the recovery file's changes meet the statistics file as it was loaded.
enum class Base {
  kUnknown,    // an earlier version's file, which kept no base
  kUnchanged,  // the file is as the changes were made on
  kMerged,     // changed since: the changes go onto it game by game
  kWhole,      // changed in its seasons or teams: only the whole store can be taken
};

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void OfferRecoveryFile(Context& ctx, std::string& notes) {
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
    con.MoveTo(kPromptRow, kColumn);
    WaitForSpace(con);
    return;
  }

  // What Y takes up: the recovered store, or the session's changes on the file as loaded.
  Base base = Base::kUnknown;
  auto merged = std::make_unique<SeasonDatabase>(ctx.db);
  std::vector<std::string> both_changed;
  if (!found.base.empty()) {
    const StatisticsImage& now = ctx.file.Image();
    base = std::equal(now.begin(), now.end(), found.base.begin()) ? Base::kUnchanged : Base::kWhole;
  }
  if (base == Base::kWhole) {
    auto was = std::make_unique<SeasonDatabase>();
    DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(found.base.data(), kFileBytes),
                        *was);
    if (ChangesMergeable(*was, *recovered, ctx.db)) {
      base = Base::kMerged;
      both_changed = MergeSessionChanges(*was, *recovered, *merged);
    }
  }

  std::vector<std::string> choices;
  switch (base) {
    case Base::kUnknown:
    case Base::kUnchanged:
      choices.push_back("Y  takes them up again; the next save writes them to " + statistics + ".");
      break;
    case Base::kMerged:
      choices.push_back("Y  takes them up game by game into " + statistics +
                        " as it is now (the next save");
      choices.push_back("   writes both); " +
                        (both_changed.empty()
                             ? std::string("no game was changed in both places.")
                             : "where both changed a game, " + statistics +
                                   "'s stays: " + Counted(both_changed.size(), "game.", "games.")));
      break;
    case Base::kWhole:
      choices.push_back("Y  takes them up whole: the next save writes them over the newer");
      choices.push_back("   " + statistics + ", and what was changed there since is lost.");
      break;
  }
  choices.push_back("N  keeps " + statistics + " as it is and sets them aside.");
  std::vector<std::string> lines = {
      "When Pylonix ended on " + found.written_when + ", the changes no save",
      "had written were kept in " + name + ".",
  };
  const std::string changed = statistics + " was changed after these changes were made.";
  if (base == Base::kUnknown)
    lines.push_back("Their age cannot be checked: they may be older than " + statistics + ".");
  if (base == Base::kMerged || base == Base::kWhole) lines.push_back(changed);
  if (base == Base::kWhole) {
    lines.push_back("It no longer holds the same seasons and teams: they can only be taken");
    lines.push_back("up whole.");
  }
  // The choices end two rows above the question, the account two rows above the choices.
  const int choices_top = kQuestionRow - 1 - static_cast<int>(choices.size());
  WriteEndingAt(con, choices_top - 2, lines);
  WriteEndingAt(con, kQuestionRow - 2, choices);

  const std::string question = "Take up the unsaved changes (Y/N) ? ";
  WriteAt(con, kQuestionRow, question);
  if (con.AskYesNo(kQuestionRow, kColumn + static_cast<int>(question.size()) - 1)) {
    ctx.db = base == Base::kMerged ? *merged : *recovered;
    ctx.flags.ScheduleChanged = ctx.flags.ResultsChanged = ctx.flags.SpreadsChanged = true;
    // Named from here on, however the program ends.
    for (const std::string& game : both_changed)
      notes.append(notes.empty() ? "" : "\n")
          .append("pylonix: not taken up from " + name + ", as " + statistics + " changed it too: ")
          .append(cp437::TextToUtf8(game));
    SetAside(ctx, kAnswerRow, "Taken up; the file is set aside as ");
    if (!both_changed.empty())
      WriteAt(con, kAnswerRow + 2,
              both_changed.size() == 1
                  ? std::string("The game not taken up is named when Pylonix ends.")
                  : "The " + Counted(both_changed.size(), "game", "games") +
                        " not taken up are named when Pylonix ends.");
  } else {
    SetAside(ctx, kAnswerRow, "Set aside as ");
  }
  con.MoveTo(kPromptRow, kColumn);
  WaitForSpace(con);
}

}  // namespace pylonix
