# Shared by the measuring scripts (sourced, not run): median_ms COMMAND... prints the median wall
# time of $runs runs of the command, in milliseconds, its output thrown away. The clock is bash's
# own $EPOCHREALTIME, read without starting a process: the time is the command's alone (reading
# `date` after each run would add the start of a process of its own, about a millisecond here,
# to every time, the commands compared with included).
[ -n "${EPOCHREALTIME:-}" ] || { echo "bash 5 or later is needed (\$EPOCHREALTIME)" >&2; exit 1; }
median_ms() {
  local times=() start end
  for _ in $(seq "$runs"); do
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null 2>&1
    end=${EPOCHREALTIME/[.,]/}
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2) { printf "%.2f", $1 / 1000 }'
}
