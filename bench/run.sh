#!/usr/bin/env bash
# The suite's benchmark, run by hand (not a test, not in CI):
#
#   bash bench/run.sh                         # every program of build/suite
#   BENCH_PROGRAMS="Talvoren program/Halvarin" BENCH_RUNS=5 bash bench/run.sh
#
# On a virtual display (Xvfb, 1024 x 768) it measures, for each program and
# for a bare SDL2 program built here (a 640 x 480 window with one line of
# text): process start to first frame on screen, resident memory 1 s after
# start, processor use over 5 s of idling, and the time from a click to the
# redrawn frame (for programs with a click target in the table below).
# Medians of BENCH_RUNS runs (default 3); the table is also written to
# bench/results/latest.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build}
runs=${BENCH_RUNS:-3}
out=bench/results
mkdir -p "$out"

[ -x "$build/suite/Talvoren" ] || bash scripts/setup.sh "$build"
if [ ! -e /usr/include/X11/extensions/XTest.h ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq libxtst-dev
fi
g++ -O2 -std=c++20 -Wall -Wextra bench/probe.cpp -lX11 -lXtst -o "$out/probe"
g++ -O2 -std=c++20 -Wall -Wextra bench/bare_sdl.cpp $(pkg-config --cflags --libs sdl2 SDL2_ttf fontconfig) -o "$out/bare_sdl"

# Where a click redraws part of the window, in window pixels.
declare -A click=(
    [bare_sdl]="150 120"
    [program/Halvarin]="350 62"   # page label "Kelc'hiad 2"
    [program/Oskaret]="208 32"    # "Nevez": a new hand on the board
    [program/Sondavi]="84 80"     # "Krogit !": a deal fills the cards
)

source bench/virtual_display.sh

median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) print "-"; else print v[int((NR+1)/2)]}'; }

measure() {  # <name> <dir> <exe>
    local name=$1 dir=$2 exe=$3 lines=()
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086
        lines+=("$("$out/probe" "$dir" "$exe" ${click[$name]:-})")
    done
    local start rss cpu tap
    start=$(printf '%s\n' "${lines[@]}" | awk '{print $1}' | median)
    rss=$(printf '%s\n' "${lines[@]}" | awk '{printf "%.1f\n", $2/1024}' | median)
    cpu=$(printf '%s\n' "${lines[@]}" | awk '{print $3}' | sort -g | tail -n1)
    tap=$(printf '%s\n' "${lines[@]}" | awk '$4 != "-" {print $4}' | median)
    printf '| %s | %s | %s | %s | %s |\n' "$name" "$start" "$rss" "$cpu" "$tap"
}

suite=$(cd "$build/suite" && pwd)
programs=${BENCH_PROGRAMS:-$(cd "$suite" && find . -type f -perm -u+x | sed 's|^\./||' | sort)}
{
    echo "| Program | Start to first frame (ms) | Resident memory (MB) | Idle CPU over 5 s (%) | Click to frame (ms) |"
    echo "|---|---|---|---|---|"
    measure bare_sdl "$out" "$(pwd)/$out/bare_sdl"
    for program in $programs; do measure "$program" "$suite" "$suite/$program"; done
} | tee "$out/latest.md"
