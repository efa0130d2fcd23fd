#!/usr/bin/env bash
# Captures screens of the real program on the demo league, as text, and writes them into the
# README between its screen markers:
#   <!-- screen: NAME -->   the block down to the next <!-- end screen --> is replaced
# The screens: main-menu (MAIN MENU with the schedule menus cascaded), standings (1986),
# results (the week grid of 1983, week 9) and analysis (the last page of a report).
# The program runs in tmux at 80 x 25 on a private tmux server, in a UTF-8 locale; in a test
# build its copy pylonix_short_notice, whose notice waits a second, stands in for it.
# With --check nothing is written: the README's screens are compared with the captured ones,
# and the differences shown; the status is 1 when any differs.
# Usage: tools/capture-screens.sh [--check] BUILD_DIR [README]
# Exits 77 when tmux is not installed.
set -u
export LC_ALL=C.UTF-8
check=
if [ "${1:-}" = --check ]; then
  check=yes
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: tools/capture-screens.sh [--check] BUILD_DIR [README]}" && pwd) || exit 1
readme=${2:-$root/README.md}
[ -f "$readme" ] || { echo "no $readme" >&2; exit 1; }
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: screens not captured"
  exit 77
fi
work=$(mktemp -d)
trap 'stop_server; rm -rf "$work"' EXIT INT TERM
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib/tmux.sh
. "$root/tests/e2e/lib/tmux.sh"
pane=capture

mkdir "$work/league" "$work/screens"
"$build/pylonix-league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"

# settled: the screen once two looks a fifth of a second apart agree (the program draws a
# screen in more than one write).
settled() {
  local before now
  before=$(screen_text)
  for _ in $(seq 50); do
    sleep 0.2
    now=$(screen_text)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
  fail "the screen never settled"
}
# capture NAME: the screen, without its trailing empty rows, into screens/NAME.
capture() {
  settled
  screen_text | sed -e ':a' -e '/^\n*$/{$d;N;ba' -e '}' >"$work/screens/$1"
}

program=$build/pylonix
[ ! -x "$build/pylonix_short_notice" ] || program=$build/pylonix_short_notice
start capture "$work/league" "$program"
wait_at 23 21 "Press spacebar to continue" 10
keys Space
wait_at 25 26 "Press spacebar to continue" 20
keys Space
wait_for "F1  Standings"

keys F5
wait_for "SCHEDULE MENU"
keys F1
wait_for "REVIEW SCHEDULE MENU"
capture main-menu
keys F9
within 5 eval '! shows "REVIEW SCHEDULE MENU"' || fail "REVIEW SCHEDULE MENU stayed"
keys F9
within 5 eval '! shows "SCHEDULE MENU"' || fail "SCHEDULE MENU stayed"

keys F1
wait_at 1 29 "Year : 1986"
capture standings
keys F9
wait_for "F1  Standings"

keys F3
wait_for "F5 : SAVE"
keys F1
wait_at 1 29 "Year : 1983"
capture results
keys F9
wait_for "F1  Standings"

underdog_report
keys Space
wait_for "record :"
capture analysis

# The README with these screens in place of its own.
awk -v screens="$work/screens" '
  /^<!-- screen: [a-z-]+ -->$/ {
    print
    name = $3
    file = screens "/" name
    if ((getline line < file) <= 0) { print "no screen " name > "/dev/stderr"; exit 1 }
    print "```text"
    do print line; while ((getline line < file) > 0)
    print "```"
    skipping = 1
    next
  }
  /^<!-- end screen -->$/ { skipping = 0 }
  !skipping { print }
' "$readme" >"$work/README.md" || exit 1
[ "$(grep -c '^<!-- screen: ' "$readme")" = 4 ] || fail "$readme does not have the four screen markers"

if [ -n "$check" ]; then
  if ! diff -u --label "$readme" --label "the screens the program draws" "$readme" "$work/README.md"; then
    echo "The README's screens differ from what the program draws; tools/capture-screens.sh rewrites them."
    exit 1
  fi
  echo "the README's screens match the program"
else
  cat "$work/README.md" >"$readme"
  echo "screens written into $readme"
fi
