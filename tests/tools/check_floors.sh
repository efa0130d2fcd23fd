#!/bin/sh
# The check of the floors itself: a copy of the tree, built with the check (PYLONIX_CHECK_FLOORS),
# links the floors' shared libraries as it stands; with a call planted from a floor into one
# above it or beside it, declared by hand so that no include shows it, the floor's static library
# still builds but its shared library fails to link, naming the function called.
# Usage: tests/tools/check_floors.sh [C++ COMPILER]
here=$(cd "$(dirname "$0")/../.." && pwd) || exit 1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
jobs=$(nproc 2>/dev/null || echo 2)
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

mkdir "$work/tree"
for part in CMakeLists.txt README.md src man packaging; do cp -R "$here/$part" "$work/tree/"; done
if ! cmake -S "$work/tree" -B "$work/build" -DCMAKE_CXX_COMPILER="${1:-c++}" -DCMAKE_BUILD_TYPE= \
  -DPYLONIX_TESTS=OFF -DPYLONIX_CHECK_FLOORS=ON >"$work/out" 2>&1; then
  cat "$work/out" >&2
  fail "the copy of the tree does not configure"
  exit 1
fi

# The floors planted in below: the store, the evaluation and a screen folder.
floors="season evaluation results"
checks=$(for floor in $floors; do printf 'pylonix_%s_check ' "$floor"; done)
# shellcheck disable=SC2086 # one target a word
if ! cmake --build "$work/build" -j "$jobs" --target $checks >"$work/out" 2>&1; then
  cat "$work/out" >&2
  fail "the floors do not link as the tree stands"
  exit 1
fi

# plant FILE CODE: FILE (under src/) ends with CODE in the program's namespace.
plant() {
  printf '\nnamespace pylonix {\n%s\n}  // namespace pylonix\n' "$2" >>"$work/tree/src/$1"
}
# The store asks a question on the console's bottom row (a floor above).
plant season/game_date.cpp 'class Console;
bool AskOnBottomRow(Console& con, std::string_view question);
bool PlantedQuestion(Console& con) { return AskOnBottomRow(con, "?"); }'
# The evaluation reads a menu record of what the screens share (a floor above).
plant analysis/evaluation.cpp 'struct MenuRecord;
const MenuRecord& MenuTableRecord(int record);
const MenuRecord& PlantedRecord() { return MenuTableRecord(1); }'
# The results screens open the schedule's review by week (a floor beside).
plant results/spreads_screen.cpp 'void ReviewByWeek(Context& ctx);
void PlantedReview(Context& ctx) { ReviewByWeek(ctx); }'

for planted in season:AskOnBottomRow evaluation:MenuTableRecord results:ReviewByWeek; do
  floor=${planted%%:*} called=${planted#*:}
  cmake --build "$work/build" -j "$jobs" --target "pylonix_$floor" >"$work/out" 2>&1 ||
    { cat "$work/out" >&2; fail "the static library of $floor fails with the planted call"; }
  if cmake --build "$work/build" -j "$jobs" --target "pylonix_${floor}_check" >"$work/out" 2>&1
  then
    fail "the floor $floor links with a call of $called"
  elif ! grep -q "undefined.*$called" "$work/out"; then
    cat "$work/out" >&2
    fail "the failed link of $floor does not name $called"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "every planted call across the floors failed the link of its floor"
