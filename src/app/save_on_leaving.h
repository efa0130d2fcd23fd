// The question an editing screen asks when it is left with unsaved changes: "Do you want to
// SAVE (Y/N) ? ". Y writes the statistics file; N shows the screen's reload text for a moment and
// reads the file again, which discards every unsaved change of every screen and season.
#pragma once

#include <string_view>

#include "app/context.h"

namespace pylonix {

inline constexpr std::string_view kSaveQuestion = "Do you want to SAVE (Y/N) ? ";
// How long the N answer and the reload text stay on the screen before the file is read again,
// in Delay units: half a second, as after the program's other short messages.
inline constexpr int kReloadPause = 2000;

struct SaveOnLeaving {
  int row = 0;  // where the question starts
  int column = 0;
  std::string_view reload_message;  // shown before the file is read again
  // Where the reload text goes; row 0 puts it on the question's row, two columns after the
  // answer letter.
  int reload_row = 0;
  int reload_column = 0;
};

// Asks the question and acts on the answer. True when the screen may be left: the file was
// written, or read again. False after a failed save (its message is shown, the question is
// blanked): the typed data stays in memory and the user can save again or answer N.
bool AskSaveOnLeaving(Context& ctx, const SaveOnLeaving& question);

}  // namespace pylonix
