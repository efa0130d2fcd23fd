#!/usr/bin/env bash
# The real program's notice and its sleep, in tmux at 80 x 25 on the demo league, two programs
# side by side so that the notice's wait is spent once:
#   notice   the title with its banner, then the notice: it lets go after 15 seconds, not before,
#            and the program sleeps on it without waking up
#   idle     (the test build's program with the short notice) in MAIN MENU and in a number field
#            of the results grid it sleeps without waking up, while the notice waits
# Usage: notice_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"
# shellcheck source-path=SCRIPTDIR source=lib/demo_sessions.sh
. "$(dirname "$0")/lib/demo_sessions.sh"

demo_folder notice
demo_folder idle
start notice "$work/notice" "$program"
start idle "$work/idle" "$short_notice"

# --- title and notice -----------------------------------------------------------------------
banner_top="        ☼☼☼☼☼☼   ☼     ☼  ☼         ☼☼☼☼☼   ☼     ☼  ☼☼☼☼☼☼☼  ☼     ☼"
banner_bottom="        ☼           ☼     ☼☼☼☼☼☼☼   ☼☼☼☼☼   ☼     ☼  ☼☼☼☼☼☼☼  ☼     ☼"
pane=notice
wait_at 23 21 "Press spacebar to continue" 10
expect_row 7 "$banner_top"
expect_row 14 "$banner_bottom"
expect_row 16 "                    T h e   F o o t b a l l   P r o g r a m"
expect_row 23 "                    Press spacebar to continue"
keys Space
wait_at 1 5 "PYLONIX  -  a record keeper for professional football seasons"
shown=$(date +%s%N)
expect_row 24 "    This screen stays for a few seconds before you can go on."
expect_row 25 ""
idle 2 "on the notice"

# --- asleep in MAIN MENU and in a number field, while the notice waits ----------------------
past_notice idle
expect_main_menu
idle 2 "in MAIN MENU"
open_results
idle 2 "in a number field"
keys F9
expect_main_menu
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/idle.status") after F9"

# --- the notice lets go after its 15 seconds ---------------------------------------------------
pane=notice
wait_at 25 26 "Press spacebar to continue" 20
waited=$((($(date +%s%N) - shown) / 1000000))
[ $waited -ge 14500 ] || fail "the notice let go after $waited ms"
keys Space
expect_main_menu
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/notice.status") after F9"
for pane in notice idle; do
  cmp -s "$work/$pane.before" "$work/$pane/pyldata.dat" || fail "the file changed"
  [ "$(ls -A "$work/$pane")" = pyldata.dat ] || fail "files left behind: $(ls -A "$work/$pane")"
done

echo "notice session test passed"
