#!/usr/bin/env bash
# Starts the throwaway PostgreSQL cluster the server tests share: initdb and pg_ctl of
# the newest installed version, run as "postgres" when we are root (initdb refuses
# root), in the folder given, listening only on a unix socket in that folder. Beside
# it, a private ODBC configuration with the data source "torvane" on that socket, so
# the driver manager reads nothing of the machine's own. Without the server binaries
# it leaves a note saying so, which the tests report as their reason to skip.
set -euo pipefail

folder=${1:?usage: server-start.sh FOLDER}
here=$(cd "$(dirname "$0")" && pwd)

# A run killed before its clean-up left a server behind: stop it first.
"$here/server-stop.sh" "$folder"
mkdir -p "$folder"

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [[ -z "$bin" || ! -x "$bin/initdb" || ! -x "$bin/pg_ctl" ]]; then
  echo "the PostgreSQL server is not installed (no initdb and pg_ctl under /usr/lib/postgresql/*/bin); scripts/setup installs it" >"$folder/unavailable"
  exit 0
fi
driver=$(ls /usr/lib/*/odbc/psqlodbcw.so 2>/dev/null | head -n 1 || true)
if [[ -z "$driver" ]]; then
  echo "server-start: the PostgreSQL ODBC driver (psqlodbcw.so) is not installed" >&2
  exit 1
fi

as_owner=()
if [[ $(id -u) -eq 0 ]]; then
  chown postgres "$folder"
  as_owner=(runuser -u postgres --)
fi

"${as_owner[@]}" "$bin/initdb" --pgdata="$folder/data" --username=torvane --auth=trust \
  --encoding=UTF8 --locale=C --no-sync >"$folder/initdb.log"
# No port: listen_addresses is empty, so the package's own cluster and whatever uses
# port 5432 never meet this one. Durability is of no use to a throwaway cluster.
"${as_owner[@]}" "$bin/pg_ctl" --pgdata="$folder/data" --log="$folder/server.log" --wait \
  -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null
"${as_owner[@]}" "$bin/createdb" --host="$folder" --username=torvane torvane

cat >"$folder/odbcinst.ini" <<INI
[PostgreSQL Unicode]
Driver=$driver
INI
# psqlODBC's defaults otherwise: a failed statement inside a transaction leaves the
# transaction going (Protocol 7.4, rollback of the statement only).
cat >"$folder/odbc.ini" <<INI
[torvane]
Driver=PostgreSQL Unicode
Servername=$folder
Port=5432
Database=torvane
Username=torvane
INI
