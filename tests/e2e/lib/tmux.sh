# shellcheck shell=bash
# Helpers of the end-to-end tests, sourced by tests/e2e/*.sh: programs run in tmux at 80 x 25
# on a private tmux server; keys go in with send-keys, the screen comes back with
# capture-pane. Each program runs in a session of its own; `pane` names the one the helpers
# act on. Set `work` (a private temporary folder) before sourcing.
# shellcheck disable=SC2154 # work comes from the test that sources this
# Rows and columns are 1-based, as on the program's screen.

printf 'set -g default-terminal tmux-256color\nset -g history-limit 500\n' > "$work/tmux.conf"

# `socket` names the server's socket in $work; a test that wants a fresh server per program
# changes it (and stops the old server first).
socket=tmux
T() { tmux -S "$work/$socket" -f "$work/tmux.conf" "$@"; }
stop_server() { T kill-server 2>/dev/null; }

screen_text() { T capture-pane -p -t "$pane"; }
# Everything the pane has shown since it started: the lines scrolled off, then the screen.
pane_history() { T capture-pane -p -S - -E - -t "$pane"; }
row() { screen_text | sed -n "$1p"; }
# at ROW COLUMN LENGTH: the characters there (capture-pane drops trailing blanks).
at() {
  local line
  line=$(row "$1")
  printf '%s' "${line:$(($2 - 1)):$3}"
}

fail() {
  echo "FAIL ($pane): $*"
  echo "--- screen ---"
  screen_text 2>/dev/null
  exit 1
}

# within SECONDS COMMAND...: true once COMMAND succeeds, trying every tenth of a second.
within() {
  local i=0 limit=$(($1 * 10))
  shift
  while ! "$@"; do
    i=$((i + 1))
    [ $i -ge $limit ] && return 1
    sleep 0.1
  done
}
shows() { screen_text | grep -qF -- "$1"; }
stands_at() { [ "$(at "$1" "$2" "${#3}")" = "$3" ]; }

# wait_for TEXT [SECONDS]: until TEXT shows anywhere on the screen (5 seconds unless told).
wait_for() { within "${2:-5}" shows "$1" || fail "never saw: $1"; }
# wait_gone TEXT [SECONDS]: until TEXT shows nowhere on the screen.
hides() { ! shows "$1"; }
wait_gone() { within "${2:-5}" hides "$1" || fail "still shows: $1"; }
# wait_changed COPY FILE [SECONDS]: until FILE differs from COPY, as after a save.
differs_from() { ! cmp -s "$1" "$2"; }
wait_changed() { within "${3:-5}" differs_from "$1" "$2" || fail "$2 was not saved"; }
# wait_at ROW COLUMN TEXT [SECONDS]: until TEXT stands at that place.
wait_at() {
  within "${4:-5}" stands_at "$1" "$2" "$3" ||
    fail "never saw '$3' at row $1, column $2 (there: '$(at "$1" "$2" "${#3}")')"
}
# expect_row N TEXT: row N is exactly TEXT.
expect_row() {
  [ "$(row "$1")" = "$2" ] || fail "row $1 is '$(row "$1")', expected '$2'"
}
# expect_at ROW COLUMN TEXT: TEXT stands at that place now.
expect_at() {
  stands_at "$1" "$2" "$3" ||
    fail "at row $1, column $2: '$(at "$1" "$2" "${#3}")', expected '$3'"
}
# expect_rows FIRST LINE...: the rows from FIRST on are exactly these lines.
expect_rows() {
  local r=$1
  shift
  for line in "$@"; do
    expect_row "$r" "$line"
    r=$((r + 1))
  done
}

keys() { T send-keys -t "$pane" "$@"; }

# The program running in the current pane: the child of the pane's shell.
program_pid() { pgrep -P "$(T display -p -t "$pane" '#{pane_pid}')" | head -n 1; }
# wakeups SECONDS: how many times the program of the current pane woke up in that time (the
# times it stopped waiting, as the kernel counts them); a program that waits in one call for a
# key or the clock wakes up not at all.
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }
wakeups() {
  local pid before after
  pid=$(program_pid)
  [ -n "$pid" ] || fail "no program runs in the pane"
  before=$(switches "$pid")
  sleep "$1"
  after=$(switches "$pid")
  echo $((after - before))
}
# input_read: the pane's terminal holds no input its program has not read.
input_read() {
  python3 - "$(T display -p -t "$pane" '#{pane_tty}')" <<'PYTHON'
import fcntl, os, struct, sys, termios

fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
waiting = struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]
sys.exit(0 if waiting == 0 else 1)
PYTHON
}
# keys_taken KEY...: types the keys and waits until the program of the current pane has woken up
# for them and read them all, for keys that change nothing on the screen.
keys_taken() {
  local pid before
  pid=$(program_pid)
  [ -n "$pid" ] || fail "no program runs in the pane"
  before=$(switches "$pid")
  keys "$@"
  # shellcheck disable=SC2016 # expanded by eval, each try
  within 5 eval '[ "$(switches "$pid")" != "$before" ] && input_read' ||
    fail "the program never took the keys $*"
}
# idle SECONDS WHERE: the program of the current pane does not wake up for SECONDS.
idle() {
  sleep 0.3 # it has shown the screen; now it goes to sleep
  local woke
  woke=$(wakeups "$1")
  [ "$woke" = 0 ] || fail "woke up $woke times in $1 seconds $2"
}

# start NAME FOLDER COMMAND...: runs COMMAND in FOLDER in a fresh session NAME and makes it the
# current pane. When it ends, its exit status goes to $work/NAME.status and a line
# "[NAME ended]" follows on the terminal, as a shell prompt would.
start() {
  local name=$1 folder=$2
  shift 2
  pane=$name
  rm -f "$work/$name.status"
  local command
  command=$(printf '%q ' "$@")
  T new-session -d -x 80 -y 25 -s "$name" \
    "cd '$folder' && env -u NO_COLOR TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 $command
     echo \$? > '$work/$name.status'
     echo '[$name ended]'
     exec sleep 600" || fail "tmux would not start"
}

# wait_end [SECONDS]: until the program of the current pane has ended; prints its status.
wait_end() {
  within "${1:-5}" test -s "$work/$pane.status" || fail "the program did not end"
  cat "$work/$pane.status"
}

# underdog_report: from MAIN MENU of the program in the current pane, the analysis screen's
# report of team 2 (the demo league's Buffalo) as an underdog by more than 3 points, against all
# teams, every year, up to its first page.
underdog_report() {
  keys F2
  wait_for "Pylonix Analysis MENU"
  keys F2
  wait_for "F5 : START"
  keys a
  wait_for "Team # ?"
  keys 2 Enter
  wait_at 4 1 "Buffalo"
  keys g
  wait_for "Dog. MT pts ?"
  keys 3 Enter
  wait_at 5 1 "Dog. MT  3"
  keys F2 d
  wait_at 9 1 "All Teams"
  keys F3 a
  wait_at 14 1 "Every year"
  keys F5
  wait_for "Press spacebar for next page"
}
