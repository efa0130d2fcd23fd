#!/usr/bin/env bash
# Measures what the program costs the terminal and the machine, on the demo league in tmux at
# 80 x 25 (a private tmux server), under strace:
#   idle   the system calls made in 20 seconds (IDLE_SECONDS) on the notice screen, in MAIN MENU
#          and in a number field, where nothing is typed
#   writes the write calls and bytes that one key's update takes: a move in MAIN MENU, opening a
#          submenu, the standings screen, its expanded view, the next page of an analysis
#          report; beside them a minimal curses program (built here from the text below) making
#          the same kinds of change: a bar moved, a menu opened, a full screen, a page
# Needs strace and tmux (and a C++ compiler with ncursesw for the baseline); not part of
# `make test`. Usage: tools/measure-terminal.sh [BUILD_DIR]   (build/ unless told)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1
program="$build/pylonix"
league="$build/pylonix-league"
idle_seconds=${IDLE_SECONDS:-20}
for tool in strace tmux c++ pkg-config; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is needed (apt-get install $tool)" >&2; exit 1; }
done
if [ ! -x "$program" ] || [ ! -x "$league" ]; then
  echo "build the program first (make)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'stop_server; rm -rf "$work"' EXIT INT TERM
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib/tmux.sh
. "$root/tests/e2e/lib/tmux.sh"

# --- reading the trace ---------------------------------------------------------------------
# strace -f -ttt lines: PID SECONDS.MICROSECONDS call(...) = result
trace_lines() { wc -l <"$1"; }
# calls_between TRACE FROM TO: the system calls started in that span of time.
calls_between() { awk -v from="$2" -v to="$3" '$2 >= from && $2 < to' "$1" | grep -cv -e '<... ' -e ' +++ ' -e ' --- '; }
# writes_after TRACE LINE: "WRITES BYTES" of the writes to the terminal after that line.
writes_after() {
  tail -n +"$(($2 + 1))" "$1" | awk '$3 ~ /^write\(1,/ { n++; bytes += $NF } END { print n + 0, bytes + 0 }'
}
# settle TRACE: until nothing more has been written to the terminal for a third of a second.
terminal_writes() { grep -c '^[0-9]* [0-9.]* write(1,' "$1"; }
settle() {
  local before
  before=$(terminal_writes "$1")
  while sleep 0.33; [ "$(terminal_writes "$1")" != "$before" ]; do before=$(terminal_writes "$1"); done
}
now() { date +%s.%N; }

results=()
# measure_key TRACE NAME TEXT KEY...: the writes of the update that KEY brings, once TEXT shows.
measure_key() {
  local trace=$1 name=$2 text=$3
  shift 3
  settle "$trace"
  local mark
  mark=$(trace_lines "$trace")
  keys "$@"
  wait_for "$text"
  settle "$trace"
  results+=("$(printf '%-34s %s' "$name" "$(writes_after "$trace" "$mark")")")
}
idle_results=()
# measure_idle TRACE NAME: the calls made while nothing is typed, from now for idle_seconds.
measure_idle() {
  local from
  from=$(now)
  sleep "$idle_seconds"
  idle_results+=("$(printf '%-34s %s' "$1" "$(calls_between "$trace" "$from" "$(now)")")")
}

# --- the program -----------------------------------------------------------------------------
mkdir "$work/league"
"$league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
trace="$work/pylonix.trace"
start pylonix "$work/league" strace -f -ttt -qq -o "$trace" "$program"
wait_at 23 21 "Press spacebar to continue" 10
keys Space
wait_for "This screen stays for a few seconds"
measure_idle "notice screen (its 16 s, then prompt)"
wait_at 25 26 "Press spacebar to continue" 5
keys Space
wait_for "MAIN MENU"
settle "$trace"
measure_idle "MAIN MENU"

measure_key "$trace" "MAIN MENU: bar moved (Down)" "MAIN MENU" Down
measure_key "$trace" "submenu opened (F5 SCHEDULE)" "SCHEDULE MENU" F5
measure_key "$trace" "back to MAIN MENU (F9)" "F9  Exit to DOS" F9
measure_key "$trace" "standings screen (F1)" "F5 : EXPAND" F1
measure_key "$trace" "standings expanded view (F5)" "Favorite (vs spread)" F5
keys F9
wait_for "F9  Exit to DOS"
keys F2
wait_for "Pylonix Analysis MENU"
measure_key "$trace" "analysis screen (F2)" "EVENT SELECTION" F2
keys D F2 D
sleep 0.5
measure_key "$trace" "report, first page (F5 START)" "Press spacebar for next page" F5
measure_key "$trace" "report, next page (Space)" "Press spacebar for next page" Space
keys F9
sleep 0.3
keys F9
wait_for "Pylonix Analysis MENU"
keys F9
wait_for "F9  Exit to DOS"
keys F3
wait_for "F5 : SAVE"
settle "$trace"
measure_idle "a number field (F3 results grid)"
keys F9
sleep 0.3
keys F9
wait_for "F9  Exit to DOS"
keys F9
wait_end 10 >/dev/null

# --- the minimal curses baseline ---------------------------------------------------------------
cat >"$work/baseline.cpp" <<'PROGRAM'
// A minimal curses program: a framed menu with a bar (Down moves it), a second menu opened
// beside it with the first dimmed (s), a full screen of new text (f), a page of 20 new lines
// (p); q ends it. Every key's change goes out through one refresh.
#include <curses.h>
#include <clocale>
#include <string>
static void Menu(int top, int left, int items, int bar, short pair) {
  attron(COLOR_PAIR(pair));
  mvaddstr(top, left, ("+" + std::string(28, '-') + "+").c_str());
  for (int i = 0; i < items; ++i) {
    if (i == bar) attron(COLOR_PAIR(3));
    mvaddstr(top + 1 + i, left, ("| Item " + std::to_string(i + 1) + std::string(21, ' ') + "|").c_str());
    if (i == bar) attron(COLOR_PAIR(pair));
  }
  mvaddstr(top + 1 + items, left, ("+" + std::string(28, '-') + "+").c_str());
}
static void Text(int first, int last, char fill) {
  attron(COLOR_PAIR(1));
  for (int row = first; row <= last; ++row)
    mvaddstr(row, 0, (std::to_string(row) + std::string(70, fill) + "  1 2 3").c_str());
}
int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_YELLOW, COLOR_BLACK);
  init_pair(2, COLOR_WHITE, COLOR_BLACK);
  init_pair(3, COLOR_CYAN, COLOR_BLUE);
  bkgd(COLOR_PAIR(1));
  int bar = 0;
  char fill = 'a';
  Menu(2, 0, 6, bar, 1);
  mvaddstr(24, 0, "ready");
  refresh();
  for (int key = getch(); key != 'q'; key = getch()) {
    if (key == KEY_DOWN) Menu(2, 0, 6, bar = (bar + 1) % 6, 1);
    if (key == 's') {
      Menu(2, 0, 6, bar, 2);
      Menu(4, 32, 5, 0, 1);
    }
    if (key == 'f') {
      erase();
      Text(0, 24, fill++);
    }
    if (key == 'p') Text(2, 21, fill++);
    mvaddstr(24, 0, ("done " + std::to_string(key) + "   ").c_str());
    refresh();
  }
  endwin();
}
PROGRAM
# shellcheck disable=SC2046 # the flags are words
c++ -O2 -o "$work/baseline" "$work/baseline.cpp" $(pkg-config --cflags --libs ncursesw) ||
  fail "the baseline does not build"
base_trace="$work/baseline.trace"
start baseline "$work" strace -f -ttt -qq -o "$base_trace" "$work/baseline"
wait_for "ready"
base_results=()
for step in "Down:bar moved (Down):done 258" "s:menu opened beside a dimmed one:done 115" \
  "f:full screen of new text:done 102" "p:page of 20 new lines:done 112"; do
  key=${step%%:*}
  rest=${step#*:}
  results_before=${#results[@]}
  measure_key "$base_trace" "${rest%%:*}" "${rest#*:}" "$key"
  base_results+=("${results[$results_before]}")
  unset "results[$results_before]"
done
keys q
wait_end 10 >/dev/null

echo "System calls while idle for $idle_seconds s (pylonix):"
printf '  %s\n' "${idle_results[@]}"
echo
echo "Writes and bytes per key (pylonix):"
printf '  %s\n' "${results[@]}"
echo
echo "Writes and bytes per key (minimal curses program):"
printf '  %s\n' "${base_results[@]}"
