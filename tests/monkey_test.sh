#!/usr/bin/env bash
# A monkey let loose on the real vornell program, in an X server of its own with a window
# manager: random clicks, drags and key presses over its windows for a set time, steered
# now and then onto each window's Next, the selection screen's choices, the results' Debrief
# and End, so that it gets through to the operation screens, the results and the debrief.
# The program may end by End or by a window's close (it is then started again); it fails
# the test if it ends any other way (a crash, a sanitizer's report), if a window stops
# repainting, or if its memory keeps growing.
#   monkey_test.sh PROGRAM [SECONDS]
#   VORNELL_MONKEY_SECONDS   how long, when SECONDS is not given (default 20)
#   VORNELL_MONKEY_SEED      the seed of the monkey's choices (default: from the clock)
set -euo pipefail
program=$1
seconds=${2:-${VORNELL_MONKEY_SECONDS:-20}}
seed=${VORNELL_MONKEY_SEED:-$(date +%s)}
RANDOM=$seed

. "$(dirname "$0")/support/x_session.sh"
need_tools Xvfb openbox xdotool import convert
# No backing store and a black root, so that a window left unpainted shows as black.
start_x 2400x1800 -bs -br
work=$(mktemp -d)
wm=""
stop_all() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  stop_x
  rm -rf "$work"
}
trap stop_all EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Sanitizer builds: a report ends the program with a failure, and freed memory is held
# back only briefly, so that the memory check sees what the program keeps.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}:quarantine_size_mb=16
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

HOME=$work openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

fail() {
  echo "monkey (seed $seed): $*" >&2
  if [ -s "$work/app.log" ]; then
    echo "--- the program's standard error:" >&2
    tail -n 40 "$work/app.log" >&2
  fi
  exit 1
}

# Starts the program, its standard error kept for fail, and waits for its first window.
runs=0
start_watched() {
  "$program" >/dev/null 2>"$work/app.log" &
  app=$!
  runs=$((runs + 1))
  rss_samples=()
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no window appeared after start $runs"
}

# The program has ended: by End or a close it exits with status 0, and is started again.
check_alive() {
  if kill -0 "$app" 2>/dev/null; then
    return 0
  fi
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  ends=$((ends + 1))
  start_watched
}

rand() { echo $((RANDOM % $1)); }

# Places worth a click on each window (client coordinates): Next, the choices, Debrief, End.
places() {
  case "$1" in
    Title) echo "696,528" ;;
    Explanation) echo "752,520" ;;
    Select) echo "536,32 180,32 452,112 540,112 624,112 536,156 690,292 690,344 728,528
                  128,128 248,128 384,432" ;;
    "Operate - All spray - move when not spraying.") echo "744,544 696,220 760,220 760,120" ;;
    "Operate All spray Halt while spraying") echo "720,536 680,180 744,180 744,136" ;;
    "Operate Dedicated sprayer Seachers halt") echo "736,552 688,180 752,180 752,136" ;;
    "Operate Dedicated sprayer-searchers move.") echo "744,528 696,180 760,180 640,276 760,136" ;;
    "Vehicle search and spray") echo "728,536 736,332 736,372" ;;
    Results) echo "624,544 624,544 624,544 720,544" ;;
    *) echo "" ;;
  esac
}

# The program's windows that are shown, with their captions.
windows=()
captions=()
list_windows() {
  windows=()
  captions=()
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
    local name
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -n "$name" ] || continue
    windows+=("$id")
    captions+=("$name")
  done
}

# A window the program shows must come back whole when it is mapped again: unmapped, it
# loses its picture (the X server keeps no copy, -bs), and mapped again the window manager
# puts it on top, in the free part of the wide screen if it can, where the program must
# paint it anew. Left unpainted it shows the black of the screen behind it (-br).
check_repaints() {
  local id=$1 caption=$2
  xdotool windowunmap "$id" 2>/dev/null || return 0
  sleep 0.2
  xdotool windowmap "$id" 2>/dev/null || return 0
  sleep 0.2
  xdotool windowraise "$id" 2>/dev/null || true
  sleep 0.5
  kill -0 "$app" 2>/dev/null || return 0
  import -window "$id" "$work/window.png" 2>/dev/null || return 0
  # The share of the middle of the window (clear of the frame) that is not pure black.
  local painted
  painted=$(convert "$work/window.png" -gravity center -crop 600x400+0+0 +repage \
    -colorspace gray -threshold 0 -format '%[fx:int(100*mean)]' info: 2>/dev/null || echo 100)
  [ "${painted:-100}" -ge 50 ] || fail "window '$caption' was not repainted (${painted}% painted)"
  repaints=$((repaints + 1))
}

# The resident memory of the program, sampled; it keeps growing when, late in a run of
# the program, even its least exceeds the most of its early samples by more than 48 MB.
rss_samples=()
check_memory() {
  local rss
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status" 2>/dev/null || true)
  [ -n "$rss" ] || return 0
  rss_samples+=("$rss")
  [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
  local n=${#rss_samples[@]}
  [ "$n" -ge 9 ] || return 0
  local third=$((n / 3)) early=0 late=999999999 i
  for ((i = 0; i < third; i++)); do
    [ "${rss_samples[i]}" -gt "$early" ] && early=${rss_samples[i]}
  done
  for ((i = n - third; i < n; i++)); do
    [ "${rss_samples[i]}" -lt "$late" ] && late=${rss_samples[i]}
  done
  [ $((late - early)) -le 49152 ] ||
    fail "memory keeps growing: ${early} kB early, at least ${late} kB late"
}

ends=0
actions=0
repaints=0
peak_rss=0
declare -A seen=()
start_watched
deadline=$((SECONDS + seconds))
next_check=$((SECONDS + 3))
while [ "$SECONDS" -lt "$deadline" ]; do
  check_alive
  list_windows
  [ ${#windows[@]} -gt 0 ] || { sleep 0.1; continue; }
  # Mostly the window most recently opened, sometimes one beneath it.
  i=$((${#windows[@]} - 1))
  [ "$(rand 5)" -eq 0 ] && i=$(rand ${#windows[@]})
  id=${windows[i]}
  caption=${captions[i]}
  seen[$caption]=1
  xdotool windowactivate "$id" 2>/dev/null || true
  w=792
  h=573
  # The operation screens are taller by the band of aids beneath the view.
  case "$caption" in Operate*|Vehicle*) h=606 ;; esac
  x=$(rand $w)
  y=$(rand $h)
  roll=$(rand 100)
  read -r -a spots <<<"$(places "$caption")"
  if [ "$roll" -lt 45 ] && [ ${#spots[@]} -gt 0 ]; then
    spot=${spots[$(rand ${#spots[@]})]}
    xdotool mousemove --window "$id" "${spot%,*}" "${spot#*,}" click 1 2>/dev/null || true
  elif [ "$roll" -lt 70 ]; then
    xdotool mousemove --window "$id" "$x" "$y" click 1 2>/dev/null || true
  elif [ "$roll" -lt 80 ]; then
    # A drag, such as a slider's thumb.
    xdotool mousemove --window "$id" "$x" "$y" mousedown 1 2>/dev/null || true
    for step in 1 2 3; do
      xdotool mousemove --window "$id" $((x + step * 30)) "$y" 2>/dev/null || true
    done
    xdotool mouseup 1 2>/dev/null || true
  elif [ "$roll" -lt 99 ]; then
    keys=(Tab shift+Tab space Return Left Right Up Down Escape)
    xdotool key "${keys[$(rand ${#keys[@]})]}" 2>/dev/null || true
  else
    xdotool key alt+F4 2>/dev/null || true
  fi
  actions=$((actions + 1))
  sleep "$(printf '0.%02d' $((5 + $(rand 15))))"
  if [ "$SECONDS" -ge "$next_check" ]; then
    check_alive
    check_memory
    list_windows
    if [ ${#windows[@]} -gt 0 ]; then
      j=$(rand ${#windows[@]})
      check_repaints "${windows[j]}" "${captions[j]}"
    fi
    next_check=$((SECONDS + 4))
  fi
done
check_alive

echo "monkey (seed $seed): $seconds s, $actions actions, $runs starts ($ends ended by End or a close)," \
  "$repaints repaint checks, peak memory $((peak_rss / 1024)) MB; windows:"
for caption in "${!seen[@]}"; do
  echo "  $caption"
done
