#!/usr/bin/env bash
# Sets everything up, then starts the welcome program from the suite folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# The programs end at once without a display; say so before a build.
if [ -z "${SDL_VIDEODRIVER:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ -z "${DISPLAY:-}" ]; then
        echo "no display: DISPLAY is not set" >&2
        exit 1
    fi
    if command -v xdpyinfo >/dev/null && ! xdpyinfo >/dev/null 2>&1; then
        echo "no display: the display \"$DISPLAY\" does not answer" >&2
        exit 1
    fi
fi

bash scripts/setup.sh build
cd build/suite
exec ./Talvoren
