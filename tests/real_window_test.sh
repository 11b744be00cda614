#!/usr/bin/env bash
# Starts the real vornell program in an X server of its own, clicks through the first
# windows with xdotool as a person would, and checks each window appears by its caption.
set -euo pipefail
program=$1

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool missing: run script/bootstrap" >&2
  exit 1
fi

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

"$program" >/dev/null 2>&1 &
app=$!

# Waits for a window whose caption is exactly $1 and prints its id.
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "window '$1' did not appear" >&2
  return 1
}

# A click at (x, y) of a window's client area.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

title=$(window Title)
click "$title" 696 528
expl=$(window Explanation)
click "$expl" 752 520
select=$(window Select)
click "$select" 536 32
sleep 0.3
# Every window stays open beneath the next.
window Title >/dev/null
window Explanation >/dev/null

kill -0 "$app"
echo "real window walkthrough passed"
