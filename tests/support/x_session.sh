# What the scripts that drive the real program share, sourced by them: the tools they
# need, an X server of their own, the program started in it, and a wait for a window.

# Fails at once, saying how to get it, when a tool is missing.
need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool missing: run script/bootstrap" >&2; exit 1; }
  done
}

# Starts an X server of its own of screen size $1 (1280x1024, say), with any further
# arguments passed on to Xvfb, and points DISPLAY and Qt at it; the server and the program
# go when the script ends.
start_x() {
  local size=$1
  shift
  displayfile=$(mktemp)
  Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp "$@" 4>"$displayfile" >/dev/null 2>&1 &
  xvfb=$!
  app=""
  # The program keeps every finished run in the user's data folder: one of the script's own.
  datahome=$(mktemp -d)
  export XDG_DATA_HOME=$datahome
  trap stop_x EXIT
  for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$displayfile")"
  export QT_QPA_PLATFORM=xcb
}

stop_x() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$displayfile"
  rm -rf "$datahome"
}

# Starts the program $1 in the X server; its process id is in app.
start_program() {
  "$1" >/dev/null 2>&1 &
  app=$!
}

# Waits for a visible window whose caption is exactly $1 (a regular expression) and
# prints its id; tries (900 unless set) looks a tenth of a second apart. The limit only
# catches a program that hangs: a loaded machine may take many seconds over a window.
window() {
  for _ in $(seq "${tries:-900}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "window '$1' did not appear" >&2
  return 1
}

# Clicks ($2, $3) of window $1, then waits click_pause seconds (0.2 unless set).
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${click_pause:-0.2}"; }

# Clicks a Next (or End) button at ($2, $3) of window $1 until the window captioned $4
# appears, and prints its id. A second Next only brings forward the window the first one
# opened, so a click lost to a busy machine can safely be made again; the clicks are ten
# seconds apart, and a window that has not come after a minute and a half is a hang.
advance() {
  for _ in 1 2 3 4 5 6 7 8 9; do
    click "$1" "$2" "$3"
    if id=$(tries=100 window "$4" 2>/dev/null); then
      sleep 0.3
      echo "$id"
      return 0
    fi
  done
  echo "window '$4' did not appear" >&2
  return 1
}

# Waits until the program $1 has ended (a minute and a half at most); fails otherwise.
ended() {
  for _ in $(seq 900); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Waits until no visible window is captioned $1 (a regular expression), a minute and a half
# at most; fails otherwise.
gone() {
  for _ in $(seq 900); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Drags a slider's thumb from ($2, $3) of window $1 by $4 to the right.
drag() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove --window "$1" $(($2 + $4 * step / 5)) "$3"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.15
}
