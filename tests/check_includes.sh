#!/usr/bin/env bash
# Keeps the folders layered: a file includes only its own folder and the
# folders below it (host <- platform <- app <- world <- battle <-
# characters, frontend <- game), and of those only the ones it uses. Every
# include form counts: "folder/file.h", <folder/file.h> and paths relative to
# the including file such as "../battle/stage.h". The game folders above
# platform/ never include host/, SDL, GL or mixer headers. The build links one
# library per layer in the same order (CMakeLists.txt).
# include_exceptions.txt lists the upward includes not yet removed, as
# "file include" lines; it may only shrink, and a line that no longer matches
# an include fails the check so that it is deleted.
set -u
root=${1:-.}
exceptions="$(cd "$(dirname "$0")" && pwd)/include_exceptions.txt"
layers="host platform app world battle characters frontend game"

status=0
cd "$root" || exit 1

# Each include between the layer folders that is not allowed, as
# "file include target" lines. A quoted include is looked up beside the
# including file first, as the compiler does; otherwise, and for the angle
# form, it names a path from the repository's root.
upward=$(grep -rnE '^[[:space:]]*#[[:space:]]*include' $layers | awk '
  BEGIN {
    allowed["host"] = "host"
    allowed["platform"] = "host platform"
    allowed["app"] = "platform app"
    allowed["world"] = "platform app world"
    allowed["battle"] = "platform app world battle"
    allowed["characters"] = "platform app world battle characters"
    allowed["frontend"] = "platform app frontend"
    allowed["game"] = "host platform app world battle characters frontend game"
  }
  # A path with "." and ".." steps folded away.
  function normalize(path,    n, parts, out, depth, i) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == ".." && depth > 0 && out[depth] != "..") { depth--; continue }
      out[++depth] = parts[i]
    }
    path = ""
    for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  function exists(path,    line, ok) {
    ok = (getline line < path) >= 0
    close(path)
    return ok
  }
  {
    colon = index($0, ":")
    file = substr($0, 1, colon - 1)
    rest = substr($0, colon + 1)
    rest = substr(rest, index(rest, ":") + 1)
    if (!match(rest, /^[ \t]*#[ \t]*include[ \t]*[<"][^">]+[">]/)) next
    spec = substr(rest, RSTART, RLENGTH)
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", spec)
    form = substr(spec, 1, 1)
    inc = substr(spec, 2, length(spec) - 2)
    target = normalize(inc)
    if (form == "\"") {
      dir = file
      sub(/\/[^\/]*$/, "", dir)
      beside = normalize(dir "/" inc)
      if (exists(beside)) target = beside
    }
    slash = index(target, "/")
    if (slash == 0) next
    folder = substr(target, 1, slash - 1)
    own = substr(file, 1, index(file, "/") - 1)
    if (!(folder in allowed)) next
    if ((" " allowed[own] " ") ~ (" " folder " ")) next
    print file " " inc " " target
  }')

found=()
while IFS= read -r hit; do
  [ -z "$hit" ] && continue
  file=${hit%% *}
  rest=${hit#* }
  inc=${rest%% *}
  target=${rest#* }
  found+=("$file $inc")
  if ! grep -qxF "$file $inc" "$exceptions"; then
    echo "upward include: $file includes $inc ($target)"
    status=1
  fi
done <<<"$upward"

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
  app world characters battle frontend 2>/dev/null)
if [ -n "$bad" ]; then
  echo "upper layers include platform-specific headers:"
  echo "$bad"
  status=1
fi
[ $status = 0 ] && echo "include layers hold"
exit $status
