#!/usr/bin/env bash
# The save refused by the file system, in tmux at 80 x 25 on the demo league, each session in a
# folder of its own (the test build's program with the short notice):
#   rodir    a read-only folder: the save fails with the message, the file stays as it was, and
#            N to the question on leaving brings the file's content back
#   rofile   a read-only file: the same, also when the save is asked for on leaving
# Usage: read_only_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"
# shellcheck source-path=SCRIPTDIR source=lib/demo_sessions.sh
. "$(dirname "$0")/lib/demo_sessions.sh"

# The permissions hold only for a user who is not the superuser, who writes anywhere: then the
# program runs as nobody.
unprivileged=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 || fail "running as the superuser without setpriv"
  unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
fi

demo_folder rodir
demo_folder rofile
if [ "$(id -u)" = 0 ]; then chown -R 65534:65534 "$work/rodir" "$work/rofile"; fi
chmod 555 "$work/rodir"
chmod 444 "$work/rofile/pyldata.dat"
for pane in rodir rofile; do
  start "$pane" "$work/$pane" "${unprivileged[@]}" "$short_notice"
done
past_notice rodir rofile

# --- read-only folder and file: the save fails and says why; nothing changes ------------------
save_failed=" The save failed: pyldata.dat is unchanged (Permission denied)."
question="Do you want to SAVE (Y/N) ?" # and a blank, which capture-pane drops
# Both sessions side by side, so that the messages' waits are spent once.
for pane in rodir rofile; do
  expect_main_menu
  open_results
  type_score
done
for pane in rodir rofile; do keys F5; done
for pane in rodir rofile; do wait_at 25 1 "$save_failed"; done
for pane in rodir rofile; do
  wait_at 25 3 "F1 : 1983" 6 # the message stays a while, then the key line is back
  expect_at 4 39 "24"
done
# Leaving asks whether to save. In the read-only folder N brings the file's content back; Y to
# the read-only file fails again, the screen goes on with the typed score, and N leaves.
for pane in rodir rofile; do
  keys F9
  wait_at 24 19 "$question"
done
pane=rodir
keys n
pane=rofile
keys y
wait_at 25 1 "$save_failed"
pane=rodir
expect_main_menu
keys F3 # the store holds the file's content again: no score, nothing to save
wait_for "F5 : SAVE"
expect_at 4 22 "$visitor      at    "
[ -z "$(at 4 68 2)" ] || fail "the home score is still there"
keys F9
expect_main_menu
pane=rofile
wait_at 25 3 "F1 : 1983" 6
expect_row 24 ""
expect_at 4 39 "24"
keys F9
wait_at 24 19 "$question"
keys n
expect_main_menu
for pane in rodir rofile; do
  keys F9
  [ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"
  cmp -s "$work/$pane.before" "$work/$pane/pyldata.dat" || fail "the file changed"
  [ "$(ls -A "$work/$pane")" = pyldata.dat ] || fail "files left behind: $(ls -A "$work/$pane")"
done

echo "read-only session test passed"
