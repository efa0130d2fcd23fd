# shellcheck shell=bash
# The start of an end-to-end test of the program and the league tool, sourced with the test's
# arguments: `. lib/programs.sh "$@"`. Takes the build folder ($1), exits 77 (skipped) when tmux
# is not installed, checks that both programs and python3 are there, makes the private folder
# `work` (removed at the end, read-only parts included) and sources tmux.sh. A test that is not
# about the notice runs `short_notice`, the test build's program whose notice waits a second.
# shellcheck disable=SC2034 # program, short_notice, league and pane are the sourcing test's
set -u
export LC_ALL=C.UTF-8
build=$(cd "${1:?usage: $(basename "$0") BUILD_DIR}" && pwd) || exit 1
program="$build/pylonix"
short_notice="$build/pylonix_short_notice"
league="$build/pylonix-league"
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: $(basename "$0" .sh) skipped"
  exit 77
fi
pane=setup
[ -x "$program" ] || { echo "FAIL: $program is missing"; exit 1; }
[ -x "$short_notice" ] || { echo "FAIL: $short_notice is missing"; exit 1; }
[ -x "$league" ] || { echo "FAIL: $league is missing"; exit 1; }
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is missing"; exit 1; }

work=$(mktemp -d)
trap 'stop_server; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
# shellcheck source-path=SCRIPTDIR source=tmux.sh
. "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"

# past_notice PANE...: the programs of these panes, side by side, through the title and the
# notice to MAIN MENU.
past_notice() {
  for pane in "$@"; do
    wait_at 23 21 "Press spacebar to continue" 10
    keys Space
  done
  for pane in "$@"; do
    wait_at 25 26 "Press spacebar to continue" 20
    keys Space
    wait_at 6 1 "║ F1  Standings              ║"
  done
}
# start_program NAME FOLDER: the short-notice program in FOLDER, in a session NAME, through the
# title and the notice to MAIN MENU.
start_program() {
  start "$1" "$2" "$short_notice"
  past_notice "$1"
}
# menu KEY ROW COLUMN TEXT: one menu key, then wait for what it opens (the menus drop keys typed
# ahead, so each waits for the one before).
menu() {
  keys "$1"
  wait_at "$2" "$3" "$4"
}
