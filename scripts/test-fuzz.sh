#!/usr/bin/env bash
# Fuzzes the picture-loading path (BMP, GIF, JPEG, metafiles read and drawn)
# with libFuzzer for a bounded time, starting from the seed pictures in
# fuzz/corpus and the metafiles that fuzz/wmf_seeds.cpp writes. FUZZ_SECONDS sets the time (default 30, at most 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
((seconds > 60)) && seconds=60

if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq clang libclang-rt-dev
fi

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz
corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp -n fuzz/corpus/* "$corpus"/
build-fuzz/wmf_seeds "$corpus"
echo "fuzzing the picture loader for ${seconds}s"
ASAN_OPTIONS=detect_leaks=1 build-fuzz/picture_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" 2>&1 | tail -n 12
echo "picture fuzzing passed"
