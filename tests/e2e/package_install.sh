#!/usr/bin/env bash
# tools/check-deps.sh against stand-ins for dpkg-query, apt-get, sudo and id on a PATH of their
# own: it installs what a part of tools/packages.list lacks with apt-get as root and through
# `sudo -n` otherwise, says first which packages and why, never calls sudo in a way that could
# ask for a password, and stops with the install line where it cannot install.
# Usage: package_install.sh BUILD_DIR (the build folder is not used)
# shellcheck source-path=SCRIPTDIR source=lib/checks.sh
. "$(dirname "$0")/lib/checks.sh"
check_deps=$(cd "$(dirname "$0")/../../tools" && pwd)/check-deps.sh
list=$(dirname "$check_deps")/packages.list
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
stub=$work/bin
mkdir "$stub"
for tool in sh grep env cat dirname true; do ln -s "$(type -P $tool)" "$stub/$tool"; done

# The stand-ins keep their state in $work: installed (one package a line), uid (the user's; what
# sudo runs has AS_UID=0), log, and the marks sudo-password (sudo would ask for one) and
# apt-fails.
cat >"$stub/dpkg-query" <<'STUB'
#!/bin/sh
for name; do :; done
grep -qx "$name" "$STATE/installed" || { echo "dpkg-query: no packages found matching $name" >&2; exit 1; }
echo "install ok installed"
STUB
cat >"$stub/id" <<'STUB'
#!/bin/sh
[ "$1" = -u ] && echo "${AS_UID:-$(cat "$STATE/uid")}"
STUB
cat >"$stub/apt-get" <<'STUB'
#!/bin/sh
uid=${AS_UID:-$(cat "$STATE/uid")}
echo "apt-get as $uid with DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}: $*" >>"$STATE/log"
[ "$uid" = 0 ] || { echo "apt-get: are you root?" >&2; exit 100; }
[ ! -e "$STATE/apt-fails" ] || exit 100
[ "$1" = install ] || exit 0
for word; do case $word in install | -*) ;; *) echo "$word" >>"$STATE/installed" ;; esac; done
STUB
cat >"$stub/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >>"$STATE/log"
[ "$1" = -n ] || { echo "sudo without -n: it would wait for a password" >>"$STATE/log"; exit 1; }
shift
[ ! -e "$STATE/sudo-password" ] || { echo "sudo: a password is required" >&2; exit 1; }
AS_UID=0 exec "$@"
STUB
chmod +x "$stub"/*
export STATE=$work

all_of() { grep "^$1 " "$list" | while read -r _ package _; do echo "$package"; done; }
program=$(all_of program)
tests=$(all_of tests)
[ -n "$program" ] && [ -n "$tests" ] && [ -n "$(all_of package)" ] || fail "$list lacks a part"

# run UID INSTALLED PART...: check-deps.sh as user UID on a machine with the INSTALLED packages;
# sets out (its standard output and error) and status.
run() {
  echo "$1" >"$work/uid"
  echo "$2" | grep . >"$work/installed"
  shift 2
  : >"$work/log"
  out=$(PATH=$stub "$check_deps" "$@" 2>&1)
  status=$?
}
expect() { [ "$status" = "$1" ] || fail "$2: status $status, said: $out; log: $(cat "$work/log")"; }
still_missing() {
  local package
  for package in $1; do grep -qx "$package" "$work/installed" || echo "$package"; done
}
stop_line="Missing packages. Install them with:
  sudo apt-get install -y libcsv-dev libcli11-dev"
without_tools=$(echo "$program" | grep -vx 'libcsv-dev\|libcli11-dev')

# Nothing missing: silent, no apt-get, no sudo.
run 1000 "$program" program
expect 0 "all installed"
[ -z "$out" ] && [ ! -s "$work/log" ] || fail "all installed, yet: $out $(cat "$work/log")"

# Root: says which and why, then apt-get update and install, non-interactive.
run 0 "$without_tools" program
expect 0 "root"
grep -q "libcsv-dev  *the league tool" <<<"$out" || fail "root: no reason given: $out"
grep -q "libcli11-dev" <<<"$out" || fail "root: libcli11-dev not named: $out"
[ "$(cat "$work/log")" = "apt-get as 0 with DEBIAN_FRONTEND=noninteractive: update -qq
apt-get as 0 with DEBIAN_FRONTEND=noninteractive: install -y -qq libcsv-dev libcli11-dev" ] ||
  fail "root: apt-get called as: $(cat "$work/log")"
[ -z "$(still_missing "$program")" ] || fail "root: still missing $(still_missing "$program")"

# A user whom sudo lets in without a password: the same through sudo -n.
run 1000 "$without_tools" program
expect 0 "sudo -n"
grep -q "sudo -n apt-get" <<<"$out" || fail "sudo -n: the way of installing is not said: $out"
grep -q "^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libcsv-dev libcli11-dev$" \
  "$work/log" || fail "sudo -n: $(cat "$work/log")"
[ -z "$(still_missing "$program")" ] || fail "sudo -n: still missing $(still_missing "$program")"

# sudo would ask for a password, there is no sudo, or apt-get fails: today's line, nothing waits.
touch "$work/sudo-password"
run 1000 "$without_tools" program
expect 1 "sudo with a password"
[ "$out" = "$stop_line" ] || fail "sudo with a password said: $out"
! grep -q "without -n\|apt-get as" "$work/log" || fail "sudo with a password: $(cat "$work/log")"
rm "$work/sudo-password" "$stub/sudo"
run 1000 "$without_tools" program
expect 1 "no sudo"
[ "$out" = "$stop_line" ] || fail "no sudo said: $out"
touch "$work/apt-fails"
run 0 "$without_tools" program
expect 1 "apt-get failing"
[ "$(tail -n 2 <<<"$out")" = "$stop_line" ] || fail "apt-get failing said: $out"
rm "$work/apt-fails"

# Each part asks for its own packages only; the tests' part needs none of the program's.
run 0 "$program" program
expect 0 "program"
[ ! -s "$work/log" ] || fail "the program's part installed: $(cat "$work/log")"
run 0 "$program" program tests
expect 0 "tests"
[ -z "$(still_missing "$tests")" ] || fail "tests: still missing $(still_missing "$tests")"
run 0 "" nothing
expect 2 "an unknown part"

# The Makefile and CI ask the list and install nothing themselves.
root=$(dirname "$(dirname "$check_deps")")
for file in Makefile .ci/run; do
  ! grep -qE 'apt-get|lib[a-z0-9-]*-dev' "$root/$file" ||
    fail "$file installs or names a package: $(grep -E 'apt-get|lib[a-z0-9-]*-dev' "$root/$file")"
done
grep -q '^	@tools/check-deps.sh program$' "$root/Makefile" || fail "make run asks no part of the list"
grep -q '^	@tools/check-deps.sh program tests package$' "$root/Makefile" ||
  fail "make test asks not for the program's, the tests' and the package's parts"
echo "package install test passed"
