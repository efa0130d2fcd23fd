#!/bin/sh
# Fails when a dependency runs the wrong way: the computations and the file layer below reach
# the console, or code outside the shell includes the shell.
cd "$(dirname "$0")/.." || exit 1
status=0
# Fails the check when the file includes the console, directly or through another header.
check() {
  if "${CXX:-g++}" -std=c++20 -Isrc -Itools -MM "$1" | tr ' ' '\n' | grep -q 'src/console/'; then
    echo "$1 reaches the console" >&2
    status=1
  fi
}
# Pure pieces: they compute or read and write files, and never draw; the league tool's import,
# update and export among them.
for file in src/analysis/evaluation.cpp src/season/statistics_file.cpp src/season/league_file.cpp \
  src/platform/posix/atomic_file.cpp src/season/win_loss_tie.cpp src/season/game_date.cpp \
  src/season/week_games.cpp src/season/week_queries.cpp src/standings/team_tally.cpp \
  src/season/display_name.cpp src/schedule/schedule_check.cpp src/schedule/team_slots.cpp \
  tools/league/*.cpp; do
  check "$file"
done
outside=$(grep -rln '#include "shell/' src | grep -v '^src/shell/')
if [ -n "$outside" ]; then
  echo "These include the shell: $outside" >&2
  status=1
fi
exit $status
