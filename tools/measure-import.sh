#!/usr/bin/env bash
# The league tool's import and update as whole processes, side by side with reading the same
# scores file with cat and with starting the tool (pylonix-league --version): the median wall
# time of RUNS runs each, the ratio to cat + --version (the goal is 3 or less), and the peak
# resident memory of one import and one update (GNU time). Not part of make test.
# Usage: tools/measure-import.sh BUILD_DIR SCORES.csv [SEASONS] [RUNS]
set -eu
build=${1:?usage: measure-import.sh BUILD_DIR SCORES.csv [SEASONS] [RUNS]}
scores=${2:?usage: measure-import.sh BUILD_DIR SCORES.csv [SEASONS] [RUNS]}
seasons=${3:-2009-2012}
runs=${4:-41}
tool=$build/pylonix-league
[ -x "$tool" ] || { echo "no $tool: build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (package time) is needed for the peak memory" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The median of RUNS runs of a command, in milliseconds.
. "$(dirname "$0")/measure-common.sh"

"$tool" import "$scores" --seasons "$seasons" -o "$work/league.dat" --quiet >/dev/null
cat_ms=$(median_ms cat "$scores")
version_ms=$(median_ms "$tool" --version)
import_ms=$(median_ms "$tool" import "$scores" --seasons "$seasons" -o "$work/import.dat" --force --quiet)
update_ms=$(median_ms "$tool" update "$work/league.dat" "$scores" --quiet)
import_kib=$(/usr/bin/time -f %M "$tool" import "$scores" --seasons "$seasons" -o "$work/import.dat" --force --quiet 2>&1 >/dev/null | tail -1)
update_kib=$(/usr/bin/time -f %M "$tool" update "$work/league.dat" "$scores" --quiet 2>&1 >/dev/null | tail -1)
awk -v c="$cat_ms" -v v="$version_ms" -v i="$import_ms" -v u="$update_ms" \
  -v im="$import_kib" -v um="$update_kib" -v lines="$(wc -l <"$scores")" -v s="$seasons" 'BEGIN {
  printf "%d lines, seasons %s, median of %s runs\n", lines, s, '"$runs"'
  printf "cat %.2f ms, pylonix-league --version %.2f ms: together %.2f ms\n", c, v, c + v
  printf "import %.2f ms (%.2fx), peak %.1f MiB\n", i, i / (c + v), im / 1024
  printf "update %.2f ms (%.2fx), peak %.1f MiB\n", u, u / (c + v), um / 1024
}'
