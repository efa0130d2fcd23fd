#!/usr/bin/env bash
# Two programs on one statistics file, each in a terminal of its own (tmux at 80 x 25), and the
# league tool writing the same file while one of them is open:
#   one saves a score; two saves another and is asked on the bottom row whether to replace the
#   file changed by another program: N keeps one's file and two's score on its screen, and
#   leaving asks to save again; Y replaces the file;
#   one leaves without a question, answers N on leaving after a new score (a reload) and then
#   saves without a question: the file has both programs' scores;
#   the league tool replaces the file; one's next save asks, N keeps the tool's file.
# Usage: two_programs.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

folder="$work/league"
file="$folder/pyldata.dat"
mkdir "$folder"
"$league" demo "$file" >/dev/null || fail "pylonix-league demo failed"
cp "$file" "$work/demo.dat"

question=" pyldata.dat was changed by another program. Replace it (Y/N) ?" # and a blank
kept=" Not saved: pyldata.dat keeps the other program's changes; yours stay here."
save_question="Do you want to SAVE (Y/N) ?"
key_line="  F1 : 1983    F2 : 1984    F3 : 1985    F4 : 1986   F5 : SAVE    F9 : EXIT"

# score FILE ROW: "points for-points against" of the visitor of game ROW of the week shown,
# by the visitor's name on the screen of the current pane (the week and names come from it).
score() {
  python3 - "$1" "$(at 1 49 2)" "$(at $((3 + $2)) 22 17)" <<'PYTHON'
import sys

data = open(sys.argv[1], "rb").read()
week, name = int(sys.argv[2]), sys.argv[3].rstrip()
RECORD, TEAMS = 216, 41


def record(s, t):
    return ((s - 1) * TEAMS + (t - 1)) * RECORD


def year(s):
    at = record(s, TEAMS)
    return data[at + 36] | data[at + 37] << 8


season = next(s for s in range(1, 5) if year(s) == 1986)
for t in range(1, 41):
    field = data[record(season, t) + 18 : record(season, t) + 36]
    if field[1 : 1 + min(field[0], 17)].decode("latin-1") == name:
        at = record(season, t) + 30 + 6 * week
        print(f"{data[at + 3]}-{data[at + 4]}")
        break
else:
    sys.exit(f"no team {name}")
PYTHON
}
# expect_score ROW SCORE: the file holds SCORE for game ROW of the week shown.
expect_score() {
  local got
  got=$(score "$file" "$1") || fail "cannot read the file"
  [ "$got" = "$2" ] || fail "the file holds $got for game $1, expected $2"
}
# type_score ROW VISITOR HOME: from the week field, the two-digit scores of game ROW; the
# cursor goes on to the next game, and back up to the week field.
type_score() {
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys "${2:0:1}" "${2:1:1}" Enter "${3:0:1}" "${3:1:1}" Enter
  wait_at $((3 + $1)) 68 "$3"
  for ((i = 0; i <= $1; i++)); do keys Up; done
}
results() {
  keys F3
  wait_at 25 1 "$key_line"
}
# wait_saved COPY: until the file differs from COPY.
wait_saved() { wait_changed "$1" "$file"; }

start one "$folder" "$short_notice"
start two "$folder" "$short_notice"
past_notice one two

# --- one saves a score of game 1 --------------------------------------------------------------
pane=one
results
expect_score 1 "100-100"
type_score 1 24 17
keys F5
# The file is written only where no question comes first: its new bytes are the marker.
wait_saved "$work/demo.dat"
expect_score 1 "24-17"
expect_row 25 "$key_line" # no question: nobody else had changed the file
cp "$file" "$work/one.dat"

# --- two saves a score of game 2: asked; N keeps the file, the score stays on screen ----------
pane=two
results
type_score 2 21 10
keys F5
wait_at 25 1 "$question"
keys n
wait_at 25 1 "$kept"
wait_at 25 1 "$key_line" 6
cmp -s "$work/one.dat" "$file" || fail "N changed the file"
expect_at 5 39 "21"
expect_at 5 68 "10"
expect_at 4 39 "  " # two never loaded one's score of game 1
# Nothing was saved, so leaving asks; Y asks again about the other program's file; Y saves.
keys F9
wait_at 24 19 "$save_question"
keys y
wait_at 25 1 "$question"
keys y
wait_at 4 1 "║     MAIN MENU              ║"
pane=one # the names and week of one's grid read the file
expect_score 2 "21-10"
expect_score 1 "100-100"
cp "$file" "$work/two.dat"

# --- one: no question on leaving without changes; a reload takes two's file -------------------
pane=one
keys F9
wait_at 4 1 "║     MAIN MENU              ║"
results
type_score 3 30 13
keys F9
wait_at 24 19 "$save_question"
keys n
wait_at 4 1 "║     MAIN MENU              ║"
cmp -s "$work/two.dat" "$file" || fail "the reload changed the file"
results
expect_at 5 39 "21"
expect_at 4 39 "  " # one's score of game 1, typed before the reload, is gone
type_score 1 24 17
keys F5
wait_saved "$work/two.dat" # written, so not asked first
expect_row 25 "$key_line" # the reload took the file as it was: no question
expect_score 1 "24-17"
expect_score 2 "21-10"
expect_score 3 "100-100"

# --- the league tool replaces the file while one is open --------------------------------------
"$league" demo --force "$file" >/dev/null || fail "pylonix-league demo --force failed"
type_score 3 30 13
keys F5
wait_at 25 1 "$question"
keys n
wait_at 25 1 "$kept"
wait_at 25 1 "$key_line" 6
cmp -s "$work/demo.dat" "$file" || fail "N changed the league tool's file"

for pane in one two; do
  [ "$pane" = one ] && { keys F9; wait_at 24 19 "$save_question"; keys n; }
  wait_at 4 1 "║     MAIN MENU              ║"
  keys F9
  [ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"
done
cmp -s "$work/demo.dat" "$file" || fail "leaving changed the file"
[ "$(ls -A "$folder")" = pyldata.dat ] || fail "files left behind: $(ls -A "$folder")"

echo "two programs test passed"
