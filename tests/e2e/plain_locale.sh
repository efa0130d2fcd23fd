#!/usr/bin/env bash
# The program in a locale without UTF-8, in tmux at 80 x 25: LC_ALL=C, and ISO-8859-1 (built
# here with localedef, in a folder of the test's own), whose character set has the half sign.
# In both an analysis report of the demo league shows each half point of a spread as "+"
# ("Dg 6+"), never as "%", a digit or the locale's own sign.
# (tmux writes down the frames, drawn from the terminal's line-drawing set, by their letters.)
# Usage: plain_locale.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

mkdir "$work/league" "$work/locales"
"$league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
latin1="$work/locales/en_US.ISO-8859-1"
localedef -i en_US -f ISO-8859-1 "$latin1" >"$work/localedef.out" 2>&1 ||
  fail "localedef could not build an ISO-8859-1 locale: $(cat "$work/localedef.out")"
[ "$(LOCPATH="$work/locales" LC_ALL=en_US.ISO-8859-1 locale charmap 2>/dev/null)" = ISO-8859-1 ] ||
  fail "the ISO-8859-1 locale built is not taken"

# report NAME ENV...: the program with these settings, its report's first page and its end.
report() {
  local name=$1
  shift
  start "$name" "$work/league" env "$@" "$short_notice"
  wait_at 23 21 "Press spacebar to continue" 10
  keys Space
  wait_at 25 26 "Press spacebar to continue" 20
  keys Space
  wait_for "F1  Standings"
  underdog_report
  # The report area, columns 19..80 of rows 3..22: its spreads and nothing that reads as a
  # percentage.
  local area
  area=$(screen_text | sed -n 3,22p | cut -c19-80)
  grep -q "Dg[ 1][0-9]+ [WLT]" <<<"$area" || fail "$name: no half point shown as +: $area"
  grep -q "%" <<<"$area" && fail "$name: a % in the report: $area"
  grep -q "Dg[ 1][0-9]  [WLT]" <<<"$area" || fail "$name: no whole spread: $area"
  grep -q "Dg[ 1][0-9][^ +0-9]" <<<"$area" && fail "$name: a half point not shown as +: $area"
  keys Space
  wait_for "record :"
  keys Enter
  wait_for "F6 : PRINT"
  keys F9
  wait_for "Pylonix Analysis MENU"
  keys F9
  wait_gone "Pylonix Analysis MENU"
  keys F9
  [ "$(wait_end)" = 0 ] || fail "$name: the program did not end cleanly"
}
report plain LANG=C LC_ALL=C
report latin1 LOCPATH="$work/locales" LANG=C LC_ALL=en_US.ISO-8859-1

echo "plain locale test passed"
