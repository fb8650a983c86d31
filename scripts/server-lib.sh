# Helpers that the scripts starting private MariaDB servers share (sourced, not run).

# True when something listens on 127.0.0.1:PORT.
port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Waits up to SECONDS for process PID to end; false when it is still there.
ended_within() {
  local pid=$1 tenths=$(( $2 * 10 ))
  for _ in $(seq 1 "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null
}
