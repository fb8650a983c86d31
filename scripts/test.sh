#!/usr/bin/env bash
# Builds Tarvolo and runs its whole test suite against a private MariaDB server.
#
#   scripts/test.sh              build into build/ and run every test
#   scripts/test.sh -R db_       extra arguments go to ctest
#   BUILD_DIR=/tmp/b scripts/test.sh
#   TARVOLO_SANITIZE=1 scripts/test.sh
#                                a Debug build with -fsanitize=address,undefined in
#                                build-sanitize/ (or BUILD_DIR), and every test run under it
#   TARVOLO_GALERA=1 scripts/test.sh
#                                the suite against node 1 of a three-node MariaDB Galera cluster
#                                (scripts/with-galera-cluster.sh), with Galera's own
#                                auto-increment control: ids step by 3
#
# The sanitizer build keeps Qt's own checks (Q_ASSERT in Qt's headers) and stops a test at the
# first fault: AddressSanitizer (use after free, overflows, leaks) and UndefinedBehaviorSanitizer
# (among others a call on an object whose destructor has run, reported as a wrong downcast) print
# the stack and end the test program, which fails the test. Leaks that are Qt's or the MariaDB
# client library's own, not the program's, are listed in scripts/sanitizer-leaks.supp with the
# reason for each; ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS set beforehand are added to.
#
# The server lives in a temporary folder, listens on 127.0.0.1 at a free port and is stopped
# (and the folder removed) when the script ends, as are a cluster's nodes. The tests reach it
# through MYSQL_TCP_PORT and TARVOLO_TEST_HOST / _USER / _PASSWORD.
# The packages come from scripts/deps.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sanitize=${TARVOLO_SANITIZE:-0}
if [ "$sanitize" = 1 ]; then
  build_dir=${BUILD_DIR:-$root/build-sanitize}
  configure=(-DCMAKE_BUILD_TYPE=Debug -DTARVOLO_SANITIZE=ON)
else
  build_dir=${BUILD_DIR:-$root/build}
  configure=(-DTARVOLO_SANITIZE=OFF)
fi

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

if [ "$sanitize" = 1 ]; then
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  log "sanitizer build in $build_dir"
fi

cmake -S "$root" -B "$build_dir" -G Ninja "${configure[@]}"
cmake --build "$build_dir"

cd "$build_dir"
if [ "${TARVOLO_GALERA:-0}" = 1 ]; then
  exec "$root/scripts/with-galera-cluster.sh" ctest --output-on-failure "$@"
fi
exec "$root/scripts/with-test-server.sh" ctest --output-on-failure "$@"
