# End-to-end cases: files from outside and a missing display. The media tree
# is whatever a teacher copied next to the programs; here it is made of
# entries that are no pictures or sounds at all, at the paths the programs
# load, every folder in another letter case than the programs write it.
# Every function e2e_case_<name> here runs in its own copy of the suite; the
# helpers are in scripts/e2e/lib.sh.

hostile_kinds=(folder loop fifo zero sparse huge empty locked)

# A small valid picture (an 8 x 8 BMP, which the loader knows by its first
# bytes whatever the file is called) or sound (0.1 s of silence), for the
# entries that need a real header.
hostile_valid() {
    if [ "$1" = picture ]; then
        printf 'BM\xf6\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x08\x00\x00\x00\x08\x00\x00\x00'
        printf '\x01\x00\x18\x00\x00\x00\x00\x00\xc0\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00'
        printf '\x00\x00\x00\x00\x00\x00\x00\x00'
        head -c 192 /dev/zero | tr '\0' '\377'
    else
        printf 'RIFF\x44\x03\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00'
        printf '\x01\x00\x08\x00data\x20\x03\x00\x00'
        head -c 800 /dev/zero | tr '\0' '\200'
    fi >"$2"
}

# hostile_entry <kind> <path>: makes that kind of entry where a picture or
# a sound (by the path's extension) is expected.
hostile_entry() {
    local kind=$1 path=$2 what=picture
    [[ ${path,,} == *.wav ]] && what=sound
    mkdir -p "$(dirname "$path")"
    case $kind in
        folder) mkdir -p "$path" ;;
        loop) ln -s "$(basename "$path").other" "$path"; ln -s "$(basename "$path")" "$path.other" ;;
        fifo) mkfifo "$path" ;;
        zero) ln -s /dev/zero "$path" ;;
        sparse) hostile_valid "$what" "$path"; truncate -s 3G "$path" ;;
        huge)
            # A header claiming far more than the 4 KB there: a data chunk
            # of 128 MiB, or a picture of 4000 x 4000.
            hostile_valid "$what" "$path"
            if [ "$what" = sound ]; then
                printf '\x00\x00\x00\x08' | dd of="$path" bs=1 seek=40 conv=notrunc status=none
            else
                printf '\xa0\x0f\x00\x00\xa0\x0f\x00\x00' | dd of="$path" bs=1 seek=18 conv=notrunc status=none
            fi
            truncate -s 4K "$path"
            ;;
        empty) : >"$path" ;;
        locked) hostile_valid "$what" "$path"; chmod 000 "$path" ;;
    esac
}

# The files Sondavi, Lumarek, Selvaro1 and Drovilan load, in other letter
# cases, each given the next kind in turn.
hostile_tree() {
    local paths=() n i=0 path
    for n in $(seq 31); do paths+=("SONEREZH/Sonerezh13/SON$n.WAV"); done
    for n in 1 2 3 4 5 $(seq 9 20) $(seq 22 33) $(seq 35 41); do paths+=("SKEUDENN/Skeu12/SKEU$n.BMP"); done
    # Lumarek's "Program\sonerezh\..." is the folder that holds the programs.
    for n in 1 2 3 4 5 6 21 22 23 24 25 28; do paths+=("program/SoneRezh/SONEREZH14/Son$n.Wav"); done
    for n in $(seq 6); do paths+=("SKEUDENN/SKEU14/Skeu$n.Bmp"); done
    for n in $(seq 10); do paths+=("SKEUDENN/skeudenn16/SKEU$n.JPG"); done
    for n in 1 2 3 4; do paths+=("SKEUDENN/skeudenn16/TRESS$n.BMP"); done
    paths+=("SKEUDENN/SKEU13/ME.jpg" "SONEREZH/SONEREZH14/SON1.wav")
    for n in $(seq 19); do
        case $n in 11 | 15 | 17) paths+=("SKEUDENN/SKEU13/SKEUD$n.BMP") ;; 16) paths+=("SKEUDENN/SKEU13/SKEUD$n.GIF") ;;
            *) paths+=("SKEUDENN/SKEU13/SKEUD$n.JPG") ;; esac
    done
    for path in "${paths[@]}"; do
        hostile_entry "${hostile_kinds[i % ${#hostile_kinds[@]}]}" "$E2E_SUITE/$path"
        i=$((i + 1))
    done
}

# hostile_run <program> <window> <click x y> [more clicks x y ...]: the
# window comes within 5 s; the first click changes the screen; the program
# is still running after the others, has never used 100 MB and ends on
# SIGTERM.
hostile_run() {
    local exe=$1 window=$2 x=$3 y=$4 started elapsed before="$work/hostile-before.png" after="$work/hostile-after.png"
    shift 4
    started=$(date +%s%N)
    e2e_start_program "$exe"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    ((elapsed <= 5000)) || fail "$exe: the window came after ${elapsed} ms"
    e2e_expect_window "$window"
    e2e_screenshot "$before"
    e2e_click "$x" "$y"
    e2e_see "$after" '[ "$(compare -metric AE "$before" "$after" null: 2>&1 || true)" != 0 ]' ||
        fail "$exe: the click at $x,$y changed nothing"
    while (($#)); do
        e2e_click "$1" "$2"
        shift 2
    done
    e2e_expect_running
    local peak
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$E2E_PID/status")
    ((peak < 100 * 1024)) || fail "$exe: used $((peak / 1024)) MB"
    kill -TERM "$E2E_PID"
    e2e_gone "$E2E_PID" || fail "$exe: still running ${E2E_DEADLINE} s after SIGTERM"
}

e2e_case_hostile_media_tree() {
    hostile_tree
    # Sondavi: "Krogit !" deals; then the first card onto the first slot
    # speaks its number.
    hostile_run program/Sondavi 640x480 84 80
    # Lumarek: "Splujadenn 1" deals; then a few cards and slots are clicked.
    hostile_run program/Lumarek 640x480 272 20 203 252 200 175 300 252
    # Selvaro1: "Kuitaad" opens its overlay, "Pas" closes it; then the
    # pointer crosses the four objects.
    hostile_run program/Selvaro1 640x480 600 456 504 196 110 188 220 188 330 188 460 188
    # Drovilan: "Historique", then pages that show pictures.
    hostile_run program/Drovilan screen 100 100 576 336 576 336 576 336
}

# Without a display the program and scripts/run.sh say so and end at once,
# with a status that is not 0.
e2e_case_no_display() {
    local said status started elapsed command
    for command in "env -u DISPLAY ./Talvoren" "env DISPLAY=:4321 ./Talvoren" "env -u DISPLAY bash $PWD/scripts/run.sh"; do
        started=$(date +%s%N)
        set +e
        said=$(cd "$E2E_SUITE" && timeout 10 $command 2>&1)
        status=$?
        set -e
        elapsed=$((($(date +%s%N) - started) / 1000000))
        [[ $said == *"no display: "* ]] || fail "$command said: $said"
        ((status != 0 && status != 124)) || fail "$command: status $status"
        ((elapsed < 1000)) || fail "$command took ${elapsed} ms"
    done
}
