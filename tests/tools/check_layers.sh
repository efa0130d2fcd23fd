#!/bin/sh
# The layer check itself: on a copy of src/ it passes as the tree stands, and fails, naming each
# of them, on includes planted against the layers, on a file no rule covers and on a header that
# is not there; it fails too when the compiler does not run and when there are no sources.
here=$(cd "$(dirname "$0")/../.." && pwd) || exit 1
check="$here/tools/check-layers.sh"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

mkdir -p "$work/tree"
cp -R "$here/src" "$work/tree/src"
if ! "$check" "$work/tree" >"$work/out" 2>&1; then
  cat "$work/out" >&2
  fail "the tree as it stands does not pass"
  exit 1
fi

# plant FILE HEADER: FILE (under src/) includes HEADER as well.
plant() {
  printf '#include "%s"\n' "$2" >>"$work/tree/src/$1"
}
plant console/console.h analysis/evaluation.h
plant analysis/report.cpp schedule/schedule_screens.h
plant schedule/season_dates.cpp console/console.h
plant season/game_date.h widgets/calendar.h
plant season/statistics_file.cpp console/console.h
plant analysis/printing.cpp platform/terminal/display.h
plant widgets/team_names.h shell/menus.h
plant standings/team_tally.cpp standings/no_such_header.h
mkdir -p "$work/tree/src/extra"
printf '#pragma once\n' >"$work/tree/src/extra/piece.h"
"$check" "$work/tree" >"$work/out" 2>&1 && fail "the check passed over planted faults"
for said in \
  "src/console/console.h includes src/analysis/evaluation.h" \
  "src/analysis/report.cpp includes src/schedule/schedule_screens.h" \
  "src/schedule/season_dates.cpp includes src/console/console.h" \
  "src/season/game_date.h includes src/widgets/calendar.h" \
  "src/season/statistics_file.cpp includes src/console/console.h" \
  "src/analysis/printing.cpp includes src/platform/terminal/display.h" \
  "src/widgets/team_names.h includes src/shell/menus.h" \
  "src/standings/team_tally.cpp: the compiler failed" \
  "src/extra/piece.h: no rule of the layers covers it"; do
  grep -qF "$said" "$work/out" || fail "the messages do not say \"$said\""
done
[ "$failures" -eq 0 ] || cat "$work/out" >&2

rm -rf "$work/tree/src"
cp -R "$here/src" "$work/tree/src"
CXX=false "$check" "$work/tree" >"$work/out" 2>&1 && fail "the check passed without a compiler"
grep -qF "the compiler failed (false)" "$work/out" || fail "no word of the compiler that failed"

rm -rf "$work/tree/src"
mkdir -p "$work/tree/src"
"$check" "$work/tree" >"$work/out" 2>&1 && fail "the check passed without sources"
grep -qF "no C++ files" "$work/out" || fail "no word of the missing sources"

[ "$failures" -eq 0 ] || exit 1
echo "the layer check failed on every planted fault"
