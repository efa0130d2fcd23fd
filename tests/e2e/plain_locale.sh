#!/usr/bin/env bash
# The program in a locale without UTF-8 (LC_ALL=C), in tmux at 80 x 25: an analysis report of
# the demo league shows each half point of a spread as "+" ("Dg 6+"), never as "%" or a digit.
# (tmux writes down the frames, drawn from the terminal's line-drawing set, by their letters.)
# Usage: plain_locale.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

mkdir "$work/league"
"$league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
start plain "$work/league" env LANG=C LC_ALL=C "$short_notice"
wait_at 23 21 "Press spacebar to continue" 10
keys Space
wait_at 25 26 "Press spacebar to continue" 20
keys Space
wait_for "F1  Standings"
underdog_report
# The report area, columns 19..80 of rows 3..22: its spreads and nothing that reads as a
# percentage.
report=$(screen_text | sed -n 3,22p | cut -c19-80)
grep -q "Dg[ 1][0-9]+ [WLT]" <<<"$report" || fail "no half point shown as +: $report"
grep -q "%" <<<"$report" && fail "a % in the report: $report"
grep -q "Dg[ 1][0-9]  [WLT]" <<<"$report" || fail "no whole spread: $report"
keys Space
wait_for "record :"
keys Enter
wait_for "F6 : PRINT"
keys F9
wait_for "Pylonix Analysis MENU"
keys F9
wait_gone "Pylonix Analysis MENU"
keys F9
[ "$(wait_end)" = 0 ] || fail "the program did not end cleanly"

echo "plain locale test passed"
