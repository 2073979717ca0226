# End-to-end cases: the toddler activities. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# One real round of Selvaro2 from the menu's first page: the six coins clicked
# one by one uncover the photo, a click on the photo brings them back, and
# "Kuitaad", "Ya" end it.
toddler_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# Whether every coin shows at its place: toddler_coins_shown <shot> "<x> <y> <RRGGBB>"...
toddler_coins_shown() {
    local shot=$1 coin x y colour
    shift
    for coin in "$@"; do
        read -r x y colour <<<"$coin"
        [ "$(toddler_pixel "$shot" "$x" "$y")" = "$colour" ] || return 1
    done
}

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
    e2e_see "$shot" 'toddler_coins_shown "$shot" "${coins[@]}"' || fail "not every coin at its place at start"
    for coin in "${coins[@]}"; do
        read -r x y colour <<<"$coin"
        e2e_click "$x" "$y"
        e2e_see "$shot" '[ "$(toddler_pixel "$shot" "$x" "$y")" != "$colour" ]' ||
            fail "coin $colour at $x,$y still shown after its click"
    done
    e2e_click 320 240    # the uncovered photo
    e2e_see "$shot" 'toddler_coins_shown "$shot" "${coins[@]}"' || fail "the coins are not back for the next round"
    e2e_click 590 464    # "Kuitaad"
    e2e_see "$shot" '[ "$(toddler_pixel "$shot" 408 196)" = FF0000 ]' || fail "no \"Ya\" after the quit label's click"
    e2e_click 408 196    # "Ya"
    e2e_gone "$game" || fail "Selvaro2 still runs after \"Ya\""
    e2e_expect_running   # the menu stays
}
