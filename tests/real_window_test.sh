#!/usr/bin/env bash
# Starts the real vornell program in an X server of its own and plays one organisation
# through with xdotool as a person would, from the title to End: each window must appear
# by its caption, and End must end the process. A picture of every window is kept.
#   real_window_test.sh PROGRAM ORGANISATION SHOTS_DIR
# ORGANISATION: moving-line, halting-line, dedicated-halt, dedicated-move-on, vehicles
set -euo pipefail
program=$1
organisation=$2
shots=$3
mkdir -p "$shots"

. "$(dirname "$0")/support/x_session.sh"
need_tools Xvfb xdotool import
start_x 1280x1024
start_program "$program"

shot() { import -window "$1" "$shots/$2.png"; }

title=$(window Title)
# The windows carry the class that the desktop entry's StartupWMClass names.
xdotool search --class '^Vornell$' 2>/dev/null | grep -qx "$title" ||
  { echo "the title window's WM_CLASS is not Vornell" >&2; exit 1; }
sleep 0.3
shot "$title" title
expl=$(advance "$title" 696 528 Explanation)
shot "$expl" explanation
select=$(advance "$expl" 752 520 Select)

case "$organisation" in
  vehicles)
    click "$select" 180 32    # Vehicle - click
    click "$select" 248 128   # Two
    drag "$select" 66 272 150 # the sight slider's thumb
    shot "$select" select
    next_select="384 432" ;;
  *)
    click "$select" 536 32    # Foot - click
    click "$select" 540 112   # Five
    case "$organisation" in
      dedicated-*) click "$select" 536 156 ;;  # Click for dedicated sprayer
    esac
    case "$organisation" in
      moving-line|dedicated-move-on) click "$select" 690 344 ;;  # Searchers continue
    esac
    drag "$select" 418 472 120
    shot "$select" select
    next_select="728 528" ;;
esac

case "$organisation" in
  moving-line)       caption="Operate - All spray - move when not spraying."; next="744 544" ;;
  halting-line)      caption="Operate All spray Halt while spraying"; next="720 536" ;;
  dedicated-halt)    caption="Operate Dedicated sprayer Seachers halt"; next="736 552" ;;
  dedicated-move-on) caption="Operate Dedicated sprayer-searchers move."; next="744 528" ;;
  vehicles)          caption="Vehicle search and spray"; next="728 536" ;;
  *) echo "unknown organisation $organisation" >&2; exit 2 ;;
esac
# shellcheck disable=SC2086
operate=$(advance "$select" $next_select "$caption")
sleep 3   # a few ticks of the run, in real time
shot "$operate" operate
# shellcheck disable=SC2086
results=$(advance "$operate" $next Results)
shot "$results" results
click "$results" 720 544   # End

if ended "$app"; then
  app=""
  echo "$organisation: every window appeared and End ended the program"
  exit 0
fi
echo "End did not end the program" >&2
exit 1
