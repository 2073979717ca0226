#!/usr/bin/env bash
# Large media, measured by hand (not a test, not in CI):
#
#   bash bench/large_pictures.sh            # JPEG, BMP and WMF trees, five programs
#   LARGE_KINDS=jpg LARGE_PROGRAMS="Sondavi" bash bench/large_pictures.sh
#   LARGE_JPEG="-interlace Plane -sampling-factor 4:4:4" LARGE_WORK=/tmp/talvoren-progressive \
#       LARGE_KINDS=jpg bash bench/large_pictures.sh   # progressive JPEGs
#
# Fills a media tree with one 4000 x 4000 picture (a JPEG, a 24-bit BMP, or
# a placeable metafile of 245 polygons x 32,000 points, 31 MB) at every
# picture path the programs below name (their tables and the paths they
# make), and the metafile path of Kuvaldo with that metafile. Each program runs from that tree on a virtual display (Xvfb,
# 640 x 480 window): 4 s to start and show its first pictures, then over
# LARGE_SECONDS (default 10) without input it reports processor use and the
# bytes it read (a picture decoded again reads its file again: 0 MB is no
# decode), then 10 s of clicks (fewer when one lands on its quit label),
# then its peak resident memory and the time SIGTERM takes to end it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build}
seconds=${LARGE_SECONDS:-10}
work=${LARGE_WORK:-/tmp/talvoren-large}
programs=${LARGE_PROGRAMS:-Sondavi Lumarek Virnadel Cavelmo Kuvaldo}
kinds=${LARGE_KINDS:-jpg bmp wmf}
suite=$(cd "$build/suite" && pwd)
mkdir -p "$work"

# The picture paths of the five programs' tables.
paths() {
    local n f
    for n in 1 2 3 4 5 $(seq 9 20) $(seq 22 33) $(seq 35 41); do echo "skeudenn/skeu12/skeu$n.bmp"; done
    for n in 1 2 3 4 5 6; do echo "skeudenn/skeu14/skeu$n.bmp"; done
    for n in $(seq 39 44) 51 52 53 $(seq 11 15) 5 6 7 20 21 22 24 25 26 36 37 38 27 28 29 16 17 18 45 46 47 8 9 10; do
        echo "skeudenn/skeu10/skeu$n.jpg"
    done
    for n in 1 2 3; do echo "skeudenn/skeu10/sable$n.bmp"; done
    for n in $(seq 60 99); do echo "skeudenn/skeu10/skeu$n.jpg"; done  # the shapes
    for f in a b c d e f g h i j; do for n in 1 2 3 4; do echo "skeudenn/skeu11/$f$n.bmp"; done; done
    echo "skeudenn/skeu11/skeu.gif"
    for f in skeudenn3.jpg skeudenn3.bmp skeudenn4.bmp Skeu2.jpg; do echo "skeudenn/skeu4/$f"; done
    for f in C D E F I J M P Q R S V W X; do echo "skeudenn/skeu4/banniel_$f.bmp"; done  # the card faces
}

make_sources() {
    # shellcheck disable=SC2086  # LARGE_JPEG: more options for the JPEG's writer
    [ -s "$work/big.jpg" ] || convert -size 500x500 plasma:fractal -resize 4000x4000\! -attenuate 0.3 +noise Gaussian \
        -quality 88 ${LARGE_JPEG:-} "$work/big.jpg"
    [ -s "$work/big.bmp" ] || convert "$work/big.jpg" -type TrueColor BMP3:"$work/big.bmp"
    [ -s "$work/big.wmf" ] || python3 bench/large_metafile.py "$work/big.wmf"
}

make_tree() {  # <kind>: every picture path a hard link to one source
    local tree=$work/tree-$1 p
    rm -rf "$tree"
    while read -r p; do
        mkdir -p "$tree/$(dirname "$p")"
        ln "$work/big.$1" "$tree/$p"
    done < <(paths)
    ln -f "$work/big.wmf" "$tree/skeudenn/skeu4/skeudenn3.wmf"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
read_bytes() { awk '/^rchar/ {print $2}' "/proc/$1/io"; }

measure() {  # <kind> <program>
    local tree=$work/tree-$1 exe=$suite/program/$2 pid t0 c0 r0 t1 c1 r1 hz
    hz=$(getconf CLK_TCK)
    (cd "$tree" && exec "$exe" 2>>"$work/stderr-$1-$2.txt") &
    pid=$!
    sleep 4
    t0=$(date +%s%N); c0=$(cpu_ticks $pid); r0=$(read_bytes $pid)
    sleep "$seconds"
    t1=$(date +%s%N); c1=$(cpu_ticks $pid); r1=$(read_bytes $pid)
    local wid
    wid=$(xdotool search --pid $pid 2>/dev/null | head -n1 || true)
    # Clicks until the program ends (a click on its quit label) or 10 s pass.
    local end=$((SECONDS + 10)) x y peak=0 now
    while [ $SECONDS -lt $end ] && [ -n "$wid" ]; do
        now=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
        peak=$((now > peak ? now : peak))
        x=$((RANDOM % 620 + 10)); y=$((RANDOM % 440 + 30))
        xdotool mousemove --window "$wid" $x $y click 1 2>/dev/null || true
        sleep 0.1
    done
    local term=-1 k0
    if now=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null); then
        peak=$((now > peak ? now : peak))
        k0=$(date +%s%N)
        kill -TERM $pid
        wait $pid 2>/dev/null || true
        term=$(($(date +%s%N) - k0))
    fi
    wait $pid 2>/dev/null || true
    awk -v name="$2" -v kind="$1" -v cpu=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) -v read=$((r1 - r0)) \
        -v peak="$peak" -v term=$term 'BEGIN {
        printf "| %s | %s | %.1f | %.1f | %.0f | %s |\n", name, kind, 100 * cpu / hz / (ns / 1e9), read / 1048576,
            peak / 1024, term < 0 ? "quit by a click" : sprintf("%.0f", term / 1e6) }'
}

make_sources
source bench/virtual_display.sh

echo "| Program | Media | Idle CPU over ${seconds} s (%) | Read while idle (MB) | Peak resident (MB) | SIGTERM to exit (ms) |"
echo "|---|---|---|---|---|---|"
for kind in $kinds; do
    make_tree "$kind"
    for program in $programs; do
        rm -f "$work/stderr-$kind-$program.txt"
        measure "$kind" "$program"
    done
done
