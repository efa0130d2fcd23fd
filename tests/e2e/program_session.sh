#!/usr/bin/env bash
# End-to-end sessions of the real program in tmux at 80 x 25, each in a folder of its own:
#   main     the demo league: MAIN MENU, standings, upcoming games, one score typed and saved,
#            exit; the file holds the score on both teams' entries and nothing else changed
#   missing  no statistics file: the two abort lines, a failing exit status and the note on
#            how to make a file
# The main session runs the test build's program with the short notice: the title, the notice
# and the program's sleep are notice_session.sh's, the read-only files read_only_session.sh's.
# Usage: program_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"
# shellcheck source-path=SCRIPTDIR source=lib/demo_sessions.sh
. "$(dirname "$0")/lib/demo_sessions.sh"

demo_folder main
mkdir "$work/missing"
start missing "$work/missing" "$program"
start_program main "$work/main"

# --- no statistics file ---------------------------------------------------------------------
pane=missing
status=$(wait_end 10)
[ "$status" = 1 ] || fail "exit status $status without a statistics file"
# The last screen stays on the terminal: its rows are the first lines the pane shows.
frame=$(pane_history)
line23=$(sed -n 23p <<<"$frame")
line24=$(sed -n 24p <<<"$frame")
[ "$line23" = "                    Statistics file \"PYLDATA.DAT\" not found." ] ||
  fail "row 23 of the last screen is '$line23'"
[ "$line24" = "                               Pylonix aborted." ] ||
  fail "row 24 of the last screen is '$line24'"
# Below the last screen the terminal says how to make a statistics file, then the prompt.
note="Make one with pylonix-league new (your league), demo or import (real seasons)."
next=$(sed -n '25,$p' <<<"$frame" | grep -m 1 -v '^ *$')
[ "$next" = "$note" ] || fail "after the last screen comes '$next', not the note"
prompt_follows "$(grep -nxF -- "$note" <<<"$frame" | cut -d: -f1)" "$frame"
[ -z "$(ls -A "$work/missing")" ] || fail "a file was created: $(ls -A "$work/missing")"

# --- standings --------------------------------------------------------------------------------
pane=main
expect_main_menu
keys F1
wait_at 1 29 "Year : 1986"
expect_row 3 "                 AFC East                                NFC East"
screen=$(screen_text)
for heading in "AFC Central" "AFC West" "NFC Central" "NFC West"; do
  grep -qE "^.{17}$heading|^.{57}$heading" <<<"$screen" ||
    fail "no heading $heading at column 18 or 58"
done
keys F9
expect_main_menu

# --- upcoming games: the first open week's games, stepped through and back --------------------
keys F2
wait_for "F1  Analyze upcoming games"
keys F1
wait_at 6 35 "RECENT MATCHUPS"
expect_at 1 29 "Year : 1986  Week :"
expect_at 12 35 "COMMON OPPONENTS"
expect_row 25 "F1 : 1983    F2 : 1984    F3 : 1985    F4 : 1986 F5 : NEXT  F6 : PREV  F9 : EXIT"
first_game=$(row 3)
[ -n "${first_game// /}" ] || fail "no game shown"
keys F5
within 5 eval '[ "$(row 3)" != "$first_game" ]' || fail "F5 did not show the next game"
keys F6
within 5 eval '[ "$(row 3)" = "$first_game" ]' || fail "F6 did not go back to the first game"
keys F9
wait_for "F1  Analyze upcoming games"
keys F9
expect_main_menu

# --- results: one score typed and saved -------------------------------------------------------
open_results
type_score
keys F5
wait_changed "$work/main.before" "$work/main/pyldata.dat"
wait_at 25 1 "  F1 : 1983    F2 : 1984    F3 : 1985    F4 : 1986   F5 : SAVE    F9 : EXIT"
keys F9
expect_main_menu
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/main.status") after F9"

# The file differs from the demo league in exactly the four score bytes of the game.
python3 - "$work/main.before" "$work/main/pyldata.dat" "$week" "$visitor" "$home" <<'PYTHON' ||
import sys

before, after = (open(name, "rb").read() for name in sys.argv[1:3])
week = int(sys.argv[3])
visitor_name, home_name = (name.rstrip() for name in sys.argv[4:6])
RECORD, TEAMS = 216, 41
if len(before) != 164 * RECORD or len(after) != len(before):
    sys.exit(f"file sizes {len(before)} and {len(after)}")


def record(s, t):
    return ((s - 1) * TEAMS + (t - 1)) * RECORD


def location(data, s, t):
    field = data[record(s, t) + 18 : record(s, t) + 36]
    return field[1 : 1 + min(field[0], 17)].decode("latin-1")


def year(data, s):
    at = record(s, TEAMS)
    return data[at + 36] | data[at + 37] << 8


season = next(s for s in range(1, 5) if year(before, s) == 1986)
slots = {location(before, season, t): t for t in range(1, 41)}
visitor, home = slots[visitor_name], slots[home_name]
entry = 30 + 6 * week
word = before[record(season, visitor) + entry] | before[record(season, visitor) + entry + 1] << 8
if word & 0x3F != home:
    sys.exit(f"{visitor_name} (slot {visitor}) does not play slot {home} in week {week}")
expected = bytearray(before)
for slot, points_for, points_against in ((visitor, 24, 17), (home, 17, 24)):
    at = record(season, slot) + entry
    if before[at + 3] != 100 or before[at + 4] != 100:
        sys.exit(f"slot {slot} had a result before: {before[at + 3]}-{before[at + 4]}")
    expected[at + 3], expected[at + 4] = points_for, points_against
changed = [i for i in range(len(after)) if after[i] != expected[i]]
if changed:
    sys.exit(f"{len(changed)} bytes not as expected, first at offset {changed[0]}")
PYTHON
  fail "the saved file is not the demo league with the one score"
[ "$(cmp -l "$work/main.before" "$work/main/pyldata.dat" | wc -l)" = 4 ] ||
  fail "cmp does not count four changed bytes"
[ "$(ls -A "$work/main")" = pyldata.dat ] || fail "files left behind: $(ls -A "$work/main")"

# After the end MAIN MENU stays on the terminal, the prompt below it.
history=$(pane_history)
for i in "${!main_menu[@]}"; do
  [ "$(sed -n "$((i + 3))p" <<<"$history")" = "${main_menu[$i]}" ] ||
    fail "line $((i + 3)) after the end is '$(sed -n "$((i + 3))p" <<<"$history")'"
done
prompt_follows 12 "$history"
screen_text | grep -qF "${main_menu[1]}" || fail "MAIN MENU is not in view after the end"

echo "program session test passed"
