#!/usr/bin/env bash
# Renders the screenshots (offscreen) into build/screenshots and copies the README's picture.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$here" -B "$here/build" -G Ninja
cmake --build "$here/build" --target test_screenshots
QT_QPA_PLATFORM=offscreen "$here/build/bin/test_screenshots"
cp "$here/build/screenshots/main-builder.png" "$here/docs/main-builder.png"
cp "$here/build/screenshots/filer-group.png" "$here/docs/main-filer.png"
echo "Screenshots in $here/build/screenshots; README pictures updated in docs/."
