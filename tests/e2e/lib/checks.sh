# shellcheck shell=bash
# The start of the end-to-end scripts that need no terminal, sourced by them: strict variables,
# the C.UTF-8 locale, `fail`, and the build folder named as the script's argument.
set -u
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*"
  exit 1
}

# build_folder SCRIPT ARGUMENT: the absolute path of the build folder, or the usage.
build_folder() {
  [ -n "$2" ] || { echo "usage: $(basename "$1") BUILD_DIR" >&2; return 1; }
  (cd "$2" && pwd)
}
