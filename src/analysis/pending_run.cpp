// Temporary stand-ins until the report run is built: the run reports nothing.
#include "analysis/analysis_run.h"

namespace pylonix {

bool RunAnalysis(Context&, const AnalysisQuery&, int) {
  return false;
}

void ClearReportArea(Console& con) {
  for (int row = 3; row <= 23; ++row)
    for (int column = 19; column <= 80; ++column) con.SetChar(row, column, ' ');
}

bool WaitKey(Console& con, int mode) {
  for (;;) {
    const KeyEvent event = con.ReadKeyEvent();
    if (con.TakeHidingKey(event)) continue;
    if (event.IsExtended(key::kF9)) return true;
    if (event.IsOrdinary(mode == 1 ? key::kSpace : key::kEnter)) return false;
  }
}

}  // namespace pylonix
