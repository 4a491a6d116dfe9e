#!/usr/bin/env bash
# Installs the Debian packages Quorvel needs to build, run and test.
# Idempotent: installs only what is missing and runs `apt-get update` once.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-flite-plugin qt6-image-formats-plugins fonts-liberation2
  libbenchmark-dev
  xvfb xauth xdotool x11-utils python3-xlib metacity
  faketime
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
