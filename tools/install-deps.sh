#!/usr/bin/env bash
# Installs the Debian packages OQCards needs, and only those that are missing.
#
#   tools/install-deps.sh [build] [run] [tests] [fuzz] [format]    (default: build run)
#
#   build  compiler, CMake, Ninja and the Qt development files
#   run    what the program needs at run time
#   tests  the test tools: GoogleTest, Google Benchmark, the desktop and package checkers
#   fuzz   clang with libFuzzer and the sanitizer runtimes
#   format clang-format, for tools/check-format.sh
#
# The installed packages are asked of dpkg first: a machine that has them all needs neither root
# nor the network. What is missing is installed with apt-get, as root or through a sudo that
# asks no password; otherwise the script says which packages are missing and the one command
# that installs them, and fails.
set -euo pipefail

build=(
  build-essential cmake ninja-build pkg-config gzip
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-l10n-tools
  qt6-svg-dev libqrencode-dev libqpdf-dev libfontconfig-dev libsecret-1-dev
)
run=(
  qt6-qpa-plugins libqt6sql6-sqlite libqt6svg6 qt6-image-formats-plugins libqrencode4 libqpdf29 libsecret-1-0
  fonts-liberation2 xdg-utils qt6-translations-l10n
)
tests=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils zbar-tools python3-vobject
  xvfb xauth strace glabels-data
  radicale xandikos openssl
  desktop-file-utils appstream shared-mime-info dpkg-dev lintian man-db bash-completion bubblewrap
)
fuzz=(clang libclang-rt-dev llvm-14)
format=(clang-format)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build run)
wanted=()
for group in "${groups[@]}"; do
  case "$group" in
    build) wanted+=("${build[@]}") ;;
    run) wanted+=("${run[@]}") ;;
    tests) wanted+=("${tests[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    format) wanted+=("${format[@]}") ;;
    *) echo "install-deps.sh: no group $group (build, run, tests, fuzz, format)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "install-deps.sh: these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "install-deps.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
