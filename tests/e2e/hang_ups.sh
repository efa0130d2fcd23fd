#!/usr/bin/env bash
# The program ended from outside, in tmux at 80 x 25, as a closed terminal ends it:
#   print    an lp that takes the report and never ends: F9 cancels the job ("Printer is
#            off-line") and the program goes on; printing again, a hang-up then ends the program
#            at once, status 129
#   hangup   a score typed and not saved when the terminal closes: the statistics file is as it
#            was, the score is in pyldata.dat.unsaved and standard error says so
#   restart  the next start offers it after the notice; Y takes it up; F9 ends the program, and
#            the recovery file has been set aside under a dated name; the line saying the
#            changes were kept again goes to a standard error on /dev/full: status 1, not 0
# Each runs the test build's program whose notice waits a second; the first two side by side.
# Usage: hang_ups.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

for name in print hangup; do
  mkdir "$work/$name"
  "$league" demo "$work/$name/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
done
cp "$work/hangup/pyldata.dat" "$work/hangup.before"
# The spooler's stand-ins: a default destination, and an lp that reads the job, then waits.
mkdir "$work/bin"
printf '#!/bin/sh\necho "system default destination: office"\n' >"$work/bin/lpstat"
printf '#!/bin/sh\ncat > "%s"\nexec sleep 600\n' "$work/job" >"$work/bin/lp"
chmod +x "$work/bin/lpstat" "$work/bin/lp"

start print "$work/print" env PATH="$work/bin:$PATH" "$short_notice"
start hangup "$work/hangup" sh -c "exec '$short_notice' 2>'$work/hangup.err'"
for pane in print hangup; do
  wait_for "Press spacebar to continue"
  keys Space
done
for pane in print hangup; do
  wait_at 25 26 "Press spacebar to continue" 25
  keys Space
  wait_at 4 1 "║     MAIN MENU              ║"
done

# --- print: F9 cancels a job lp never finishes; a hang-up ends the program while it waits ----
pane=print
keys F2
wait_at 4 33 "║     Pylonix Analysis MENU   ║"
keys F2
wait_for "F6 : PRINT"
keys F6
within 5 test -e "$work/job" || fail "lp never got the job"
lp_pid() { pgrep -P "$(program_pid)"; }
within 5 lp_pid >/dev/null || fail "lp is not running"
keys F9
wait_for "Printer is off-line"
within 5 sh -c "! pgrep -P $(program_pid) >/dev/null" || fail "lp was not ended"
wait_for "F6 : PRINT" 5
rm -f "$work/job"
keys F6
within 5 test -e "$work/job" || fail "lp never got the second job"
kill -HUP "$(program_pid)"
[ "$(wait_end)" = 129 ] || fail "a hang-up while printing did not end the program"

# --- hangup: a score typed, not saved, and the terminal closes --------------------------------
pane=hangup
keys F3
wait_for "F5 : SAVE"
keys Down 2 4 Enter
wait_at 4 39 "24" # the score is in the store: the program has taken the keys
T kill-session -t hangup
within 5 test -s "$work/hangup.err" || fail "nothing said on standard error"
grep -qF "are kept in ./pyldata.dat.unsaved; the next start offers them" "$work/hangup.err" ||
  fail "standard error: $(cat "$work/hangup.err")"
cmp -s "$work/hangup.before" "$work/hangup/pyldata.dat" || fail "the statistics file changed"
[ "$(stat -c %s "$work/hangup/pyldata.dat.unsaved")" = 35424 ] || fail "no whole recovery file"
cmp -s "$work/hangup.before" "$work/hangup/pyldata.dat.unsaved" &&
  fail "the recovery file lacks the score"
cp "$work/hangup/pyldata.dat.unsaved" "$work/kept"

# --- restart: the offer, Y, and the file set aside --------------------------------------------
start restart "$work/hangup" sh -c "exec '$short_notice' 2>/dev/full"
wait_for "Press spacebar to continue"
keys Space
wait_at 25 26 "Press spacebar to continue" 25
keys Space
wait_for "Take up the unsaved changes (Y/N) ?"
keys y
wait_for "Taken up; the file is set aside as pyldata.dat.unsaved-"
keys Space
wait_at 4 1 "║     MAIN MENU              ║"
keys F9
ended=$(wait_end)
[ "$ended" = 1 ] || fail "F9 ended with status $ended, not 1 for the full standard error"
aside=$(cd "$work/hangup" && ls pyldata.dat.unsaved-*)
cmp -s "$work/kept" "$work/hangup/$aside" || fail "the file set aside is not the one kept"
# Taken up and not saved since: the ending kept it again, for the next start.
cmp -s "$work/kept" "$work/hangup/pyldata.dat.unsaved" || fail "the changes were not kept again"

echo "hang-up test passed"
