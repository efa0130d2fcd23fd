#!/usr/bin/env bash
# The program ended from outside, in tmux at 80 x 25, as a closed terminal ends it:
#   print    an lp that takes the report and never ends: after two seconds the report's row 3
#            says the program waits for it; F9 cancels the job ("Printer is off-line", the
#            waiting line gone) and the program goes on; printing again, a hang-up then ends the
#            program at once, status 129
#   hangup   a score typed and not saved when the terminal closes: the statistics file is as it
#            was, the score is in pyldata.dat.unsaved and standard error says so
#   restart  the next start offers it after the notice; Y takes it up; F9 ends the program, and
#            the copy set aside at the start is the recovery file again, unchanged; the line
#            saying the changes were kept again goes to a standard error on /dev/full: status 1
#   stale    a score typed on an imported season, kept by a hang-up; then pylonix-league update
#            adds three weeks to the file; the next start says the file changed, Y and a save
#            keep both the weeks and the score
# Each runs the test build's program whose notice waits a second; the first three side by side.
# Usage: hang_ups.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

for name in print hangup; do
  mkdir "$work/$name"
  "$league" demo "$work/$name/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
done
cp "$work/hangup/pyldata.dat" "$work/hangup.before"
# 1990 as far as its week 2, four clubs; the newer scores file adds weeks 3 to 5.
game() { printf '%s,1990,%s,FALSE,%s,%s,%s,%s,%s,%s,,,,,,,\n' "$@"; }
{
  echo "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,$(
  )score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,$(
  )stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail"
  game 9/9/1990 1 "Miami Dolphins" 27 24 "New York Jets" MIA -3.5
  game 9/9/1990 1 "Buffalo Bills" 10 13 "New England Patriots" BUF -6
  game 9/16/1990 2 "New York Jets" "" "" "Buffalo Bills" "" ""
  game 9/16/1990 2 "New England Patriots" "" "" "Miami Dolphins" "" ""
} >"$work/weeks-1-2.csv"
{
  cat "$work/weeks-1-2.csv"
  game 9/23/1990 3 "Miami Dolphins" "" "" "Buffalo Bills" "" ""
  game 9/23/1990 3 "New York Jets" "" "" "New England Patriots" "" ""
  game 9/30/1990 4 "Buffalo Bills" "" "" "New York Jets" "" ""
  game 9/30/1990 4 "Miami Dolphins" "" "" "New England Patriots" "" ""
  game 10/7/1990 5 "New England Patriots" "" "" "Buffalo Bills" "" ""
  game 10/7/1990 5 "New York Jets" "" "" "Miami Dolphins" "" ""
} >"$work/weeks-1-5.csv"
mkdir "$work/stale"
"$league" import "$work/weeks-1-2.csv" --seasons 1990 -o "$work/stale/pyldata.dat" >/dev/null ||
  fail "pylonix-league import failed"
# The spooler's stand-ins: a default destination, and an lp that reads the job, then waits.
mkdir "$work/bin"
printf '#!/bin/sh\necho "system default destination: office"\n' >"$work/bin/lpstat"
printf '#!/bin/sh\ncat > "%s"\nexec sleep 600\n' "$work/job" >"$work/bin/lp"
chmod +x "$work/bin/lpstat" "$work/bin/lp"

start print "$work/print" env PATH="$work/bin:$PATH" "$short_notice"
start hangup "$work/hangup" sh -c "exec '$short_notice' 2>'$work/hangup.err'"
start stale "$work/stale" "$short_notice"
for pane in print hangup stale; do
  wait_for "Press spacebar to continue"
  keys Space
done
for pane in print hangup stale; do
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
wait_at 3 25 "Waiting for the print spooler (F9 cancels)"
keys F9
wait_for "Printer is off-line"
expect_at 3 25 "Printer is off-line"
shows "print spooler" && fail "the waiting line outlived the wait"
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
# The store's 35,424 bytes, then a trailer with the file it was made from (after a tag and the
# time, 16 bytes) and a check sum of 8.
[ "$(stat -c %s "$work/hangup/pyldata.dat.unsaved")" = $((35424 * 2 + 24)) ] ||
  fail "no whole recovery file"
cmp -s -n 35424 "$work/hangup.before" "$work/hangup/pyldata.dat.unsaved" &&
  fail "the recovery file lacks the score"
cmp -s -n 35424 -i 0:35440 "$work/hangup.before" "$work/hangup/pyldata.dat.unsaved" ||
  fail "the recovery file does not hold the statistics file it was made from"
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
# Taken up and not saved since: the ending kept it again, for the next start, as the copy the
# start had set aside, not as a second one.
cmp -s "$work/kept" "$work/hangup/pyldata.dat.unsaved" || fail "the changes were not kept again"
[ -z "$(cd "$work/hangup" && ls pyldata.dat.unsaved-* 2>/dev/null)" ] ||
  fail "a copy is left beside the recovery file"

# --- stale: the file updated after the hang-up; both the new weeks and the score are kept -----
pane=stale
keys F3
wait_for "F5 : SAVE"
keys Down 3 1 Enter 2 8 Enter
wait_for "31    at"
wait_for "N.Y. Jets        28"
T kill-session -t stale
within 5 test -s "$work/stale/pyldata.dat.unsaved" || fail "stale: no recovery file"
"$league" update "$work/stale/pyldata.dat" "$work/weeks-1-5.csv" >"$work/update.out" ||
  fail "pylonix-league update failed: $(cat "$work/update.out")"
grep -qF "3 weeks added" "$work/update.out" || fail "the update: $(cat "$work/update.out")"
start stale "$work/stale" "$short_notice"
wait_for "Press spacebar to continue"
keys Space
wait_at 25 26 "Press spacebar to continue" 25
keys Space
wait_for "pyldata.dat was changed after these changes were made."
wait_for "no game was changed in both places."
keys y
wait_for "Taken up; the file is set aside as pyldata.dat.unsaved-"
keys Space
wait_at 4 1 "║     MAIN MENU              ║"
cp "$work/stale/pyldata.dat" "$work/stale.updated"
keys F3
wait_for "31    at"
keys F5
wait_changed "$work/stale.updated" "$work/stale/pyldata.dat"
keys F9
wait_at 4 1 "║     MAIN MENU              ║"
keys F9
[ "$(wait_end)" = 0 ] || fail "stale: the program did not end cleanly"
"$league" export "$work/stale/pyldata.dat" >"$work/stale.csv" || fail "stale: export failed"
for week in 3 4 5; do
  [ "$(grep -c "^[^,]*,1990,$week," "$work/stale.csv")" = 2 ] ||
    fail "stale: week $week lost: $(cat "$work/stale.csv")"
done
grep -q "^[^,]*,1990,2,FALSE,[^,]*,28,31," "$work/stale.csv" ||
  fail "stale: the typed score is lost: $(cat "$work/stale.csv")"

echo "hang-up test passed"
