#!/usr/bin/env bash
# Sets everything up and runs every test: the driver tests, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# end-to-end tests on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

bash scripts/setup.sh build-asan -DTALVOREN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

for extra in scripts/test-*.sh; do
  [ -e "$extra" ] && bash "$extra"
done
echo "all tests passed"
