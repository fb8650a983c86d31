#!/usr/bin/env bash
# A build of exactly what scripts/run.sh builds must be able to print: building its targets
# brings every report template of reports/ into the program's folder, where the program looks
# for them. Asked of the build graph (ninja -t graph: every file a build of the targets needs),
# so no second build is needed.
#
#   runtargets.sh SOURCE_DIR BUILD_DIR NINJA
set -euo pipefail

source_dir=$1
build_dir=$2
ninja=$3

mapfile -t targets < <("$source_dir/scripts/run.sh" --build-targets)
[ "${#targets[@]}" -gt 0 ] || {
  echo "scripts/run.sh names no build targets" >&2
  exit 1
}
graph=$("$ninja" -C "$build_dir" -t graph "${targets[@]}")

status=0
shopt -s nullglob
templates=("$source_dir"/reports/*.lrf)
[ "${#templates[@]}" -gt 0 ] || {
  echo "no report templates in $source_dir/reports" >&2
  exit 1
}
for template in "${templates[@]}"; do
  copy=reports/$(basename "$template")
  if ! grep -qF -e "[label=\"$copy\"]" -e "[label=\"$build_dir/$copy\"]" <<<"$graph"; then
    echo "a build of ${targets[*]} does not bring $copy" >&2
    status=1
    continue
  fi
  # The copy is made from the template itself.
  # (Read whole first: grep -q stops at the first match, and ninja, cut off, would fail the
  # pipeline under pipefail.)
  query=$("$ninja" -C "$build_dir" -t query "$copy")
  if ! grep -qF "$template" <<<"$query"; then
    echo "$copy is not made from $template" >&2
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "a build of ${targets[*]} brings ${#templates[@]} report templates"
exit "$status"
