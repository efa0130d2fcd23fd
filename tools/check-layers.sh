#!/bin/sh
# Fails when an include runs against the layers. Every C++ file under src/ goes through the
# compiler's preprocessor (CXX, g++ unless set), which lists every include directive it meets
# (-dI), in both forms, each followed by the line marker of the file it entered: that file, its
# path normalised, is what the directive includes. A directive that entered nothing names a
# header already in (include guards, #pragma once); it is resolved by the marker of the same
# directive preprocessed alone. The program's own headers are looked up in the table of the
# layers, every other header in the table of outside headers. The check fails on an include the
# tables do not allow, on a file no rule covers and on any compiler error.
# Usage: tools/check-layers.sh [ROOT]   (ROOT holds src/; the repository unless given)
here=$(cd "$(dirname "$0")" && pwd) || exit 1

# preprocess FILE [FOLDER]: FILE (- for the standard input) preprocessed as the build does it,
# FOLDER searched for quoted names after FILE's own folder, every include directive listed.
preprocess() {
  ${CXX:-g++} -std=c++20 ${2:+-iquote "$2"} -Isrc -x c++ -E -dI "$1"
}

# The directives of FILE in the preprocessor's output: "entered FORM NAME PATH" for one followed
# by the marker of the file it entered, "passed FORM NAME" for one that entered nothing, PATH
# normalised (no "." or ".." steps, a path beneath the current folder relative to it).
directives() {
  awk -v file="$1" -v root="$(pwd)" '
    function normal(path,    n, parts, kept, k, i, out) {
      n = split(path, parts, "/")
      k = 0
      for (i = 1; i <= n; ++i) {
        if (parts[i] == "." || (parts[i] == "" && i > 1)) continue
        if (parts[i] == ".." && k > 0 && kept[k] != ".." && kept[k] != "") { --k; continue }
        kept[++k] = parts[i]
      }
      out = kept[1]
      for (i = 2; i <= k; ++i) out = out "/" kept[i]
      if (index(out, root "/") == 1) out = substr(out, length(root) + 2)
      return out
    }
    function passed() {
      if (pending != "") print "passed", pending
      pending = ""
    }
    /^# [0-9]+ "/ {
      name = $0; sub(/^# [0-9]+ "/, "", name)
      flags = name; sub(/^.*"/, "", flags); sub(/"[^"]*$/, "", name)
      if (!(name in normals)) normals[name] = normal(name)
      name = normals[name]
      if (pending != "" && flags ~ /^ 1( |$)/) {
        print "entered", pending, name
        pending = ""
      } else if (!(pending != "" && name == current && flags == "")) {
        passed()
      }
      current = name
      next
    }
    { passed() }
    /^#include(_next)? *[<"]/ && current == target {
      form = $1; spelled = $0; sub(/^#[a-z_]+ */, "", spelled)
      if (spelled ~ /^</) sub(/>.*/, ">", spelled); else sub(/^"[^"]*"/, "&\001", spelled)
      sub(/\001.*/, "", spelled)
      pending = form " " spelled
    }
    BEGIN { target = normal(file) }
    END { passed() }
  '
}

# One file, run from the check below in its folder: the file's own includes as "file path" lines
# in WORK/<n>.includes, or what went wrong in WORK/<n>.failed.
if [ "${CHECK_LAYERS_FILE:-}" ]; then
  n=$1 file=$2 out=$CHECK_LAYERS_WORK/$n
  if ! printf '#include "%s"\n' "$file" | preprocess - >"$out.out" 2>"$out.err"; then
    { echo "$file: the compiler failed (${CXX:-g++})"; cat "$out.err"; } >"$out.failed"
    exit 0
  fi
  directives "$file" <"$out.out" >"$out.directives"
  rm -f "$out.out"
  while read -r what form spelled path; do
    if [ "$what" = passed ]; then
      # The directive alone, in a file of its own: a quoted name is looked for in the folder
      # of the file first, as the compiler did. One probe serves every file of the check (an
      # angle name) or of the folder (a quoted one).
      if [ "$form" != "#include" ]; then
        echo "$file: $form $spelled entered nothing, and the check cannot resolve it alone" \
          >>"$out.failed"
        continue
      fi
      folder=
      case $spelled in \"*) folder=$(dirname "$file") ;; esac
      probe=$CHECK_LAYERS_WORK/probe/$(printf '%s %s' "$spelled" "$folder" | cksum | cut -d' ' -f1)
      if [ ! -f "$probe.path" ]; then
        mkdir -p "$probe.$n"
        printf '#include %s\n' "$spelled" >"$probe.$n/probe.cpp"
        preprocess "$probe.$n/probe.cpp" "$folder" 2>"$probe.$n/err" |
          directives "$probe.$n/probe.cpp" | awk '$1 == "entered" { print $4 }' >"$probe.$n/path"
        if [ ! -s "$probe.$n/path" ]; then
          { echo "$file: $spelled, preprocessed alone, entered no file"; cat "$probe.$n/err"; } \
            >>"$out.failed"
          continue
        fi
        mv "$probe.$n/path" "$probe.path"  # at once, for the other files' checks that read it
      fi
      path=$(cat "$probe.path")
    fi
    echo "$file $path"
  done <"$out.directives" >"$out.includes"
  exit 0
fi

cd "${1:-$here/..}" || exit 1

# The program's own headers. A unit is a folder under src/ or one piece of it (its name without
# .h or .cpp); a file belongs to the longest unit that holds it. A file may include the files of
# its own unit and of the units its rule lists, a listed name taking in everything beneath it
# ("-" lists none). Each floor of the build has its folder here; the result type
# (platform/result) serves every floor above the platform but the console.
rules() {
  cat <<'TABLE'
platform                -
platform/posix          platform/cp437 platform/result
platform/terminal       platform
console                 platform/platform platform/key_codes
season                  platform/posix platform/result platform/cp437
analysis/analysis_query -
analysis/evaluation     analysis/analysis_query season platform/result
analysis/report_text    analysis/evaluation analysis/analysis_query season platform/cp437 platform/result
widgets                 season console platform/cp437 platform/result
app                     season console platform/platform platform/posix platform/result
grid                    app widgets season console platform/platform platform/cp437 platform/posix platform/result
schedule                schedule grid app widgets season console platform/platform platform/cp437 platform/posix platform/result
results                 results grid app widgets season console platform/platform platform/cp437 platform/posix platform/result
standings               standings app widgets season console platform/platform platform/cp437 platform/posix platform/result
analysis                analysis app widgets season console platform/platform platform/cp437 platform/posix platform/result
shell                   app schedule results standings analysis grid widgets season console platform
league                  season platform/posix platform/result platform/cp437 analysis/analysis_query analysis/evaluation analysis/report_text
schedule/season_dates   season platform/result
schedule/schedule_check season platform/posix platform/result
schedule/team_slots     season platform/result
standings/team_tally    season platform/result
analysis/upcoming_scans analysis/evaluation analysis/analysis_query season platform/result
TABLE
}

# Headers from outside src/: each group with the patterns (of the shell) of the normalised paths
# it holds, the first group that holds a path taking it.
outside_groups() {
  cat <<'TABLE'
std     */c++/*
curses  */curses.h */ncurses.h */ncursesw/* */term.h
csv     */csv.h
cli11   */CLI/*
posix   */dirent.h */fcntl.h */langinfo.h */poll.h */sched.h */signal.h */spawn.h */termios.h */unistd.h */sys/*
TABLE
}

# The groups of outside headers a unit may include beyond the C++ standard library (std), which
# every file may include; a file belongs to the longest unit here that holds it.
outside_rules() {
  cat <<'TABLE'
platform/posix          posix
platform/terminal       curses posix
season/recovery_file    posix
league                  csv cli11 posix
TABLE
}

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/probe"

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

rules >"$work/rules"
outside_groups >"$work/outside_groups"
outside_rules >"$work/outside_rules"
# Every file is looked at, those without includes too (a lone name).
{ cat "$work/files"; cat "$work"/*.includes 2>/dev/null; } | awk '
  FILENAME == ARGV[1] {
    allowed[$1] = ""
    for (i = 2; i <= NF; ++i) if ($i != "-") allowed[$1] = allowed[$1] " " $i
    next
  }
  FILENAME == ARGV[2] {
    groups[++group_count] = $1
    for (i = 2; i <= NF; ++i) patterns[$1] = patterns[$1] " " glob($i)
    next
  }
  FILENAME == ARGV[3] {
    outside[$1] = "std"
    for (i = 2; i <= NF; ++i) outside[$1] = outside[$1] " " $i
    next
  }
  # A shell pattern as an anchored regular expression (only * is used).
  function glob(pattern) {
    gsub(/[.+?^$(){}|\\[\]]/, "\\\\&", pattern)
    gsub(/\*/, ".*", pattern)
    return "^" pattern "$"
  }
  # The longest unit of `table` holding path, or "" when none does.
  function unit(path, table,    name, best) {
    best = ""
    for (name in table)
      if (beneath(path, name) && length(name) > length(best)) best = name
    return best
  }
  function beneath(path, name) {
    return path == name || index(path, name "/") == 1 || index(path, name ".") == 1
  }
  function listed(name, list,    n, names, i) {
    n = split(list, names, " ")
    for (i = 1; i <= n; ++i) if (names[i] == name) return 1
    return 0
  }
  # The group of outside headers holding path, or "".
  function group_of(path,    g, n, res, i) {
    for (g = 1; g <= group_count; ++g) {
      n = split(patterns[groups[g]], res, " ")
      for (i = 1; i <= n; ++i) if (path ~ res[i]) return groups[g]
    }
    return ""
  }
  {
    from = substr($1, 5)
    from_unit = unit(from, allowed)
    if (NF == 1) {
      if (from_unit == "") { print "src/" from ": no rule of the layers covers it"; bad = 1 }
      next
    }
    if (index($2, "src/") != 1) {
      group = group_of($2)
      if (group == "") {
        print $1 " includes " $2 ": no group of outside headers holds it"
        bad = 1
      } else {
        outside_unit = unit(from, outside)
        if (!listed(group, outside_unit == "" ? "std" : outside[outside_unit])) {
          who = outside_unit != "" ? outside_unit : from_unit != "" ? from_unit : $1
          print $1 " includes " $2 " (" group "): " who " may not include it"
          bad = 1
        }
      }
      next
    }
    if (from_unit == "") next
    to = substr($2, 5)
    if (unit(to, allowed) == from_unit) next
    n = split(allowed[from_unit], names, " ")
    ok = 0
    for (i = 1; i <= n; ++i) if (beneath(to, names[i])) ok = 1
    if (!ok) {
      print $1 " includes " $2 ": " from_unit " may not include it"
      bad = 1
    }
  }
  END { exit bad }
' "$work/rules" "$work/outside_groups" "$work/outside_rules" - >&2 || status=1
exit $status
