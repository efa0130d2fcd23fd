#!/bin/sh
# Runs one fuzz target from its seed corpus. With 0 seconds it runs every seed once, as a
# regression test. Otherwise it fuzzes for that long: the inputs it finds go to a fresh folder
# beside the build, never into the repository's corpus, and a fault leaves its input there as
# crash-<hash> (or leak-, timeout-, oom-) with the line to run it again.
# Usage: tools/run-fuzzer.sh <fuzz executable> <seed corpus> <work folder> <seconds>
set -u
target=${1:?usage: tools/run-fuzzer.sh <fuzz executable> <seed corpus> <work folder> <seconds>}
seeds=${2:?seed corpus}
work=${3:?work folder}
seconds=${4:?seconds}
if [ "$seconds" -eq 0 ]; then
  # Files named one by one are run once each; a folder would be fuzzed.
  exec "$target" "$seeds"/*
fi
rm -rf "$work/corpus"
mkdir -p "$work/corpus" || exit 1
"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$seeds"
status=$?
[ $status -eq 0 ] || echo "The fuzzer found a fault; run it again with: $target $work/<file>" >&2
exit $status
