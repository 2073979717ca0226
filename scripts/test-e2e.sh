#!/usr/bin/env bash
# End-to-end tests: the real executables of build/suite on a virtual display
# (Xvfb, 1024 x 768), driven with xdotool, checked with screenshots.
#
# Each case is a shell function named e2e_case_<something>; every such
# function runs, in a fresh copy of the suite. To add a case for a program:
#
#   e2e_case_lumarek() {
#       e2e_start_program program/Lumarek      # path below the suite root
#       e2e_expect_window 640x480              # top-left corner, that size ("screen" when maximised)
#       e2e_expect_picture                     # the first screen is not blank
#       e2e_click 560 455                      # window pixels (twips / 15)
#       e2e_expect_ended                       # or e2e_expect_running
#   }
#
# A program left running is stopped when its case ends. Other helpers:
# e2e_expect_started <path> (a program was started from the suite copy),
# e2e_expect_not_started <path>, e2e_drag <x> <y> <x> <y> ..., e2e_screenshot <file>, e2e_pixel <file> <x> <y>
# (#RRGGBB), $E2E_SUITE (the copy, which is the current directory of the
# programs), $E2E_PID.
set -euo pipefail
cd "$(dirname "$0")/.."
suite_source=${E2E_SUITE_SOURCE:-build/suite}
[ -x "$suite_source/Talvoren" ] || { echo "e2e: $suite_source/Talvoren is missing; build first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    e2e_stop_all
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# ---- the virtual display ----
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy
screen_size=1024x768

# ---- helpers ----
E2E_PIDS=()
E2E_PID=
E2E_WINDOW=
E2E_SUITE=
failures=0

fail() {
    echo "  FAIL: $*" >&2
    return 1
}

e2e_stop_all() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    E2E_PIDS=()
}

# Starts a program of the suite copy from the copy's root and waits for its window.
e2e_start_program() {
    local exe=$1 attempt
    for attempt in 1 2; do
        (cd "$E2E_SUITE" && exec "./$exe") >"$work/$(basename "$exe").log" 2>&1 &
        E2E_PID=$!
        E2E_PIDS+=("$E2E_PID")
        e2e_wait_window "$E2E_PID" && return 0
        echo "  $exe: no window appeared (start $attempt): $(cat "$work/$(basename "$exe").log")" >&2
        kill "$E2E_PID" 2>/dev/null || true
    done
    fail "$exe: no window appeared"
}

e2e_wait_window() {
    local pid=$1
    # Generous: a loaded machine can take seconds to map a window.
    for _ in $(seq 200); do
        E2E_WINDOW=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
        [ -n "$E2E_WINDOW" ] && { sleep 0.3; return 0; }
        kill -0 "$pid" 2>/dev/null || { echo "  process $pid ended without a window" >&2; return 1; }
        sleep 0.1
    done
    # Still running but no window: say where it stands.
    echo "  process $pid still runs without a window" >&2
    command -v gdb >/dev/null && gdb -p "$pid" -batch -ex "thread apply all bt" 2>/dev/null | grep -E "^(#|Thread)" >&2
    xwininfo -root -children 2>/dev/null | grep -E '^ +0x' | while read -r id _; do
        echo "    $id $(xprop -id "$id" _NET_WM_PID WM_STATE 2>/dev/null | tr '\n' ' ') $(xwininfo -id "$id" | grep -E 'Map State|Width|Height' | tr -s ' \n' ' ')" >&2
    done
    return 1
}

e2e_expect_window() {
    local want=$1 geometry position size
    [ "$want" = screen ] && want=$screen_size
    geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
    position=$(sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p' <<<"$geometry")
    size=$(sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' <<<"$geometry")
    [ "$position" = "0,0" ] || fail "window at $position, not at the top-left corner"
    [ "$size" = "$want" ] || fail "window is $size, not $want"
}

e2e_screenshot() {
    import -window root "$1"
}

# One pixel of a screenshot as #RRGGBB: e2e_pixel <shot> <x> <y>.
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1
}

# The window's area holds more than a couple of colours.
e2e_expect_picture() {
    local shot="$work/shot-$E2E_PID.png" colours
    e2e_screenshot "$shot"
    colours=$(convert "$shot" -format %k info:)
    [ "$colours" -gt 8 ] || fail "the first screen is blank ($colours colours)"
}

e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
    sleep 0.3
}

# A real drag with the mouse: press at the first point, move through the
# others, release at the last: e2e_drag <x> <y> <x> <y> ...
e2e_drag() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    shift 2
    while (($#)); do
        sleep 0.1
        xdotool mousemove --sync "$1" "$2"
        shift 2
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

e2e_expect_ended() {
    for _ in $(seq 30); do
        kill -0 "$E2E_PID" 2>/dev/null || { wait "$E2E_PID" || fail "exit status $?"; return 0; }
        sleep 0.1
    done
    fail "the program is still running"
}

e2e_expect_running() {
    kill -0 "$E2E_PID" 2>/dev/null || fail "the program has ended"
}

# The process running that file of the suite copy (procps may be missing).
started_pid() {
    local entry
    for entry in /proc/[0-9]*; do
        [ "$(tr '\0' ' ' <"$entry/cmdline" 2>/dev/null)" = "$E2E_SUITE/$1 " ] && { echo "${entry#/proc/}"; return; }
    done
    return 0
}

e2e_expect_started() {
    local pid=
    for _ in $(seq 30); do
        pid=$(started_pid "$1")
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || { fail "$1 was not started"; return 1; }
    E2E_PIDS+=("$pid")
    e2e_wait_window "$pid" || fail "$1 started but showed no window"
}

e2e_expect_not_started() {
    sleep 0.5
    [ -z "$(started_pid "$1")" ] || fail "$1 was started"
}

# ---- cases ----

e2e_case_talvoren_quits() {
    e2e_start_program Talvoren
    e2e_expect_window screen
    e2e_expect_picture
    e2e_click 600 290   # "EZVOE"
    e2e_expect_ended
}

e2e_case_talvoren_starts_the_menu() {
    e2e_start_program Talvoren
    e2e_click 380 290   # "ENVOE"
    e2e_expect_started program/Halvarin
    e2e_expect_running
}

e2e_case_talvoren_without_the_menu() {
    rm -rf "$E2E_SUITE/program"
    e2e_start_program Talvoren
    e2e_screenshot "$work/before.png"
    e2e_click 380 290
    e2e_expect_running
    e2e_screenshot "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" = 0 ] ||
        fail "the screen changed after a click that starts nothing"
}

e2e_case_peskadil() {
    e2e_start_program Peskadil
    e2e_expect_window screen
    e2e_expect_picture
    e2e_click 200 150   # the picture: no menu at the root of the last drive here
    e2e_expect_running
    e2e_click 575 440   # "kuitaad"
    e2e_expect_ended
}

# Every program of the suite opens its window at the top-left corner and
# draws a first screen.
e2e_case_every_program_opens() {
    local exe
    while IFS= read -r exe; do
        echo "  $exe"
        e2e_start_program "$exe"
        e2e_expect_picture
        local geometry
        geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
        grep -q "Position: 0,0" <<<"$geometry" || fail "$exe: window not at the top-left corner"
        grep -Eq "Geometry: (640x480|$screen_size)" <<<"$geometry" || fail "$exe: window neither 640x480 nor maximised"
        e2e_stop_all
    done < <(cd "$E2E_SUITE" && find . -type f -perm -u+x | sed 's|^\./||' | sort)
}

# Lumarek: the first activity deals a series; card 1 dragged with the real
# mouse onto slot 1 lands there, and the slot turns opaque yellow with the
# card's number on it.
e2e_case_lumarek_card_lands_on_a_slot() {
    local shot="$work/lumarek.png" slot_colour slot_colours
    e2e_start_program program/Lumarek
    e2e_expect_window 640x480
    e2e_click 272 20                       # "Splujadenn 1"
    e2e_drag 203 252 203 220 200 175       # card 1 onto slot 1
    e2e_screenshot "$shot"
    slot_colour=$(convert "$shot" -format '%[pixel:p{172,156}]' info:)
    [ "$slot_colour" = "srgb(255,255,0)" ] || fail "slot 1 is $slot_colour, not filled yellow"
    slot_colours=$(convert "$shot" -crop 60x36+170+154 +repage -format %k info:)
    [ "$slot_colours" -gt 1 ] || fail "slot 1 shows no number"
    e2e_expect_running
}

# One real round of Selvaro2 from the menu's first page: the six coins clicked
# one by one uncover the photo, a click on the photo brings them back, and
# "Kuitaad", "Ya" end it.
toddler_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

e2e_case_selvaro2_round_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64     # "Kelc'hiad 1"
    e2e_click 80 128     # "Selvaro 2"
    e2e_expect_started program/Selvaro2
    e2e_expect_window screen
    local game shot="$work/selvaro2.png" coin x y colour
    game=$(started_pid program/Selvaro2)
    # Centre of each coin (window pixels) and its colour, in the order clicked.
    local coins=("104 120 0000FF" "320 120 FF8000" "536 120 000000" "104 360 FF0000" "320 360 00FF00" "544 360 FFFF00")
    e2e_screenshot "$shot"
    for coin in "${coins[@]}"; do
        read -r x y colour <<<"$coin"
        [ "$(toddler_pixel "$shot" "$x" "$y")" = "$colour" ] || fail "no coin $colour at $x,$y at start"
    done
    for coin in "${coins[@]}"; do
        read -r x y colour <<<"$coin"
        e2e_click "$x" "$y"
        e2e_screenshot "$shot"
        [ "$(toddler_pixel "$shot" "$x" "$y")" != "$colour" ] || fail "coin $colour at $x,$y still shown after its click"
    done
    e2e_click 320 240    # the uncovered photo
    e2e_screenshot "$shot"
    for coin in "${coins[@]}"; do
        read -r x y colour <<<"$coin"
        [ "$(toddler_pixel "$shot" "$x" "$y")" = "$colour" ] || fail "coin $colour at $x,$y not back for the next round"
    done
    e2e_click 590 464    # "Kuitaad"
    e2e_screenshot "$shot"
    [ "$(toddler_pixel "$shot" 408 196)" = FF0000 ] || fail "no \"Ya\" after the quit label's click"
    e2e_click 408 196    # "Ya"
    for _ in $(seq 30); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$game" 2>/dev/null || fail "Selvaro2 still runs after \"Ya\""
    e2e_expect_running   # the menu stays
}

# Sondavi from the menu (page 2, fourth game): "Krogit !" deals, and a real
# drag of the first card onto the first slot shows the card's number there
# on the slot's opaque yellow.
e2e_case_sondavi_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 176   # the fourth game: Sondavi
    e2e_expect_started program/Sondavi
    e2e_click 84 80     # "Krogit !"
    local shot="$work/sondavi.png" slot_before slot_after
    e2e_screenshot "$shot"
    slot_before=$(e2e_pixel "$shot" 252 150)
    e2e_drag 283 284 283 270 283 240 283 200 283 170 283 156
    e2e_screenshot "$shot"
    slot_after=$(e2e_pixel "$shot" 252 150)
    [ "$slot_before" != "#FFFF00" ] || fail "slot 1 is yellow before the drag"
    [ "$slot_after" = "#FFFF00" ] || fail "the card did not land on slot 1 ($slot_after)"
}

# Oskaret from the menu (page 2, sixth game): "Nevez" deals a level-1 hand,
# and a real drag of the first card onto the first gate shows the card's
# number there on the drop label's opaque yellow, over the gate picture.
e2e_case_oskaret_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 224   # the sixth game: Oskaret
    e2e_expect_started program/Oskaret
    e2e_click 208 32    # "Nevez"
    local shot="$work/oskaret.png" gate_before gate_after
    e2e_screenshot "$shot"
    gate_before=$(e2e_pixel "$shot" 180 196)
    e2e_drag 75 164 100 172 140 185 180 199 216 211 216 212   # card 1 onto gate 1
    e2e_screenshot "$shot"
    gate_after=$(e2e_pixel "$shot" 180 196)
    [ "$gate_before" != "#FFFF00" ] || fail "gate 1 is yellow before the drag"
    [ "$gate_after" = "#FFFF00" ] || fail "the card did not land on gate 1 ($gate_after)"
    [ "$(convert "$shot" -crop 70x36+182+194 +repage -format %k info:)" -gt 1 ] || fail "gate 1 shows no number"
}

# The menu and the read-me. Pixels counted of one exact colour in a part of a
# screenshot: menu_colour_count <shot> <WxH+X+Y> <#RRGGBB>.
menu_colour_count() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:
}

# Talvoren's "ENVOE" brings the menu's home view: the title over the rings,
# the home picture, no game label; "Kelc'hiad 2" fills the column with white
# titles (none in the second slot); its fourth label starts Sondavi.
e2e_case_halvarin_from_talvoren_to_sondavi() {
    local shot="$work/halvarin.png"
    e2e_start_program Talvoren
    e2e_click 380 290                      # "ENVOE"
    e2e_expect_started program/Halvarin
    e2e_expect_window 640x480
    e2e_screenshot "$shot"
    [ "$(menu_colour_count "$shot" 153x41+24+32 '#FFFF00')" -gt 50 ] || fail "no yellow title \"TALVOREN\""
    [ "$(convert "$shot" -crop 319x268+192+80 +repage -format %k info:)" -gt 100 ] || fail "no home picture"
    [ "$(menu_colour_count "$shot" 200x190+24+96 '#FFFFFF')" = 0 ] || fail "game labels shown on the home view"
    e2e_click 360 64                       # "Kelc'hiad 2"
    xdotool mousemove --sync 600 300       # off the game labels: none highlighted
    sleep 0.3
    e2e_screenshot "$shot"
    [ "$(menu_colour_count "$shot" 150x17+24+96 '#FFFFFF')" -gt 20 ] || fail "no first title on page 2"
    [ "$(menu_colour_count "$shot" 150x17+24+120 '#FFFFFF')" = 0 ] || fail "a second title on page 2"
    [ "$(menu_colour_count "$shot" 150x17+24+168 '#FFFFFF')" -gt 20 ] || fail "no fourth title on page 2"
    e2e_click 100 176                      # the fourth game label
    e2e_expect_started program/Sondavi
}

# Without Sondavi beside the menu, its label on page 2 starts nothing and
# changes nothing on screen; the menu goes on.
e2e_case_halvarin_without_sondavi() {
    rm "$E2E_SUITE/program/Sondavi"
    e2e_start_program program/Halvarin
    e2e_click 360 64                       # "Kelc'hiad 2"
    xdotool mousemove --sync 100 176       # the fourth label, highlighted
    sleep 0.3
    e2e_screenshot "$work/before.png"
    e2e_click 100 176
    e2e_expect_not_started program/Sondavi
    e2e_expect_running
    e2e_screenshot "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" = 0 ] ||
        fail "the screen changed after a click that starts nothing"
}

# "Lisez-moi" starts the read-me; "Historique" shows page 1 of the history:
# white text on navy and the page number on its blue box; the stone arrow
# turns the page and the tablet brings the home screen back.
e2e_case_halvarin_starts_the_read_me() {
    local shot="$work/drovilan.png"
    e2e_start_program program/Halvarin
    e2e_click 60 384                       # "Lisez-moi"
    e2e_expect_started program/Drovilan
    e2e_expect_window screen
    e2e_click 100 100                      # "Historique"
    e2e_screenshot "$shot"
    [ "$(menu_colour_count "$shot" 430x300+20+60 '#FFFFFF')" -gt 500 ] || fail "no history text"
    [ "$(menu_colour_count "$shot" 70x38+505+130 '#0000FF')" -gt 1000 ] || fail "no page number box"
    e2e_click 576 336                      # next page
    e2e_click 552 280                      # contents
    e2e_screenshot "$shot"
    [ "$(menu_colour_count "$shot" 430x300+20+60 '#FFFFFF')" = 0 ] || fail "history text left on the home screen"
    [ "$(menu_colour_count "$shot" 130x30+30+138 '#C0FFFF')" -gt 100 ] || fail "no \"Activités\" on the home screen"
}

for case_name in $(declare -F | awk '{print $3}' | grep '^e2e_case_'); do
    echo "e2e: ${case_name#e2e_case_}"
    E2E_SUITE="$work/suite-$case_name"
    cp -r "$suite_source" "$E2E_SUITE"
    set +e
    ( set -e; "$case_name" )
    status=$?
    set -e
    if ((status)); then
        failures=$((failures + 1))
        echo "e2e: ${case_name#e2e_case_} failed; program output:" >&2
        tail -n 20 "$work"/*.log >&2 || true
    fi
    e2e_stop_all
    rm -rf "$E2E_SUITE"
done

if ((failures)); then
    echo "e2e: $failures case(s) failed" >&2
    exit 1
fi
echo "e2e: all cases passed"
