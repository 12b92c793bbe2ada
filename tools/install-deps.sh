#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test OQCards.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-svg-dev
  qt6-qpa-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
  poppler-utils
  clang libclang-rt-dev llvm-14
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2
  xvfb xauth
  desktop-file-utils appstream shared-mime-info xdg-utils dpkg-dev
)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
