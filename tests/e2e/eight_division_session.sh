#!/usr/bin/env bash
# Eight divisions on a fresh league, typed in tmux at 80 x 25: "Enter schedule" sets up 2001 (the
# league's clubs in six divisions), then 2002, whose question aligns the clubs in the eight; F5
# moves Atlanta from the NFC West to the NFC South and F1 saves. The standings show 2001 in six
# divisions and 2002 in eight, and an independent reader checks the saved division bytes.
# Usage: eight_division_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

mkdir "$work/league"
"$league" new "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league new failed"
cp "$work/league/pyldata.dat" "$work/fresh.dat"

# set_up YEAR DAY: the year, 17 weeks, September, opening Sunday DAY.
set_up() {
  menu F1 3 43 "Schedule for what year ?"
  keys "${1:0:1}" "${1:1:1}" "${1:2:1}" "${1:3:1}" Enter
  wait_at 6 43 "the regular season ?    16"
  keys 1 7 Enter
  wait_at 18 43 "season start ?   9"
  keys Enter
  wait_at 21 43 "opening Sunday fall on ?"
  keys "${2:0:1}" Enter
}
# save_season: F1 in the editor, until the file is written; then F9 back to the menu.
save_season() {
  cp "$work/league/pyldata.dat" "$work/before-save.dat"
  keys F1
  wait_changed "$work/before-save.dat" "$work/league/pyldata.dat"
  keys F9
  wait_at 15 34 "     ENTER NEW SCHEDULE MENU "
}

start_program first "$work/league"
menu F5 4 34 "     SCHEDULE MENU        "
menu F3 15 34 "     ENTER NEW SCHEDULE MENU "

# --- 2001: six divisions, nothing asked ----------------------------------------------------------
set_up 2001 9
wait_at 1 45 "2001 Atlanta Falcons"
expect_at 2 50 "NFC West   "
save_season

# --- 2002: the clubs aligned in the eight, Atlanta moved to the NFC South ------------------------
set_up 2002 8
wait_at 5 43 "Align the teams in the eight"
expect_at 6 43 "divisions of 2002 (Y/N) ?"
keys Y
wait_at 1 45 "2002 Atlanta Falcons"
expect_at 2 50 "NFC West   "
keys F5
wait_at 2 50 "AFC East   "
keys F5 F5 F5 F5 F5
wait_at 2 50 "NFC North  "
keys F5
wait_at 2 50 "NFC South  "
save_season
menu F9 4 34 "     SCHEDULE MENU        "
menu F9 4 1 "║     MAIN MENU              ║"

# --- the standings of both seasons ---------------------------------------------------------------
keys F1
wait_at 1 29 "Year :"
keys F3
wait_at 1 36 "2001"
expect_at 3 18 "AFC East   "
expect_at 3 58 "NFC East"
expect_at 5 2 "Buffalo"
expect_at 10 18 "AFC Central"
expect_at 15 18 "AFC West   "
expect_at 10 58 "NFC Central"
expect_at 16 58 "NFC West"
expect_at 17 42 "Atlanta"
keys F4
wait_at 1 36 "2002"
expect_rows 3 \
  "                 AFC East                                NFC East" \
  "                 W  L  T  Pct.  PF  PA                   W  L  T  Pct.  PF  PA"
expect_at 5 2 "Buffalo"
expect_at 9 2 "N.Y. Jets"
expect_at 10 18 "AFC North  "
expect_at 11 2 "Cincinnati"
expect_at 15 18 "AFC South  "
expect_at 16 18 "AFC West   "
expect_at 10 58 "NFC North"
expect_at 16 58 "NFC South"
expect_at 17 42 "Atlanta"
expect_at 18 58 "NFC West"
expect_at 19 42 "L.A. Rams"
expect_row 24 ""
keys F9
wait_at 4 1 "║     MAIN MENU              ║"
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"

# --- the file, read without the program's code ---------------------------------------------------
python3 - "$work/fresh.dat" "$work/league/pyldata.dat" <<'PYTHON' || fail "the saved divisions are not as typed"
import sys

fresh, saved = (open(name, "rb").read() for name in sys.argv[1:3])
RECORD, TEAMS = 216, 41


def at(s, t):
    return ((s - 1) * TEAMS + (t - 1)) * RECORD


def year(data, s):
    r = at(s, TEAMS)
    return data[r + 36] | data[r + 37] << 8


if (year(saved, 3), year(saved, 4)) != (2001, 2002):
    sys.exit(f"seasons 3 and 4 are {year(saved, 3)} and {year(saved, 4)}")
aligned = {1: 9, 2: 10, 3: 12, 4: 13, 5: 14, 6: 16}
for t in range(1, 29):
    before = fresh[at(4, t) + 213]
    if saved[at(3, t) + 213] != before:
        sys.exit(f"2001 slot {t}: division {saved[at(3, t) + 213]}, was {before}")
    expected = 15 if t == 1 else aligned[before]  # Atlanta moved to the NFC South
    if saved[at(4, t) + 213] != expected:
        sys.exit(f"2002 slot {t}: division {saved[at(4, t) + 213]}, expected {expected}")
PYTHON
echo "eight-division session test passed"
