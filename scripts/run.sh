#!/usr/bin/env bash
# Builds Tarvolo and starts it against a MariaDB server of its own (Debian 12).
#
#   scripts/run.sh          install missing packages, build, start the server when it is not
#                           running, bring the database up to date and start the program
#   scripts/run.sh --stop   stop the server
#   scripts/run.sh --build-targets   print the build targets the run builds, one a line
#   BUILD_DIR=/tmp/b scripts/run.sh   build elsewhere than build/
#
# The server keeps running after the program ends, so the next start is quick. It listens on
# 127.0.0.1 only, at port TARVOLO_DB_PORT (3307), with a socket of its own; root logs in
# through that socket only. Everything it keeps lives in one folder, TARVOLO_DATA_DIR
# (default ${XDG_DATA_HOME:-$HOME/.local/share}/tarvolo):
#
#   mariadb/       the server's data (the business database "tarvolo")
#   db-password    the password of the program's database user "tarvolo" (mode 600), which
#                  may read and write rows of the business database (SELECT, INSERT, UPDATE,
#                  DELETE); the schema is changed by tarvolo-setup as root through the socket
#   mysqld.sock, mysqld.pid, mysqld.err, install.log
#
# On the first run the program's database user gets a random password, the schema is
# created, and the first operator TARVOLO_ADMIN_USER (default admin) is created with every
# right and the password TARVOLO_ADMIN_PASSWORD, or a random one that is printed once.
# The connection is written to build/tarvolo.conf (mode 600), beside the program.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
state=${TARVOLO_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/tarvolo}
datadir=$state/mariadb
socket=$state/mysqld.sock
pidfile=$state/mysqld.pid
errlog=$state/mysqld.err
pwfile=$state/db-password
port=${TARVOLO_DB_PORT:-3307}
db_user=tarvolo
db_name=tarvolo
os_user=$(id -un)
# mariadbd lives in /usr/sbin, which an ordinary user's PATH may lack.
export PATH=$PATH:/usr/sbin:/sbin

log() { echo "run.sh: $*" >&2; }
die() {
  log "$*"
  exit 1
}

# What the run builds: the program (which brings its report templates along) and the set-up
# tool. The test suite checks through --build-targets that a build of these can print.
build_targets=(tarvolo tarvolo-setup)

usage() {
  sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"
}

admin() {
  mariadb --no-defaults --socket="$socket" --user="$os_user" "$@"
}

server_running() {
  [ -S "$socket" ] && mariadb-admin --no-defaults --socket="$socket" --user="$os_user" ping >/dev/null 2>&1
}

# The pid in the pid file when it names a running mariadbd; nothing otherwise.
server_pid() {
  local pid
  [ -f "$pidfile" ] || return 1
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = mariadbd ] || return 1
  echo "$pid"
}

stop_server() {
  local pid
  if ! pid=$(server_pid); then
    log "the server is not running"
    return 0
  fi
  kill "$pid"
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || {
      log "the server has stopped"
      return 0
    }
    sleep 0.1
  done
  die "the server (pid $pid) did not stop within 60 s"
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start_server() {
  if [ ! -d "$datadir/mysql" ]; then
    log "creating the database server's data in $datadir"
    mkdir -p "$datadir"
    mariadb-install-db --no-defaults --user="$os_user" --datadir="$datadir" \
      --auth-root-authentication-method=socket --skip-test-db >"$state/install.log" 2>&1 || {
      cat "$state/install.log" >&2
      die "mariadb-install-db failed"
    }
  fi
  if port_in_use "$port"; then
    die "port $port on 127.0.0.1 is taken by another program; choose another with TARVOLO_DB_PORT"
  fi
  log "starting MariaDB on 127.0.0.1:$port"
  # A session of its own, so that the server outlives this script and the program.
  setsid -f mariadbd --no-defaults --user="$os_user" --datadir="$datadir" --socket="$socket" \
    --port="$port" --bind-address=127.0.0.1 --skip-name-resolve \
    --pid-file="$pidfile" --log-error="$errlog" </dev/null >/dev/null 2>&1
  for _ in $(seq 1 300); do
    if server_running; then
      return 0
    fi
    sleep 0.1
  done
  tail -n 20 "$errlog" >&2 || true
  die "the server did not start within 30 s (log: $errlog)"
}

case "${1:-}" in
  "") ;;
  --stop)
    stop_server
    exit 0
    ;;
  --build-targets)
    printf '%s\n' "${build_targets[@]}"
    exit 0
    ;;
  -h | --help)
    usage
    exit 0
    ;;
  *)
    usage >&2
    exit 2
    ;;
esac

# A Unix socket path holds at most 107 bytes.
if [ "${#socket}" -gt 100 ]; then
  die "the data folder's path is too long for the server's socket; set TARVOLO_DATA_DIR to a shorter one"
fi
[[ "$port" =~ ^[0-9]+$ ]] || die "TARVOLO_DB_PORT must be a port number"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build_dir" -G Ninja
cmake --build "$build_dir" --target "${build_targets[@]}"

old_umask=$(umask)
umask 077
mkdir -p "$state"
chmod 700 "$state"

if server_running; then
  port=$(admin -N -B -e 'SELECT @@port')
  if [ -n "${TARVOLO_DB_PORT:-}" ] && [ "$TARVOLO_DB_PORT" != "$port" ]; then
    log "the server is already running on port $port; stop it with --stop to change the port"
  fi
else
  start_server
fi
log "MariaDB running on 127.0.0.1:$port (data in $datadir)"

# The program's database user, with a password made on the first run and kept in a file only
# its owner can read. The password is hex, so it stands safely inside the quotes below.
if [ ! -s "$pwfile" ]; then
  od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$pwfile"
fi
chmod 600 "$pwfile"
db_password=$(cat "$pwfile")
[[ "$db_password" =~ ^[0-9a-f]+$ ]] || die "$pwfile does not hold a password made by this script"
# The program's user reads and writes rows and nothing else; the schema is changed by the
# set-up tool below, as the server's administrator through the socket. A user made by an
# earlier version of this script had every right on the database: those go.
admin <<SQL
CREATE DATABASE IF NOT EXISTS \`$db_name\` CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci;
CREATE USER IF NOT EXISTS '$db_user'@'127.0.0.1' IDENTIFIED BY '$db_password';
ALTER USER '$db_user'@'127.0.0.1' IDENTIFIED BY '$db_password';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$db_user'@'127.0.0.1';
GRANT SELECT, INSERT, UPDATE, DELETE ON \`$db_name\`.* TO '$db_user'@'127.0.0.1';
SQL

# The program reaches its server at the address in tarvolo.conf, port included; a port in the
# caller's environment would be the default of every other connection (a RADIUS server's
# database on another machine), so none is passed on.
unset MYSQL_TCP_PORT MYSQL_UNIX_PORT

# The set-up tool migrates as the administrator over the socket (MYSQL_UNIX_PORT, for the
# tool alone) and writes the program's own connection into tarvolo.conf.
MYSQL_UNIX_PORT=$socket TARVOLO_DB_PASSWORD=$db_password "$build_dir/tarvolo-setup" \
  --admin-user "$os_user" --host "127.0.0.1:$port" --user "$db_user" --database "$db_name" \
  --conf "$build_dir/tarvolo.conf"
unset db_password
umask "$old_umask"

log "starting Tarvolo (stop the database server afterwards with: scripts/run.sh --stop)"
exec "$build_dir/tarvolo"
