#!/usr/bin/env bash
# The Debian package CPack makes of the build: its name, version and architecture, the
# dependencies dpkg-shlibdeps derives from the binaries (ncursesw), the spooler's client as a
# recommendation, exactly the files the install puts under /usr with the manual pages
# compressed, the MIT licence in the machine-readable copyright file, and no error or warning
# from lintian where lintian is installed.
# Usage: debian_package.sh BUILD_DIR. Exits 77 (skipped) without the Debian packaging tools.
# shellcheck source-path=SCRIPTDIR source=lib/checks.sh
. "$(dirname "$0")/lib/checks.sh"
build=$(build_folder "$0" "${1:-}") || exit 1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "$tool is not installed (packages cmake, dpkg-dev): Debian package test skipped"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
version=$("$build/pylonix" --version) || fail "pylonix --version failed"
version=${version#pylonix }
arch=$(dpkg --print-architecture)
deb=$work/pylonix_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pylonix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Depends)" =~ (^|, )libncursesw6( |,|$) ]] || fail "Depends: $(field Depends)"
[[ "$(field Depends)" =~ (^|, )libc6( |,|$) ]] || fail "Depends: $(field Depends)"
[ "$(field Recommends)" = cups-client ] || fail "Recommends: $(field Recommends)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

expected="./usr/bin/pylonix
./usr/bin/pylonix-league
./usr/share/doc/pylonix/README.md
./usr/share/doc/pylonix/changelog.gz
./usr/share/doc/pylonix/copyright
./usr/share/man/man1/pylonix-league.1.gz
./usr/share/man/man1/pylonix.1.gz"
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners"
dpkg-deb -x "$deb" "$work/root"
for page in "$work"/root/usr/share/man/man1/*.gz; do
  gzip -t "$page" || fail "$page is no gzip file"
  # Debian wants -9 and no name or time stamp in the header (byte 3 flags, bytes 4-7 time).
  header=$(od -An -tx1 -N10 "$page" | tr -d ' \n')
  [ "${header:6:10}" = 0000000000 ] || fail "$page carries a name or time stamp: $header"
  [ "${header:16:2}" = 02 ] || fail "$page is not compressed with -9: $header"
done

copyright=$work/root/usr/share/doc/pylonix/copyright
[ "$(head -n 1 "$copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not machine-readable: $(head -n 1 "$copyright")"
grep -qx "Copyright: 2026 The Pylonix authors" "$copyright" || fail "no copyright holder"
[ "$(grep -c '^License: Expat$' "$copyright")" = 2 ] || fail "the copyright file names no MIT licence"
grep -q "^ Permission is hereby granted, free of charge" "$copyright" || fail "no licence text"

if command -v lintian >/dev/null 2>&1; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  complaints=$(grep -E '^(E|W): ' "$work/lintian.log")
  [ -z "$complaints" ] || fail "lintian: $complaints"
else
  echo "part skipped: lintian is not installed, so the package was not checked with it"
fi
echo "Debian package test passed"
