#!/usr/bin/env bash
# No circle among the units of frame/: a unit is a file pair (x.h and x.cpp) or a lone file, and
# unit A depends on unit B when a file of A includes B's header (quoted or in brackets). Each
# elementary cycle of that graph is named, its units in the order they include each other,
# with the include that makes each step, and the check fails.
#
#   framecycles.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
cd "$source_dir"
[ -d frame ] || {
  echo "$source_dir holds no frame/ folder" >&2
  exit 1
}

# "unit<TAB>included unit<TAB>including file" for every include of a frame/ header by a file of
# another frame/ unit.
edges=$(find frame -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | while IFS= read -r file; do
  unit=$(basename "$file")
  unit=${unit%.*}
  sed -n -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]frame\/\([^/">]*\)\.h[">].*/\1/p' "$file" |
    while IFS= read -r target; do
      [ "$target" = "$unit" ] || printf '%s\t%s\t%s\n' "$unit" "$target" "$file"
    done
done)

report=$(awk -F'\t' '
  NF == 3 {
    if (!(($1, $2) in via)) {
      via[$1, $2] = $3
      adj[$1] = adj[$1] " " $2
    } else if (index(" " via[$1, $2] " ", " " $3 " ") == 0) {
      via[$1, $2] = via[$1, $2] ", " $3
    }
    units[$1]; units[$2]
  }
  # Walks the simple paths from `v` through units ordered after the start; a path back to the
  # start is a cycle, named once: from its least unit.
  function walk(v, depth,   n, next_, i, w) {
    path[depth] = v
    onPath[v] = 1
    n = split(adj[v], next_, " ")
    for (i = 1; i <= n; i++) {
      w = next_[i]
      if (w == start) name(depth)
      else if (w > start && !(w in onPath)) walk(w, depth + 1)
    }
    delete onPath[v]
  }
  function name(depth,   i, line, steps) {
    line = path[0]
    for (i = 1; i <= depth; i++) line = line " -> " path[i]
    line = line " -> " start
    for (i = 0; i <= depth; i++)
      steps = steps (i ? "; " : "") via[path[i], (i < depth ? path[i + 1] : start)] " includes frame/" (i < depth ? path[i + 1] : start) ".h"
    print "a cycle in frame/: " line " (" steps ")"
  }
  END {
    for (u in units) order[++count] = u
    # A plain insertion sort: the units in name order, so that the report is the same every run.
    for (i = 2; i <= count; i++)
      for (j = i; j > 1 && order[j - 1] > order[j]; j--) { t = order[j]; order[j] = order[j - 1]; order[j - 1] = t }
    for (i = 1; i <= count; i++) {
      start = order[i]
      walk(start, 0)
    }
  }' <<<"$edges")

if [ -n "$report" ]; then
  echo "$report"
  echo "$(wc -l <<<"$report") cycle(s) among the units of frame/" >&2
  exit 1
fi
echo "no cycle among the units of frame/"
