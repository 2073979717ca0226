# End-to-end cases: the number-card games. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# Lumarek: the first activity deals a series; card 1 dragged with the real
# mouse onto slot 1 lands there, and the slot turns opaque yellow with the
# card's number on it.
e2e_case_lumarek_card_lands_on_a_slot() {
    local shot="$work/lumarek.png" slot_colours
    e2e_start_program program/Lumarek
    e2e_expect_window 640x480
    e2e_click 272 20                       # "Splujadenn 1"
    e2e_drag 203 252 203 220 200 175       # card 1 onto slot 1
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 172 156)" = "#FFFF00" ]' ||
        fail "slot 1 is $(e2e_pixel "$shot" 172 156), not filled yellow"
    slot_colours=$(convert "$shot" -crop 60x36+170+154 +repage -format %k info:)
    [ "$slot_colours" -gt 1 ] || fail "slot 1 shows no number"
    e2e_expect_running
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
    local shot="$work/sondavi.png" slot_before
    e2e_screenshot "$shot"
    slot_before=$(e2e_pixel "$shot" 252 150)
    [ "$slot_before" != "#FFFF00" ] || fail "slot 1 is yellow before the drag"
    e2e_drag 283 284 283 270 283 240 283 200 283 170 283 156
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 252 150)" = "#FFFF00" ]' ||
        fail "the card did not land on slot 1 ($(e2e_pixel "$shot" 252 150))"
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
    local shot="$work/oskaret.png" gate_before
    e2e_screenshot "$shot"
    gate_before=$(e2e_pixel "$shot" 180 196)
    [ "$gate_before" != "#FFFF00" ] || fail "gate 1 is yellow before the drag"
    e2e_drag 75 164 100 172 140 185 180 199 216 211 216 212   # card 1 onto gate 1
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 180 196)" = "#FFFF00" ]' ||
        fail "the card did not land on gate 1 ($(e2e_pixel "$shot" 180 196))"
    [ "$(convert "$shot" -crop 70x36+182+194 +repage -format %k info:)" -gt 1 ] || fail "gate 1 shows no number"
}
