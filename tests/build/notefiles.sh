#!/usr/bin/env bash
# Every file of the program (its .h and .cpp files outside tests/ and bench/) is named by
# docs/architecture.md: by its path ("customers/yenimusteri.h" names the pair
# customers/yenimusteri.h/.cpp, "`app/mainform.*`" both), or, in the frame/ table, by its name
# ("`dataset.*`", "`errors.h`"). Each file no row names is listed, and the check fails.
#
#   notefiles.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
note=$source_dir/docs/architecture.md
cd "$source_dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' | grep -v '^tests/\|^bench/')
else
  mapfile -t files < <(find . \( -name '*.cpp' -o -name '*.h' \) -not -path './tests/*' -not -path './bench/*' |
    sed 's|^\./||' | sort)
fi

missing=0
for file in "${files[@]}"; do
  stem=${file%.*}
  name=${stem##*/}
  if grep -qF -- "$stem." "$note"; then continue; fi
  if [[ $file == frame/* ]] && grep -qE -- "\`$name\.(\*|h|cpp)\`" "$note"; then continue; fi
  echo "$file: named by no row of docs/architecture.md"
  missing=$((missing + 1))
done
if [ "$missing" -gt 0 ]; then
  echo "$missing file(s) missing from docs/architecture.md" >&2
  exit 1
fi
echo "docs/architecture.md names every file of the program (${#files[@]} files)"
