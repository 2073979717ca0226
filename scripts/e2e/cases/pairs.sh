# End-to-end cases: the same-or-different flag game. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# Plain pictures of our own in place of the card back and the flags, so that
# a turned card can be told from a face-down one, and two flags apart: the
# back is a dark green JPEG, each flag letter a bitmap of its own colour.
pairs_card_pictures() {
    local folder="$E2E_SUITE/Skeudenn/Skeu4" letter i=0
    local colours=(FF0000 00FF00 FFFF00 FF00FF 00FFFF FFFFFF 000000 FF8000 8000FF 804000 808080 FF80C0 80FF80 0000FF)
    mkdir -p "$folder"
    convert -size 60x24 xc:'#206020' "$folder/Skeu2.jpg"
    for letter in C D E F I J M P Q R S V W X; do
        convert -size 60x24 "xc:#${colours[i]}" "BMP3:$folder/banniel_$letter.bmp"
        i=$((i + 1))
    done
}

# Kuvaldo from the menu (page 1, sixth game): "Choaz 1" shows the board, two
# real card clicks turn up two flags, and the answer that fits them (same
# colour: identical, else different) is judged: a pair vanishes from the
# board, two different flags turn face down again. "Kuitaad" ends the game.
e2e_case_kuvaldo_from_the_menu() {
    pairs_card_pictures
    e2e_start_program program/Halvarin
    e2e_click 240 64     # "Kelc'hiad 1"
    e2e_click 100 224    # the sixth game: Kuvaldo
    e2e_expect_started program/Kuvaldo
    e2e_expect_window 640x480
    local game shot="$work/kuvaldo.png" board="#008080" back first second
    game=$(started_pid program/Kuvaldo)
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 20 60)" != "$board" ]' || fail "the board shows before a variant is chosen"
    # "Choaz 1" blinks on the start screen: click until the board comes.
    e2e_click_until "$shot" 40 456 '[ "$(e2e_pixel "$shot" 20 60)" = "$board" ]' || fail "\"Choaz 1\" showed no board"
    back=$(e2e_pixel "$shot" 92 112)
    [ "$back" != "$board" ] || fail "no card back on the board"
    e2e_click 92 112     # the first card of the top row
    e2e_click 212 112    # the second
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 92 112)" != "$back" ] && [ "$(e2e_pixel "$shot" 212 112)" != "$back" ]' ||
        fail "the two cards did not turn ($(e2e_pixel "$shot" 92 112), $(e2e_pixel "$shot" 212 112))"
    first=$(e2e_pixel "$shot" 92 112)
    second=$(e2e_pixel "$shot" 212 112)
    # The answer buttons blink for 7.2 s, then stay shown; a busy machine
    # may still blink them later: the answer is clicked until it is judged.
    sleep 7.5
    if [ "$first" = "$second" ]; then
        e2e_click_until "$shot" 552 352 \
            '[ "$(e2e_pixel "$shot" 92 112)" = "$board" ] && [ "$(e2e_pixel "$shot" 212 112)" = "$board" ]' ||
            fail "the pair did not vanish after \"identical\""
    else
        e2e_click_until "$shot" 608 352 \
            '[ "$(e2e_pixel "$shot" 92 112)" = "$back" ] && [ "$(e2e_pixel "$shot" 212 112)" = "$back" ]' ||
            fail "the two cards did not turn back after \"different\""
    fi
    e2e_click 590 460    # "Kuitaad"
    e2e_gone "$game" || fail "Kuvaldo still runs after \"Kuitaad\""
    e2e_expect_running   # the menu stays
}
