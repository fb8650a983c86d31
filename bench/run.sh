#!/usr/bin/env bash
# Runs a command against a private MariaDB server started the same way as for the test suite
# (scripts/test.sh): a temporary data folder, 127.0.0.1 on a free port, a user with a password
# for TCP connections, and the environment the test support reads (MYSQL_TCP_PORT,
# TARVOLO_TEST_HOST / _USER / _PASSWORD). The server is stopped and its folder removed at the end.
#
#   bench/run.sh                      builds into build/ and runs the customer search benchmark
#   BUILD_DIR=/tmp/b bench/run.sh
#   bench/run.sh COMMAND [ARGS...]    runs any command instead (after building)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

log() { echo "run.sh: $*" >&2; }

cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target bench_cariarama bench_table

if [ $# -eq 0 ]; then
  set -- "$build_dir/bench/bench_cariarama"
fi

tmp=$(mktemp -d /tmp/tarvolo-bench.XXXXXX)
datadir=$tmp/data
socket=$tmp/mysqld.sock
server_pid=

cleanup() {
  local status=$?
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$server_pid" 2>/dev/null && kill -9 "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

os_user=$(id -un)
mariadb-install-db --no-defaults --user="$os_user" --datadir="$datadir" \
  --auth-root-authentication-method=socket --skip-test-db >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  log "mariadb-install-db failed"
  exit 1
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

started=
for attempt in 1 2 3 4 5; do
  port=
  for _ in $(seq 1 100); do
    p=$(( 20000 + RANDOM % 40000 ))
    if ! port_in_use "$p"; then port=$p; break; fi
  done
  [ -n "$port" ] || { log "no free port found"; exit 1; }
  # A buffer pool that holds the benchmark's table, as a production server's would.
  mariadbd --no-defaults --user="$os_user" --datadir="$datadir" --socket="$socket" \
    --port="$port" --bind-address=127.0.0.1 --innodb-flush-log-at-trx-commit=0 \
    --innodb-buffer-pool-size=512M \
    --pid-file="$tmp/mysqld.pid" --log-error="$tmp/mysqld.err" &
  server_pid=$!
  for _ in $(seq 1 300); do
    kill -0 "$server_pid" 2>/dev/null || break
    if mariadb-admin --no-defaults --socket="$socket" --user="$os_user" ping >/dev/null 2>&1; then
      started=yes
      break
    fi
    sleep 0.1
  done
  [ -n "$started" ] && break
  if kill -0 "$server_pid" 2>/dev/null; then
    cat "$tmp/mysqld.err" >&2 || true
    log "the server did not answer within 30 s"
    exit 1
  fi
  wait "$server_pid" 2>/dev/null || true
  server_pid=
  log "the server did not start on port $port (attempt $attempt)"
done
[ -n "$started" ] || { log "the server could not be started"; exit 1; }

user=tarvolo_bench
password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
mariadb --no-defaults --socket="$socket" --user="$os_user" <<SQL
CREATE USER '$user'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'127.0.0.1';
SQL

export MYSQL_TCP_PORT=$port
unset MYSQL_UNIX_PORT
export TARVOLO_TEST_HOST=127.0.0.1
export TARVOLO_TEST_USER=$user
export TARVOLO_TEST_PASSWORD=$password
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-120000}

set +e
"$@"
status=$?
set -e
exit "$status"
