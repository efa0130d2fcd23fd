#!/usr/bin/env bash
# End-to-end check of the terminal platform: a program runs in tmux at 80 x 25 on a private
# tmux server; keys go in with send-keys, the screen comes back with capture-pane.
# Usage: terminal_smoke.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
set -u
build=${1:?usage: terminal_smoke.sh BUILD_DIR}
program="$build/pylonix_console_demo"
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: terminal smoke test skipped"
  exit 77
fi
[ -x "$program" ] || { echo "FAIL: $program is missing"; exit 1; }

work=$(mktemp -d)
trap 'stop_server; rm -rf "$work"' EXIT INT TERM
# shellcheck source-path=SCRIPTDIR source=lib/tmux.sh
. "$(dirname "$0")/lib/tmux.sh"
pane=e2e
# Every start gets a server of its own, so one shutting down never meets the next.
server=0

hex() { T send-keys -t "$pane" -H "$@"; }
# start_terminal TERM ARGS...: runs the program in a fresh pane with that TERM; the shell around
# it records the tty modes before and after and the exit status, then says DONE.
start_terminal() {
  term=$1
  shift
  stop_server
  server=$((server + 1))
  socket=tmux$server
  rm -f "$work/before" "$work/after" "$work/status"
  T new-session -d -x 80 -y 25 -s "$pane" \
    "env -u NO_COLOR TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c '
       stty -g > \"$work/before\"
       \"$program\" $*
       echo \$? > \"$work/status\"
       stty -g > \"$work/after\"
       echo DONE
       exec sleep 600'" || fail "tmux would not start"
}
program_pid() { pgrep -P "$(T display -p -t "$pane" '#{pane_pid}')" | head -n 1; }
# expect_restored STATUS: the program ended with STATUS and gave the terminal back as it was.
expect_restored() {
  wait_for DONE
  [ "$(cat "$work/status")" = "$1" ] || fail "exit status $(cat "$work/status"), expected $1"
  cmp -s "$work/before" "$work/after" || fail "tty modes not restored"
  [ "$(T display -p -t "$pane" '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(T display -p -t "$pane" '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
}
result() { wait_for "Result :  $1"; }

# --- the screen, the field and the keys -----------------------------------------------------
start_terminal tmux-256color
wait_for "Console demo"
expect_row 1 "                             Console demo"
expect_row 3 "         ╔═══════════════════════════════════════════════════════════╗"
expect_row 4 "         ║                                                           ║"
expect_row 9 "         ╚═══════════════════════════════════════════════════════════╝"
expect_row 11 "             3½ ░▒▓█▄▀ ☺←⌂"
T capture-pane -e -p -t e2e | sed -n 1p | grep -qF "$(printf '\033[96m\033[44mConsole demo')" ||
  fail "title not light cyan on blue"

keys 1 2 F3
result 5312
keys Escape 5                       # ESC and a digit at once, as a terminal macro sends them
result 5500
keys Escape; sleep 0.3; keys 7      # ESC and a digit typed by hand
result 5700
hex 1b 5b 31 31 7e                  # ESC [ 1 1 ~ (rxvt, PuTTY F1): unknown to tmux-256color
result 5100
hex 1b 5b 5b 42                     # ESC [ [ B (Linux console F2)
result 5200
keys 4 2 Enter
result "  42"
expect_row 5 "         ║   Number ?  42                                            ║"
keys 7 BSpace 9                     # Backspace is ignored by a number field
wait_for "Number ?  79"
keys Up
result 1000

# F10 hides everything; keys are ignored until F10 restores it.
keys F10
i=0
while [ -n "$(screen_text | tr -d ' \n')" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
[ -z "$(screen_text | tr -d ' \n')" ] || fail "F10 left something on the screen"
keys_taken 3 Enter # read while hidden
keys F10
wait_for "Console demo"
expect_row 7 "         ║   Result :  1000                                          ║"
keys Enter
result "  42"

# A window too small asks to be enlarged; keys typed meanwhile are dropped.
T resize-window -t e2e -x 60 -y 20
wait_for "Please enlarge this window to 80 x 25."
wait_for "(It is 60 x 20 now.)"
keys_taken 5 # read while too small
T resize-window -t e2e -x 80 -y 25
wait_for "Console demo"
expect_row 3 "         ╔═══════════════════════════════════════════════════════════╗"
keys Enter
result "  42"

keys F9
expect_restored 0
wait_for "console demo ended with code 6000"

# --- other terminal descriptions: keys decode whatever the description claims -----------------
for term in screen linux xterm; do
  start_terminal $term
  wait_for "Console demo"
  expect_row 3 "         ╔═══════════════════════════════════════════════════════════╗"
  keys 1 2 F1
  result 5112
  keys 6 F8
  result 5806
  keys Down
  result 2000
  keys F10
  wait_gone "Console demo"
  keys F10
  wait_for "Console demo"
  keys Escape 0                     # ESC 0 is F10 too
  wait_gone "Console demo"
  keys Escape 0
  wait_for "Console demo"
  keys F9
  expect_restored 0
done

# --- signals: the terminal comes back on SIGTERM and on a crash signal ------------------------
start_terminal tmux-256color
wait_for "Console demo"
kill -TERM "$(program_pid)"
expect_restored 143

start_terminal tmux-256color
wait_for "Console demo"
kill -SEGV "$(program_pid)"
expect_restored 139

# --- no colours wanted: monochrome rendering ------------------------------------------------
stop_server
server=$((server + 1))
socket=tmux$server
T new-session -d -x 80 -y 25 -s e2e \
  "env NO_COLOR=1 TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 $program; exec sleep 600"
wait_for "Console demo"
line=$(T capture-pane -e -p -t e2e | sed -n 1p)
case "$line" in
  *"$(printf '\033[7m')Console demo"*) ;;
  *) fail "monochrome title not in reverse video" ;;
esac
case "$line" in
  *"$(printf '\033[4')"*) fail "monochrome screen uses colours" ;;
esac
keys F9

echo "terminal smoke test passed"
