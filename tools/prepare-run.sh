#!/bin/sh
# Prepares the run folder that `make run` starts the program in: on first use it writes the
# demo league there as pyldata.dat. A statistics file that is already there is the user's own
# (or the demo with the user's changes) and is never replaced.
# Usage: tools/prepare-run.sh <build folder> <run folder>
set -e
if [ $# -ne 2 ]; then
  echo "Usage: tools/prepare-run.sh <build folder> <run folder>" >&2
  exit 2
fi
build=$1
run=$2
mkdir -p "$run"
if [ -e "$run/pyldata.dat" ] || [ -e "$run/PYLDATA.DAT" ]; then
  exit 0
fi
"$build/pylonix-league" demo "$run/pyldata.dat"
