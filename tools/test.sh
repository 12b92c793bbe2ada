#!/usr/bin/env bash
# Installs what building and testing need (the sanitizer and fuzzing toolchains too, for
# tools/test-sanitized.sh and tools/fuzz.sh), builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/tools/install-deps.sh" build run tests fuzz
# CI fails on any compiler warning; elsewhere another compiler's new warnings stay warnings.
case "${CI:-}" in '' | false | 0) werror=OFF ;; *) werror=ON ;; esac
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOQ_BUILD_TESTS=ON -DOQ_BUILD_BENCH=ON -DOQ_WERROR="$werror"
cmake --build "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
