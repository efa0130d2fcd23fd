#!/usr/bin/env bash
# pylonix-league analyze as a whole process, side by side with reading the same scores file
# with cat and with starting the tool (pylonix-league --version): every season of the file from
# 1980, All Teams against All Teams, the median wall time of RUNS runs each, the ratio to
# cat + --version (the goal is 3 or less), and the peak resident memory of one run (GNU time;
# the goal is under 16 MiB). Not part of make test.
# analyze reads and evaluates on one thread more than the cores it may run on (at most 8), so the
# ratio depends on the cores: --cores LIST (taskset's list: "0,1" for two, "0" for one) first
# puts this script on those cores alone, so that every command it times, cat and --version too,
# runs there as on a machine of that size.
# Usage: tools/measure-analyze.sh [--cores LIST] BUILD_DIR SCORES.csv [RUNS] [ANALYZE OPTIONS...]
set -eu
usage="usage: measure-analyze.sh [--cores LIST] BUILD_DIR SCORES.csv [RUNS] [ANALYZE OPTIONS...]"
if [ "${1:-}" = --cores ]; then
  cores=${2:?$usage}
  command -v taskset >/dev/null || { echo "taskset (package util-linux) is needed for --cores" >&2; exit 1; }
  taskset -pc "$cores" $$ >/dev/null || { echo "--cores $cores: not cores of this machine" >&2; exit 1; }
  shift 2
fi
build=${1:?$usage}
scores=${2:?$usage}
runs=${3:-41}
shift $(($# < 3 ? $# : 3))
tool=$build/pylonix-league
[ -x "$tool" ] || { echo "no $tool: build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (package time) is needed for the peak memory" >&2; exit 1; }

# The median of RUNS runs of a command, in milliseconds.
. "$(dirname "$0")/measure-common.sh"

"$tool" analyze "$scores" "$@" >/dev/null || { echo "the analysis failed" >&2; exit 1; }
lines=$("$tool" analyze "$scores" "$@" | wc -l)
cat_ms=$(median_ms cat "$scores")
version_ms=$(median_ms "$tool" --version)
analyze_ms=$(median_ms "$tool" analyze "$scores" "$@")
csv_ms=$(median_ms "$tool" analyze "$scores" --format csv "$@")
by_season_ms=$(median_ms "$tool" analyze "$scores" --by-season "$@")
analyze_kib=$(/usr/bin/time -f %M "$tool" analyze "$scores" "$@" 2>&1 >/dev/null | tail -1)
where="on $(nproc) cores: $(taskset -pc $$ | sed 's/.*: //')"
awk -v c="$cat_ms" -v v="$version_ms" -v a="$analyze_ms" -v s="$csv_ms" -v b="$by_season_ms" \
  -v m="$analyze_kib" -v lines="$(wc -l <"$scores")" -v out="$lines" -v bytes="$(wc -c <"$scores")" \
  -v where="$where" 'BEGIN {
  printf "%d lines (%.1f MiB), %d lines of text output, median of %s runs %s\n", lines, bytes / 1048576, out, '"$runs"', where
  printf "cat %.2f ms, pylonix-league --version %.2f ms: together %.2f ms\n", c, v, c + v
  printf "analyze %.2f ms (%.2fx), peak %.1f MiB\n", a, a / (c + v), m / 1024
  printf "analyze --format csv %.2f ms (%.2fx)\n", s, s / (c + v)
  printf "analyze --by-season %.2f ms (%.2fx)\n", b, b / (c + v)
}'
