#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when some
# are missing, so that a second run is quick and quiet.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev
  libasound2-dev libsndfile1-dev libxrandr-dev libx11-dev
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 locales
  xvfb xdotool imagemagick x11-xserver-utils x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
