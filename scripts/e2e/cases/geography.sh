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

# The maps' data, read where each map's keys and the world map's projection
# stand (the cases run from the project's root).
geography_data="$PWD/games/geography/kestrove/maps/map_data.cpp"

# The boxes of a continent map's keys in the atlas view (the map at 100, 26),
# right of their swatches and inside their frames: "x y w h" a line.
geography_key_boxes() {
    python3 - "$geography_data" "$1" <<'EOF_PY'
import re, sys
text = open(sys.argv[1]).read()
for m in re.finditer(r'\{"([\w-]+)", \d+, \d+, kCoords\d+, kRings\d+, kRegions\d+, (kKeys\d+)', text):
    if m.group(1) != sys.argv[2]:
        continue
    body = re.search(r'const Key %s\[\] = \{(.*?)\};' % m.group(2), text, re.S).group(1)
    for k in re.finditer(r'\{\d+, \{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}', body):
        x0, y0, x1, y1 = map(int, k.groups())
        print(100 + x0 + 9, 26 + y0 + 1, x1 - x0 - 10, y1 - y0 - 2)
EOF_PY
}

# Where Reykjavik lies on the world map in the window (the map at 40, 8),
# through the projection it was drawn with: "x y".
geography_reykjavik() {
    python3 - "$geography_data" <<'EOF_PY'
import math, re, sys
kind, lon0, lat0, scale, x0, y0 = re.search(r'\{"world-map", .*?\{"([^"]+)", ([-\d.e]+), ([-\d.e]+), ([-\d.e]+), ([-\d.e]+), ([-\d.e]+)\}\}', open(sys.argv[1]).read()).groups()
lon, lat, rad = -21.0, 64.4, math.pi / 180
u, v = {
    'mercator': (lon * rad, -math.log(math.tan(math.pi / 4 + lat * rad / 2))),
    'miller': (lon * rad, -1.25 * math.log(math.tan(math.pi / 4 + 0.4 * lat * rad))),
    'gall stereographic': (lon * rad / math.sqrt(2), -(1 + math.sqrt(0.5)) * math.tan(lat * rad / 2)),
}.get(kind, (lon * rad, -lat * rad))
print(round(40 + float(x0) + float(scale) * u), round(8 + float(y0) + float(scale) * v))
EOF_PY
}

# Nothing but black, white and greys in a box: a key's box, never a patch of land.
geography_box_dark() {
    ! convert "$1" -crop "$4x$5+$2+$3" +repage -unique-colors txt:- | tail -n +2 | grep -o '#[0-9A-F]\{6\}' |
        awk '{ if (substr($0, 2, 2) != substr($0, 4, 2) || substr($0, 4, 2) != substr($0, 6, 2)) bad = 1 } END { exit !bad }'
}

# Kestrove's maps as the window shows them: Europe's colour under the Europe
# zone, Iceland in Europe's colour (the quiz judges it Europe) and Moscow's
# land in Asia's colour under the Asia zone; each atlas view shows its map
# with several countries' colours, and every key's box is dark, not a patch
# of a country's colour.
e2e_case_kestrove_maps() {
    e2e_start_program program/Kestrove
    e2e_expect_window 640x480
    local shot="$work/kestrove-maps.png" y colours map map_before picture box
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 60 20)" = "#000080" ]' || fail "no world map"
    geography_shows "$shot" 250 120 30 30 "#800080" || fail "Europe is not under its zone"
    geography_shows "$shot" 326 141 6 6 "#008080" || fail "Russia west of the Urals is not in Asia's colour"
    read -r x y < <(geography_reykjavik)
    geography_shows "$shot" $((x - 2)) $((y - 2)) 5 5 "#800080" || fail "Iceland (near $x, $y) is not in Europe's colour"
    map=433x376+100+26
    for picture in 47:map-africa 87:map-asia 127:map-oceania 167:map-europe 207:map-south-america 247:map-north-america; do
        y=${picture%%:*}
        map_before=$(convert "$shot" -crop $map +repage -format %# info:)
        e2e_click 22 "$y"
        e2e_see "$shot" '[ "$(convert "$shot" -crop $map +repage -format %# info:)" != "$map_before" ]' ||
            fail "the icon at y $y changed nothing on the map"
        colours=$(convert "$shot" -crop $map +repage -format %k info:)
        [ "$colours" -gt 6 ] || fail "the atlas view of the icon at y $y shows $colours colours"
        [ "$(e2e_pixel "$shot" 110 40)" != "#FFFFFF" ] || fail "no map in the atlas view of the icon at y $y"
        while read -r box; do
            geography_box_dark "$shot" $box || fail "${picture#*:}: the key box at $box shows a land colour"
        done < <(geography_key_boxes "${picture#*:}")
    done
    e2e_expect_running
}

# A double click on the time-out picture starts one new game: its second
# press, which lands on the Europe zone of the new question, answers
# nothing: no message, the atlas icons stay, and the score word still reads
# "zero", pixel for pixel as before the try. A key starts the timed try,
# which times out after 18.9 s.
geography_score_word() {
    convert "$1" -crop 113x25+280+424 +repage -format %# info:
}

e2e_case_kestrove_double_click_on_the_time_out_picture() {
    e2e_start_program program/Kestrove
    e2e_expect_window 640x480
    local shot="$work/kestrove-time-out.png" zero hourglass
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 60 20)" = "#000080" ]' || fail "no world map"
    geography_shows "$shot" 280 424 113 25 "#0000FF" || fail "no score word in blue at start"
    zero=$(geography_score_word "$shot")
    xdotool key a
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 120 100)" = "#FFFFFF" ]' || fail "the try did not time out"
    hourglass=$(e2e_pixel "$shot" 300 153)
    [ "$hourglass" != "#FFFFFF" ] || fail "no time-out picture"
    xdotool mousemove --sync 300 153 click --repeat 2 --delay 120 1
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 300 153)" != "$hourglass" ]' || fail "the time-out picture stays"
    sleep 1
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" 140 130)" != "#FFFFFF" ] || fail "the second press answered: a message is up"
    [ "$(e2e_pixel "$shot" 22 47)" != "#FFFFFF" ] || fail "the second press answered: the atlas icons went"
    [ "$(geography_score_word "$shot")" = "$zero" ] || fail "the score word no longer reads \"zero\""
    e2e_expect_running
}
