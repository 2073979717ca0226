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

# Without a display the program and scripts/run.sh say so in one line and end
# at once, with a status that is not 0. No Wayland session either, and no
# runtime folder, where SDL's Wayland driver would add a line of its own.
# Sondavi, started directly, loads pictures that this suite has no media
# for: the missing files go unsaid.
e2e_case_no_display() {
    local said status started elapsed command
    local alone="env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
    for command in "$alone -u DISPLAY ./Talvoren" "$alone DISPLAY=:4321 ./Talvoren" "$alone -u DISPLAY bash $PWD/scripts/run.sh" \
        "$alone -u DISPLAY ./program/Sondavi" "$alone DISPLAY=:4321 ./program/Sondavi"; do
        started=$(date +%s%N)
        set +e
        said=$(cd "$E2E_SUITE" && timeout 10 $command 2>&1)
        status=$?
        set -e
        elapsed=$((($(date +%s%N) - started) / 1000000))
        [[ $said == "no display: "* && $said != *$'\n'* ]] || fail "$command said: $said"
        ((status != 0 && status != 124)) || fail "$command: status $status"
        ((elapsed < 1000)) || fail "$command took ${elapsed} ms"
    done
}

# Large pictures, as phones take them and image editors save them: a 4000 x
# 4000 JPEG, 24-bit BMP with the 124-byte header and metafile (31 MB, 245
# polygons of 32,000 points) in turn at the picture paths of Sondavi and
# Lumarek, whose animations cycle through them. Each is drawn whole (no line
# says a picture is not readable or drawn in part). After a click and the
# first cycles, 5 s without input use little processor time and read no
# file again (a picture decoded again reads its file again); the program
# never uses 100 MB and ends on SIGTERM within 0.5 s. Kuvaldo shows two such BMPs (the
# other with the 40-byte header) stretched into small boxes at start and
# loads the JPEG into hidden cards: it reads each shown file once.
e2e_case_large_media() {
    local big=$work/large kinds=(jpg bmp wmf) i=0 path
    mkdir -p "$big"
    convert -size 4000x4000 gradient:navy-orange -quality 85 "$big/big.jpg"
    convert "$big/big.jpg" -type TrueColor BMP:"$big/big.bmp"
    convert "$big/big.jpg" -type TrueColor BMP3:"$big/big3.bmp"
    python3 bench/large_metafile.py "$big/big.wmf"
    for path in SKEUDENN/Skeu12/SKEU{1..5}.BMP SKEUDENN/Skeu12/SKEU{9..20}.BMP SKEUDENN/Skeu12/SKEU{22..33}.BMP \
        SKEUDENN/Skeu12/SKEU{35..41}.BMP SKEUDENN/SKEU14/Skeu{1..6}.Bmp; do
        mkdir -p "$(dirname "$E2E_SUITE/$path")"
        ln -f "$big/big.${kinds[i % 3]}" "$E2E_SUITE/$path"
        i=$((i + 1))
    done
    mkdir -p "$E2E_SUITE/SKEUDENN/SKEU4"
    ln -f "$big/big.jpg" "$E2E_SUITE/SKEUDENN/SKEU4/Skeu2.JPG"
    ln -f "$big/big.bmp" "$E2E_SUITE/SKEUDENN/SKEU4/Skeudenn3.BMP"
    ln -f "$big/big3.bmp" "$E2E_SUITE/SKEUDENN/SKEU4/Skeudenn4.BMP"
    large_run program/Sondavi 84 80
    large_run program/Lumarek 272 20
    large_start program/Kuvaldo "$big/big.bmp" "$big/big3.bmp"
}

# large_drawn <program>: its stderr says no picture is unreadable or drawn
# only in part.
large_drawn() {
    local said
    said=$(grep -m1 -e "not readable" -e "drawn in part" "$work/$(basename "$1").log" || true)
    [ -z "$said" ] || fail "$1: $said"
}

# large_start <program> <file shown>...: at start, until it stops reading,
# it reads the files shown once and little else (a few MB of fonts and
# headers); decoding a file for its size when loading, then again for its
# box, read each twice.
large_start() {
    local exe=$1 shown=0 file read
    shift
    for file; do shown=$((shown + $(stat -c %s "$file"))); done
    e2e_start_program "$exe"
    e2e_poll large_settled "$E2E_PID" || fail "$exe: still reading files ${E2E_DEADLINE} s after its start"
    read=$(awk '/^rchar/ {print $2}' "/proc/$E2E_PID/io")
    echo "  $exe read $((read >> 20)) MB at start, the pictures it shows $((shown >> 20)) MB"
    ((read < shown + 16 * 1024 * 1024)) || fail "$exe: read $((read >> 20)) MB at start for $((shown >> 20)) MB of pictures shown"
    large_drawn "$exe"
    kill -TERM "$E2E_PID"
    e2e_gone "$E2E_PID" || fail "$exe: still running ${E2E_DEADLINE} s after SIGTERM"
}

# large_settled <pid>: that process read less than 1 MB in the next 2 s.
large_settled() {
    local before
    before=$(awk '/^rchar/ {print $2}' "/proc/$1/io")
    sleep 2
    (($(awk '/^rchar/ {print $2}' "/proc/$1/io") - before < 1024 * 1024))
}

# large_run <program> <click x y>
large_run() {
    local exe=$1 hz ticks read peak
    hz=$(getconf CLK_TCK)
    e2e_start_program "$exe"
    e2e_click "$2" "$3"
    # The first cycles decode each picture once, slowly on a busy machine:
    # wait until two seconds go by without reading a file.
    e2e_poll large_settled "$E2E_PID" || fail "$exe: still reading files ${E2E_DEADLINE} s after the click"
    ticks=$(awk '{print $14 + $15}' "/proc/$E2E_PID/stat")
    read=$(awk '/^rchar/ {print $2}' "/proc/$E2E_PID/io")
    sleep 5
    ticks=$(($(awk '{print $14 + $15}' "/proc/$E2E_PID/stat") - ticks))
    read=$(($(awk '/^rchar/ {print $2}' "/proc/$E2E_PID/io") - read))
    # At most 5 % of 5 s (it was over half when frames were decoded again).
    ((ticks * 100 <= 5 * 5 * hz)) || fail "$exe: $ticks ticks of processor time in 5 s without input"
    ((read < 1024 * 1024)) || fail "$exe: read $read bytes in 5 s without input"
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$E2E_PID/status")
    ((peak < 100 * 1024)) || fail "$exe: used $((peak / 1024)) MB"
    large_drawn "$exe"
    hostile_terminate "$exe"
}

# hostile_terminate <what>: SIGTERM ends $E2E_PID within 0.5 s.
hostile_terminate() {
    kill -TERM "$E2E_PID"
    for _ in $(seq 5); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$E2E_PID" 2>/dev/null || fail "$1: still running 0.5 s after SIGTERM"
}

# Sounds as long as a sound may be: 2 min 59 s of 8 kHz 8-bit mono (31 MB
# once converted to the device's format) at every sound path of Taldrumo,
# which plays one at its start and one for each number clicked. SIGTERM
# just after the window shows, as its start sound begins, ends it within 0.5 s;
# started again, the falling "1" is caught with real clicks among the long
# sounds they start, it never uses 64 MB, and SIGTERM ends it within 0.5 s.
e2e_case_long_sounds() {
    local long=$work/long.wav n shot="$work/long-sounds.png" peak
    # 1,432,000 samples of silence.
    { printf 'RIFF\xe4\xd9\x15\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00'
      printf '\x01\x00\x08\x00data\xc0\xd9\x15\x00'
      head -c 1432000 /dev/zero | tr '\0' '\200'; } >"$long"
    mkdir -p "$E2E_SUITE/sonerezh/sonerezh10"
    for n in 1 2 3 4 5 6 7 9 11 12 13 14 15 16 20 21 23 24 25 26 27 28 77 78 79 80 81; do
        ln -f "$long" "$E2E_SUITE/sonerezh/sonerezh10/son$n.wav"
    done
    e2e_start_program program/Taldrumo
    hostile_terminate "Taldrumo at its start"

    e2e_start_program program/Taldrumo
    e2e_expect_picture
    falling_catch_one "$shot" 362 '[ -n "$(falling_find "$shot" 0 0 41 33 "#0000FF")" ]' || return 1
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$E2E_PID/status")
    echo "  Taldrumo with long sounds: at most $((peak / 1024)) MB"
    ((peak < 64 * 1024)) || fail "Taldrumo with long sounds used $((peak / 1024)) MB"
    ! grep -m1 "not readable" "$work/Taldrumo.log" || fail "a long sound was refused"
    hostile_terminate "Taldrumo after the catch"
}

