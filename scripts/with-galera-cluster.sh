#!/usr/bin/env bash
# Runs a command against a private three-node MariaDB Galera cluster on 127.0.0.1, as
# with-test-server.sh does against a single server: temporary data folders, free ports, a user
# with a random password for TCP connections, and the environment the tests read
# (MYSQL_TCP_PORT, TARVOLO_TEST_HOST / _USER / _PASSWORD) pointed at node 1. The nodes keep
# Galera's own auto-increment control: ids step by the cluster's size, each node at its own
# offset. The nodes are stopped and their folders removed when the command ends, whatever
# happens; the script exits with the command's status, or 1 when a node failed on the way.
#
#   scripts/with-galera-cluster.sh COMMAND [ARGS...]
#
# Besides the single server's variables the command gets, for work that spans the nodes:
#   TARVOLO_TEST_NODE2_PORT, TARVOLO_TEST_NODE3_PORT     the other nodes' TCP ports
#   TARVOLO_TEST_NODE1_ADMIN_SOCKET ... NODE3_ADMIN_SOCKET each node's administrator socket
#   TARVOLO_TEST_GALERA=1
# The account TARVOLO_TEST_USER exists on every node (accounts replicate).
#
# Each node's memory is watched: a node whose resident size passes the limit is killed at
# once together with the other nodes, the command is ended, and the run fails naming the node;
# a node that ends by itself also ends the command and fails the run. Settings:
#   TARVOLO_GALERA_NODE_MEMORY_MIB   a node's limit of resident memory (default 3072)
#   TARVOLO_GALERA_SAMPLE_SECONDS    how often the watcher looks (default 1)
#   TARVOLO_GALERA_RSS_LOG           a file that gets one line per sample:
#                                    seconds since the start, node, resident KiB
#   TARVOLO_GALERA_USER              the OS account the nodes run as when the script runs as
#                                    root (default tarvolo-galera, created when missing)
#   TARVOLO_GALERA_KEEP_LOGS         a folder that gets the nodes' error logs at the end
#
# State transfer to a joining node copies the data folder with rsync. Run as root, rsync's
# daemon gives up its rights to `nobody`, who cannot write the joiner's folder; so the nodes run
# as an unprivileged account that owns their folders. The administrator's way in
# (TARVOLO_TEST_ADMIN_SOCKET / _USER) is the calling user through node 1's socket.
set -euo pipefail

log() { echo "with-galera-cluster.sh: $*" >&2; }
. "$(dirname "${BASH_SOURCE[0]}")/server-lib.sh"

if [ $# -eq 0 ]; then
  log "usage: with-galera-cluster.sh COMMAND [ARGS...]"
  exit 2
fi

provider=/usr/lib/galera/libgalera_smm.so
if [ ! -e "$provider" ]; then
  log "$provider is missing: install galera-4 (scripts/deps.sh)"
  exit 1
fi

limit_mib=${TARVOLO_GALERA_NODE_MEMORY_MIB:-3072}
sample_seconds=${TARVOLO_GALERA_SAMPLE_SECONDS:-1}
rss_log=${TARVOLO_GALERA_RSS_LOG:-}
nodes=(1 2 3)

os_user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  node_user=${TARVOLO_GALERA_USER:-tarvolo-galera}
  if ! id -u "$node_user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$node_user"
    log "created the system account $node_user for the cluster's nodes"
  fi
else
  node_user=$os_user
fi

tmp=$(mktemp -d /tmp/tarvolo-galera.XXXXXX)
declare -A node_pid=()
watcher_pid=
command_pid=
failure_file=$tmp/failure
stopping_file=$tmp/stopping

# Each node leads a process group of its own (setsid), with its state-transfer helpers in it:
# the nodes are stopped by their groups, then killed where they do not end within 30 s.
stop_nodes() {
  local n pid
  for n in "${nodes[@]}"; do
    pid=${node_pid[$n]:-}
    [ -z "$pid" ] || kill -TERM -- "-$pid" 2>/dev/null || true
  done
  for n in "${nodes[@]}"; do
    pid=${node_pid[$n]:-}
    [ -n "$pid" ] || continue
    if ! ended_within "$pid" 30; then
      log "node $n did not stop; killing it"
      kill -KILL -- "-$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  node_pid=()
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  : >"$stopping_file"
  if [ -n "$command_pid" ] && kill -0 "$command_pid" 2>/dev/null; then
    kill -TERM -- "-$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
  fi
  # The watcher goes on while the nodes stop: a node may take its time to stop.
  stop_nodes
  if [ -n "$watcher_pid" ]; then
    kill "$watcher_pid" 2>/dev/null || true
    wait "$watcher_pid" 2>/dev/null || true
  fi
  if [ -n "${TARVOLO_GALERA_KEEP_LOGS:-}" ]; then
    mkdir -p "$TARVOLO_GALERA_KEEP_LOGS"
    for n in "${nodes[@]}"; do
      cp "$tmp/node$n/mysqld.err" "$TARVOLO_GALERA_KEEP_LOGS/node$n.err" 2>/dev/null || true
    done
  fi
  if [ -s "$failure_file" ]; then
    cat "$failure_file" >&2
    [ "$status" -ne 0 ] || status=1
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Twelve ports, none in use now and none twice: a SQL, a group communication, an incremental
# and a full state transfer port per node.
declare -A sql_port=() gcomm_port=() ist_port=() sst_port=()
choose_ports() {
  local -A taken=()
  local n kind p
  for n in "${nodes[@]}"; do
    for kind in sql gcomm ist sst; do
      for _ in $(seq 1 200); do
        p=$(( 20000 + RANDOM % 40000 ))
        if [ -z "${taken[$p]:-}" ] && ! port_in_use "$p"; then
          break
        fi
        p=
      done
      [ -n "$p" ] || { log "no free port found"; exit 1; }
      taken[$p]=1
      local -n slot=${kind}_port
      slot[$n]=$p
      unset -n slot
    done
  done
  cluster_address=gcomm://127.0.0.1:${gcomm_port[1]},127.0.0.1:${gcomm_port[2]},127.0.0.1:${gcomm_port[3]}
}

# Node 1 gets a fresh system database; nodes 2 and 3 start empty and receive node 1's data
# folder by state transfer as they join.
prepare_folders() {
  local n
  for n in "${nodes[@]}"; do
    rm -rf "$tmp/node$n"
    mkdir -p "$tmp/node$n/data" "$tmp/node$n/tmp"
  done
  chown -R "$node_user" "$tmp"
  chmod 755 "$tmp"
  mariadb-install-db --no-defaults --user="$node_user" --datadir="$tmp/node1/data" --tmpdir="$tmp/node1/tmp" \
    --auth-root-authentication-method=socket --skip-test-db >"$tmp/install.log" 2>&1 || {
    cat "$tmp/install.log" >&2
    log "mariadb-install-db failed"
    exit 1
  }
}

socket_of() { echo "$tmp/node$1/mysqld.sock"; }

admin_on() {
  local n=$1
  shift
  mariadb --no-defaults --socket="$(socket_of "$n")" --user="$os_user" "$@"
}

wsrep_status() {
  admin_on "$1" -N -B -e "SHOW STATUS LIKE '$2'" 2>/dev/null | cut -f2
}

start_node() {
  local n=$1
  shift
  local dir=$tmp/node$n
  setsid mariadbd --no-defaults --user="$node_user" --datadir="$dir/data" --tmpdir="$dir/tmp" \
    --socket="$(socket_of "$n")" --port="${sql_port[$n]}" --bind-address=127.0.0.1 \
    --pid-file="$dir/mysqld.pid" --log-error="$dir/mysqld.err" \
    --innodb-flush-log-at-trx-commit=0 --binlog-format=ROW --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=tarvolo-test \
    --wsrep-cluster-address="$cluster_address" --wsrep-node-name="node$n" \
    --wsrep-node-address="127.0.0.1:${gcomm_port[$n]}" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:${gcomm_port[$n]};ist.recv_addr=127.0.0.1:${ist_port[$n]};gcache.size=64M" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:${sst_port[$n]}" \
    "$@" </dev/null 2>>"$dir/stderr.log" &
  node_pid[$n]=$!
}

# Waits until node n answers and has joined the cluster (Synced), up to 120 s; false (with the
# node's log) when the node ended on the way, as it does when another process took one of its
# ports meanwhile.
wait_synced() {
  local n=$1 state
  for _ in $(seq 1 1200); do
    if ! kill -0 "${node_pid[$n]}" 2>/dev/null; then
      tail -n 20 "$tmp/node$n/mysqld.err" >&2 || true
      log "node $n ended while starting"
      return 1
    fi
    state=$(wsrep_status "$n" wsrep_local_state_comment || true)
    if [ "$state" = Synced ] && [ "$(wsrep_status "$n" wsrep_ready)" = ON ]; then
      return 0
    fi
    sleep 0.1
  done
  tail -n 40 "$tmp/node$n/mysqld.err" >&2 || true
  log "node $n did not join the cluster within 120 s"
  exit 1
}

start_cluster() {
  start_node 1 --wsrep-new-cluster
  wait_synced 1 || return 1
  for n in 2 3; do
    start_node "$n"
    wait_synced "$n" || return 1
  done
}

started_at=$(date +%s.%N)
started=
for attempt in 1 2 3; do
  choose_ports
  prepare_folders
  if start_cluster; then
    started=yes
    break
  fi
  stop_nodes
  log "the cluster did not start (attempt $attempt)"
done
[ -n "$started" ] || { log "the cluster could not be started"; exit 1; }
size=$(wsrep_status 1 wsrep_cluster_size)
if [ "$size" != 3 ]; then
  log "the cluster has $size nodes, not 3"
  exit 1
fi
log "Galera cluster of 3 nodes ready in $(awk -v a="$started_at" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s:" \
  "127.0.0.1:${sql_port[1]} (pid ${node_pid[1]}), :${sql_port[2]} (pid ${node_pid[2]}), :${sql_port[3]} (pid ${node_pid[3]})"

test_user=tarvolo_test
test_password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
admin_on 1 <<SQL
CREATE USER '$test_user'@'127.0.0.1' IDENTIFIED BY '$test_password';
CREATE USER '$test_user'@'localhost' IDENTIFIED BY '$test_password';
GRANT ALL PRIVILEGES ON *.* TO '$test_user'@'127.0.0.1';
GRANT ALL PRIVILEGES ON *.* TO '$test_user'@'localhost';
SQL
# The accounts reach the other nodes by replication; wait until both have them.
for n in 2 3; do
  for _ in $(seq 1 100); do
    [ "$(admin_on "$n" -N -B -e "SELECT COUNT(*) FROM mysql.user WHERE user = '$test_user'" 2>/dev/null)" = 2 ] && break
    sleep 0.1
  done
done

# The watcher: every node's resident size, every few seconds, from the start of the command
# until the last node has stopped. A node past its limit ends the run: every node is killed at
# once (a runaway seldom stays on one node, and none may grow on while the others stop), and so
# is the command's process group. A node that ends by itself before the cleanup also ends the
# command. The first failure is written to $failure_file and printed at the end.
note_failure() {
  [ -s "$failure_file" ] || echo "with-galera-cluster.sh: $*" >"$failure_file"
}
end_command() {
  [ -z "$command_pid" ] || kill -TERM -- "-$command_pid" 2>/dev/null || true
}
resident_kib() {
  local line rss=
  if [ -r "/proc/$1/status" ]; then
    while read -r line; do
      case $line in VmRSS:*) rss=${line#VmRSS:}; rss=${rss%kB}; rss=${rss//[[:space:]]/}; break ;; esac
    done <"/proc/$1/status" 2>/dev/null || true
  fi
  echo "$rss"
}
watch_nodes() {
  local start now n pid rss alive
  start=$(date +%s)
  while true; do
    now=$(( $(date +%s) - start ))
    alive=
    for n in "${nodes[@]}"; do
      pid=${node_pid[$n]}
      rss=$(resident_kib "$pid")
      if [ -z "$rss" ]; then
        if [ ! -e "$stopping_file" ]; then
          note_failure "node $n (127.0.0.1:${sql_port[$n]}, pid $pid) ended during the run; its log's end:" \
            "$(tail -n 20 "$tmp/node$n/mysqld.err" 2>/dev/null)"
          end_command
        fi
        continue
      fi
      alive=yes
      [ -z "$rss_log" ] || echo "$now node$n $rss" >>"$rss_log"
      if [ "$rss" -gt $(( limit_mib * 1024 )) ]; then
        for pid in "${node_pid[@]}"; do
          kill -KILL -- "-$pid" 2>/dev/null || true
        done
        note_failure "node $n (127.0.0.1:${sql_port[$n]}, pid ${node_pid[$n]}) passed its memory limit:" \
          "$(( rss / 1024 )) MiB resident, limit $limit_mib MiB (TARVOLO_GALERA_NODE_MEMORY_MIB); every node was killed"
        end_command
      fi
    done
    [ -n "$alive" ] || return 0
    sleep "$sample_seconds"
  done
}

# Only the port is handed on; an empty host name goes to a socket nobody listens on (see
# with-test-server.sh).
export MYSQL_TCP_PORT=${sql_port[1]}
export MYSQL_UNIX_PORT=$tmp/no-server-here.sock
export TARVOLO_TEST_HOST=127.0.0.1
export TARVOLO_TEST_USER=$test_user
export TARVOLO_TEST_PASSWORD=$test_password
export TARVOLO_TEST_ADMIN_SOCKET=$(socket_of 1)
export TARVOLO_TEST_ADMIN_USER=$os_user
export TARVOLO_TEST_NODE2_PORT=${sql_port[2]}
export TARVOLO_TEST_NODE3_PORT=${sql_port[3]}
export TARVOLO_TEST_NODE1_ADMIN_SOCKET=$(socket_of 1)
export TARVOLO_TEST_NODE2_ADMIN_SOCKET=$(socket_of 2)
export TARVOLO_TEST_NODE3_ADMIN_SOCKET=$(socket_of 3)
export TARVOLO_TEST_GALERA=1

# The command leads a process group of its own, so that the watcher can end all of it.
setsid "$@" &
command_pid=$!
watch_nodes &
watcher_pid=$!

set +e
wait "$command_pid"
status=$?
set -e
command_pid=
if [ -s "$failure_file" ] && [ "$status" -eq 0 ]; then
  status=1
fi
exit "$status"
