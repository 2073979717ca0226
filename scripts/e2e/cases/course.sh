# End-to-end cases: the colour-course game. Every function e2e_case_<name>
# here runs in its own copy of the suite; the helpers are in scripts/e2e/lib.sh.

course_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# The car's body colour, at the centre of the car picture.
course_car=8C32BE

# Pindaro from the menu (page 1, seventh game): real clicks throw the die,
# the swatch announces a colour, a click on the square of that colour moves
# the car there, and "Kuitaad" ends the game with the menu still running.
e2e_case_pindaro_course_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64     # "Kelc'hiad 1"
    e2e_click 60 248     # the seventh game: Pindaro
    e2e_expect_started program/Pindaro
    e2e_expect_window 640x480
    local game shot="$work/pindaro.png" colour= dx square car
    game=$(started_pid program/Pindaro)
    e2e_see "$shot" '[ "$(course_pixel "$shot" 260 432)" = 000000 ]' || fail "the swatch is not black at start"
    [ "$(course_pixel "$shot" 52 392)" = "$course_car" ] || fail "no car on the start place"
    # The die blinks every 880 ms (in the hidden phase a click falls on its
    # frame) and takes one throw a wait: click it until the swatch, which
    # blinks too after a throw, shows a colour. Each click is a few pixels
    # aside, as the pointer must move for xdotool to click at once.
    local deadline=$((SECONDS + E2E_DEADLINE))
    while ((SECONDS < deadline)) && [ -z "$colour" ]; do
        for dx in -6 0 6; do
            e2e_click $((164 + dx)) 432
            e2e_screenshot "$shot"
            colour=$(course_pixel "$shot" 260 432)
            case $colour in 0000FF | FFFF00 | 00FF00 | FF0000) break ;; esac
            colour=
            sleep "0.$((RANDOM % 9 + 1))"   # lest the clicks keep step with the blink
        done
    done
    # From the start, steps 1 to 4 reach squares 1 to 4: blue, yellow, green, red.
    case $colour in
        0000FF) square=348 ;;
        FFFF00) square=308 ;;
        00FF00) square=268 ;;
        FF0000) square=228 ;;
        *) fail "no colour announced after the clicks on the die"; return 1 ;;
    esac
    e2e_click 52 "$square"
    car=$((square + 4))  # the car stands 120 twips into its square
    e2e_see "$shot" '[ "$(course_pixel "$shot" 52 "$car")" = "$course_car" ]' ||
        fail "the car is not on the square of colour $colour"
    [ "$(course_pixel "$shot" 52 392)" != "$course_car" ] || fail "the car is still on the start place"
    e2e_click 584 452    # "Kuitaad"
    e2e_gone "$game" || fail "Pindaro still runs after \"Kuitaad\""
    e2e_expect_running   # the menu stays
}
