// The screen cells of a won-lost-tied record shared by several screens: the "(ww-ll-tt)" record
// of the week grid and the upcoming games, and the five-cell percentage of the standings and the
// analysis report.
#pragma once

#include "console/console.h"
#include "season/win_loss_tie.h"

namespace pylonix {

// Ten cells at the cursor: "(", won, "-", lost, "-", tied, ")", each count in two cells with the
// tens blank below 10.
void WriteWonLostTied(Console& con, const WinLossTie& record);

// Five cells at the cursor: "1.000" for 1000, otherwise a blank, a point and three digits with
// leading zeros (a value outside 0..999 is written as 0).
void WritePct(Console& con, int pct);

}  // namespace pylonix
