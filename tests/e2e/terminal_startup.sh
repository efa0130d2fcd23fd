#!/usr/bin/env bash
# The program's first look at its terminal, each run in a pseudo-terminal of its own
# (lib/pty_run.py), where every byte it writes is seen:
#   dumb     TERM=dumb: one line on standard error, exit status 2, nothing sent to the terminal
#   unknown  a TERM the system has no description of: the same, naming TERM and a usual value
#   grow     an 80 x 24 window: the program asks once for 80 x 25 and, granted it, goes on to
#            its title screen
#   tmux     the same window inside a multiplexer: no request, the enlarge message instead
#   no-input standard input from /dev/null: refused at once like dumb, naming standard input
#   nohup    input and output both redirected, as nohup leaves them: refused the same way
#   input-ends  keys from a terminal that goes away while the program runs: it ends as on a
#            hang-up, the terminal restored
# Usage: terminal_startup.sh BUILD_DIR.
set -u
build=$(cd "${1:?usage: terminal_startup.sh BUILD_DIR}" && pwd) || exit 1
program="$build/pylonix"
league="$build/pylonix-league"
run_in_pty="$(cd "$(dirname "$0")" && pwd)/lib/pty_run.py"
fail() {
  echo "FAIL ($case): $*"
  exit 1
}
case=setup
[ -x "$program" ] || fail "$program is missing"
[ -x "$league" ] || fail "$league is missing"
command -v python3 >/dev/null 2>&1 || fail "python3 is missing"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/league"
"$league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"

# run NAME ENV... -- PTY_RUN_OPTIONS...: runs the program in the league's folder with only these
# variables besides PATH and the locale, so the caller's TMUX, STY or TERM cannot leak in.
run() {
  case=$1
  shift
  local vars=()
  while [ "$1" != -- ]; do
    vars+=("$1")
    shift
  done
  shift
  mkdir "$work/$case"
  (cd "$work/league" &&
    env -i PATH="$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8 "${vars[@]}" \
      python3 "$run_in_pty" --out "$work/$case" "$@" -- "$program") ||
    fail "the pseudo-terminal run failed"
}
status() { cat "$work/$case/status"; }
errors() { cat "$work/$case/errors"; }
# requests: how many resize requests the program wrote.
requests() { grep -ao $'\e\[8;[0-9]*;[0-9]*t' "$work/$case/output" | wc -l; }
wrote() { grep -aqF -- "$1" "$work/$case/output"; }

# refused TEXT...: the program ended with status 2, wrote one line on standard error holding
# every TEXT, and left the terminal as it was: not a byte written to it, its modes unchanged.
refused() {
  [ "$(status)" = 2 ] || fail "exit status $(status), expected 2; standard error: $(errors)"
  [ "$(wc -l <"$work/$case/errors")" = 1 ] || fail "standard error is not one line: $(errors)"
  for text in "$@"; do
    grep -qF -- "$text" "$work/$case/errors" || fail "standard error lacks '$text': $(errors)"
  done
  [ ! -s "$work/$case/output" ] || fail "wrote to the terminal: $(od -c "$work/$case/output" | head)"
  [ "$(cat "$work/$case/modes")" = kept ] || fail "the terminal's modes changed"
}

run dumb TERM=dumb -- --size 80x25
refused "TERM=dumb" "cannot place the cursor or clear the screen" "80 x 25"

run unknown TERM=pylonix-no-such-terminal -- --size 80x25
refused "TERM=pylonix-no-such-terminal" "unknown" "TERM=xterm-256color"
errors | grep -qi "error opening terminal" && fail "the terminal library spoke: $(errors)"

# The window grows when asked, as most terminal emulators do, and the title screen follows.
run grow TERM=xterm-256color -- --size 80x24 --grow --until spacebar
[ "$(requests)" = 1 ] || fail "$(requests) resize requests, expected 1"
wrote $'\e[8;25;80t' || fail "the request is not for 80 x 25"
[ "$(cat "$work/$case/size")" = 80x25 ] || fail "the window is $(cat "$work/$case/size")"
[ "$(status)" = 143 ] || fail "the title screen never came (exit status $(status))"
[ "$(cat "$work/$case/modes")" = kept ] || fail "the terminal's modes were not restored"

# Inside tmux or screen the window is not the program's to resize: it asks the user instead.
run tmux TERM=xterm-256color TMUX=/tmp/tmux-1/default,1,0 -- --size 80x24 --until "Please enlarge"
[ "$(requests)" = 0 ] || fail "a resize request inside a multiplexer"
wrote "(It is 80 x 24 now.)" || fail "the enlarge message lacks the window's size"
[ "$(status)" = 143 ] || fail "the enlarge message never came (exit status $(status))"

run screen TERM=screen-256color -- --size 80x24 --until "Please enlarge"
[ "$(requests)" = 0 ] || fail "a resize request under screen's TERM"

# No terminal to read keys from: nothing is drawn and the program does not wait for ever.
run no-input TERM=xterm-256color -- --stdin /dev/null --timeout 2
refused "standard input is not a terminal" "start it in a terminal window"

case="nohup"
(cd "$work/league" && exec timeout 2 env TERM=xterm-256color "$program" </dev/null \
  >"$work/nohup.out" 2>"$work/nohup.err")
status=$?
[ $status = 2 ] || fail "exit status $status, expected 2"
[ "$(cat "$work/nohup.err")" = "pylonix: standard input and output are not terminals; pylonix \
reads its keys from a terminal and draws its screen there, so start it in a terminal window" ] ||
  fail "standard error: $(cat "$work/nohup.err")"
[ ! -s "$work/nohup.out" ] || fail "wrote to standard output: $(od -c "$work/nohup.out" | head)"

# Input that ends while the program runs, with no hang-up signal to tell: it ends all the same,
# and saves nothing.
cp "$work/league/pyldata.dat" "$work/before.dat"
run input-ends TERM=xterm-256color -- --input-ends-after "Press spacebar" --timeout 15
[ "$(status)" = 129 ] || fail "exit status $(status), expected 129 (as on a hang-up)"
[ "$(cat "$work/$case/modes")" = kept ] || fail "the terminal's modes were not restored"
wrote $'\e[?1049l' || fail "the alternate screen was not left"
cmp -s "$work/before.dat" "$work/league/pyldata.dat" || fail "the statistics file changed"
[ "$(ls -A "$work/league")" = pyldata.dat ] || fail "files left behind: $(ls -A "$work/league")"

echo "terminal start-up test passed"
