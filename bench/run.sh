#!/usr/bin/env bash
# Builds the benchmarks and runs one against a private MariaDB server started the same way as
# for the test suite (scripts/with-test-server.sh).
#
#   bench/run.sh                      builds into build/ and runs the customer search benchmark
#   bench/run.sh build/bench/bench_table [rows]
#   bench/run.sh build/bench/bench_scale [scale]      every window on a big and an empty database
#   bench/run.sh build/bench/bench_login [tries]      the login for a known and an unknown name
#   BUILD_DIR=/tmp/b bench/run.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target bench_cariarama bench_table bench_scale bench_paint bench_login

if [ $# -eq 0 ]; then
  set -- "$build_dir/bench/bench_cariarama"
fi
exec "$root/scripts/with-test-server.sh" "$@"
