#!/usr/bin/env bash
# The include check on a copy of the layer folders: it passes on the copy as
# it is, and fails once an upward include is planted in any of its forms.
set -u
checker="$(cd "$(dirname "$0")" && pwd)/check_includes.sh"
source_root=${1:?the repository root}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_root"/{host,platform,app,world,battle,characters,frontend,game} "$copy"/

# file | planted line | expected: pass or fail
cases=(
  'world/stage_map.cpp|#include "../battle/stage.h"|fail'
  'world/stage_map.cpp|#include <battle/stage.h>|fail'
  'world/stage_map.cpp|#include "world/../battle/stage.h"|fail'
  'app/random.cpp|  #  include "../game/game_app.h"|fail'
  'frontend/menu_host.cpp|#include "battle/stage.h"|fail'
  'battle/stage.cpp|#include "../world/stage_map.h"|pass'
  'world/stage_map.cpp|#include <platform/camera.h>|pass'
)

status=0
if ! out=$(bash "$checker" "$copy" 2>&1); then
  echo "the unchanged copy fails: $out"
  status=1
fi
for entry in "${cases[@]}"; do
  IFS='|' read -r file planted expected <<<"$entry"
  cp "$copy/$file" "$copy/$file.orig"
  printf '%s\n' "$planted" >>"$copy/$file"
  if bash "$checker" "$copy" >/dev/null 2>&1; then got=pass; else got=fail; fi
  mv "$copy/$file.orig" "$copy/$file"
  if [ "$got" != "$expected" ]; then
    echo "$file with '$planted': expected $expected, got $got"
    status=1
  fi
done
[ $status = 0 ] && echo "the include check catches every planted upward include"
exit $status
