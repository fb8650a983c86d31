#!/usr/bin/env bash
# The layer check names what breaks the order and passes what keeps it: run on a small tree
# with the real layer table, one include from a layer above (quoted), one from a layer above in
# brackets, one from a peer folder and three that are allowed (the shared customer search panel,
# a layer below, a library's header in brackets).
#
#   layers_selftest.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs" "$tree/frame" "$tree/core" "$tree/customers" "$tree/invoicing" "$tree/accounts" "$tree/stock"
cp "$source_dir/docs/architecture.md" "$tree/docs/"
echo '#include "core/tarvglobals.h"' >"$tree/frame/window.cpp"
echo '#include "frame/amount.h"' >"$tree/core/tarvglobals.h"
echo '#pragma once' >"$tree/frame/amount.h"
printf '#include <QtCore/QString>\n  #  include <core/tarvglobals.h>\n' >"$tree/frame/dataset.cpp"
echo '#include "accounts/movemententryform.h"' >"$tree/invoicing/invoiceentryform.cpp"
echo '#pragma once' >"$tree/accounts/movemententryform.h"
echo '#include "frame/amount.h"' >"$tree/customers/cariarama.h"
echo '#include "customers/cariarama.h"' >"$tree/stock/tarvyenistokhareketiunit.h"

status=0
report=$(bash "$source_dir/tests/build/layers.sh" "$tree" 2>&1) || status=$?
echo "$report"
fail() {
  echo "layer check: $1" >&2
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q '^frame/window.cpp includes "core/tarvglobals.h": .*a layer above its own$' <<<"$report" ||
  fail "the include from a layer above is not named"
grep -q '^frame/dataset.cpp includes "core/tarvglobals.h": .*a layer above its own$' <<<"$report" ||
  fail "the include in brackets from a layer above is not named"
grep -q '^invoicing/invoiceentryform.cpp includes "accounts/movemententryform.h": a peer folder' <<<"$report" ||
  fail "the include from a peer folder is not named"
[ "$(grep -c ' includes "' <<<"$report")" -eq 3 ] || fail "more than the three faults are named"
! grep -q 'tarvglobals.h includes\|cariarama.h includes\|tarvyenistokhareketiunit.h includes\|QtCore' <<<"$report" ||
  fail "an allowed include is named"
echo "the layer check names the three faults and nothing else"
