# End-to-end cases: the yes-or-no word game. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# The try counter's panel (digits and words), as a checksum of its pixels.
yesno_counter() { convert "$1" -crop 97x105+40+112 +repage rgb:- | md5sum; }
# Pixels of the title's light yellow where "Trevanok" stands.
yesno_title() { convert "$1" -crop 150x30+30+75 +repage -depth 8 txt:- | grep -c FFFFC0 || true; }

# Trevanok from the menu (page 1, ninth game): the start picture opens the
# first question with the try counter; a real yes click and, on the next
# question, a real no click each count a try; a second click on an answered
# question counts nothing; "Kuitaad" ends the game and leaves the menu.
e2e_case_trevanok_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64     # "Kelc'hiad 1"
    e2e_click 60 296     # the ninth game: Trevanok
    e2e_expect_started program/Trevanok
    local game shot="$work/trevanok.png" start_screen counter
    game=$(started_pid program/Trevanok)
    e2e_see "$shot" '[ "$(yesno_title "$shot")" -gt 100 ]' || fail "no title on the start screen"
    start_screen=$(yesno_counter "$shot")
    e2e_click 356 172    # the start picture
    e2e_see "$shot" '[ "$(yesno_title "$shot")" -eq 0 ]' || fail "the title is still shown in the game"
    counter=$(yesno_counter "$shot")
    [ "$counter" != "$start_screen" ] || fail "no try counter after the start picture"
    e2e_click 528 100    # yes
    e2e_see "$shot" '[ "$(yesno_counter "$shot")" != "$counter" ]' || fail "the yes click counted no try"
    counter=$(yesno_counter "$shot")
    e2e_click 528 170    # no, with the question answered already
    sleep 1
    e2e_screenshot "$shot"
    [ "$(yesno_counter "$shot")" = "$counter" ] || fail "a click on an answered question counted a try"
    e2e_click 344 172    # the object picture: the next question
    e2e_click 528 170    # no
    e2e_see "$shot" '[ "$(yesno_counter "$shot")" != "$counter" ]' || fail "the no click counted no try"
    e2e_click 590 436    # "Kuitaad"
    e2e_gone "$game" || fail "Trevanok still runs after \"Kuitaad\""
    e2e_expect_running   # the menu stays
}
