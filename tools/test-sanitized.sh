#!/usr/bin/env bash
# Builds everything in Debug with address and undefined-behaviour checks and the standard
# library's checked containers (build-sanitize), then runs every test there. Any report fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-sanitize"
bash "$here/tools/install-deps.sh" build run tests
# CI fails on any compiler warning; elsewhere another compiler's new warnings stay warnings.
case "${CI:-}" in '' | false | 0) werror=OFF ;; *) werror=ON ;; esac
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOQ_SANITIZE=ON -DOQ_BUILD_BENCH=OFF -DOQ_WERROR="$werror"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
