#!/usr/bin/env bash
# Keeps the folders layered: a file includes only its own folder and the
# folders below it (host <- platform <- app services <- world <- battle <-
# characters, frontend). The app root (entry point, application root, scene
# factory, loading scene) sits above them all and may include anything. The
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
    app/main.cpp | app/startup.* | app/game_app.* | app/game_scenes.cpp | app/loading_scene.*)
      echo "host platform app world battle characters frontend" ;;
    host/*) echo "host" ;;
    platform/*) echo "host platform" ;;
    app/*) echo "host platform app" ;;
    world/*) echo "platform app world" ;;
    battle/*) echo "platform app world battle" ;;
    characters/*) echo "platform app world battle characters" ;;
    frontend/*) echo "platform app world battle frontend" ;;
  esac
}

is_root() {
  case "$1" in
    app/main.cpp | app/startup.* | app/game_app.* | app/game_scenes.cpp | app/loading_scene.*) return 0 ;;
  esac
  return 1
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
  case " host platform app world battle characters frontend " in *" $folder "*) ;; *) continue ;; esac
  ok=0
  for a in $(allowed_for "$file"); do [ "$a" = "$folder" ] && ok=1; done
  # The app services sit below the app root: including a root header is upward.
  if [ $ok = 1 ] && [ "$folder" = app ] && ! is_root "$file" && is_root "$inc"; then ok=0; fi
  if [ $ok = 0 ]; then
    found+=("$file $inc")
    if ! grep -qxF "$file $inc" "$exceptions"; then
      echo "upward include: $file includes $inc"
      status=1
    fi
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' host platform app world battle characters frontend | sed -E 's/^([^:]+):[0-9]+:/\1:/')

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
