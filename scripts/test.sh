#!/usr/bin/env bash
# Builds Tarvolo and runs its whole test suite against a private MariaDB server.
#
#   scripts/test.sh              build into build/ and run every test
#   scripts/test.sh -R db_       extra arguments go to ctest
#   BUILD_DIR=/tmp/b scripts/test.sh
#
# The server lives in a temporary folder, listens on 127.0.0.1 at a free port and is stopped
# (and the folder removed) when the script ends. The tests reach it through
# MYSQL_TCP_PORT and TARVOLO_TEST_HOST / _USER / _PASSWORD.
# The packages come from scripts/deps.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

log() { echo "test.sh: $*" >&2; }

# A time zone away from UTC, so that date handling that only works in UTC shows up.
tz=${TARVOLO_TEST_TZ:-Europe/Istanbul}
if [ ! -e "/usr/share/zoneinfo/$tz" ]; then
  tz='<+03>-3'
fi
export TZ=$tz
# The suites expect the regional formats the program takes where the system has none (Turkish:
# 1.234,56 and 05.03.2026); an operator's own locale (en_US, say) would show others.
export LC_ALL=${TARVOLO_TEST_LOCALE:-C.UTF-8}

cmake -S "$root" -B "$build_dir" -G Ninja
cmake --build "$build_dir"

cd "$build_dir"
exec "$root/scripts/with-test-server.sh" ctest --output-on-failure "$@"
