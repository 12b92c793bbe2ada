#!/usr/bin/env bash
# Installs what the program needs, builds it, lays out the portable program folder in
# build/OQCards (the program, oqctool, the sample cards, the help) and starts the program from there.
# Extra arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" --target oqcards oqctool help_files
exec "$here/build/OQCards/oqcards" "$@"
