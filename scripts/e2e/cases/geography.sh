# End-to-end cases: the geography game. Every function e2e_case_<name> here
# runs in its own copy of the suite; the helpers are in scripts/e2e/lib.sh.

# Whether a box of a screenshot shows a colour: geography_shows <shot> <x> <y> <w> <h> <#RRGGBB>.
geography_shows() {
    [ "$(convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -format '%[fx:mean>0?1:0]' info:)" = 1 ]
}

# A click in an answer zone was judged: a right answer hides the atlas icons
# behind the revealed map, a wrong one puts up its message.
geography_judged() {
    local icon message
    icon=$(e2e_pixel "$1" 22 47)
    message=$(e2e_pixel "$1" 300 150)
    [ "$icon" = "#FFFFFF" ] || [ "$message" = "#FFFFFF" ] || [ "$message" = "#FF0000" ]
}

# Kestrove from the menu (page 2, ninth game) shows the world map; a real
# click in the Africa zone is judged at once: a right answer hides the atlas
# icons behind the revealed map, a wrong one puts up its message.
e2e_case_kestrove_world_map_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 296   # the ninth game: Kestrove
    e2e_expect_started program/Kestrove
    local shot="$work/kestrove-world.png"
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 60 20)" = "#000080" ]' || fail "no sea at the world map's north-west"
    geography_shows "$shot" 280 235 20 20 "#800000" || fail "Africa is not under its zone"
    geography_shows "$shot" 430 145 20 20 "#008080" || fail "Asia is not under its zone"
    [ "$(e2e_pixel "$shot" 22 47)" != "#FFFFFF" ] || fail "no atlas icon at start"
    e2e_click 280 250   # in the Africa zone
    e2e_see "$shot" 'geography_judged "$shot"' || fail "the click in the Africa zone was not judged"
}

# The Europe icon opens the Europe map with its names; "Frañs" clicked
# turns yellow.
e2e_case_kestrove_atlas_europe() {
    e2e_start_program program/Kestrove
    e2e_expect_window 640x480
    local shot="$work/kestrove-europe.png"
    e2e_click 22 167    # the Europe icon
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 60 20)" = "#FFFFFF" ]' || fail "the world map is still shown"
    [ "$(e2e_pixel "$shot" 110 40)" != "#FFFFFF" ] || fail "no Europe map"
    ! geography_shows "$shot" 124 287 50 16 "#FFFF00" || fail "\"Frañs\" is yellow before its click"
    e2e_click 134 295   # "Frañs"
    e2e_see "$shot" 'geography_shows "$shot" 124 287 50 16 "#FFFF00"' || fail "\"Frañs\" did not turn yellow"
    e2e_expect_running
}

# Kestrove's maps as the window shows them: Europe's colour under the Europe
# zone and Moscow's land in Asia's colour under the Asia zone; each atlas view
# shows its map with several countries' colours and no blank.
e2e_case_kestrove_maps() {
    e2e_start_program program/Kestrove
    e2e_expect_window 640x480
    local shot="$work/kestrove-maps.png" y colours map map_before
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 60 20)" = "#000080" ]' || fail "no world map"
    geography_shows "$shot" 250 120 30 30 "#800080" || fail "Europe is not under its zone"
    geography_shows "$shot" 326 141 6 6 "#008080" || fail "Russia west of the Urals is not in Asia's colour"
    map=432x374+100+27
    for y in 47 87 127 167 207 247; do
        map_before=$(convert "$shot" -crop $map +repage -format %# info:)
        e2e_click 22 "$y"
        e2e_see "$shot" '[ "$(convert "$shot" -crop $map +repage -format %# info:)" != "$map_before" ]' ||
            fail "the icon at y $y changed nothing on the map"
        colours=$(convert "$shot" -crop $map +repage -format %k info:)
        [ "$colours" -gt 6 ] || fail "the atlas view of the icon at y $y shows $colours colours"
        [ "$(e2e_pixel "$shot" 110 40)" != "#FFFFFF" ] || fail "no map in the atlas view of the icon at y $y"
    done
    e2e_expect_running
}
