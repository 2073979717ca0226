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

# The falling "1" wherever it is inside the green frame (window pixels 120
# to 528 across, 104 to 384 down), as "x bottom" of its glyph, or nothing.
# All numbers are blue; the "1" is the one with a stem through all its rows
# and a foot as wide as itself.
falling_one() {
    local mask="$work/falling-mask.png"
    convert "$1" -crop 408x280+120+104 +repage -fill black +opaque '#0000FF' -fill white -opaque '#0000FF' "$mask"
    {
        convert "$mask" -define connected-components:verbose=true -connected-components 8 null:
        echo pixels
        convert "$mask" -depth 8 gray:- | od -An -v -tu1 -w408
    } | awk '
        /^ *[0-9]+: / && $NF ~ /255/ { split($2, box, /[x+]/); n++; w[n] = box[1]; h[n] = box[2]; l[n] = box[3]; t[n] = box[4]; next }
        /^pixels/ { reading = 1; next }
        reading { for (i = 1; i <= NF; i++) if ($i > 127) on[row, i - 1] = 1; row++ }
        END {
            for (k = 1; k <= n; k++) {
                if (w[k] < 6 || h[k] < 12) continue
                bottom = t[k] + h[k] - 1; foot = 1; stem = 0
                for (x = l[k]; x < l[k] + w[k]; x++) if (!on[bottom, x]) foot = 0
                for (x = l[k]; x < l[k] + w[k] && !stem; x++) {
                    stem = 1
                    for (y = t[k]; y <= bottom; y++) if (!on[y, x]) { stem = 0; break }
                }
                if (foot && stem) { printf "%d %d\n", 120 + l[k] + w[k] / 2, 104 + bottom; exit }
            }
        }'
}

# Catches the falling "1" with real clicks, whatever the machine's load:
# the pointer waits in the number's column at a height <y>, which the
# number passes on its way down, while a click goes off there every 0.1 s;
# however late the program takes its ticks and the clicks, and however long
# the screenshots take to read, clicks come while the number covers the
# pointer. When it turns back to the top of another column, the pointer
# follows. Ends when the catch shows, the condition (shell text reading the
# screenshot <shot>) holding; in it, $falling_aim is the column the pointer
# waits in: falling_catch_one <shot> <y> <condition>.
falling_catch_one() {
    local shot=$1 y=$2 caught=$3 deadline=$((SECONDS + E2E_DEADLINE)) one x clicker= clicking="$work/falling-clicking"
    falling_aim=
    while ((SECONDS < deadline)); do
        e2e_screenshot "$shot"
        eval "$caught" && break
        one=$(falling_one "$shot")
        [ -n "$one" ] || continue
        read -r x _ <<<"$one"
        if [ "$x" != "$falling_aim" ]; then
            falling_aim=$x
            xdotool mousemove --sync "$falling_aim" "$y"
        fi
        if [ -z "$clicker" ]; then
            touch "$clicking"
            (while [ -e "$clicking" ]; do xdotool click 1; sleep 0.1; done) &
            clicker=$!
            E2E_PIDS+=("$clicker")
        fi
    done
    rm -f "$clicking"   # the clicker ends after its click, never with the button down
    [ -z "$clicker" ] || wait "$clicker"
    eval "$caught" || fail "the falling 1 was not caught in ${E2E_DEADLINE} s"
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
    e2e_see "$shot" '[ -n "$(falling_find "$shot" 0 0 41 33 "#FF0000")" ]' || fail "the reference 1 is not red at start"
    # The left end of the first spaceship's hull, clear of the greeting.
    [ "$(falling_pixel "$shot" 125 414)" = 000000 ] || fail "a spaceship shows before any catch"
    # 362: inside the number (33 pixels high) at its last two places, tops
    # 5000 to 5280 twips, the longest wait for the pointer.
    falling_catch_one "$shot" 362 '[ -n "$(falling_find "$shot" 0 0 41 33 "#0000FF")" ]' || return 1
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
    e2e_see "$shot" '[ "$(falling_pixel "$shot" 320 8)" != 000000 ]' || fail "no building site behind the numbers"
    # Caught: no "1" left, and its explosion still in the column it fell in.
    # The 1 shows again once it turns back to the top: caught at 230, it
    # falls hidden for nine more steps (8 s) at least, to be seen so.
    falling_catch_one "$shot" 230 '[ -n "$falling_aim" ] && [ -z "$(falling_one "$shot")" ] &&
        [ -n "$(falling_find "$shot" $((falling_aim - 40)) 80 80 330 "#6E140A")" ]' || return 1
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
    # A bag missed ends the game and the machine stays; a busy machine may
    # get there first: the new-game arrows give a fresh bag before "a-gleiz".
    local deadline=$((SECONDS + E2E_DEADLINE))
    until e2e_click 328 436 && e2e_screenshot "$shot" && [ "$(falling_pixel "$shot" 200 376)" = 5A5A64 ]; do
        ((SECONDS < deadline)) || { fail "the machine did not move left"; return 1; }
        e2e_click 60 380   # new game
    done
    e2e_click 615 520   # "Skramm", below the play area
    e2e_see "$shot" '[ "$(falling_pixel "$shot" 900 30)" = FF0000 ]' ||
        fail "the level title does not fill the screen's width after Skramm"
    [ "$(xdpyinfo | awk '/dimensions:/ {print $2}')" = "$screen_size" ] || fail "the display itself changed"
    e2e_expect_running
}
