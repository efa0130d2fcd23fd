#!/usr/bin/env bash
# The manual pages of the build: groff formats them without a warning (with every warning
# turned on), man -l renders them without one, and mandoc's lint finds nothing where mandoc is
# installed. Each page has the sections a reader looks for, carries the program's version, and
# names every option that the program's --help lists.
# Usage: manual_pages.sh BUILD_DIR
# shellcheck source-path=SCRIPTDIR source=lib/checks.sh
. "$(dirname "$0")/lib/checks.sh"
build=$(build_folder "$0" "${1:-}") || exit 1
command -v groff >/dev/null 2>&1 || fail "groff is missing (package groff-base)"
version=$("$build/pylonix" --version) || fail "pylonix --version failed"
version=${version#pylonix }

check_page() {
  local page=$build/doc/$1.1
  shift
  [ -s "$page" ] || fail "$page is missing"
  local said
  said=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$said" ] || fail "groff warns about $page: $said"
  if command -v man >/dev/null 2>&1; then
    said=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$said" ] || fail "man -l warns about $page: $said"
  fi
  if command -v mandoc >/dev/null 2>&1; then
    said=$(mandoc -T lint -W style "$page" 2>&1)
    [ -z "$said" ] || fail "mandoc lint on $page: $said"
  fi
  grep -q "^\.TH [A-Z\\-]* 1 \"[0-9-]*\" \"Pylonix $version\"" "$page" ||
    fail "$page does not carry the version $version: $(grep '^\.TH' "$page")"
  local section
  for section in "$@"; do
    grep -qx "\.SH $section" "$page" || fail "$page has no section $section"
  done
}
check_page pylonix NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" \
  EXAMPLES "SEE ALSO"
check_page pylonix-league NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS FILES "EXIT STATUS" \
  EXAMPLES "SEE ALSO"

# The page of pylonix documents every option of its --help, and the variables it reads.
page=$build/doc/pylonix.1
for option in $("$build/pylonix" --help | grep -oE '^ +--?[a-z-]+' | tr -d ' '); do
  grep -qF -- "${option//-/\\-}" "$page" || fail "pylonix(1) does not name $option"
done
for variable in TERM NO_COLOR LANG PATH; do
  grep -q "^\.B.* $variable\b" "$page" || fail "pylonix(1) does not describe $variable"
done
command -v mandoc >/dev/null 2>&1 || echo "part skipped: mandoc is not installed, so no mandoc lint"
echo "manual page test passed"
