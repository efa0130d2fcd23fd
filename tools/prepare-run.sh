#!/bin/sh
# Prepares the run folder that `make run` starts the program in.
# Usage: tools/prepare-run.sh <build folder> <run folder>
set -e
mkdir -p "$2"
