#!/usr/bin/env bash
# Installs the Debian packages the suite needs (only those missing), then
# configures and builds: bash scripts/setup.sh [build folder] [cmake options].
# One line per step; the build's own output is shown only when it fails.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

packages=(build-essential cmake ninja-build pkg-config googletest libgtest-dev
          libsdl2-dev libsdl2-ttf-dev libjpeg-dev libfontconfig-dev libx11-dev
          fonts-dejavu-core fonts-liberation xvfb xdotool x11-utils imagemagick openbox metacity)
install_missing "${packages[@]}"

build_dir=${1:-build}
shift || true
mkdir -p "$build_dir"
log="$build_dir/setup.log"
quietly() {
    "$@" >"$log" 2>&1 && return 0
    tail -n 40 "$log" >&2
    echo "setup: failed; the whole output is in $log" >&2
    exit 1
}
echo "setup: configuring $build_dir"
quietly cmake -S . -B "$build_dir" -G Ninja "$@"
echo "setup: building $build_dir (the first build takes a few minutes)"
quietly env CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" cmake --build "$build_dir"
