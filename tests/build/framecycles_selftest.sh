#!/usr/bin/env bash
# The frame/ cycle check names a cycle and passes what has none: run on a small frame/ tree with
# one cycle of three units (alpha.cpp includes beta.h, beta.h includes <frame/gamma.h> in
# brackets, gamma.cpp includes alpha.h) and an acyclic part (delta includes alpha and the lone
# header epsilon.h, each file its own header, and a library's header in brackets).
#
#   framecycles_selftest.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/frame"
printf '#pragma once\n#include <QString>\n' >"$tree/frame/alpha.h"
printf '#include "frame/alpha.h"\n\n#include "frame/beta.h"\n' >"$tree/frame/alpha.cpp"
printf '#pragma once\n  #  include <frame/gamma.h>\n' >"$tree/frame/beta.h"
echo '#include "frame/beta.h"' >"$tree/frame/beta.cpp"
echo '#pragma once' >"$tree/frame/gamma.h"
printf '#include "frame/gamma.h"\n#include "frame/alpha.h"\n' >"$tree/frame/gamma.cpp"
printf '#pragma once\n#include "frame/epsilon.h"\n' >"$tree/frame/delta.h"
printf '#include "frame/delta.h"\n#include <frame/alpha.h>\n' >"$tree/frame/delta.cpp"
echo '#pragma once' >"$tree/frame/epsilon.h"

status=0
report=$(bash "$source_dir/tests/build/framecycles.sh" "$tree" 2>&1) || status=$?
echo "$report"
fail() {
  echo "frame cycle check: $1" >&2
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q '^a cycle in frame/: alpha -> beta -> gamma -> alpha (' <<<"$report" ||
  fail "the cycle is not named with its units in order"
grep -q 'frame/beta.h includes frame/gamma.h' <<<"$report" || fail "the include in brackets is not named"
[ "$(grep -c '^a cycle in frame/' <<<"$report")" -eq 1 ] || fail "more than the one cycle is named"
! grep -q 'delta\|epsilon' <<<"$report" || fail "a unit of the acyclic part is named"

# The same tree without the cycle's last step passes.
echo '#include "frame/gamma.h"' >"$tree/frame/gamma.cpp"
bash "$source_dir/tests/build/framecycles.sh" "$tree" >/dev/null || fail "an acyclic tree does not pass"
echo "the frame cycle check names the one cycle and nothing else"
