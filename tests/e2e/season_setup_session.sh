#!/usr/bin/env bash
# A season on a fresh league, typed in tmux at 80 x 25: "Enter schedule" sets up 1986 (16 weeks
# from Sunday 7 September), two teams' schedules are typed in the editor (a Thursday game and a
# bye among them) and saved with F1; the program is started again, and the review by team and
# the editor show the schedule. An independent reader checks every byte of the file.
# Usage: season_setup_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

mkdir "$work/league"
"$league" new "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league new failed"
cp "$work/league/pyldata.dat" "$work/fresh.dat"


# --- the set-up --------------------------------------------------------------------------------
start_program first "$work/league"
menu F5 4 34 "     SCHEDULE MENU        "
menu F3 15 34 "     ENTER NEW SCHEDULE MENU "
menu F1 3 43 "Schedule for what year ?"
expect_at 2 1 "║  1 Atlanta        15 Miami"
keys 1 9 8 6 Enter
wait_at 6 43 "the regular season ?    16"
keys Enter
wait_at 18 43 "season start ?   9"
expect_at 9 44 "║ 1) January   7) July      ║"
keys Enter
wait_at 21 43 "opening Sunday fall on ?"
keys 6 Enter
wait_at 23 43 "Sorry, but September  6 1986"
expect_at 24 43 "is a Saturday."
keys 7 Enter

# --- Atlanta (slot 1): Buffalo, at Chicago, a Thursday game with Cincinnati, a bye -------------
wait_at 1 45 "1986 Atlanta Falcons"
expect_at 25 1 "F1 SAVE  F5 DIVISION  F9 EXIT╚═════════╝"
expect_at 2 50 "NFC West     F6 BYE   ║"
expect_at 21 43 "Next schedule :   Buffalo"
expect_at 4 43 "Sun  Sep   7"
expect_at 19 43 "Sun  Dec  21"
keys 2 Enter
wait_at 4 61 "Buffalo"
keys 3 Enter Up Left 1 Enter
wait_at 5 57 "at  Chicago"
keys Right 4 Enter Up Right 5 Enter
wait_at 6 43 "Thu  Sep  18"
keys Left F6
wait_at 7 61 "bye"
# A bye is never "at": the 1 typed into its "at" field is ignored.
keys Up Left 1 Enter Right
# The next row proposes Buffalo.
keys Up Up Up Up
wait_at 2 74 " 2"
keys Enter

# --- Buffalo (slot 2): at Atlanta, then the Giants ---------------------------------------------
wait_at 1 45 "1986 Buffalo Bills"
keys 1 Enter Up Left 1 Enter Right 1 9 Enter
wait_at 5 61 "N.Y. Giants"
expect_at 4 57 "at  Atlanta"
cp "$work/league/pyldata.dat" "$work/unsaved.dat"
keys F1
wait_changed "$work/unsaved.dat" "$work/league/pyldata.dat"
keys F9
wait_at 15 34 "     ENTER NEW SCHEDULE MENU "
menu F9 4 34 "     SCHEDULE MENU        "
menu F9 4 1 "║     MAIN MENU              ║"
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"

# --- the file, read without the program's code ------------------------------------------------
python3 - "$work/fresh.dat" "$work/league/pyldata.dat" <<'PYTHON' || fail "the saved file is not as typed"
import datetime
import sys

fresh, saved = (open(name, "rb").read() for name in sys.argv[1:3])
RECORD, TEAMS = 216, 41
if len(saved) != 164 * RECORD:
    sys.exit(f"file size {len(saved)}")


def at(s, t):
    return ((s - 1) * TEAMS + (t - 1)) * RECORD


def entry(data, s, t, w):
    o = at(s, t) + 30 + 6 * w
    return data[o] | data[o + 1] << 8, data[o + 2], data[o + 3], data[o + 4], data[o + 5]


season_record = at(4, TEAMS)
year = saved[season_record + 36] | saved[season_record + 37] << 8
weeks = saved[season_record + 39]
if (year, weeks) != (1986, 16):
    sys.exit(f"season 4 is {year} with {weeks} weeks")
for s in range(1, 4):
    r = at(s, TEAMS)
    if saved[r + 36] | saved[r + 37] << 8:
        sys.exit(f"season {s} has a year")
    if saved[at(s, 1) : at(s, TEAMS)] != fresh[at(s, 1) : at(s, TEAMS)]:
        sys.exit(f"the teams of season {s} changed")

# What was typed, as (opponent, away, date, bye) by team and week.
typed = {
    (1, 1): (2, 0, (9, 7), 0),
    (1, 2): (3, 1, (9, 14), 0),
    (1, 3): (4, 0, (9, 18), 0),
    (1, 4): (0, 0, (9, 28), 1),
    (2, 1): (1, 1, (9, 7), 0),
    (2, 2): (19, 0, (9, 14), 0),
}
opening = datetime.date(1986, 9, 7)
for t in range(1, 41):
    name = saved[at(4, t) : at(4, t) + 36]
    if name != fresh[at(4, t) : at(4, t) + 36] or saved[at(4, t) + 213] != fresh[at(4, t) + 213]:
        sys.exit(f"the names or division of slot {t} changed")
    for w in range(1, 31):
        word, spread, points_for, points_against, spare = entry(saved, 4, t, w)
        if t > 28 or w > 16:
            if entry(saved, 4, t, w) != entry(fresh, 4, t, w):
                sys.exit(f"slot {t} week {w} is not as in the fresh league")
            continue
        sunday = opening + datetime.timedelta(weeks=w - 1)
        month = sunday.month + (12 if sunday.year == 1987 else 0)
        opponent, away, date, bye = typed.get((t, w), (0, 0, (month, sunday.day), 0))
        expected = opponent | away << 6 | date[1] << 7 | date[0] << 12
        if word != expected or (spread, points_for, points_against) != (63, 100, 100):
            sys.exit(f"slot {t} week {w}: {word:#06x} {spread} {points_for} {points_against}, "
                     f"expected {expected:#06x} 63 100 100")
        if spare != bye:
            sys.exit(f"slot {t} week {w}: spare byte {spare}")
PYTHON

# --- started again: the schedule is there ------------------------------------------------------
start_program second "$work/league"
menu F5 4 34 "     SCHEDULE MENU        "
menu F1 15 34 "     REVIEW SCHEDULE MENU    "
keys F1
wait_at 1 5 "Year : 1986  Team :  1"
expect_at 2 5 "Atlanta Falcons ( 0- 0- 0)"
expect_at 4 3 "Sun  Sep   7      Buffalo"
expect_at 5 3 "Sun  Sep  14  at  Chicago"
expect_at 6 3 "Thu  Sep  18      Cincinnati"
expect_at 7 3 "Sun  Sep  28      bye             "
expect_at 25 3 "F1 : NO YEAR F2 : NO YEAR F3 : NO YEAR F4 : 1986   F5 : LIST TEAMS  F9 : EXIT"
keys Right 2 Enter
wait_at 1 45 "Year : 1986  Team :  2"
expect_at 4 43 "Sun  Sep   7  at  Atlanta"
expect_at 5 43 "Sun  Sep  14      N.Y. Giants"
keys F9
wait_at 15 34 "     REVIEW SCHEDULE MENU    "
menu F9 4 34 "     SCHEDULE MENU        "
menu F2 17 34 " F1  Not a choice            "
expect_at 20 34 " F4  1986                    "
keys F4
wait_at 1 45 "1986 Atlanta Falcons"
expect_at 7 43 "Sun  Sep  28      bye"
keys F9
wait_at 4 34 "     SCHEDULE MENU        "
menu F9 4 1 "║     MAIN MENU              ║"
keys F9
[ "$(wait_end)" = 0 ] || fail "exit status $(cat "$work/$pane.status") after F9"
echo "schedule session test passed"
