#!/usr/bin/env bash
# The code's format, checked against .clang-format.
#
#   tools/check-format.sh          every C++ file of the tree (it was formatted once, whole)
#   tools/check-format.sh BASE     only the lines changed since the commit BASE
#   tools/check-format.sh --fix    formats every C++ file in place
#
# Prints what clang-format would change and exits 1 when anything is unformatted.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh format >/dev/null

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
if [ $# -ge 1 ]; then
  out="$(git clang-format --style=file --diff "$1" -- "${files[@]}" || true)"
  case "$out" in
    ""|"no modified files to format"|"clang-format did not modify any files") exit 0 ;;
  esac
  echo "$out"
  echo "check-format: lines changed since $1 are not formatted (tools/check-format.sh --fix)" >&2
  exit 1
fi
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" \
  sh -c 'for f; do clang-format --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
for file in "${bad[@]}"; do
  clang-format --style=file "$file" | diff -u "$file" - || true
done
if [ "${#bad[@]}" -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) not formatted (tools/check-format.sh --fix)" >&2
  exit 1
fi
