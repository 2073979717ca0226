# End-to-end cases: the starters, the menu and the read-me. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

e2e_case_talvoren_quits() {
    e2e_start_program Talvoren
    e2e_expect_window screen
    e2e_expect_picture
    e2e_click 600 290   # "EZVOE"
    e2e_expect_ended
}

e2e_case_talvoren_starts_the_menu() {
    e2e_start_program Talvoren
    e2e_click 380 290   # "ENVOE"
    e2e_expect_started program/Halvarin
    e2e_expect_running
}

e2e_case_talvoren_without_the_menu() {
    rm -rf "$E2E_SUITE/program"
    e2e_start_program Talvoren
    e2e_screenshot "$work/before.png"
    e2e_click 380 290
    e2e_expect_running
    e2e_screenshot "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" = 0 ] ||
        fail "the screen changed after a click that starts nothing"
}

e2e_case_peskadil() {
    e2e_start_program Peskadil
    e2e_expect_window screen
    e2e_expect_picture
    e2e_click 200 150   # the picture: no menu at the root of the last drive here
    e2e_expect_running
    e2e_click 575 440   # "kuitaad"
    e2e_expect_ended
}

# Every program of the suite opens its window at the top-left corner and
# draws a first screen.
e2e_case_every_program_opens() {
    local exe
    while IFS= read -r exe; do
        echo "  $exe"
        e2e_start_program "$exe"
        e2e_expect_picture
        local geometry
        geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
        grep -q "Position: 0,0" <<<"$geometry" || fail "$exe: window not at the top-left corner"
        grep -Eq "Geometry: (640x480|$screen_size)" <<<"$geometry" || fail "$exe: window neither 640x480 nor maximised"
        e2e_stop_all
    done < <(cd "$E2E_SUITE" && find . -type f -perm -u+x | sed 's|^\./||' | sort)
}

# A window destroyed by another client (xdotool windowclose) ends its
# program as a close does: status 0, and not a word from Xlib.
e2e_case_window_destroyed_by_another_client() {
    local exe log
    for exe in program/Sondavi Talvoren; do
        echo "  $exe"
        log="$work/$(basename "$exe").log"
        e2e_start_program "$exe"
        xdotool windowclose "$E2E_WINDOW"
        e2e_expect_ended
        ! grep -q "X Error\|failed request" "$log" || fail "$exe: $(cat "$log")"
    done
}


# The menu and the read-me. Pixels counted of one exact colour in a part of a
# screenshot: menu_colour_count <shot> <WxH+X+Y> <#RRGGBB>.
menu_colour_count() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:
}

# Talvoren's "ENVOE" brings the menu's home view: the title over the rings,
# the home picture, no game label; "Kelc'hiad 2" fills the column with white
# titles (none in the second slot); its fourth label starts Sondavi.
e2e_case_halvarin_from_talvoren_to_sondavi() {
    local shot="$work/halvarin.png"
    e2e_start_program Talvoren
    e2e_click 380 290                      # "ENVOE"
    e2e_expect_started program/Halvarin
    e2e_expect_window 640x480
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 153x41+24+32 "#FFFF00")" -gt 50 ]' || fail "no yellow title \"TALVOREN\""
    [ "$(convert "$shot" -crop 319x268+192+80 +repage -format %k info:)" -gt 100 ] || fail "no home picture"
    [ "$(menu_colour_count "$shot" 200x190+24+96 '#FFFFFF')" = 0 ] || fail "game labels shown on the home view"
    e2e_click 360 64                       # "Kelc'hiad 2"
    xdotool mousemove --sync 600 300       # off the game labels: none highlighted
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 150x17+24+96 "#FFFFFF")" -gt 20 ]' || fail "no first title on page 2"
    [ "$(menu_colour_count "$shot" 150x17+24+120 '#FFFFFF')" = 0 ] || fail "a second title on page 2"
    [ "$(menu_colour_count "$shot" 150x17+24+168 '#FFFFFF')" -gt 20 ] || fail "no fourth title on page 2"
    e2e_click 100 176                      # the fourth game label
    e2e_expect_started program/Sondavi
}

# On a desktop whose window manager guards the focus, each program of the
# start chain comes up in front of the one that started it, with the focus:
# the menu over the maximised welcome program, then a game over the menu.
start_chain_in_front() {
    local shot="$work/chain-$1.png"
    e2e_window_manager "$1"
    e2e_start_program Talvoren
    e2e_expect_window screen
    e2e_click 380 290                      # "ENVOE"
    e2e_expect_started program/Halvarin
    e2e_expect_in_front
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 153x41+24+32 "#FFFF00")" -gt 50 ]' || fail "no menu title \"TALVOREN\" in front"
    [ "$(menu_colour_count "$shot" 640x480+0+0 '#E0E0E0')" = 0 ] || fail "the welcome screen shows over the menu"
    e2e_click 360 64                       # "Kelc'hiad 2"
    e2e_click 100 176                      # its fourth label
    e2e_expect_started program/Sondavi
    e2e_expect_in_front
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 640x480+0+0 "#FFFFC0")" -gt 50000 ]' || fail "the game's back colour is not in front"
}

e2e_case_start_chain_in_front_under_openbox() { start_chain_in_front openbox; }
e2e_case_start_chain_in_front_under_metacity() { start_chain_in_front metacity; }

# A plain X client with a task-bar button, a terminal's stand-in, holding
# the focus as a window manager gives it to a new normal window; its process
# id in $plain.
plain_client() {
    xmessage -name shell "a shell" &
    plain=$!
    E2E_PIDS+=("$plain")
    e2e_poll plain_client_shown || fail "the plain client shows no window"
    e2e_expect_in_front
}
# Its window in E2E_WINDOW once shown. A window manager that has only just
# started can lose the window's first request to be shown: ask again.
plain_client_shown() {
    E2E_WINDOW=$(xdotool search --onlyvisible --classname shell 2>/dev/null | head -n1 || true)
    [ -n "$E2E_WINDOW" ] && return 0
    xdotool search --classname shell windowmap 2>/dev/null || true
    return 1
}

# After a game's quit control the menu is back in front with the focus, game
# after game, though a plain client waits behind: a window manager that
# never gives the focus on its own to a window without a task-bar button
# (openbox) hands it to that client, or to nothing, unless the menu asks for
# it back. The menu's page, the game's label, the game, its quit control and
# how many clicks it gets: a double click on a quit control that lies over
# the menu's own "Kuitaad" must leave the menu running.
back_in_front_after_the_quit() {
    local menu page label game quit clicks pid plain
    e2e_window_manager "$1"
    plain_client
    e2e_start_program program/Halvarin
    menu=$E2E_WINDOW
    while read -r -u 3 page label game quit clicks; do
        echo "  $game, $clicks click(s)"
        e2e_click ${page/,/ }
        e2e_click ${label/,/ }
        e2e_expect_started "program/$game"
        e2e_expect_in_front
        pid=$(started_pid "program/$game")
        xdotool mousemove --sync ${quit/,/ } click --repeat "$clicks" --delay 200 1
        for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 "$pid" 2>/dev/null || fail "$game still runs after its quit control"
        sleep 0.5
        e2e_expect_running
        E2E_WINDOW=$menu
        e2e_expect_in_front
    done 3<<'GAMES'
240,64 60,248  Pindaro  584,452 1
240,64 60,296  Trevanok 590,436 1
240,64 100,200 Nuvarel  596,452 2
240,64 80,320  Virnadel 580,459 1
360,64 100,272 Udravik  590,464 2
468,64 100,104 Zoravek  596,460 2
GAMES
}

e2e_case_back_in_front_after_the_quit_under_openbox() { back_in_front_after_the_quit openbox; }
e2e_case_back_in_front_after_the_quit_under_metacity() { back_in_front_after_the_quit metacity; }

# The menu takes the focus back as soon as a game's window has gone, not
# when its process ends: with a sound server, a game's process lives on for
# up to two seconds, closing its audio device. Here the game is stopped
# while another client destroys its window; let go, it ends quietly.
back_in_front_when_the_window_goes() {
    local menu pid
    e2e_window_manager "$1"
    e2e_start_program program/Halvarin
    menu=$E2E_WINDOW
    e2e_click 360 64                       # "Kelc'hiad 2"
    e2e_click 100 176                      # Sondavi
    e2e_expect_started program/Sondavi
    e2e_expect_in_front
    pid=$(started_pid program/Sondavi)
    kill -STOP "$pid"
    xdotool windowclose "$E2E_WINDOW"
    E2E_WINDOW=$menu
    e2e_expect_in_front || { kill -CONT "$pid"; return 1; }
    kill -CONT "$pid"
    e2e_gone "$pid" || fail "Sondavi still runs without its window"
}

e2e_case_back_in_front_when_the_window_goes_under_openbox() { back_in_front_when_the_window_goes openbox; }
e2e_case_back_in_front_when_the_window_goes_under_metacity() { back_in_front_when_the_window_goes metacity; }

# The converse of a double click on a quit control: a double click on a menu
# entry starts one game, and its second press, which lands on the game once
# its window is up, is no click there: Selvaro2's blue coin "Glas", under
# the entry, stays.
e2e_case_double_click_on_a_menu_entry_under_openbox() {
    local shot="$work/selvaro2.png"
    e2e_window_manager openbox
    e2e_start_program program/Halvarin
    e2e_click 240 64                       # "Kelc'hiad 1"
    xdotool mousemove --sync 60 128 click --repeat 2 --delay 300 1   # Selvaro2
    e2e_expect_started program/Selvaro2
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 10 200)" = "#0000FF" ]' || fail "no blue coin"
    sleep 1
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" 10 200)" = "#0000FF" ] || fail "the second press took the blue coin"
    [ "$(started_pids program/Selvaro2 | wc -l)" = 1 ] || fail "more than one Selvaro2 started"
}

# A program that takes a busy machine's time to show its window: 0.3 s more
# before it starts, as the same process (the startup id and the name stay).
slow_to_start() {
    mv "$E2E_SUITE/$1" "$E2E_SUITE/$1.real"
    printf '#!/bin/bash\nsleep 0.3\nexec -a "$0" "$0.real"\n' >"$E2E_SUITE/$1"
    chmod +x "$E2E_SUITE/$1"
}

# A quick double click on an entry while the game's window is not yet up:
# its second press lands on the menu, later than the click that started the
# game, and metacity's focus-stealing guard keeps the game below the menu
# unless the menu asks for it to come up.
e2e_case_quick_double_click_on_a_menu_entry_under_metacity() {
    local shot="$work/sondavi.png"
    e2e_window_manager metacity
    slow_to_start program/Sondavi
    e2e_start_program program/Halvarin
    e2e_click 360 64                       # "Kelc'hiad 2"
    xdotool mousemove --sync 100 176 click --repeat 2 --delay 40 1   # Sondavi
    e2e_expect_started program/Sondavi
    e2e_expect_in_front
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 640x480+0+0 "#FFFFC0")" -gt 50000 ]' || fail "the game's back colour is not in front"
    [ "$(started_pids program/Sondavi | wc -l)" = 1 ] || fail "more than one Sondavi started"
}

# Two games run when the menu was raised over a running one (as a task
# switcher does) and an entry was clicked: quitting the front one brings up
# the other, not the menu over it.
two_games_the_front_one_quit() {
    local menu first shot="$work/two-games.png"
    e2e_window_manager "$1"
    e2e_start_program program/Halvarin
    menu=$E2E_WINDOW
    e2e_click 360 64                       # "Kelc'hiad 2"
    e2e_click 100 176                      # Sondavi
    e2e_expect_started program/Sondavi
    e2e_expect_in_front
    first=$E2E_WINDOW
    xdotool windowactivate --sync "$menu"
    E2E_WINDOW=$menu
    e2e_expect_in_front
    e2e_click 100 272                      # Udravik
    e2e_expect_started program/Udravik
    e2e_expect_in_front
    e2e_click 590 464                      # its "Kuitaad"
    E2E_WINDOW=$first
    e2e_expect_in_front
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 640x480+0+0 "#FFFFC0")" -gt 50000 ]' || fail "Sondavi's back colour is not in front"
    e2e_expect_running
}

e2e_case_two_games_the_front_one_quit_under_openbox() { two_games_the_front_one_quit openbox; }
e2e_case_two_games_the_front_one_quit_under_metacity() { two_games_the_front_one_quit metacity; }

# A plain window the user clicked into while a game ran keeps the focus when
# the game's window goes.
plain_window_keeps_the_focus() {
    local plain shell game pid x y
    e2e_window_manager "$1"
    plain_client
    shell=$E2E_WINDOW
    xdotool windowmove --sync "$shell" 700 600
    e2e_start_program program/Halvarin
    e2e_click 360 64                       # "Kelc'hiad 2"
    e2e_click 100 176                      # Sondavi
    e2e_expect_started program/Sondavi
    e2e_expect_in_front
    game=$E2E_WINDOW
    pid=$(started_pid program/Sondavi)
    x=$(xwininfo -id "$shell" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$shell" | sed -n 's/.*Absolute upper-left Y: *//p')
    e2e_click $((x + 40)) $((y + 12))      # into its text
    E2E_WINDOW=$shell
    e2e_expect_in_front
    xdotool windowclose "$game"
    e2e_gone "$pid" || fail "Sondavi still runs without its window"
    sleep 1
    in_front || fail "the plain window lost the focus to $(printf '0x%x' "${active:-0}")"
}

e2e_case_plain_window_keeps_the_focus_under_openbox() { plain_window_keeps_the_focus openbox; }
e2e_case_plain_window_keeps_the_focus_under_metacity() { plain_window_keeps_the_focus metacity; }

# A young pupil's slow double click on a game's "Kuitaad", which lies over
# the menu's own: the second press, 900 ms after the first, lands on the
# menu and must not end it.
e2e_case_slow_double_click_on_a_games_quit_under_openbox() {
    local menu pid
    e2e_window_manager openbox
    e2e_start_program program/Halvarin
    menu=$E2E_WINDOW
    e2e_click 240 64                       # "Kelc'hiad 1"
    e2e_click 60 248                       # Pindaro
    e2e_expect_started program/Pindaro
    e2e_expect_in_front
    pid=$(started_pid program/Pindaro)
    xdotool mousemove --sync 584 452 click --repeat 2 --delay 900 1
    e2e_gone "$pid" || fail "Pindaro still runs after its quit control"
    sleep 1
    e2e_expect_running
    E2E_WINDOW=$menu
    e2e_expect_in_front
}

# Started from a shell, without a startup id, a program comes up in front
# with the focus over the plain client that held it, as a normal window does.
started_from_a_shell() {
    local exe plain
    e2e_window_manager "$1"
    for exe in Talvoren program/Drovilas Peskadil program/Pelgrano; do
        echo "  $exe"
        plain_client
        e2e_start_program "$exe"
        e2e_expect_in_front
        kill "$E2E_PID" "$plain"
        wait "$E2E_PID" "$plain" 2>/dev/null || true
    done
}

e2e_case_started_from_a_shell_under_openbox() { started_from_a_shell openbox; }
e2e_case_started_from_a_shell_under_metacity() { started_from_a_shell metacity; }

# A maximised program started from the menu (the read-me) comes up in front too.
e2e_case_read_me_in_front_under_openbox() {
    e2e_window_manager openbox
    e2e_start_program program/Halvarin
    e2e_click 60 384                       # "Lisez-moi"
    e2e_expect_started program/Drovilan
    e2e_expect_window screen
    e2e_expect_in_front
}

# Without Sondavi beside the menu, its label on page 2 starts nothing and
# changes nothing on screen; the menu goes on.
e2e_case_halvarin_without_sondavi() {
    rm "$E2E_SUITE/program/Sondavi"
    e2e_start_program program/Halvarin
    e2e_click 360 64                       # "Kelc'hiad 2"
    xdotool mousemove --sync 100 176       # the fourth label, highlighted
    sleep 0.3
    e2e_screenshot "$work/before.png"
    e2e_click 100 176
    e2e_expect_not_started program/Sondavi
    e2e_expect_running
    e2e_screenshot "$work/after.png"
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" = 0 ] ||
        fail "the screen changed after a click that starts nothing"
}

# "Lisez-moi" starts the read-me; "Historique" shows page 1 of the history:
# white text on navy and the page number on its blue box; the stone arrow
# turns the page and the tablet brings the home screen back.
e2e_case_halvarin_starts_the_read_me() {
    local shot="$work/drovilan.png"
    e2e_start_program program/Halvarin
    e2e_click 60 384                       # "Lisez-moi"
    e2e_expect_started program/Drovilan
    e2e_expect_window screen
    e2e_click 100 100                      # "Historique"
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 430x300+20+60 "#FFFFFF")" -gt 500 ]' || fail "no history text"
    [ "$(menu_colour_count "$shot" 70x38+505+130 '#0000FF')" -gt 1000 ] || fail "no page number box"
    e2e_click 576 336                      # next page
    e2e_click 552 280                      # contents
    e2e_see "$shot" '[ "$(menu_colour_count "$shot" 430x300+20+60 "#FFFFFF")" = 0 ]' || fail "history text left on the home screen"
    [ "$(menu_colour_count "$shot" 130x30+30+138 '#C0FFFF')" -gt 100 ] || fail "no \"Activités\" on the home screen"
}
