#!/usr/bin/env bash
# Installs the Debian packages the suite needs (only those missing), then
# configures and builds: bash scripts/setup.sh [build folder] [cmake options].
# One line per step that runs; the build's own output is shown only when it
# fails. Safe to run again: a build that is up to date is not written to.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

packages=(build-essential cmake ninja-build pkg-config googletest libgtest-dev
          libsdl2-dev libsdl2-ttf-dev libjpeg-dev libfontconfig-dev libx11-dev
          fonts-dejavu-core fonts-liberation xvfb xdotool x11-utils imagemagick openbox metacity
          python3)
install_missing "${packages[@]}"

build_dir=${1:-build}
shift || true

# ninja's dry run of the build, without its first step: that step checks the
# folders CMake globbed, which it cannot do without running, so a plain dry
# run always has work. Named by a path that is not the build's own name for
# it, the build file is read but not checked for regeneration; the build
# itself runs that check.
pending_work() {
    [ -f "$build_dir/build.ninja" ] || return 0
    ! ninja -C "$build_dir" -f "$(cd "$build_dir" && pwd)/build.ninja" -n 2>/dev/null | grep -q "^ninja: no work to do"
}

configure=
if [ ! -f "$build_dir/build.ninja" ] || (($#)); then configure=yes; fi
first=
[ -f "$build_dir/.ninja_log" ] || first=" (the first build takes a few minutes)"

# A build that is up to date is left as it is, also when it belongs to another
# account (built by an administrator, run by a pupil): nothing is written.
if [ -z "$configure" ] && ! pending_work; then
    [ -w "$build_dir" ] || exit 0
fi
# The folder, or where it is to be made (a fresh clone that this account
# may not write).
existing=$build_dir
while [ ! -e "$existing" ]; do existing=$(dirname "$existing"); done
# Mounted read-only (a CD, a locked stick), no account may write it, root
# included: building it elsewhere is all there is to say.
read_only_medium() {
    command -v findmnt >/dev/null &&
        findmnt -n -o OPTIONS --target "$1" 2>/dev/null | tr , '\n' | grep -qx ro
}
if [ ! -w "$existing" ]; then
    if read_only_medium "$existing"; then
        echo "setup: $build_dir needs building, but $(cd "$existing" && pwd) is on a read-only medium; a copy of the suite on a writable disk builds with: bash scripts/setup.sh $build_dir" >&2
    elif [ "$existing" = "$build_dir" ]; then
        echo "setup: $build_dir needs building, but $(id -un) may not write to it; its owner builds it with: bash scripts/setup.sh $build_dir" >&2
    else
        echo "setup: $build_dir needs building, but $(id -un) may not create it in $(cd "$existing" && pwd); the owner of that folder builds it with: bash scripts/setup.sh $build_dir" >&2
    fi
    exit 1
fi

mkdir -p "$build_dir"
log="$build_dir/setup.log"
quietly() {
    "$@" >"$log" 2>&1 && return 0
    tail -n 40 "$log" >&2
    echo "setup: failed; the whole output is in $log" >&2
    exit 1
}
if [ -n "$configure" ]; then
    echo "setup: configuring $build_dir"
    quietly cmake -S . -B "$build_dir" -G Ninja "$@"
fi
# Run even when nothing seemed to wait, for the check that the dry run left
# out: it seldom finds work, which then runs without its line.
pending_work && echo "setup: building $build_dir$first"
quietly env CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" cmake --build "$build_dir"
