#!/usr/bin/env bash
# The game's upper layers reach the machine only through platform/: world/,
# characters/, battle/ and frontend/ never include host/, SDL, GL or mixer
# headers. world/ and characters/ also never include app/main or host code.
set -u
root=${1:-.}
bad=$(grep -rnE '#\s*include\s*[<"](host/|SDL|GL/|glad|ft2build|fontconfig|png\.h)' \
  "$root/world" "$root/characters" "$root/battle" "$root/frontend" 2>/dev/null)
if [ -n "$bad" ]; then
  echo "upper layers include platform-specific headers:"
  echo "$bad"
  exit 1
fi
echo "include seams hold"
