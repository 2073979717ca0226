#!/usr/bin/env bash
# Fuzzes with libFuzzer, each target for a bounded time from its seeds: the
# picture-loading path (BMP, GIF, JPEG, metafiles read and drawn; seeds in
# fuzz/corpus and the metafiles fuzz/wmf_seeds.cpp writes), sound loading
# through the WAV header check (fuzz/wav_corpus) and finding and reading
# media files among hostile entries (fuzz/media_file_corpus). FUZZ_SECONDS
# sets the time per target (default 30, at most 60).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
seconds=${FUZZ_SECONDS:-30}
((seconds > 60)) && seconds=60

install_missing clang libclang-rt-dev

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

# Inputs up to 1 MB: the cases that matter are lengths a header claims
# against the bytes really there.
for target in "wav:sound loading" "media_file:media-file reading"; do
    what=${target#*:}
    target=${target%%:*}
    corpus=build-fuzz/${target}_corpus
    mkdir -p "$corpus"
    cp -n fuzz/${target}_corpus/* "$corpus"/
    echo "fuzzing ${what} for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1 build-fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=1048576 -print_final_stats=1 -artifact_prefix=build-fuzz/${target}- "$corpus" 2>&1 | tail -n 12
done
echo "sound and media-file fuzzing passed"
