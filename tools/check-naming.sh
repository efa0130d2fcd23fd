#!/bin/sh
# Fails when a name of src/, tests/ (the fuzz targets too) or bench/ runs against the naming
# convention of docs/style.md: clang-tidy's readability-identifier-naming, with the settings and
# the exceptions of .clang-tidy, over every C++ file the build's compile_commands.json compiles
# and every fuzz target (and the project's headers they include).
# Usage: tools/check-naming.sh BUILD   (a configured build folder of this repository)
here=$(cd "$(dirname "$0")" && pwd) || exit 1
root=$(cd "$here/.." && pwd) || exit 1
build=$(cd "${1:?usage: tools/check-naming.sh BUILD}" && pwd) || exit 1
[ -f "$build/compile_commands.json" ] || {
  echo "check-naming: no compile_commands.json in $build" >&2
  exit 1
}
tidy=${CLANG_TIDY:-clang-tidy}
command -v "$tidy" >/dev/null 2>&1 || {
  echo "check-naming: $tidy is not installed (tools/check-deps.sh tests installs it)" >&2
  exit 1
}
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
# GCC's precompiled header means nothing to clang: the files that use it include its header.
# The fuzz targets, which only the clang build compiles, are read with a test's flags.
python3 - "$build/compile_commands.json" "$root" >"$work/compile_commands.json" <<'PYTHON' || exit 1
import glob, json, re, sys
entries = json.load(open(sys.argv[1]))
root = sys.argv[2]
for entry in entries:
    command = re.sub(r"-include \S*/cmake_pch\.hxx", "-include gtest/gtest.h", entry["command"])
    entry["command"] = command.replace("-Winvalid-pch", "")
test = next(e for e in entries if e["file"].startswith(root + "/tests/"))
for source in sorted(glob.glob(root + "/tests/fuzz/**/*.cpp", recursive=True)):
    command = test["command"].replace(test["file"], source).replace("-include gtest/gtest.h", "")
    entries.append({"directory": test["directory"], "command": command, "file": source})
json.dump(entries, sys.stdout, indent=1)
PYTHON
sed -n 's#^ *"file": "\(.*\)",*$#\1#p' "$work/compile_commands.json" |
  grep -E "^$root/(src|tests|bench)/" | sort -u >"$work/files"
[ -s "$work/files" ] || {
  echo "check-naming: the build compiles no file of $root" >&2
  exit 1
}
cd "$root" || exit 1
xargs -P "$(nproc 2>/dev/null || echo 2)" -n 8 "$tidy" -p "$work" --quiet <"$work/files" \
  >"$work/out" 2>"$work/err"
status=$?
# Each header's findings come once per file that includes it. Findings without a place (names
# clang makes up inside its own built-ins) are no name of the project.
grep -E "^$root/.*(warning|error):" "$work/out" | sort -u >"$work/found"
if [ -s "$work/found" ]; then
  cat "$work/found"
  echo "check-naming: $(wc -l <"$work/found") names against docs/style.md" >&2
  exit 1
fi
# Every finding is an error (.clang-tidy), so a status without one is clang-tidy failing.
if [ $status -ne 0 ] && ! grep -q 'readability-identifier-naming' "$work/out"; then
  cat "$work/err" >&2
  echo "check-naming: clang-tidy failed (status $status)" >&2
  exit 1
fi
echo "check-naming: $(wc -l <"$work/files") files, every name as docs/style.md says"
