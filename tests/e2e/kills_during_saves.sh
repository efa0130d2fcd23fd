#!/usr/bin/env bash
# Kills during saves: the real program in tmux at 80 x 25, one session a folder, each with the
# demo league. Every session types a score on the results grid, then saves over and over
# (F5), turning the score round between saves, and is killed (SIGKILL) at a random moment of
# that run of saves. After each kill the statistics file must be whole: the demo league as it
# was or one of the two images the program saves (taken from a session that is not killed),
# and nothing but the file may stay in the folder once the program has started there again
# (the start-up clears what a killed save left; one folder also gets such a file planted).
# The sessions run side by side, each the test build's program whose notice waits a second.
# Usage: kills_during_saves.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
set -u
export LC_ALL=C.UTF-8
build=$(cd "${1:?usage: kills_during_saves.sh BUILD_DIR}" && pwd) || exit 1
program="$build/pylonix_short_notice"
league="$build/pylonix-league"
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: kill test skipped"
  exit 77
fi
pane=setup
[ -x "$program" ] || { echo "FAIL: $program is missing"; exit 1; }
[ -x "$league" ] || { echo "FAIL: $league is missing"; exit 1; }

trials=10
rounds=200 # score turns, each with a save: far more than a session gets through before its kill
seed=${RANDOM}
RANDOM=$seed

work=$(mktemp -d)
trap 'stop_server; rm -rf "$work"' EXIT INT TERM
# shellcheck source-path=SCRIPTDIR source=lib/tmux.sh
. "$(dirname "$0")/lib/tmux.sh"

"$league" demo "$work/demo.dat" >/dev/null || fail "pylonix-league demo failed"
sessions="reference"
for i in $(seq "$trials"); do sessions="$sessions t$i"; done

# run NAME [FOLDER]: starts the program in session NAME in FOLDER (NAME unless told); its pid
# goes to NAME.pid.
run() {
  # shellcheck disable=SC2016 # the inner shell expands them
  start "$1" "$work/${2:-$1}" sh -c 'echo $$ >"$0"; exec "$1"' "$work/$1.pid" "$program"
}
for name in $sessions; do
  mkdir "$work/$name"
  cp "$work/demo.dat" "$work/$name/pyldata.dat"
done
# What a save killed before it could name its file leaves, from a process that has ended.
sh -c 'exit 0' &
ended=$!
wait $ended
stale="$work/t1/.pyldata.dat.new-$ended-0"
head -c 20000 "$work/demo.dat" >"$stale"
for name in $sessions; do run "$name"; done

for pane in $sessions; do wait_at 23 21 "Press spacebar to continue" 10; done
[ ! -e "$stale" ] || fail "the start-up left $stale"
for pane in $sessions; do keys Space; done
for pane in $sessions; do
  wait_at 25 26 "Press spacebar to continue" 20
  keys Space F3
done
score() { keys Up "$1" "$2" Enter "$3" "$4" Enter; } # the first game, from the row below it
for pane in $sessions; do
  wait_for "F5 : SAVE"
  keys Down 2 4 Enter 1 7 Enter
  wait_at 4 68 "17"
done

# The two images the program saves, from the session that stays alive.
pane=reference
keys F5
wait_changed "$work/demo.dat" "$work/reference/pyldata.dat"
cp "$work/reference/pyldata.dat" "$work/first.dat"
score 1 7 2 4
keys F5
wait_changed "$work/first.dat" "$work/reference/pyldata.dat"
cp "$work/reference/pyldata.dat" "$work/second.dat"

# Every other session saves the two images by turns and is killed somewhere in that run.
burst=()
for _ in $(seq "$rounds"); do burst+=(F5 Up 1 7 Enter 2 4 Enter F5 Up 2 4 Enter 1 7 Enter); done
for i in $(seq "$trials"); do
  pane=t$i
  keys "${burst[@]}"
  # Up to a second and a half into a run of saves that would last several seconds.
  delay=$((RANDOM % 1500))
  (
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    kill -KILL "$(cat "$work/$pane.pid")"
  ) &
done
wait

old=0 first=0 second=0 left=0
for i in $(seq "$trials"); do
  pane=t$i
  status=$(wait_end 5)
  [ "$status" = 137 ] || fail "exit status $status, not that of a kill (seed $seed)"
  file="$work/$pane/pyldata.dat"
  if cmp -s "$file" "$work/demo.dat"; then
    old=$((old + 1))
  elif cmp -s "$file" "$work/first.dat"; then
    first=$((first + 1))
  elif cmp -s "$file" "$work/second.dat"; then
    second=$((second + 1))
  else
    fail "after the kill pyldata.dat is none of the images ($(wc -c <"$file") bytes, seed $seed)"
  fi
  cp "$file" "$work/$pane.after"
  left=$((left + $(find "$work/$pane" -mindepth 1 ! -name pyldata.dat | wc -l)))
done

# A run of saves begins within moments of its keys: kills that all came before it tested nothing.
[ $((first + second)) -gt 0 ] || fail "every kill came before the first save (seed $seed)"

# Started again, the program finds the file whole and leaves nothing else beside it.
for i in $(seq "$trials"); do run "again$i" "t$i"; done
for i in $(seq "$trials"); do
  pane=again$i
  wait_at 23 21 "Press spacebar to continue" 10
  beside=$(find "$work/t$i" -mindepth 1 ! -name pyldata.dat -printf '%f ')
  [ -z "$beside" ] || fail "beside the file after the start-up: $beside(seed $seed)"
  cmp -s "$work/t$i/pyldata.dat" "$work/t$i.after" || fail "the start-up changed the file"
done

echo "$trials kills: $old old images, $((first + second)) saved ones; $left temporary files" \
  "left by the kills, none after the start-up (seed $seed)"
echo "kill test passed"
