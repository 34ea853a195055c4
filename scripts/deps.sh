#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when some
# are missing, so that a second run is quick, quiet and needs no privileges.
# A user who is not root installs them through sudo, and is told so first.
#   deps.sh [--tests]   --tests: also what only the tests use (a sound server)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev
  libasound2-dev libsndfile1-dev libxrandr-dev libx11-dev libsm-dev libice-dev
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 locales
  xvfb xdotool imagemagick x11-xserver-utils x11-utils
)

# The sound tests start a sound server of their own and reach it through
# ALSA's pulse plugin, with pactl and parec to watch it. A machine that has a
# server keeps it: PulseAudio and PipeWire's PulseAudio server replace each
# other. Where there is none, PulseAudio, without the session services it
# recommends; not pipewire-alsa, which would make PipeWire ALSA's default
# device for every program.
# Starting the game installs none of this.
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
sound_packages=()
if [ "${1:-}" = --tests ]; then
  sound_packages=(libasound2-plugins pulseaudio-utils)
  if ! installed pulseaudio && ! installed pipewire && ! installed pipewire-bin; then
    sound_packages+=(pulseaudio)
  fi
fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_sound=()
for p in "${sound_packages[@]}"; do
  installed "$p" || missing_sound+=("$p")
done
((${#missing[@]} + ${#missing_sound[@]})) || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These packages are missing: ${missing[*]} ${missing_sound[*]}" >&2
    echo "Install them as root: apt-get install ${missing[*]} ${missing_sound[*]}" >&2
    exit 1
  fi
  echo "Installing through sudo (it may ask for your password): ${missing[*]} ${missing_sound[*]}"
  as_root=(sudo)
else
  echo "Installing: ${missing[*]} ${missing_sound[*]}"
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if ((${#missing[@]})); then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if ((${#missing_sound[@]})); then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing_sound[@]}" >/dev/null
fi
