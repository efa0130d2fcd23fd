#!/bin/sh
# Installs the Debian packages of tools/packages.list that a part of the build needs and the
# machine lacks: with apt-get as root, through `sudo -n` otherwise (never asking for a
# password, so that CI and a terminal multiplexer never wait), saying first which and why.
# Where neither can install them it stops with the install line to type.
# Usage: tools/check-deps.sh PART...   (PART: program, tests or package, from the list)
list="$(dirname "$0")/packages.list"
if [ $# -eq 0 ]; then
  echo "Usage: tools/check-deps.sh PART...   (program, tests, package)" >&2
  exit 2
fi
# Without dpkg this is no Debian system: the build's own checks say what is missing.
command -v dpkg-query >/dev/null 2>&1 || exit 0

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# missing_lines PART...: "package reason" for each package of the parts that is not installed.
missing_lines() {
  for part in "$@"; do
    grep -q "^$part " "$list" || { echo "tools/check-deps.sh: no part '$part' in $list" >&2; return 1; }
    grep "^$part " "$list" | while read -r _ package reason; do
      installed "$package" || echo "$package $reason"
    done
  done
}

missing=$(missing_lines "$@") || exit 2
[ -n "$missing" ] || exit 0
names=$(echo "$missing" | while read -r package _; do printf ' %s' "$package"; done)

# The line that tells a person what to type, where this script cannot install.
stop() {
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y$names" >&2
  exit 1
}

if [ "$(id -u)" -eq 0 ]; then
  as=""
  how="apt-get"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as="sudo -n"
  how="sudo -n apt-get"
else
  stop
fi
echo "Installing the missing packages with $how:"
echo "$missing" | while read -r package reason; do printf '  %-20s %s\n' "$package" "$reason"; done
# shellcheck disable=SC2086 # $as and $names are lists of words
{ $as env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
  $as env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $names; } </dev/null || stop
# shellcheck disable=SC2086
[ -z "$(missing_lines "$@")" ] || stop
