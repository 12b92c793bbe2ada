#!/usr/bin/env bash
# Builds the program and starts it from the portable program folder build/OQCards (the program,
# oqctool, the sample cards, the help), installing first only the Debian packages that building
# and running need and that are missing. Extra arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/tools/install-deps.sh" build run
# A build folder of its own is configured without the tests and benchmarks (whose tools this does
# not install); one the test command made is used as it is.
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOQ_BUILD_TESTS=OFF -DOQ_BUILD_BENCH=OFF
fi
cmake --build "$here/build" --target oqcards oqctool help_files
exec "$here/build/OQCards/oqcards" "$@"
