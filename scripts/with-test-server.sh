#!/usr/bin/env bash
# Runs a command against a private MariaDB server: a temporary data folder, 127.0.0.1 on a
# free port, a user with a random password for TCP connections, and the environment the tests
# read (MYSQL_TCP_PORT, TARVOLO_TEST_HOST / _USER / _PASSWORD). The server is stopped and its
# folder removed when the command ends; the script exits with the command's status.
#
#   scripts/with-test-server.sh COMMAND [ARGS...]
set -euo pipefail

log() { echo "with-test-server.sh: $*" >&2; }
. "$(dirname "${BASH_SOURCE[0]}")/server-lib.sh"

tmp=$(mktemp -d /tmp/tarvolo-test.XXXXXX)
datadir=$tmp/data
socket=$tmp/mysqld.sock
server_pid=

cleanup() {
  local status=$?
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    if ! ended_within "$server_pid" 30; then
      log "the server did not stop; killing it"
      kill -9 "$server_pid" 2>/dev/null || true
    fi
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# mariadbd needs --user=root when run as root; otherwise it runs as the calling user, and
# install-db then creates a socket-authenticated account of that name next to root.
os_user=$(id -un)

# The server's temporary tables go to a folder of its own: servers started side by side (a
# suite's own servers, another run's) never meet over a name there.
mkdir -p "$tmp/tmpdir"
mariadb-install-db --no-defaults --user="$os_user" --datadir="$datadir" --tmpdir="$tmp/tmpdir" \
  --auth-root-authentication-method=socket --skip-test-db >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  log "mariadb-install-db failed"
  exit 1
}

free_port() {
  local p
  for _ in $(seq 1 100); do
    p=$(( 20000 + RANDOM % 40000 ))
    if ! port_in_use "$p"; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

admin() {
  mariadb --no-defaults --socket="$socket" --user="$os_user" "$@"
}

# Another process may take the port between the check and the bind: then try another one.
started=
for attempt in 1 2 3 4 5; do
  port=$(free_port) || { log "no free port found"; exit 1; }
  mariadbd --no-defaults --user="$os_user" --datadir="$datadir" --tmpdir="$tmp/tmpdir" --socket="$socket" \
    --port="$port" --bind-address=127.0.0.1 --innodb-flush-log-at-trx-commit=0 \
    --pid-file="$tmp/mysqld.pid" --log-error="$tmp/mysqld.err" &
  server_pid=$!
  for _ in $(seq 1 300); do
    if ! kill -0 "$server_pid" 2>/dev/null; then
      break
    fi
    if mariadb-admin --no-defaults --socket="$socket" --user="$os_user" ping >/dev/null 2>&1; then
      started=yes
      break
    fi
    sleep 0.1
  done
  if [ -n "$started" ]; then
    break
  fi
  if kill -0 "$server_pid" 2>/dev/null; then
    cat "$tmp/mysqld.err" >&2 || true
    log "the server did not answer within 30 s"
    exit 1
  fi
  wait "$server_pid" 2>/dev/null || true
  server_pid=
  log "the server did not start on port $port (attempt $attempt)"
  cat "$tmp/mysqld.err" >&2 || true
  : >"$tmp/mysqld.err"
done
if [ -z "$started" ]; then
  log "the server could not be started"
  exit 1
fi
log "MariaDB running on 127.0.0.1:$port (pid $server_pid)"

test_user=tarvolo_test
test_password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
admin <<SQL
CREATE USER '$test_user'@'127.0.0.1' IDENTIFIED BY '$test_password';
CREATE USER '$test_user'@'localhost' IDENTIFIED BY '$test_password';
GRANT ALL PRIVILEGES ON *.* TO '$test_user'@'127.0.0.1';
GRANT ALL PRIVILEGES ON *.* TO '$test_user'@'localhost';
SQL

# Only the port is handed on. A connection with an empty host name goes to the client's
# default socket; it points to a socket nobody listens on, so that such a connection fails as
# a real operator's empty settings do, instead of reaching this server (or a system server)
# as the calling OS user, whom socket authentication lets in.
export MYSQL_TCP_PORT=$port
export MYSQL_UNIX_PORT=$tmp/no-server-here.sock
export TARVOLO_TEST_HOST=127.0.0.1
export TARVOLO_TEST_USER=$test_user
export TARVOLO_TEST_PASSWORD=$test_password
# The administrator's way in, for tests of what runs as root through the socket.
export TARVOLO_TEST_ADMIN_SOCKET=$socket
export TARVOLO_TEST_ADMIN_USER=$os_user


set +e
"$@"
status=$?
set -e
exit "$status"
