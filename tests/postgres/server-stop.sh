#!/usr/bin/env bash
# Stops the throwaway cluster of server-start.sh and removes its folder; does nothing
# when there is none, so it also clears what a killed run left behind.
set -euo pipefail

folder=${1:?usage: server-stop.sh FOLDER}
[[ -d "$folder" ]] || exit 0
if [[ -f "$folder/data/postmaster.pid" ]]; then
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  as_owner=()
  [[ $(id -u) -eq 0 ]] && as_owner=(runuser -u postgres --)
  "${as_owner[@]}" "$bin/pg_ctl" --pgdata="$folder/data" --mode=immediate --wait stop >/dev/null || true
fi
rm -rf "$folder"
