#!/usr/bin/env bash
# Keeps the folders layered: a file includes only its own folder and the
# folders below it (host <- platform <- app <- world <- battle <-
# characters, frontend <- game). The game root sits above them all. The
# game folders never include host/, SDL, GL or mixer headers. The build links
# one library per layer in the same order (CMakeLists.txt).
# include_exceptions.txt lists the upward includes not yet removed, as
# "file include" lines; it may only shrink, and a line that no longer matches
# an include fails the check so that it is deleted.
set -u
root=${1:-.}
exceptions="$(dirname "$0")/include_exceptions.txt"

allowed_for() {
  case "$1" in
    host/*) echo "host" ;;
    platform/*) echo "host platform" ;;
    app/*) echo "host platform app" ;;
    world/*) echo "platform app world" ;;
    battle/*) echo "platform app world battle" ;;
    characters/*) echo "platform app world battle characters" ;;
    frontend/*) echo "platform app world battle frontend" ;;
    game/*) echo "host platform app world battle characters frontend game" ;;
  esac
}

status=0
found=()
cd "$root" || exit 1
while IFS= read -r line; do
  file=${line%%:*}
  inc=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' <<<"${line#*:}")
  [ -z "$inc" ] && continue
  folder=${inc%%/*}
  [ "$folder" = "$inc" ] && continue
  case " host platform app world battle characters frontend game " in *" $folder "*) ;; *) continue ;; esac
  ok=0
  for a in $(allowed_for "$file"); do [ "$a" = "$folder" ] && ok=1; done
  if [ $ok = 0 ]; then
    found+=("$file $inc")
    if ! grep -qxF "$file $inc" "$exceptions"; then
      echo "upward include: $file includes $inc"
      status=1
    fi
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' host platform app world battle characters frontend game | sed -E 's/^([^:]+):[0-9]+:/\1:/')

while IFS= read -r entry; do
  [ -z "$entry" ] && continue
  case "$entry" in \#*) continue ;; esac
  hit=0
  for f in "${found[@]}"; do [ "$f" = "$entry" ] && hit=1; done
  if [ $hit = 0 ]; then
    echo "stale exception (the include is gone; delete the line): $entry"
    status=1
  fi
done < "$exceptions"

bad=$(grep -rnE '#\s*include\s*[<"](host/|SDL|GL/|glad|ft2build|fontconfig|png\.h)' \
  world characters battle frontend 2>/dev/null)
if [ -n "$bad" ]; then
  echo "upper layers include platform-specific headers:"
  echo "$bad"
  status=1
fi
[ $status = 0 ] && echo "include layers hold"
exit $status
