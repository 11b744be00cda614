#!/usr/bin/env bash
# Starts the real vornell program in an X server of its own, goes to an operation screen
# as a person would, lets the run's own timer tick and reports what the process costs:
# CPU time per tick over all its threads, how much of it the main thread spent, and its
# threads. A report, not a test: it fails only when the program cannot be driven.
#   real_window_cpu.sh PROGRAM [ORGANISATION [IDLE_WINDOW]]
# ORGANISATION: moving-line (the default), halting-line, vehicles. IDLE_WINDOW, the
# build's bench/idle_window, is then measured the same way in the same X server: a window
# as large whose timer fires at the same pace and repaints one tile, what the platform
# costs a tick before anything is drawn.
#   VORNELL_CPU_SECONDS=S   how long the timer runs, 60 s unless given
set -euo pipefail
program=$1
organisation=${2:-moving-line}
idle_window=${3:-}
seconds=${VORNELL_CPU_SECONDS:-60}

. "$(dirname "$0")/../tests/support/x_session.sh"
need_tools Xvfb xdotool
start_x 1280x1024
start_program "$program"

click_pause=0.3

title=$(window Title)
sleep 0.3
click "$title" 696 528
expl=$(window Explanation)
click "$expl" 752 520
select=$(window Select)
case "$organisation" in
  vehicles)
    click "$select" 180 32 && click "$select" 248 128 && drag "$select" 66 272 150
    click "$select" 384 432
    caption="Vehicle search and spray"; tick_ms=140 ;;
  moving-line|halting-line)
    click "$select" 536 32 && click "$select" 540 112
    [ "$organisation" = moving-line ] && click "$select" 690 344
    drag "$select" 418 472 120
    click "$select" 728 528
    if [ "$organisation" = moving-line ]; then
      caption="Operate - All spray - move when not spraying."
    else
      caption="Operate All spray Halt while spraying"
    fi
    tick_ms=440 ;;
  *) echo "unknown organisation $organisation" >&2; exit 2 ;;
esac
window "$caption" >/dev/null
sleep 2   # the first paints and the pool threads of the earlier screens settle

# Time on the processor of every thread of process $1, in ns, and of its main thread.
cpu_all() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { printf "%d\n", t }'; }
cpu_main() { awk '{ print $1 }' /proc/"$1"/task/"$1"/schedstat; }
start_all=$(cpu_all "$app")
start_main=$(cpu_main "$app")
start=$(date +%s%N)
sleep "$seconds"
end_all=$(cpu_all "$app")
end_main=$(cpu_main "$app")
end=$(date +%s%N)

ticks=$(( (end - start) / (tick_ms * 1000000) ))
threads=$(awk '/^Threads:/ { print $2 }' /proc/"$app"/status)
pooled=$(cat /proc/"$app"/task/*/comm | grep -c '^Thread (pooled)' || true)
names=$(cat /proc/"$app"/task/*/comm | sort | uniq -c | awk '{ n = $1; $1 = ""; printf "%s%s x%d", sep, substr($0, 2), n; sep = ", " }')
awk -v all=$((end_all - start_all)) -v main=$((end_main - start_main)) -v ticks="$ticks" \
    -v s="$seconds" -v org="$organisation" -v threads="$threads" -v pooled="$pooled" \
    -v names="$names" 'BEGIN {
  printf "%s, %d s of the real timer, %d ticks:\n", org, s, ticks
  printf "  CPU per tick, all threads: %.1f us (main thread %.1f us, %.0f %%)\n",
         all / ticks / 1000, main / ticks / 1000, (all > 0 ? 100 * main / all : 100)
  printf "  threads: %d (%d of Qt'"'"'s drawing pool): %s\n", threads, pooled, names
}'

[ -n "$idle_window" ] || exit 0
kill "$app"
wait "$app" 2>/dev/null || true
"$idle_window" "$tick_ms" >/dev/null 2>&1 &
app=$!
window "Idle window" >/dev/null
sleep 1
idle_start=$(cpu_all "$app")
idle_begun=$(date +%s%N)
sleep "$seconds"
idle_end=$(cpu_all "$app")
idle_ended=$(date +%s%N)
idle_ticks=$(( (idle_ended - idle_begun) / (tick_ms * 1000000) ))
awk -v idle=$((idle_end - idle_start)) -v ticks="$idle_ticks" -v all=$((end_all - start_all)) \
    -v program_ticks="$ticks" 'BEGIN {
  floor = idle / ticks / 1000
  printf "  an idle window, all threads (a timer at the same pace, one tile repainted): %.1f us\n", floor
  printf "  the program'"'"'s tick above that: %.1f us\n", all / program_ticks / 1000 - floor
}'
