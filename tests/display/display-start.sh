#!/usr/bin/env bash
# Starts the virtual display the display tests share: Xvfb on the first free display
# number, with openbox as its window manager, so windows get frames, placement and
# activation as on a person's desktop. Writes the display's name to FOLDER/display
# and the two processes' ids to FOLDER/pids (for display-stop.sh). A run killed
# before its clean-up left a display behind: it is stopped first.
# Given a process id as well (a test program that started its own display), a
# watcher stops the display once that process has ended, however it ended: a
# crashed program leaves no server behind.
# The screen is 1280 x 1024 (the tests' placements count on it); TORVANE_DISPLAY_SIZE
# gives another, such as 1024x768 for the README's pictures.
set -euo pipefail

folder=${1:?usage: display-start.sh FOLDER [OWNER-PID]}
owner=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
"$here/display-stop.sh" "$folder"
mkdir -p "$folder"

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "display-start: $tool is not installed; scripts/setup installs it" >&2
    exit 1
  fi
done

# The lock file and the socket both say a display number is taken; Xvfb refuses a
# taken one, so a number lost to a race is simply tried again with the next.
for ((n = 90; n < 190; n++)); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 "${TORVANE_DISPLAY_SIZE:-1280x1024}x24" -nolisten tcp -noreset >"$folder/xvfb.log" 2>&1 &
  xvfb=$!
  for ((i = 0; i < 100; i++)); do
    [[ -S /tmp/.X11-unix/X$n ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -S /tmp/.X11-unix/X$n ]] && kill -0 "$xvfb" 2>/dev/null; then
    echo "$xvfb" >"$folder/pids"
    DISPLAY=":$n" openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    echo "$!" >>"$folder/pids"
    # The manager is ready once it has named itself on the root window.
    for ((i = 0; i < 100; i++)); do
      DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
    echo ":$n" >"$folder/display"
    if [[ -n "$owner" ]]; then
      # Detached from the caller's output, so nothing waits for the watcher.
      setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 0.5; done; "$2" "$3"' watcher \
        "$owner" "$here/display-stop.sh" "$folder" </dev/null >/dev/null 2>&1 &
    fi
    exit 0
  fi
  kill "$xvfb" 2>/dev/null || true
done
echo "display-start: no free display number between :90 and :189" >&2
exit 1
