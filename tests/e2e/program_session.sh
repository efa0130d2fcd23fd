#!/usr/bin/env bash
# End-to-end sessions of the real program in tmux at 80 x 25, each in a folder of its own:
#   main     the demo league: title, notice, MAIN MENU, standings, upcoming games, one score
#            typed and saved, exit; the file holds the score on both teams' entries and nothing
#            else changed; on the notice, in MAIN MENU and in a number field it sleeps without
#            waking up
#   missing  no statistics file: the two abort lines, a failing exit status and the note on
#            how to make a file
#   rodir    a read-only folder: the save fails with the message, the file stays as it was
#   rofile   a read-only file: the same, also when the save is asked for on leaving
# The sessions run side by side, so the notice's wait is spent once.
# Usage: program_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

# The read-only sessions need a user the permissions hold for: the superuser writes anywhere,
# so then the program runs as nobody.
unprivileged=()
read_only=yes
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null 2>&1; then
    unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$work"
  else
    read_only=
    echo "running as the superuser without setpriv: read-only sessions skipped"
  fi
fi

demo_folder() {
  mkdir "$work/$1"
  "$league" demo "$work/$1/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
  cp "$work/$1/pyldata.dat" "$work/$1.before"
}
demo_folder main
mkdir "$work/missing"
if [ -n "$read_only" ]; then
  demo_folder rodir
  demo_folder rofile
  if [ "$(id -u)" = 0 ]; then chown -R 65534:65534 "$work/rodir" "$work/rofile"; fi
  chmod 555 "$work/rodir"
  chmod 444 "$work/rofile/pyldata.dat"
fi

start main "$work/main" "$program"
start missing "$work/missing" "$program"
if [ -n "$read_only" ]; then
  start rodir "$work/rodir" "${unprivileged[@]}" "$program"
  start rofile "$work/rofile" "${unprivileged[@]}" "$program"
fi
sessions="main${read_only:+ rodir rofile}"

# prompt_follows ROW HISTORY: after the last screen's row ROW the next line with anything on it
# in the pane's HISTORY is the one the shell wrote when the program had ended.
prompt_follows() {
  local next
  next=$(sed -n "$(($1 + 1)),\$p" <<<"$2" | grep -m 1 -v '^ *$')
  [ "$next" = "[$pane ended]" ] || fail "after row $1 of the last screen comes '$next'"
}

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

# --- title and notice -----------------------------------------------------------------------
banner_top="        ☼☼☼☼☼☼   ☼     ☼  ☼         ☼☼☼☼☼   ☼     ☼  ☼☼☼☼☼☼☼  ☼     ☼"
banner_bottom="        ☼           ☼     ☼☼☼☼☼☼☼   ☼☼☼☼☼   ☼     ☼  ☼☼☼☼☼☼☼  ☼     ☼"
for pane in $sessions; do
  wait_at 23 21 "Press spacebar to continue" 10
done
pane=main
expect_row 7 "$banner_top"
expect_row 14 "$banner_bottom"
expect_row 16 "                    T h e   F o o t b a l l   P r o g r a m"
expect_row 23 "                    Press spacebar to continue"
for pane in $sessions; do keys Space; done

pane=main
wait_at 1 5 "PYLONIX  -  a record keeper for professional football seasons"
shown=$(date +%s%N)
expect_row 24 "    This screen stays for a few seconds before you can go on."
expect_row 25 ""
idle 2 "on the notice"
wait_at 25 26 "Press spacebar to continue" 20
waited=$((($(date +%s%N) - shown) / 1000000))
[ $waited -ge 14500 ] || fail "the notice let go after $waited ms"
for pane in $sessions; do
  wait_at 25 26 "Press spacebar to continue" 5
  keys Space
done

main_menu=(
  "╔════════════════════════════╗"
  "║     MAIN MENU              ║"
  "║----------------------------║"
  "║ F1  Standings              ║"
  "║ F2  Pylonix Analysis       ║"
  "║ F3  Enter results          ║"
  "║ F4  Las Vegas point spread ║"
  "║ F5  Schedule               ║"
  "║ F9  Exit to DOS            ║"
  "╚════════════════════════════╝"
)
expect_main_menu() {
  wait_at 4 1 "${main_menu[1]}"
  expect_rows 1 "" ""
  expect_rows 3 "${main_menu[@]}"
  [ -z "$(screen_text | sed -n '13,25p' | tr -d ' \n')" ] || fail "more than MAIN MENU on screen"
}

# --- standings --------------------------------------------------------------------------------
pane=main
expect_main_menu
idle 2 "in MAIN MENU"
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
start_results() {
  keys F3
  wait_for "F5 : SAVE"
  week=$(at 1 49 2)
  visitor=$(at 4 22 17)
  home=$(at 4 51 17)
  if [ -z "${visitor// /}" ] || [ -z "${home// /}" ]; then fail "no first game on the week grid"; fi
  if [ "$pane" = main ]; then idle 2 "in a number field"; fi
  keys Down 2 4 Enter 1 7 Enter
  wait_at 4 68 "17"
  expect_at 4 39 "24"
}
start_results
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

# --- read-only folder and file: the save fails and says why; nothing changes ------------------
save_failed=" The save failed: pyldata.dat is unchanged (Permission denied)."
question="Do you want to SAVE (Y/N) ?" # and a blank, which capture-pane drops
if [ -n "$read_only" ]; then
  for pane in rodir rofile; do
    expect_main_menu
    start_results
    keys F5
    wait_at 25 1 "$save_failed"
    wait_at 25 3 "F1 : 1983" 6 # the message stays a while, then the key line is back
    expect_at 4 39 "24"
  done
  # Leaving asks whether to save; in the read-only folder N brings the file's content back.
  pane=rodir
  keys F9
  wait_at 24 19 "$question"
  keys n
  expect_main_menu
  keys F3 # the store holds the file's content again: no score, nothing to save
  wait_for "F5 : SAVE"
  expect_at 4 22 "$visitor      at    "
  [ -z "$(at 4 68 2)" ] || fail "the home score is still there"
  keys F9
  expect_main_menu
  # Y to a read-only file fails again; the screen goes on with the typed score, and N leaves.
  pane=rofile
  keys F9
  wait_at 24 19 "$question"
  keys y
  wait_at 25 1 "$save_failed"
  wait_at 25 3 "F1 : 1983" 6
  expect_row 24 ""
  expect_at 4 39 "24"
  keys F9
  wait_at 24 19 "$question"
  keys n
  expect_main_menu
  for pane in rodir rofile; do
    keys F9
    [ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"
    cmp -s "$work/$pane.before" "$work/$pane/pyldata.dat" || fail "the file changed"
    [ "$(ls -A "$work/$pane")" = pyldata.dat ] || fail "files left behind: $(ls -A "$work/$pane")"
  done
fi

echo "program session test passed"
