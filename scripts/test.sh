#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the
# core, Qt and end-to-end tests on the optimised build, then all of them again
# on a build with AddressSanitizer and UndefinedBehaviorSanitizer, then a short
# libFuzzer run over the saved-game reader and the number parsers (a clang
# build). Warnings fail every build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
jobs="$(nproc)"

bash scripts/build.sh -DKENO_WERROR=ON
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DKENO_CORE_ONLY=OFF -DKENO_SANITIZE=ON -DKENO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$jobs"
# The leak checker's own reading of the C library's dynamic TLS can take a
# block for an older layout and crash at exit, depending on where the heap
# put it (google/sanitizers#1322): it is told not to track those blocks.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build-fuzz -DKENO_FUZZ=ON -DKENO_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
