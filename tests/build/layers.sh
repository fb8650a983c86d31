#!/usr/bin/env bash
# Every file of the program includes only from its own layer's folder and from the layers below
# it, as the layer table of docs/architecture.md orders them. The table is read from the note
# itself: its rows, from the top layer down, are
#
#   | N name | `folder/`, `folder/file.*`, ... | what it holds |
#
# A file belongs to the row naming it most closely (a file pattern before its folder). Within
# one layer a file includes only from its own folder: the window folders are peers. Files in no
# row (tests/, bench/) are not checked. Quoted and bracket includes count alike; a bracket
# include of a path in no row (<QtCore/QString>) is a library's. Each include that breaks the order is named, with the
# layers of both ends, and the check fails.
#
#   layers.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
note=$source_dir/docs/architecture.md

# "pattern<TAB>layer number<TAB>layer name" for every folder or file pattern of the table.
patterns=$(awk -F'|' '
  /^\| *[0-9]+ [^|]*\|/ {
    split($2, head, " "); n = head[1]; name = $2; sub(/^ *[0-9]+ */, "", name); sub(/ *$/, "", name)
    cell = $3
    while (match(cell, /`[^`]+`/)) {
      print substr(cell, RSTART + 1, RLENGTH - 2) "\t" n "\t" name
      cell = substr(cell, RSTART + RLENGTH)
    }
  }' "$note")
[ -n "$patterns" ] || {
  echo "docs/architecture.md holds no layer table" >&2
  exit 1
}

# The layer of a path ("number<TAB>name<TAB>pattern"), or nothing: a file pattern
# (folder/name.*) before the folder.
layer_of() {
  local path=$1 best="" pattern n name
  while IFS=$'\t' read -r pattern n name; do
    case $pattern in
    */)
      if [ -z "$best" ] && [[ $path == "$pattern"* ]]; then best="$n"$'\t'"$name"$'\t'"$pattern"; fi
      ;;
    *)
      # shellcheck disable=SC2053 # the pattern is a glob on purpose
      if [[ $path == $pattern ]]; then
        echo "$n"$'\t'"$name"$'\t'"$pattern"
        return
      fi
      ;;
    esac
  done <<<"$patterns"
  [ -z "$best" ] || echo "$best"
}

cd "$source_dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
fi

faults=0
declare -A layers
for file in "${files[@]}"; do
  [ -n "${layers[$file]+set}" ] || layers[$file]=$(layer_of "$file")
  [ -n "${layers[$file]}" ] || continue
  IFS=$'\t' read -r own own_name _ <<<"${layers[$file]}"
  while IFS= read -r target; do
    [ -n "${layers[$target]+set}" ] || layers[$target]=$(layer_of "$target")
    [ -n "${layers[$target]}" ] || continue
    IFS=$'\t' read -r theirs their_name _ <<<"${layers[$target]}"
    if [ "$theirs" -lt "$own" ]; then
      echo "$file includes \"$target\": $own_name ($own) includes from $their_name ($theirs), a layer above its own"
      faults=$((faults + 1))
    elif [ "$theirs" -eq "$own" ] && [ "${file%%/*}" != "${target%%/*}" ]; then
      echo "$file includes \"$target\": a peer folder of the same layer, $own_name ($own)"
      faults=$((faults + 1))
    fi
  done < <(sed -n -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' \
    -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\/[^>]*\)>.*/\1/p' "$file")
done

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers of docs/architecture.md" >&2
  exit 1
fi
echo "every include follows the layers of docs/architecture.md (${#files[@]} files)"
