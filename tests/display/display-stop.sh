#!/usr/bin/env bash
# Stops the display of display-start.sh (window manager, then server) and removes its
# folder; does nothing when there is none, so it also clears what a killed run left.
set -euo pipefail

folder=${1:?usage: display-stop.sh FOLDER}
[[ -d "$folder" ]] || exit 0
if [[ -f "$folder/pids" ]]; then
  tac "$folder/pids" | while read -r pid; do
    # Only our own two, should the number have gone to another process meanwhile.
    [[ "$(ps -p "$pid" -o comm= 2>/dev/null)" =~ ^(Xvfb|openbox)$ ]] || continue
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
  done
fi
rm -rf "$folder"
