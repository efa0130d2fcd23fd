#!/bin/sh
# Runs every test of a build folder and ends with one summary: the counts, every skipped test
# with the reason it gave, the parts tests left out (a line "part skipped: REASON" of their
# output), and every failed test by name (ctest shows a failed test's output
# as soon as it ends). Exits non-zero when a test failed or the tests could not be run.
# Usage: tools/run-tests.sh <build folder> [jobs] [labels]; labels (a ctest -L expression such as
# 'unit|golden') runs only the tests that carry one of them.
set -u
build=${1:?usage: tools/run-tests.sh <build folder> [jobs] [labels]}
jobs=${2:-2}
labels=${3:-}
cd "$build" || exit 1
results=ctest-results.xml
status=$(mktemp)
trap 'rm -f "$status"' EXIT
rm -f "$results"
# ctest's own closing lines are left out: the summary below says the same, and why tests skipped.
{
  ctest --output-on-failure -j "$jobs" --output-junit "$results" ${labels:+-L "$labels"} 2>&1
  echo $? >"$status"
} | sed -e '/^[0-9]*% tests passed, /,$d'
[ -s "$results" ] || {
  echo "The tests did not run (ctest status $(cat "$status"))."
  exit 1
}
awk -v ctest_status="$(cat "$status")" '
function attr(line, key,   rest) {
  rest = line
  if (!sub(".*[ \t]" key "=\"", "", rest)) return ""
  sub("\".*", "", rest)
  return rest
}
function text(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
# A skipped test gives its reason on the line after "file:line: Skipped" (GoogleTest), or as
# the last line it printed (the end-to-end scripts).
function reason(   i) {
  for (i = 1; i < lines; i++) if (out[i] ~ /: Skipped$/) return out[i + 1]
  for (i = lines; i >= 1; i--) if (out[i] !~ /^[ \t]*$/) return out[i]
  return "no reason given"
}
# wrap INDENT LIST: the comma-separated LIST in lines of at most 100 columns.
function wrap(indent, list,   n, items, i, line) {
  n = split(list, items, ", ")
  line = indent
  for (i = 1; i <= n; i++) {
    if (line != indent && length(line) + length(items[i]) + 2 > 100) { print line ","; line = indent }
    line = line (line == indent ? "" : ", ") items[i]
  }
  print line
}
/<testcase / {
  name = text(attr($0, "name")); status = attr($0, "status"); total++; lines = 0; inside = 0
  if (status == "run") passed++
  else if (status == "fail") { failed++; failures = failures "  failed:  " name "\n" }
  else skipped_now = 1
  next
}
/<system-out>/ { inside = 1; sub(/.*<system-out>/, "") }
inside {
  line = $0
  if (sub(/<\/system-out>.*/, "", line)) inside = 0
  out[++lines] = text(line)
  next
}
# A test that ran without one of its parts says so on a line "part skipped: REASON".
/<\/testcase>/ {
  for (i = 1; i <= lines; i++)
    if (out[i] ~ /^part skipped: /) parts = parts "  part of " name " skipped: " substr(out[i], 15) "\n"
  if (skipped_now) {
    skipped++; why = reason()
    if (!(why in count)) order[++reasons] = why
    count[why]++; names[why] = names[why] (count[why] > 1 ? ", " : "") name
  }
  skipped_now = 0
}
END {
  printf "%d tests: %d passed, %d skipped, %d failed\n", total, passed, skipped, failed
  # Skipped tests grouped by their reason.
  for (i = 1; i <= reasons; i++) {
    why = order[i]
    printf "  %d skipped: %s\n", count[why], why
    wrap("      ", names[why])
  }
  printf "%s%s", parts, failures
  if (failed > 0 || ctest_status != 0) { print "Some tests FAILED."; exit 1 }
  print "All tests passed."
}' "$results"
