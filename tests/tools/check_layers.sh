#!/bin/sh
# The layer check itself: on a copy of src/ it passes as the tree stands, and fails, naming each
# of them, on includes planted against the layers (in both forms, through "..", and where the
# header is in already so that the directive enters nothing), on outside headers where their
# group is not allowed or in no group, on a file no rule covers and on a header that is not
# there; it fails too when the compiler does not run and when there are no sources.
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

# plant FILE HEADER: FILE (under src/) includes HEADER as well, "HEADER" unless it is <HEADER>.
plant() {
  case $2 in
    \<*) printf '#include %s\n' "$2" >>"$work/tree/src/$1" ;;
    *) printf '#include "%s"\n' "$2" >>"$work/tree/src/$1" ;;
  esac
}
plant console/console.h analysis/evaluation.h
plant analysis/report.cpp schedule/schedule_screens.h
plant schedule/season_dates.cpp console/console.h
plant season/game_date.h widgets/calendar.h
plant season/statistics_file.cpp console/console.h
plant analysis/printing.cpp platform/terminal/display.h
plant widgets/team_names.h shell/menus.h
plant standings/team_tally.cpp standings/no_such_header.h
plant season/game_date.cpp '<console/console.h>'
plant season/win_loss_tie.cpp ../console/console.h
plant season/week_games.cpp '<ncursesw/curses.h>'
# Headers already in through an allowed include: the directive enters nothing.
plant schedule/team_slots.cpp season/statistics_file.h
plant schedule/team_slots.cpp platform/posix/atomic_file.h
plant analysis/printing.cpp '<ncursesw/curses.h>'
plant season/statistics_file.cpp '<unistd.h>'
plant widgets/calendar.cpp '<csv.h>'
printf '#pragma once\n' >"$work/tree/outside.h"
plant league/output_path.cpp ../../outside.h
mkdir -p "$work/tree/src/extra"
printf '#pragma once\n' >"$work/tree/src/extra/piece.h"
"$check" "$work/tree" >"$work/out" 2>&1 && fail "the check passed over planted faults"
# Patterns of grep: the system may name an outside header by its real path (a link resolved).
for said in \
  "src/console/console.h includes src/analysis/evaluation.h" \
  "src/analysis/report.cpp includes src/schedule/schedule_screens.h" \
  "src/schedule/season_dates.cpp includes src/console/console.h" \
  "src/season/game_date.h includes src/widgets/calendar.h" \
  "src/season/statistics_file.cpp includes src/console/console.h" \
  "src/analysis/printing.cpp includes src/platform/terminal/display.h" \
  "src/widgets/team_names.h includes src/shell/menus.h" \
  "src/standings/team_tally.cpp: the compiler failed" \
  "src/season/game_date.cpp includes src/console/console.h: season may not include it" \
  "src/season/win_loss_tie.cpp includes src/console/console.h: season may not include it" \
  "src/season/week_games.cpp includes /.*curses.h (curses): season may not" \
  "src/schedule/team_slots.cpp includes src/platform/posix/atomic_file.h: schedule/team_slots" \
  "src/analysis/printing.cpp includes /.*curses.h (curses): analysis may not" \
  "src/season/statistics_file.cpp includes /.*unistd.h (posix): season may not" \
  "src/widgets/calendar.cpp includes /.*csv.h (csv): widgets may not" \
  "src/league/output_path.cpp includes outside.h: no group of outside headers holds it" \
  "src/extra/piece.h: no rule of the layers covers it"; do
  grep -q "$said" "$work/out" || fail "the messages do not say \"$said\""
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
