#!/usr/bin/env bash
# Makes the Debian package from a Release build (build-release): stripped binaries, the manual
# pages, the copyright file and the changelog. The package lands in build-release/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-release"
bash "$here/tools/install-deps.sh" build run
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOQ_BUILD_TESTS=OFF -DOQ_BUILD_BENCH=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls "$build"/oqcards_*.deb
