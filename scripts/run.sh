#!/usr/bin/env bash
# Sets everything up, then starts the welcome program from the suite folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cd build/suite
exec ./Talvoren
