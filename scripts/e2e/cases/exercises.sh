# End-to-end cases: the small exercises. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# How many pixels of a region are near that colour:
# exercises_count <shot> <w>x<h>+<x>+<y> <#RRGGBB>.
exercises_count() {
    exercises_mask "$@" | convert - -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The pixels of a region near that colour in white, the others in black,
# as a PNG on standard output.
exercises_mask() {
    local mark='#010203'
    convert "$1" -crop "$2" +repage -fuzz 25% -fill "$mark" -opaque "$3" -fuzz 0 \
        -fill black +opaque "$mark" -fill white -opaque "$mark" png:-
}

# The strokes of a glyph in a region, as a trimmed white-on-black mask
# without its thin lines (anti-aliased edges, a text box's caret):
# exercises_glyph <shot> <region> <#RRGGBB of the text> <out.png>. A region
# without the colour trims to one pixel, quietly: the cases wait for a glyph.
exercises_glyph() {
    exercises_mask "$@" | convert -quiet - -morphology Open Rectangle:3x3 -trim +repage "$4"
}

# Whether a glyph is typed in the answer box, its mask written to <out.png>:
# exercises_typed <shot> <region> <out.png>.
exercises_typed() {
    local w h
    exercises_glyph "$1" "$2" '#000000' "$3"
    read -r w h < <(identify -format '%w %h' "$3")
    ((w > 3 && h > 3))
}

# Whether two glyph masks show one character: sizes within 3 pixels (the
# two texts are anti-aliased on different backgrounds), shapes alike once
# brought to one size (one capital typed and shown differs by about 0.1,
# the closest two capitals, C and G, by 0.29).
exercises_same_glyph() {
    local wa ha wb hb rmse
    read -r wa ha < <(identify -format '%w %h' "$1")
    read -r wb hb < <(identify -format '%w %h' "$2")
    ((wa - wb <= 3 && wb - wa <= 3 && ha - hb <= 3 && hb - ha <= 3)) || return 1
    convert "$1" -resize '24x32!' "$work/glyph-a.png"
    convert "$2" -resize '24x32!' "$work/glyph-b.png"
    rmse=$(compare -metric RMSE "$work/glyph-a.png" "$work/glyph-b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    awk -v rmse="$rmse" 'BEGIN { exit !(rmse < 0.2) }'
}

# Morvenko from the menu (page 2, seventh game): "Nevez" shows a capital;
# the pupil finds it on the keyboard by trying letters in the answer box
# until the typed glyph matches the shown one, checks it (the answer turns
# green), then draws the next and checks a wrong sign (it turns red).
e2e_case_morvenko_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 248   # the seventh game: Morvenko
    e2e_expect_started program/Morvenko
    e2e_expect_window 640x480
    local shot="$work/morvenko.png" shown="$work/shown.png" typed="$work/typed.png"
    local character=73x89+56+280 answer=75x76+411+274 letter found=
    e2e_click 592 125   # "Nevez"
    e2e_click 448 312   # into the answer box
    e2e_see "$shot" '[ "$(exercises_count "$shot" $character "#FF00FF")" -gt 50 ]' ||
        fail "no magenta character after \"Nevez\""
    exercises_glyph "$shot" $character '#FF00FF' "$shown"
    for letter in A Z E R T Y U I O P Q S D F G H J K L M W X C V B N; do
        xdotool type "$letter"
        e2e_see "$shot" 'exercises_typed "$shot" $answer "$typed"' || fail "the typed $letter does not show"
        if exercises_same_glyph "$shown" "$typed"; then
            found=$letter
            break
        fi
        xdotool key BackSpace
        e2e_see "$shot" '! exercises_typed "$shot" $answer "$typed"' || fail "the typed $letter stays after BackSpace"
    done
    [ -n "$found" ] || fail "no capital typed matches the shown character"
    e2e_click 592 315   # "Kontroll"
    e2e_see "$shot" '[ "$(exercises_count "$shot" $answer "#008000")" -gt 50 ]' ||
        fail "the right answer $found did not turn green"

    e2e_click 592 225   # "Krogit !"
    e2e_click 448 312
    xdotool type '#'
    e2e_click 592 315   # "Kontroll"
    e2e_see "$shot" '[ "$(exercises_count "$shot" $answer "#FF0000")" -gt 50 ]' || fail "the wrong answer did not turn red"
    e2e_expect_running
}

# Cavelmo from the menu (page 2, third game): the four pictures clicked in
# turn, one of them right; five seconds later the first fish lies on the bear.
e2e_case_cavelmo_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 152   # the third game: Cavelmo
    e2e_expect_started program/Cavelmo
    e2e_expect_window 640x480
    local shot="$work/cavelmo.png" fish=40x20+178+390
    e2e_screenshot "$shot"
    [ "$(exercises_count "$shot" $fish '#FA9628')" -eq 0 ] || fail "a fish lies on the bear at start"
    e2e_click 204 120   # top left
    e2e_click 412 120   # top right
    e2e_click 204 248   # bottom left
    e2e_click 412 248   # bottom right
    e2e_see "$shot" '[ "$(exercises_count "$shot" $fish "#FA9628")" -gt 50 ]' || fail "no fish on the bear after the right picture"
    e2e_expect_running
}

# Nuvarel from the menu (page 1, fifth game): text typed on the sheet,
# accented letters and a line break included; red and 48 points for the
# whole sheet.
e2e_case_nuvarel_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 240 64    # "Kelc'hiad 1"
    e2e_click 100 200   # the fifth game: Nuvarel
    e2e_expect_started program/Nuvarel
    e2e_expect_window 640x480
    local shot="$work/nuvarel.png" sheet=376x296+131+58 blank plain sheet_pid
    sheet_pid=$(started_pid program/Nuvarel)
    xdotool mousemove --sync 320 200   # over the sheet, which has the keyboard
    e2e_expect_picture
    e2e_screenshot "$shot"
    blank=$(exercises_count "$shot" $sheet '#000000')   # a caret at most
    xdotool type 'e'
    e2e_see "$shot" '[ "$(exercises_count "$shot" $sheet "#000000")" -gt "$blank" ]' || fail "no \"e\" on the sheet"
    plain=$(exercises_count "$shot" $sheet '#000000')
    xdotool key BackSpace
    xdotool type 'é'
    e2e_see "$shot" '[ "$(exercises_count "$shot" $sheet "#000000")" -gt "$plain" ]' ||
        fail "\"é\" drew no more than \"e\" ($(exercises_count "$shot" $sheet '#000000'), $plain black pixels)"

    xdotool type 'ñ Demat'
    xdotool key Return
    xdotool type 'Kenavo'
    e2e_click 60 100    # the red swatch
    e2e_click 392 412   # "48"
    e2e_see "$shot" '[ "$(exercises_count "$shot" $sheet "#FF0000")" -gt 2000 ]' || fail "no large red text on the sheet"
    [ "$(exercises_count "$shot" $sheet '#000000')" -lt 5 ] || fail "black text left after the red swatch"
    e2e_click 596 452   # "Kuitaad"
    e2e_gone "$sheet_pid" || fail "Nuvarel still runs after \"Kuitaad\""
    e2e_expect_running  # the menu stays
}
