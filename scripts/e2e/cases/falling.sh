# End-to-end cases: the falling-objects games. Every function e2e_case_<name>
# here runs in its own copy of the suite; the helpers are in scripts/e2e/lib.sh.

falling_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# The centre of the pixels of one colour inside a box of a screenshot, as
# "x y", or nothing: falling_find <shot> <x> <y> <w> <h> <#RRGGBB>.
falling_find() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" txt:- |
        awk -v x0="$2" -v y0="$3" -F'[,: ]+' '/#FFFFFF/ {sx += $1; sy += $2; n++}
            END {if (n) printf "%d %d\n", x0 + sx / n, y0 + sy / n}'
}

# Clicks the falling "1" while it still falls in its first column (window
# pixels 464 to 505 across, inside the green frame): it is blue there and
# no other number crosses that column. The click follows the screenshot at
# once, so the number has moved at most one step of 13 pixels, inside its
# own height.
falling_click_number_one() {
    local shot="$work/falling-one.png" at
    e2e_screenshot "$shot"
    at=$(falling_find "$shot" 464 104 42 280 "#0000FF")
    [ -n "$at" ] || { fail "no falling 1 in its first column"; return 1; }
    # shellcheck disable=SC2086
    e2e_click $at
}

# Taldrumo from the menu (page 1, eighth game): a real click on the falling
# "1" catches it: the "1" of the reference column turns blue and the first
# spaceship shows below the frame.
e2e_case_taldrumo_catch_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64    # "Kelc'hiad 1"
    e2e_click 80 272    # the eighth game: Taldrumo
    e2e_expect_started program/Taldrumo
    E2E_PID=$(started_pid program/Taldrumo)
    e2e_expect_window 640x480
    e2e_expect_picture
    local shot="$work/taldrumo.png"
    e2e_screenshot "$shot"
    [ -n "$(falling_find "$shot" 0 0 41 33 "#FF0000")" ] || fail "the reference 1 is not red at start"
    # The left end of the first spaceship's hull, clear of the greeting.
    [ "$(falling_pixel "$shot" 125 414)" = 000000 ] || fail "a spaceship shows before any catch"
    falling_click_number_one
    e2e_screenshot "$shot"
    [ -n "$(falling_find "$shot" 0 0 41 33 "#0000FF")" ] || fail "the reference 1 did not turn blue"
    [ "$(falling_pixel "$shot" 125 414)" != 000000 ] || fail "no spaceship after the catch"
    e2e_expect_running
}

# Pelgrano, which no program starts, started directly: the numbers fall over
# the brick wall with their pictures; a real click on the "1" hides it while
# its explosion goes on falling.
e2e_case_pelgrano_started_directly() {
    e2e_start_program program/Pelgrano
    e2e_expect_window 640x480
    e2e_expect_picture
    local shot="$work/pelgrano.png"
    e2e_screenshot "$shot"
    [ "$(falling_pixel "$shot" 320 8)" != 000000 ] || fail "no building site behind the numbers"
    falling_click_number_one
    sleep 0.5
    e2e_screenshot "$shot"
    [ -z "$(falling_find "$shot" 464 104 42 300 "#0000FF")" ] || fail "the 1 still shows after its click"
    [ -n "$(falling_find "$shot" 448 80 72 330 "#6E140A")" ] || fail "the flash of the 1 is gone with it"
    e2e_expect_running
}

# Tiruvel from the menu's bonus page (ninth game): maximised, the machine
# moved by a real click on "a-gleiz", and "Skramm" scaling the play area to
# fill the screen without changing the display.
e2e_case_tiruvel_from_the_bonus_page() {
    e2e_start_program program/Halvarin
    e2e_click 60 420    # "BONUZIOÙ"
    e2e_click 60 296    # the ninth game: Tiruvel
    e2e_expect_started program/bonuz/Tiruvel
    E2E_PID=$(started_pid program/bonuz/Tiruvel)
    e2e_expect_window screen
    e2e_expect_picture
    local shot="$work/tiruvel.png"
    e2e_screenshot "$shot"
    # The machine's chassis, steel grey, below its cab.
    [ "$(falling_pixel "$shot" 300 376)" = 5A5A64 ] || fail "the machine is not at its start place"
    [ "$(falling_pixel "$shot" 200 376)" = 808080 ] || fail "no grey background left of the machine"
    [ "$(falling_pixel "$shot" 900 30)" = 808080 ] || fail "the window beyond 640 x 480 is not grey"
    e2e_click 328 436   # "a-gleiz"
    e2e_screenshot "$shot"
    [ "$(falling_pixel "$shot" 200 376)" = 5A5A64 ] || fail "the machine did not move left"
    e2e_click 615 520   # "Skramm", below the play area
    e2e_screenshot "$shot"
    [ "$(falling_pixel "$shot" 900 30)" = FF0000 ] || fail "the level title does not fill the screen's width after Skramm"
    [ "$(xdpyinfo | awk '/dimensions:/ {print $2}')" = "$screen_size" ] || fail "the display itself changed"
    e2e_expect_running
}
