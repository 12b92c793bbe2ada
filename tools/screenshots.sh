#!/usr/bin/env bash
# Renders the screenshots (offscreen) into build/screenshots and copies the README's and the
# help pages' pictures; the committed_pictures test then finds them matching.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$here" -B "$here/build" -G Ninja
cmake --build "$here/build" --target test_screenshots compare_pictures
# Through ctest, so that the pictures are drawn with the same fonts as the test that compares them.
ctest --test-dir "$here/build" --output-on-failure -R '^test_screenshots$'
cp "$here/build/screenshots/main-builder.png" "$here/docs/main-builder.png"
cp "$here/build/screenshots/filer-group.png" "$here/docs/main-filer.png"
# The help pages show the pictures of the same name.
for picture in "$here"/help/pages/images/*.png; do
  fresh="$here/build/screenshots/$(basename "$picture")"
  [ -f "$fresh" ] && cp "$fresh" "$picture"
done
ctest --test-dir "$here/build" --output-on-failure -R '^committed_pictures$'
echo "Screenshots in $here/build/screenshots; README and help pictures updated in docs/ and help/pages/images/."
