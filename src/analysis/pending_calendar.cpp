// Temporary stand-in until the calendar is built: the framed weekday list.
#include "season/calendar.h"

namespace pylonix {

void WeekdayPicker(Console& con, int top, int left) {
  for (int i = 1; i <= 7; ++i) {
    con.MoveTo(top + i, left);
    con.WriteBlanks(10);
    con.MoveTo(top + i, left + 1);
    con.WriteNum2(i);
    con.MoveTo(top + i, left + 3);
    con.WriteChar(')');
    con.MoveTo(top + i, left + 5);
    con.WriteName(kDayNames[i].substr(0, 3));
    con.MoveTo(top + i, left + 8);
    con.WriteChar('.');
  }
  con.DrawFrame(top, left, top + 8, left + 10);
}

}  // namespace pylonix
