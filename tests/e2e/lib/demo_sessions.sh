# shellcheck shell=bash
# Steps the sessions on the demo league share (program_session.sh, notice_session.sh,
# read_only_session.sh), sourced after programs.sh: a folder holding the demo league, MAIN MENU
# as it must stand, the results grid with one score typed, and the shell's line after the end.
# shellcheck disable=SC2034,SC2154 # week, visitor and home are the sourcing test's; work, league
# and pane come from programs.sh

# demo_folder NAME: $work/NAME holding the demo league, and a copy of it as $work/NAME.before.
demo_folder() {
  mkdir "$work/$1"
  "$league" demo "$work/$1/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
  cp "$work/$1/pyldata.dat" "$work/$1.before"
}

main_menu=(
  "╔════════════════════════════╗"
  "║     MAIN MENU              ║"
  "║----------------------------║"
  "║ F1  Standings              ║"
  "║ F2  Pylonix Analysis       ║"
  "║ F3  Enter results          ║"
  "║ F4  Las Vegas point spread ║"
  "║ F5  Schedule               ║"
  "║ F9  Exit to DOS            ║"
  "╚════════════════════════════╝"
)
expect_main_menu() {
  wait_at 4 1 "${main_menu[1]}"
  expect_rows 1 "" ""
  expect_rows 3 "${main_menu[@]}"
  [ -z "$(screen_text | sed -n '13,25p' | tr -d ' \n')" ] || fail "more than MAIN MENU on screen"
}

# open_results: F3 from MAIN MENU; `week`, `visitor` and `home` name the grid's first game.
open_results() {
  keys F3
  wait_for "F5 : SAVE"
  week=$(at 1 49 2)
  visitor=$(at 4 22 17)
  home=$(at 4 51 17)
  if [ -z "${visitor// /}" ] || [ -z "${home// /}" ]; then fail "no first game on the week grid"; fi
}
# type_score: 24-17 typed for the first game, both scores on screen.
type_score() {
  keys Down 2 4 Enter 1 7 Enter
  wait_at 4 68 "17"
  expect_at 4 39 "24"
}

# prompt_follows ROW HISTORY: after the last screen's row ROW the next line with anything on it
# in the pane's HISTORY is the one the shell wrote when the program had ended.
prompt_follows() {
  local next
  next=$(sed -n "$(($1 + 1)),\$p" <<<"$2" | grep -m 1 -v '^ *$')
  [ "$next" = "[$pane ended]" ] || fail "after row $1 of the last screen comes '$next'"
}
