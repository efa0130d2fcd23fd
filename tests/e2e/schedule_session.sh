#!/usr/bin/env bash
# An end-to-end session of the real program in tmux at 80 x 25 on the demo league: team 5 is
# deleted, the schedule checker runs on the current season, and the review by week is opened.
# A reader of its own then checks the statistics file against the one before (every slot moved,
# every opponent renumbered, the deleted club kept in the older seasons) and SCHEDULE.ERR against
# a writer of its own, byte for byte, and the checker's screen against the failures it finds.
# Usage: schedule_session.sh BUILD_DIR. Exits 77 (skipped) when tmux is not installed.
# shellcheck source-path=SCRIPTDIR source=lib/programs.sh
. "$(dirname "$0")/lib/programs.sh" "$@"

mkdir "$work/league"
"$league" demo "$work/league/pyldata.dat" >/dev/null || fail "pylonix-league demo failed"
cp "$work/league/pyldata.dat" "$work/before.dat"

start league "$work/league" "$short_notice"
wait_at 23 21 "Press spacebar to continue" 10
keys Space
wait_at 25 26 "Press spacebar to continue" 20
keys Space
wait_at 4 1 "║     MAIN MENU              ║"

# --- delete team 5 of 1986 -------------------------------------------------------------------
keys F5
wait_at 4 33 "║     SCHEDULE MENU        ║"
keys F3
wait_at 15 33 "║     ENTER NEW SCHEDULE MENU ║"
keys F2
wait_at 5 43 "1986 Team Deletion"
expect_at 7 43 "Delete which team ?"
expect_at 6 3 " 5 Cleveland"
keys 5 Enter
# The club is named and the deletion asked on the bottom row first.
wait_at 25 1 " Delete Cleveland and its 1986 schedule (Y/N) ?"
keys y
wait_at 9 43 "Thank you."
wait_at 15 33 "║     ENTER NEW SCHEDULE MENU ║"
expect_at 4 33 "║     SCHEDULE MENU        ║"

# --- check 1986 --------------------------------------------------------------------------------
keys F9
wait_at 4 33 "║     SCHEDULE MENU        ║"
keys F4
wait_at 15 33 "║     CHECK SCHEDULE MENU     ║"
expect_at 20 33 "║ F4  1986"
keys F4
wait_at 1 26 "1986 Schedule Check"
wait_at 25 26 "Press F9 to EXIT" 40
expect_at 23 14 "Schedule errors are stored in file SCHEDULE.ERR"
expect_row 22 ""
screen_text >"$work/checker.txt"
keys F9
wait_at 4 33 "║     SCHEDULE MENU        ║"

# --- review by week: the first week without results ----------------------------------------------
keys F1
wait_at 15 33 "║     REVIEW SCHEDULE MENU    ║"
keys F2
wait_at 1 29 "Year : 1986  Week :  9"
expect_at 25 54 "F9 : EXIT"
expect_at 4 32 "( "
keys F9
wait_at 15 33 "║     REVIEW SCHEDULE MENU    ║"
# The menus drop keys typed ahead: one F9 at a time, each once the last has shown.
keys F9
within 5 test -z "$(at 15 33 1)" || fail "REVIEW SCHEDULE MENU did not close"
keys F9
within 5 test -z "$(at 4 33 1)" || fail "SCHEDULE MENU did not close"
keys F9
[ "$(wait_end 5)" = 0 ] || fail "exit status $(cat "$work/league.status") after F9"

python3 - "$work/before.dat" "$work/league/pyldata.dat" "$work/league/SCHEDULE.ERR" \
  "$work/checker.txt" <<'PYTHON' || fail "the files or the checker's screen are not as expected"
import datetime
import sys

before, after = (open(name, "rb").read() for name in sys.argv[1:3])
report = open(sys.argv[3], "rb").read()
screen = open(sys.argv[4], encoding="utf-8").read().split("\n")
RECORD, TEAMS, DELETED = 216, 41, 5


def record(data, s, t):
    at = ((s - 1) * TEAMS + (t - 1)) * RECORD
    return data[at : at + RECORD]


def season_info(data, s):
    at = ((s - 1) * TEAMS + 40) * RECORD
    return data[at + 36] | data[at + 37] << 8, data[at + 39]


def name(rec, offset):
    return rec[offset + 1 : offset + 1 + min(rec[offset], 17)].decode("latin-1")


def entry(rec, week):
    at = 36 + 6 * (week - 1)
    word = rec[at] | rec[at + 1] << 8
    opponent = word & 0x3F
    return {
        "opponent": opponent if opponent <= 40 else 0,
        "away": word >> 6 & 1,
        "day": word >> 7 & 0x1F,
        "month": word >> 12,
        "bye": rec[at + 5] & 1,
    }


def count(data, s):
    for t in range(1, 41):
        if name(record(data, s, t), 18) == "NO_TEAM":
            return t - 1
    return 40


def renumbered(rec, weeks, old_to_new):
    out = bytearray(rec)
    for week in range(1, weeks + 1):
        at = 36 + 6 * (week - 1)
        word = out[at] | out[at + 1] << 8
        if word & 0x3F:
            word = word & ~0x3F | old_to_new(word & 0x3F)
            out[at], out[at + 1] = word & 0xFF, word >> 8
    return bytes(out)


# The statistics file: slot k holds old slot k + 1 from 5 on, old slot 5 is slot 28 in the
# older seasons and "NO_TEAM" in 1986; every opponent follows its club.
n = count(before, 4)
assert n == 28 and count(after, 4) == 27, (n, count(after, 4))
for s in range(1, 5):
    weeks = season_info(before, s)[1]
    assert season_info(after, s) == season_info(before, s)
    if s < 4:
        assert count(after, s) == 28

    def new_number(old):
        if old == DELETED:
            return n
        return old - 1 if DELETED < old <= n else old

    for k in range(1, 41):
        if k < DELETED or k > n:
            old = k
        elif k < n:
            old = k + 1
        else:
            old = DELETED if s < 4 else None
        if old is None:
            rec = record(after, s, k)
            assert name(rec, 18) == "NO_TEAM" and name(rec, 0) == " " * 16
            for week in range(1, weeks + 1):
                at = 36 + 6 * (week - 1)
                assert rec[at : at + 5] == bytes([0x00, 0xF0, 63, 100, 100]), (s, k, week)
            continue
        expected = renumbered(record(before, s, old), weeks, new_number)
        assert record(after, s, k) == expected, f"season {s}, slot {k} is not old slot {old}"
assert name(record(after, 3, 28), 18) == "Cleveland"

# SCHEDULE.ERR from a writer of its own: every failed week of 1986, both game lines.
year, weeks = season_info(after, 4)
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()


def display(t):
    rec = record(after, 4, t)
    location = name(rec, 18)
    return location + " " + (name(rec, 0) if location in ("N.Y.", "L.A.") else "")


def error_name(t):
    return display(t).ljust(16) if t else ""


def game_line(t, week):
    if not t:
        return ""
    e = entry(record(after, 4, t), week)
    month, y = (e["month"] - 12, year + 1) if e["month"] > 12 else (e["month"], year)
    day = datetime.date(y, month, 1) + datetime.timedelta(days=e["day"] - 1)
    return "%s: %s %s %2d %s%s" % (error_name(t), DAYS[day.weekday()], MONTHS[month - 1],
                                   e["day"], "at " if e["away"] else "   ",
                                   error_name(e["opponent"]))


def agrees(t, week):
    a = entry(record(after, 4, t), week)
    if a["bye"]:
        return True
    if not a["opponent"]:
        return False
    b = entry(record(after, 4, a["opponent"]), week)
    return (b["opponent"] == t and b["day"] == a["day"] and b["month"] == a["month"]
            and b["away"] != a["away"])


lines = ["", "", " " * 12 + ("%14d" % year) + " Schedule Errors", ""]
failing = set()
for t in range(1, count(after, 4) + 1):
    for week in range(1, weeks + 1):
        if not agrees(t, week):
            failing.add(t)
            opponent = entry(record(after, 4, t), week)["opponent"]
            lines += [game_line(t, week), game_line(opponent, week), ""]
expected = ("\n".join(lines) + "\n").encode("latin-1")
assert len(failing) > 0
if report != expected:
    sys.exit("SCHEDULE.ERR differs from the independent writer:\n" + report.decode("latin-1"))

# The checker's screen: every team at its place, OOPS exactly for the failing ones.
teams = count(after, 4)
half = (teams + 1) // 2
for t in range(1, teams + 1):
    row, column = (t + 2, 5) if t <= half else (t - half + 2, 45)
    line = screen[row - 1].ljust(80)
    shown = line[column - 1 : column - 1 + len(display(t))]
    status = line[column + 17 : column + 21].strip()
    assert shown == display(t), (t, shown)
    assert status == ("OOPS" if t in failing else "OK"), (t, status)
PYTHON

echo "schedule session test passed"
