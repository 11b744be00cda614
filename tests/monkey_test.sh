#!/usr/bin/env bash
# A monkey let loose on the real vornell program, in an X server of its own with a window
# manager: random clicks, drags and key presses over its windows for a set time, steered
# now and then onto each window's Next, the selection screen's choices, the results' Debrief
# and End, so that it gets through to the operation screens, the results and the debrief.
# The program may end by End or by a window's close (it is then started again); it fails
# the test if it ends any other way (a crash, a sanitizer's report) or if a window stops
# repainting. Then, on a fresh start, the same round is played several times over (a
# default study in the Planner, cancelled, then a run from the title to the results and
# New run back to the title): the memory the program holds must level off. The first
# study alone takes some tens of MB (a heap for each of its threads), so growth is judged
# between later rounds, never from the start.
#   monkey_test.sh PROGRAM [SECONDS]
#   VORNELL_MONKEY_SECONDS   how long the random play lasts, when SECONDS is not given
#                            (default 20; 0 plays only the rounds)
#   VORNELL_MONKEY_SEED      the seed of the monkey's choices (default: from the clock)
#   VORNELL_MONKEY_ROUNDS    rounds of the memory check, 2k of them (default 4): the
#                            memory after round 2k may exceed that after round k by at
#                            most VORNELL_MONKEY_GROWTH_MB (default 16; 40 for a
#                            program built with AddressSanitizer)
#   VORNELL_MONKEY_PRELOAD   a library preloaded into the program alone (the test that
#                            the check catches a leak plants one so)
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
  LD_PRELOAD=${VORNELL_MONKEY_PRELOAD:-} "$program" >/dev/null 2>"$work/app.log" &
  app=$!
  runs=$((runs + 1))
  # Generous: an unoptimised sanitizer build on a loaded machine starts slowly.
  local until=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$until" ]; do
    xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended before its first window"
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
# paint it anew. Left unpainted it shows the black of the screen behind it (-br). A busy
# machine may take its time over the paint: the window is looked at until it is painted,
# and only one still black after a minute fails.
check_repaints() {
  local id=$1 caption=$2
  xdotool windowunmap "$id" 2>/dev/null || return 0
  xdotool windowmap "$id" 2>/dev/null || return 0
  xdotool windowraise "$id" 2>/dev/null || true
  local painted=0 until=$((SECONDS + 60))
  while :; do
    # A window the program closed meanwhile has nothing left to paint.
    kill -0 "$app" 2>/dev/null || return 0
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qx "$id" || return 0
    if import -window "$id" "$work/window.png" 2>/dev/null; then
      # The share of the middle of the window (clear of the frame) that is not pure black.
      painted=$(convert "$work/window.png" -gravity center -crop 600x400+0+0 +repage \
        -colorspace gray -threshold 0 -format '%[fx:int(100*mean)]' info: 2>/dev/null ||
        echo 100)
      [ "${painted:-100}" -ge 50 ] && break
    fi
    [ "$SECONDS" -lt "$until" ] ||
      fail "window '$caption' was not repainted (${painted}% painted after a minute)"
    sleep 0.2
  done
  repaints=$((repaints + 1))
}

# The resident memory of the program in kB, and the most seen.
rss_now() {
  local rss
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status" 2>/dev/null || true)
  [ -n "$rss" ] || rss=0
  [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
  echo "$rss"
}

# The study's threads still alive: they carry the program's own name, where Qt's threads
# carry names of their own.
study_threads() {
  local name n=0 task
  name=$(cat "/proc/$app/comm" 2>/dev/null) || { echo 0; return; }
  for task in /proc/"$app"/task/*; do
    [ "${task##*/}" = "$app" ] && continue
    [ "$(cat "$task/comm" 2>/dev/null)" = "$name" ] && n=$((n + 1))
  done
  echo "$n"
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
    rss_now >/dev/null
    list_windows
    if [ ${#windows[@]} -gt 0 ]; then
      j=$(rand ${#windows[@]})
      check_repaints "${windows[j]}" "${captions[j]}"
    fi
    next_check=$((SECONDS + 4))
  fi
done
check_alive
random_runs=$runs

echo "monkey (seed $seed): $seconds s, $actions actions, $runs starts ($ends ended by End or a close)," \
  "$repaints repaint checks, peak memory $((peak_rss / 1024)) MB; windows:"
for caption in "${!seen[@]}"; do
  echo "  $caption"
done

# The rounds of the memory check, on a fresh start of the program.
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
start_watched

# Waits until the study's threads have all ended (a cancelled study finishes the runs
# playing).
wait_study_gone() {
  local until=$((SECONDS + 300))
  while [ "$(study_threads)" -gt 0 ]; do
    [ "$SECONDS" -lt "$until" ] || fail "the study's threads did not end after Cancel"
    sleep 0.2
  done
}

# Closes a window as a person would, by the window manager's Alt+F4. On a loaded machine
# the activation may not have taken when the key goes, and the key would then close some
# other window: it is pressed only once the window has the focus, and again while the
# window stays.
close_window() {
  local id=$1 caption=$2 attempt
  for attempt in 1 2 3 4 5 6; do
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    if [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$id" ]; then
      xdotool key alt+F4
    fi
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
  return 1
}

# One round: the Planner's default study, started and cancelled once its threads are
# playing, the Planner closed; then a moving line of five from the title to its results
# and New run back to a fresh title.
round() {
  local title planner expl select operate results newrun until
  title=$(window Title) || fail "round $1: no title"
  planner=$(advance "$title" 696 472 Planner) || fail "round $1: the Planner did not open"
  click "$planner" 84 584   # Run study
  until=$((SECONDS + 120))
  while [ "$(study_threads)" -eq 0 ]; do
    [ "$SECONDS" -lt "$until" ] || fail "round $1: the study did not start"
    sleep 0.1
  done
  sleep 2                   # the study plays a while, its threads' heaps grow
  click "$planner" 237 584  # Cancel
  wait_study_gone
  close_window "$planner" Planner || fail "round $1: the Planner did not close"
  expl=$(advance "$title" 696 528 Explanation) || fail "round $1: no Explanation"
  select=$(advance "$expl" 752 520 Select) || fail "round $1: no Select"
  click "$select" 536 32    # Foot - click
  click "$select" 540 112   # Five
  click "$select" 690 344   # Searchers continue
  operate=$(advance "$select" 728 528 "Operate - All spray - move when not spraying.") ||
    fail "round $1: no operation screen"
  sleep 1
  results=$(advance "$operate" 744 544 Results) || fail "round $1: no Results"
  newrun=$(advance "$results" 288 544 "New run") || fail "round $1: no New run"
  advance "$newrun" 64 96 Title >/dev/null || fail "round $1: New run gave no title"
  # The windows of the run go once the new title is up.
  gone '(Results|New run|Select|Explanation)' ||
    fail "round $1: the run's windows stayed after New run"
  check_alive
  [ "$runs" -eq $((random_runs + 1)) ] || fail "round $1: the program ended"
}

rounds=${VORNELL_MONKEY_ROUNDS:-4}
half=$((rounds / 2))
# AddressSanitizer's own bookkeeping grows for a while of itself: the freed memory it holds
# back fills up, and it keeps the stack of every new place that allocates. Some 7 MB a
# round early on in a loaded run; a leak of the kind the planted one shows is far more.
growth_mb=16
ldd "$program" 2>/dev/null | grep -q libasan && growth_mb=40
growth_mb=${VORNELL_MONKEY_GROWTH_MB:-$growth_mb}
rss_rounds=()
for ((r = 1; r <= rounds; r++)); do
  round "$r"
  rss_rounds+=("$(rss_now)")
done
at_half=${rss_rounds[half - 1]}
at_end=${rss_rounds[rounds - 1]}
shown=""
for rss in "${rss_rounds[@]}"; do
  shown+=" $((rss / 1024))"
done
echo "memory after each of $rounds rounds (MB):$shown"
[ $((at_end - at_half)) -le $((growth_mb * 1024)) ] ||
  fail "memory keeps growing: ${at_half} kB after round $half, ${at_end} kB after round $rounds"
