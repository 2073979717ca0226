# End-to-end cases: the grid-search games, started from the menu. Every
# function e2e_case_<name> here runs in its own copy of the suite; the
# helpers are in scripts/e2e/lib.sh.

# The centre of each menu-bar title of a bordered edition, left to right,
# found in a screenshot: columns of dark text in the bar, split where a gap is
# wider than the blank inside a title.
grid_menu_titles() {
    convert "$1" -crop 640x16+0+2 +repage -colorspace gray -threshold 40% -negate -scale 640x1\! -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 && $0 !~ /gray\(0\)/ { print $1 }' |
        awk 'NR == 1 { start = $1; last = $1; next }
             $1 - last > 8 { print int((start + last) / 2); start = $1 }
             { last = $1 }
             END { if (NR) print int((start + last) / 2) }'
}

grid_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

grid_window_name() { xdotool getwindowname "$E2E_WINDOW"; }
grid_titled() { [ "$(grid_window_name)" = "$1" ]; }

# Clicks the cells at the given window pixels, then waits until one of them
# turns green (a carrot found); the three cells asked for share a carrot
# with every hiding layout, and a miss only counts.
grid_find_a_carrot() {
    local shot="$work/grid.png" cells=("$@")
    while (($#)); do
        e2e_click "$1" "$2"
        shift 2
    done
    e2e_see "$shot" 'grid_green_among "$shot" "${cells[@]}"' || fail "no cell turned green"
}
grid_green_among() {
    local shot=$1
    shift
    while (($#)); do
        [ "$(grid_pixel "$shot" "$1" "$2")" = 00FF00 ] && return 0
        shift 2
    done
    return 1
}

# Halvarin's bonus page, then one of its grid-search labels.
grid_start_from_the_bonus_page() {
    e2e_start_program program/Halvarin
    e2e_click 60 420                      # "BONUZIOÙ"
    e2e_click 60 "$2"                     # the edition's label
    e2e_expect_started "program/bonuz/$1"
    E2E_PID=$(started_pid "program/bonuz/$1")
    e2e_expect_window 640x480
    e2e_expect_picture
}

# Ambrelo: Breton title, a bar of four titles, and a carrot found by real
# clicks (the bar takes the top 20 pixels of the window).
e2e_case_ambrelo_from_the_bonus_page() {
    grid_start_from_the_bonus_page Ambrelo 104
    [ "$(grid_window_name)" = Ferosal ] || fail "title \"$(grid_window_name)\", not Ferosal"
    local shot="$work/ambrelo.png"
    e2e_see "$shot" '[ "$(grid_menu_titles "$shot" | wc -l)" = 4 ]' || fail "the menu bar does not show four titles"
    [ "$(grid_pixel "$shot" 320 24)" = 00FFFF ] || fail "no cyan band at the top"   # above the rabbit
    grid_find_a_carrot 352 176 384 224 320 176   # Label8, Label19, Label7
    e2e_expect_running
}

# Vastreli starts in Dutch; "&Opties", "&Talen", "&Bretoens" on the real
# menu bar turn it to Breton.
e2e_case_vastreli_language_menu() {
    grid_start_from_the_bonus_page Vastreli 248
    [ "$(grid_window_name)" = Tavoric ] || fail "title \"$(grid_window_name)\", not Tavoric"
    local shot="$work/vastreli.png" titles
    e2e_see "$shot" '[ "$(grid_menu_titles "$shot" | wc -l)" = 4 ]' || fail "the menu bar does not show four titles"
    mapfile -t titles < <(grid_menu_titles "$shot")
    e2e_click "${titles[1]}" 10           # "&Opties"
    xdotool key t                         # "&Talen"
    sleep 0.3
    xdotool key b                         # "&Bretoens"
    e2e_poll grid_titled Ferosal || fail "title \"$(grid_window_name)\" after choosing Breton"
    e2e_expect_running
}

# "&Ehan" opens the pause screen: the grid and the Breton file menu's quit
# entry go, the picture of another game comes; "&?" then shows the thanks.
e2e_case_ambrelo_pause_and_credits() {
    grid_start_from_the_bonus_page Ambrelo 104
    local shot="$work/ambrelo.png" titles
    e2e_see "$shot" '[ "$(grid_menu_titles "$shot" | wc -l)" = 4 ]' || fail "the menu bar does not show four titles"
    mapfile -t titles < <(grid_menu_titles "$shot")
    e2e_click "${titles[2]}" 10           # "&Ehan"
    e2e_see "$shot" '[ "$(grid_menu_titles "$shot" | wc -l)" = 3 ]' ||
        fail "the pause screen's bar does not show three titles"
    [ "$(grid_pixel "$shot" 408 272)" = 008080 ] || fail "the grid is still shown on the pause screen"   # Label31
    [ "$(convert "$shot" -crop 380x310+20+45 +repage -format %k info:)" -gt 20 ] || fail "no picture on the pause screen"
    mapfile -t titles < <(grid_menu_titles "$shot")
    e2e_click "${titles[2]}" 10           # "&?"
    e2e_see "$shot" '[ "$(grid_menu_titles "$shot" | wc -l)" = 2 ]' ||
        fail "the credits screen's bar does not show two titles"
    [ "$(grid_pixel "$shot" 100 300)" = 008080 ] || fail "the pause picture is left on the credits screen"
    [ "$(convert "$shot" -crop 540x160+30+50 +repage -fill black +opaque '#FFFFFF' -fill white -opaque '#FFFFFF' \
        -format '%[fx:round(mean*w*h)]' info:)" -gt 500 ] || fail "no thanks on the credits screen"
    e2e_expect_running
}

# Ferosal from the menu's second page: borderless, the green box beside the
# grid, a carrot found by real clicks, and "Kuitaad" ends it.
e2e_case_ferosal_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64                      # "Kelc'hiad 2"
    e2e_click 60 104                      # its first label
    e2e_expect_started program/Ferosal
    E2E_PID=$(started_pid program/Ferosal)
    e2e_expect_window 640x480
    e2e_expect_picture
    local shot="$work/ferosal.png"
    e2e_see "$shot" '[ "$(grid_pixel "$shot" 530 160)" = C0FFC0 ]' || fail "no light-green box beside the grid"
    grid_find_a_carrot 264 108 360 156 296 108   # Label8, Label19, Label7
    e2e_click 580 410                     # "Kuitaad"
    e2e_gone "$E2E_PID" || fail "Ferosal still runs after \"Kuitaad\""
}
