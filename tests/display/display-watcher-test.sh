#!/usr/bin/env bash
# A display started for a process goes when that process ends without stopping it
# (a test program that crashed): the start script's watcher stops the server and
# the window manager and removes the display's folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d /tmp/torvane-display-watch.XXXXXX)
rmdir "$folder"
trap '"$here/display-stop.sh" "$folder"' EXIT

sleep 2 &
owner=$!
"$here/display-start.sh" "$folder" "$owner"
mapfile -t pids <"$folder/pids"
[[ ${#pids[@]} -eq 2 ]] || { echo "expected the server and the window manager, got: ${pids[*]}"; exit 1; }
for pid in "${pids[@]}"; do
  kill -0 "$pid" || { echo "process $pid is not running after the start"; exit 1; }
done

wait "$owner"
for ((i = 0; i < 100; i++)); do
  alive=0
  for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
  ((alive)) || break
  sleep 0.1
done
for pid in "${pids[@]}"; do
  if kill -0 "$pid" 2>/dev/null; then
    echo "process $pid ($(ps -p "$pid" -o comm=)) still runs after its owner ended"
    exit 1
  fi
done
for ((i = 0; i < 20; i++)); do [[ -d "$folder" ]] || break; sleep 0.1; done
[[ ! -d "$folder" ]] || { echo "the display's folder $folder is left behind"; exit 1; }
echo "the display went with its owner"
