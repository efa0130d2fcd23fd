#!/usr/bin/env bash
# The screens the README shows are the ones the program draws: tools/capture-screens.sh runs
# the program on the demo league in tmux and compares every captured screen with the README's.
# Usage: readme_screens.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
exec "$(dirname "$0")/../../tools/capture-screens.sh" --check "${1:?usage: readme_screens.sh BUILD_DIR}"
