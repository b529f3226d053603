#!/usr/bin/env bash
# Sets everything up, builds the game and its data, and runs it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)"
cd build/release/run
if [ -x ./quorvenix2 ]; then
  exec ./quorvenix2
fi
echo "built the data in $(pwd); the game program is not built yet"
