#!/usr/bin/env bash
# Builds everything and runs every test: once as released, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds the fuzz targets with Clang and runs each over its
# seeds and for 30 seconds, all at once. Warnings are errors here; the benchmarks are built in
# the first build. The sanitizer build is Debug at -O1 (assertions on). A test without a limit of
# its own may run 15 minutes, room enough for a machine whose cores are all busy. The first
# build installs its programs into games as the Debian package does (and builds and lints the
# package), the second into bin as a plain install does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBRIX_WERROR=ON -DQUBRIX_BENCH=ON -DBUILD_TESTING=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --timeout 900 -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUBRIX_SANITIZE=ON -DQUBRIX_WERROR=ON -DQUBRIX_BENCH=OFF \
  -DBUILD_TESTING=ON -DCMAKE_INSTALL_BINDIR=bin
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --timeout 900 -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBRIX_SANITIZE=ON \
  -DQUBRIX_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DQUBRIX_FUZZ_SECONDS=30
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
ctest --test-dir build-fuzz --output-on-failure --timeout 900 -L fuzz -j4
