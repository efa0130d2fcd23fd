# shellcheck shell=bash
# shellcheck disable=SC2034 # the variables set here are the sourcing script's
# The start of an end-to-end session of the real program, sourced by tests/e2e/*.sh with the
# script's arguments: BUILD_DIR from $1, the program and the league tool in it, python3 for the
# file checks, and a private temporary folder `work` whose removal the script arranges (its trap
# runs stop_server and removes "$work"). Exits 77 (skipped) when tmux is not installed.
export LC_ALL=C.UTF-8
name=$(basename "$0")
build=$(cd "${1:?usage: $name BUILD_DIR}" && pwd) || exit 1
program="$build/pylonix"
league="$build/pylonix-league"
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: ${name%.sh} test skipped"
  exit 77
fi
[ -x "$program" ] || { echo "FAIL: $program is missing"; exit 1; }
[ -x "$league" ] || { echo "FAIL: $league is missing"; exit 1; }
pane=setup
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is missing"; exit 1; }
work=$(mktemp -d)
