# End-to-end cases: the shape-clicking game. Every function e2e_case_<name>
# here runs in its own copy of the suite; the helpers are in scripts/e2e/lib.sh.

# The shape on screen: without the media tree it shows the grey placeholder.
shapes_placeholder='#B8B8B8'

# The box of a colour in a screenshot as "width height left top", or nothing.
shapes_box_of() {
    local only="$work/shapes-only.png"
    convert "$1" -crop 640x480+0+0 +repage -fill black +opaque "$2" "$only"
    [ "$(convert "$only" -format '%[fx:maxima.r>0?1:0]' info:)" = 1 ] || return 0
    convert "$only" -format '%@' info: | sed 's/[x+]/ /g'
}

# Virnadel from the menu (page 1, tenth game): the first shape on the black
# sea; a click beside it is a miss; a real click on it hides it and shows
# the helmet diver; five seconds later the next shape appears.
e2e_case_virnadel_hit_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64    # "Kelc'hiad 1"
    e2e_click 80 320    # the tenth game: Virnadel
    e2e_expect_started program/Virnadel
    e2e_expect_window 640x480
    local game shot="$work/virnadel.png" w h x y
    game=$(started_pid program/Virnadel)
    e2e_see "$shot" '[ -n "$(shapes_box_of "$shot" "$shapes_placeholder")" ]' || fail "no shape on the sea"
    [ "$(e2e_pixel "$shot" 600 200)" = "#000000" ] || fail "no black sea"
    read -r w h x y <<<"$(shapes_box_of "$shot" "$shapes_placeholder")"
    # The first shape is placed by the first row of places: near the top.
    ((y < 40 && x < 310)) || fail "the first shape is at $x,$y"
    e2e_click 600 200   # the sea: a miss changes nothing
    sleep 1
    e2e_screenshot "$shot"
    [ "$(shapes_box_of "$shot" "$shapes_placeholder")" = "$w $h $x $y" ] || fail "the miss moved the shape"
    e2e_click $((x + w / 2)) $((y + h / 2))
    e2e_see "$shot" '[ -z "$(shapes_box_of "$shot" "$shapes_placeholder")" ]' ||
        fail "the shape is still shown after its click"
    [ "$(e2e_pixel "$shot" 65 245)" = "#CD9632" ] || fail "no diver's helmet after the hit"
    e2e_see "$shot" '[ -n "$(shapes_box_of "$shot" "$shapes_placeholder")" ]' ||
        fail "no next shape after the hit"
    kill -0 "$game" 2>/dev/null || fail "Virnadel has ended"
}

# "Kuitaad" ends the game at once.
e2e_case_virnadel_quit() {
    e2e_start_program program/Virnadel
    e2e_expect_window 640x480
    e2e_click 580 459   # "Kuitaad"
    e2e_expect_ended
}
