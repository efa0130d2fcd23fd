#!/bin/sh
# Fails when an include runs against the layers. Every C++ file under src/ goes through the
# compiler's preprocessor (CXX, g++ unless set), which lists the include directives it meets, and
# each include of a file of the program is looked up in the table below. The check fails on an
# include the table does not allow, on a file no rule covers, and on any compiler error.
# Usage: tools/check-layers.sh [ROOT]   (ROOT holds src/; the repository unless given)
here=$(cd "$(dirname "$0")" && pwd) || exit 1

# One file, run from the check below in its folder: the file's own include directives as
# "file target" lines in WORK/<n>.includes, or the compiler's messages in WORK/<n>.failed.
if [ "${CHECK_LAYERS_FILE:-}" ]; then
  n=$1 file=$2
  if ! printf '#include "%s"\n' "$file" |
    ${CXX:-g++} -std=c++20 -Isrc -x c++ -E -dI - >"$CHECK_LAYERS_WORK/$n.out" 2>"$CHECK_LAYERS_WORK/$n.err"
  then
    { echo "$file: the compiler failed (${CXX:-g++})"; cat "$CHECK_LAYERS_WORK/$n.err"; } \
      >"$CHECK_LAYERS_WORK/$n.failed"
    exit 0
  fi
  awk -v file="$file" '
    /^# [0-9]+ "/ { current = substr($3, 2, length($3) - 2) }
    /^#include "/ && current == file { print file, substr($2, 2, length($2) - 2) }
  ' "$CHECK_LAYERS_WORK/$n.out" >"$CHECK_LAYERS_WORK/$n.includes"
  rm -f "$CHECK_LAYERS_WORK/$n.out"
  exit 0
fi

cd "${1:-$here/..}" || exit 1

# A unit is a folder under src/ or one piece of it (its name without .h or .cpp); a file belongs
# to the longest unit that holds it. A file may include the files of its own unit and of the units
# its rule lists, a listed name taking in everything beneath it ("-" lists none).
rules() {
  cat <<'TABLE'
platform                -
platform/posix          platform/cp437
platform/terminal       platform
console                 platform/platform
season                  platform/posix platform/cp437
widgets                 season console platform/cp437
app                     season console platform/platform platform/posix
schedule                schedule results/grid_session results/week_grid app widgets season console platform/platform platform/cp437 platform/posix
results                 results app widgets season console platform/platform platform/cp437 platform/posix
standings               standings app widgets season console platform/platform platform/cp437 platform/posix
analysis                analysis app widgets season console platform/platform platform/cp437 platform/posix
shell                   app schedule results standings analysis widgets season console platform
league                  season platform/posix platform/cp437 platform/result analysis/analysis_query analysis/evaluation analysis/report_text
schedule/season_dates   season
schedule/schedule_check season platform/posix
schedule/team_slots     season
standings/team_tally    season
analysis/analysis_query -
analysis/evaluation     analysis/analysis_query season
analysis/report_text    analysis/evaluation analysis/analysis_query season platform/cp437
analysis/upcoming_scans analysis/evaluation analysis/analysis_query season
TABLE
}

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM

find src -name '*.cpp' -o -name '*.h' | sort >"$work/files"
if [ ! -s "$work/files" ]; then
  echo "check-layers: no C++ files under $(pwd)/src" >&2
  exit 1
fi
awk '{ print NR, $0 }' "$work/files" |
  CHECK_LAYERS_FILE=1 CHECK_LAYERS_WORK="$work" xargs -P "$(nproc 2>/dev/null || echo 2)" -n 2 "$here/check-layers.sh"
status=0
if ls "$work"/*.failed >/dev/null 2>&1; then
  cat "$work"/*.failed >&2
  status=1
fi
count=$(ls "$work"/*.includes 2>/dev/null | wc -l)
if [ "$count" -ne "$(wc -l <"$work/files")" ]; then
  echo "check-layers: the includes of $count of $(wc -l <"$work/files") files were read" >&2
  status=1
fi

# A quoted include names a file beside the includer or under src/; other names (system and
# library headers) are not the program's.
# Every file is looked at, those without includes too (a lone name).
{ cat "$work/files"; cat "$work"/*.includes 2>/dev/null; } | while read -r file target; do
  if [ -z "$target" ]; then
    echo "$file"
    continue
  fi
  dir=$(dirname "$file")
  if [ -f "$dir/$target" ]; then
    echo "$file $dir/$target"
  elif [ -f "src/$target" ]; then
    echo "$file src/$target"
  fi
done >"$work/resolved"

rules | awk '
  NR == FNR { allowed[$1] = ""; for (i = 2; i <= NF; ++i) if ($i != "-") allowed[$1] = allowed[$1] " " $i; next }
  # The longest unit holding path, or "" when no rule covers it.
  function unit(path,    name, best) {
    best = ""
    for (name in allowed)
      if (beneath(path, name) && length(name) > length(best)) best = name
    return best
  }
  function beneath(path, name) {
    return path == name || index(path, name "/") == 1 || index(path, name ".") == 1
  }
  {
    from = substr($1, 5); to = substr($2, 5)
    from_unit = unit(from)
    if (NF == 1) {
      if (from_unit == "") { print "src/" from ": no rule of the layers covers it"; bad = 1 }
      next
    }
    if (from_unit == "") next
    if (unit(to) == from_unit) next
    n = split(allowed[from_unit], names, " ")
    ok = 0
    for (i = 1; i <= n; ++i) if (beneath(to, names[i])) ok = 1
    if (!ok) {
      print "src/" from " includes src/" to ": " from_unit " may not include it"
      bad = 1
    }
  }
  END { exit bad }
' - "$work/resolved" >&2 || status=1
exit $status
