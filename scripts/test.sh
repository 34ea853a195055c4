#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the
# core, Qt and end-to-end tests, then the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short libFuzzer run
# over the saved-game reader and the number parsers (a clang build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-sanitize -DKENO_CORE_ONLY=ON -DKENO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

cmake -S . -B build-fuzz -DKENO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
