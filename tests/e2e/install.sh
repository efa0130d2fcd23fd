#!/usr/bin/env bash
# The installed copy: `cmake --install` into a temporary DESTDIR puts the two programs in bin/,
# the compressed manual pages in share/man/man1/ and the README, copyright and changelog in
# share/doc/pylonix/, and nothing else. The installed programs run from there: pylonix answers
# --version and --help without a terminal and refuses other arguments; pylonix-league writes
# the demo league, a whole statistics file.
# Usage: install.sh BUILD_DIR
# shellcheck source-path=SCRIPTDIR source=lib/checks.sh
. "$(dirname "$0")/lib/checks.sh"
build=$(build_folder "$0" "${1:-}") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
prefix=/opt/pylonix-test
DESTDIR=$work/root cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
root=$work/root$prefix

expected="bin/pylonix
bin/pylonix-league
share/doc/pylonix/README.md
share/doc/pylonix/changelog.gz
share/doc/pylonix/copyright
share/man/man1/pylonix-league.1.gz
share/man/man1/pylonix.1.gz"
installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files:
$installed"
for page in "$root"/share/man/man1/*.gz "$root"/share/doc/pylonix/changelog.gz; do
  gzip -t "$page" || fail "$page is no gzip file"
done
cmp -s "$(dirname "$0")/../../README.md" "$root/share/doc/pylonix/README.md" ||
  fail "the installed README is not the repository's"

# The installed programs, with no terminal at all: standard input is not one, TERM is unset.
cd "$work" || exit 1
bin=$root/bin
version=$(env -u TERM "$bin/pylonix" --version </dev/null 2>"$work/err") ||
  fail "the installed pylonix --version failed"
[[ $version =~ ^pylonix\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "pylonix --version says '$version'"
[ ! -s "$work/err" ] || fail "pylonix --version wrote to stderr: $(cat "$work/err")"
zcat "$root/share/man/man1/pylonix.1.gz" | grep -q "^\.TH PYLONIX 1 .*\"Pylonix ${version#pylonix }\"" ||
  fail "the installed manual page is not of $version"
env -u TERM "$bin/pylonix" --help </dev/null >"$work/help" 2>"$work/err" ||
  fail "the installed pylonix --help failed"
head -n 1 "$work/help" | grep -qx 'Usage: pylonix \[--help | --version\]' ||
  fail "pylonix --help begins '$(head -n 1 "$work/help")'"
[ ! -s "$work/err" ] || fail "pylonix --help wrote to stderr: $(cat "$work/err")"
env -u TERM "$bin/pylonix" --colour </dev/null >"$work/out" 2>"$work/err"
status=$?
[ $status = 2 ] || fail "pylonix --colour ended with $status, not 2"
[ ! -s "$work/out" ] || fail "a usage error wrote to stdout"
grep -qF "pylonix: unknown argument '--colour'" "$work/err" || fail "the usage error said: $(cat "$work/err")"

"$bin/pylonix-league" demo "$work/pyldata.dat" >"$work/out" 2>&1 ||
  fail "the installed pylonix-league demo failed: $(cat "$work/out")"
[ "$(stat -c %s "$work/pyldata.dat")" = 35424 ] || fail "the demo league is not 164 records of 216 bytes"
echo "install test passed"
