#!/usr/bin/env bash
# Configures and builds the game and its tests into build/; any arguments go
# to the configure step (e.g. -DKENO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
