#!/usr/bin/env bash
# Starts the real vornell program under a language of the system and plays a run to its
# results, then opens New run and Runs: the results, New run and Runs windows must carry
# that language's titles (the English ones under LANG=C, exactly as they always were).
#   real_window_language_test.sh PROGRAM LANG RESULTS_TITLE NEW_RUN_TITLE RUNS_TITLE SHOTS_DIR
# The titles are regular expressions as xdotool matches them, byte by byte where the
# machine lacks the locale: ".*" stands for a letter such as "ä".
set -euo pipefail
program=$1
export LANG=$2
unset LC_ALL LC_MESSAGES LANGUAGE
results_title=$3
new_run=$4
runs_title=$5
shots=$6
mkdir -p "$shots"

. "$(dirname "$0")/support/x_session.sh"
need_tools Xvfb xdotool import
start_x 1600x1024
start_program "$program"

# Title to results on a moving line of five; the screens before the results keep their
# English captions in every language.
title=$(window Title)
sleep 0.3
expl=$(advance "$title" 696 528 Explanation)
select=$(advance "$expl" 752 520 Select)
click "$select" 536 32    # Foot - click
click "$select" 540 112   # Five
click "$select" 690 344   # Searchers continue
operate=$(advance "$select" 728 528 "Operate - All spray - move when not spraying.")
sleep 1
results=$(advance "$operate" 744 544 "$results_title")

newrun=$(advance "$results" 288 544 "$new_run")
import -window "$newrun" "$shots/new-run.png"
runs=$(advance "$results" 376 544 "$runs_title")
import -window "$runs" "$shots/runs.png"
click "$results" 720 544   # End
if ended "$app"; then
  app=""
  echo "language $LANG: the results, New run and Runs are '$results_title', '$new_run', '$runs_title'"
  exit 0
fi
echo "End did not end the program" >&2
exit 1
