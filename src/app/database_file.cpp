#include "app/database_file.h"

#include <array>
#include <string>

namespace pylonix {

namespace {

constexpr int kLoadFailureDelay = 2000;

// One line on row 25, long enough on screen to be read; what it covered comes back afterwards.
void ShowSaveFailure(Console& con, const std::string& file_name, const std::string& reason) {
  std::string message = " The save failed: " + file_name + " is unchanged (" + reason + ").";
  message.resize(kScreenColumns, ' ');
  std::array<std::uint8_t, kScreenColumns> characters{};
  std::array<std::uint8_t, kScreenColumns> attributes{};
  for (int column = 1; column <= kScreenColumns; ++column) {
    characters[column - 1] = con.CharAt(kScreenRows, column);
    attributes[column - 1] = con.AttrAt(kScreenRows, column);
  }
  const int row = con.CursorRow();
  const int column = con.CursorColumn();
  for (int c = 1; c <= kScreenColumns; ++c)
    con.SetChar(kScreenRows, c, static_cast<std::uint8_t>(message[c - 1]));
  con.PaintCells(kScreenRows, 1, kScreenColumns, static_cast<std::uint8_t>(con.colours.Highlight));
  con.Delay(kSaveMessageDelay);
  for (int c = 1; c <= kScreenColumns; ++c) {
    con.SetChar(kScreenRows, c, characters[c - 1]);
    con.PaintCells(kScreenRows, c, c, attributes[c - 1]);
  }
  con.MoveTo(row, column);
}

}  // namespace

void LoadDatabase(Console& con, StatisticsFile& file, SeasonDatabase& db) {
  file.Load(db, [&con] {
    con.MoveTo(23, 21);
    con.WriteText("Statistics file \"PYLDATA.DAT\" not found.");
    con.MoveTo(24, 32);
    con.WriteText("Pylonix aborted.");
    con.Delay(kLoadFailureDelay);
  });
}

bool SaveDatabase(Console& con, StatisticsFile& file, const SeasonDatabase& db) {
  const SaveOutcome outcome = file.Save(db);
  if (!outcome.saved) ShowSaveFailure(con, outcome.file_name, outcome.reason);
  return outcome.saved;
}

}  // namespace pylonix
