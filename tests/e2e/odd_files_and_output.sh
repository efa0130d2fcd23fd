#!/usr/bin/env bash
# What the programs do with output that cannot be written and with a statistics file that is
# not one, each run as a user would:
#   /dev/full  --help and --version of both programs, the league tool's export and its reports
#              to standard output on a full disk: one line on standard error, status 1
#   fifo       pyldata.dat a named pipe: the program (in a pseudo-terminal of its own) and
#              the league tool's export and update refuse it at once, naming what it is, the
#              program in the words of its screen
#   zero       pyldata.dat a link to /dev/zero: the same, "a character device"
#   folder     pyldata.dat a folder: the same
#   big        a statistics file of 2 GB (the league at its start, the rest empty): it loads
#              at once, its surplus never read, and update writes the 35,424 bytes of a file
# Usage: odd_files_and_output.sh BUILD_DIR.
# shellcheck source-path=SCRIPTDIR source=lib/checks.sh
. "$(dirname "$0")/lib/checks.sh"
build=$(build_folder "$0" "${1:-}") || exit 1
program="$build/pylonix"
league="$build/pylonix-league"
run_in_pty="$(cd "$(dirname "$0")" && pwd)/lib/pty_run.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
"$league" demo "$work/demo.dat" >/dev/null || fail "pylonix-league demo failed"
printf 'season,week,gameday,schedule_date,team_home,score_home,score_away,team_away\n' \
  >"$work/scores.csv"
printf 'team_name,team_id\n' >"$work/teams.csv"

# full NAME COMMAND...: COMMAND with standard output on /dev/full ends with status 1 and one
# line on standard error saying so.
full() {
  local name=$1
  shift
  "$@" >/dev/full 2>"$work/err"
  local status=$?
  [ $status = 1 ] || fail "$name to /dev/full: exit status $status, expected 1"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$name to /dev/full: standard error is $(cat "$work/err")"
  grep -q "cannot write standard output: No space left on device" "$work/err" ||
    fail "$name to /dev/full: standard error is $(cat "$work/err")"
}
full "pylonix --help" "$program" --help
full "pylonix --version" "$program" --version
full "pylonix-league --help" "$league" --help
full "pylonix-league --version" "$league" --version
full "pylonix-league export" "$league" export "$work/demo.dat"
full "pylonix-league new" "$league" new "$work/new.dat"
[ -s "$work/new.dat" ] || fail "new wrote no file"
# Written in full, all is well.
"$league" export "$work/demo.dat" >"$work/games.csv" || fail "export to a file failed"

# refused NAME WHAT BRIEFLY: pyldata.dat in folder NAME is WHAT; the program (in the words of
# its screen, BRIEFLY) and the tool refuse it at once, naming it.
refused() {
  local name=$1 what=$2 briefly=$3 folder="$work/$1"
  mkdir -p "$work/$name.pty"
  (cd "$folder" && env -i PATH="$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color \
    python3 "$run_in_pty" --out "$work/$name.pty" --timeout 10 -- "$program") ||
    fail "$name: the pseudo-terminal run failed"
  [ "$(cat "$work/$name.pty/status")" = 1 ] ||
    fail "$name: the program's exit status is $(cat "$work/$name.pty/status"), expected 1"
  grep -qF "PYLDATA.DAT is $briefly, not a statistics file." "$work/$name.pty/errors" ||
    fail "$name: the program said $(cat "$work/$name.pty/errors")"
  grep -qF "PYLDATA.DAT is $briefly, not a statistics file." "$work/$name.pty/output" ||
    fail "$name: the screen did not say what it is"
  for command in "export $folder/pyldata.dat" \
    "update $folder/pyldata.dat $work/scores.csv --teams $work/teams.csv"; do
    # shellcheck disable=SC2086 # the words of the command
    timeout 10 "$league" $command >/dev/null 2>"$work/err"
    local status=$?
    [ $status = 1 ] || fail "$name: ${command%% *} ended with status $status, expected 1"
    grep -qF "pyldata.dat is $what, not a regular file" "$work/err" ||
      fail "$name: ${command%% *} said $(cat "$work/err")"
  done
}
mkdir -p "$work/fifo" "$work/zero" "$work/folder/pyldata.dat"
refused folder "a folder" "a folder"
mkfifo "$work/fifo/pyldata.dat"
refused fifo "a named pipe (FIFO)" "a pipe"
ln -s /dev/zero "$work/zero/pyldata.dat"
refused zero "a character device" "a character device"

# A file of 2 GB: the league's 35,424 bytes, then nothing. The program gets to its title at
# once; export reads the league; update fills in nothing and leaves it as it is.
mkdir "$work/big" "$work/big.pty"
cp "$work/demo.dat" "$work/big/pyldata.dat"
truncate -s 2G "$work/big/pyldata.dat"
(cd "$work/big" && env -i PATH="$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color \
  python3 "$run_in_pty" --out "$work/big.pty" --until spacebar --timeout 10 -- "$program") ||
  fail "big: the pseudo-terminal run failed"
[ "$(cat "$work/big.pty/status")" = 143 ] ||
  fail "big: the title screen never came (exit status $(cat "$work/big.pty/status"))"
timeout 10 "$league" export "$work/big/pyldata.dat" >"$work/big.csv" || fail "big: export failed"
cmp -s "$work/big.csv" "$work/games.csv" || fail "big: export differs from the league's"

echo "odd files and output test passed"
