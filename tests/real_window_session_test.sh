#!/usr/bin/env bash
# Starts the real vornell program in an X server of its own and plays a session as a
# person would: a run to its results, New run on the same field, which must replace every
# window of the run by a title screen without ending the program, a second run, the table
# of runs, then End, which must end the process.
#   real_window_session_test.sh PROGRAM SHOTS_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

. "$(dirname "$0")/support/x_session.sh"
need_tools Xvfb xdotool import
start_x 1600x1024
start_program "$program"

alive() { kill -0 "$app" 2>/dev/null || { echo "the program ended: $1" >&2; exit 1; }; }

# Title to results on a moving line of five, the sight slider left as it is.
run_to_results() {
  local title expl select operate
  title=$(window Title)
  sleep 0.3
  expl=$(advance "$title" 696 528 Explanation)
  select=$(advance "$expl" 752 520 Select)
  click "$select" 536 32    # Foot - click
  click "$select" 540 112   # Five
  click "$select" 690 344   # Searchers continue
  operate=$(advance "$select" 728 528 "Operate - All spray - move when not spraying.")
  sleep 1
  advance "$operate" 744 544 Results
}

results=$(run_to_results)
newrun=$(advance "$results" 288 544 "New run")
import -window "$newrun" "$shots/new-run.png"
title=$(advance "$newrun" 64 96 Title)
alive "New run ended it"
for caption in Results Explanation Select "Operate - All spray - move when not spraying." "New run"; do
  gone "$caption" || { echo "'$caption' is still open after New run" >&2; exit 1; }
done

results=$(run_to_results)
runs=$(advance "$results" 376 544 "Runs this session")
import -window "$runs" "$shots/runs.png"
alive "Runs ended it"
click "$results" 720 544   # End
if ended "$app"; then
  app=""
  echo "session: New run replaced the run's windows, Runs opened, End ended the program"
  exit 0
fi
echo "End did not end the program" >&2
exit 1
