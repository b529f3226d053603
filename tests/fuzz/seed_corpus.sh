#!/usr/bin/env bash
# Seeds each fuzz target's corpus from the data the main build made.
#   tests/fuzz/seed_corpus.sh <main build> <corpus dir>
set -eu
assets=$1/assets
corpus=$2
seed() {  # target, files...
  local target=$1
  shift
  mkdir -p "$corpus/$target"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$corpus/$target/seed-$(basename "$f")"; done
  return 0
}
seed chara_table "$assets/data/charadata.dat"
seed atk_table "$assets/data/atkdata.dat"
seed stage "$assets"/data/stage0*.dat
seed wav $(ls "$assets"/wave/*.wav | head -8)
seed midi "$assets"/midi/*.mid
# The smallest pictures: the fuzzer works best on short inputs.
seed picture $(ls -S "$assets"/graphic/*.png | tail -8)
seed pack $(ls -S "$assets"/graphic/*.png | tail -2) $(ls "$assets"/wave/*.wav | head -2) "$assets/midi/000.mid" \
  "$assets/data/stage01.dat"
mkdir -p "$corpus/settings"
printf '\2\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$corpus/settings/seed-defaults"
