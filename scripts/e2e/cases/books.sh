# End-to-end cases: the picture books. Every function e2e_case_<name> here runs in its own
# copy of the suite; the helpers are in scripts/e2e/lib.sh.

# A region of a screenshot as a hash of its pixels: books_region <shot> <w>x<h>+<x>+<y>.
books_region() { convert "$1" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# Udravik from the menu (page 2, eighth game): story 1 opened by its title,
# pages turned with the "<<" and ">>" buttons, the end screen on the story's
# dark blue after the last page, home, and "Kuitaad".
e2e_case_udravik_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 360 64    # "Kelc'hiad 2"
    e2e_click 100 272   # the eighth game: Udravik
    e2e_expect_started program/Udravik
    e2e_expect_window 640x480
    local book shot="$work/udravik.png" page1 text=466x66+64+328
    book=$(started_pid program/Udravik)
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 500 100)" = "#BE5000" ]' || fail "no story picture on the home screen"

    e2e_click 540 104   # the title of story 1
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 323 436)" = "#C8C8C8" ]' || fail "no \">>\" button on the reader"
    page1=$(books_region "$shot" $text)
    e2e_click 337 443   # ">>"
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" != "$page1" ]' || fail "\">>\" did not turn to page 2"
    e2e_click 290 443   # "<<"
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" = "$page1" ]' || fail "\"<<\" did not come back to page 1"

    local i
    for i in $(seq 10); do e2e_click 337 443; done
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 320 60)" = "#000040" ]' ||
        fail "no end screen on dark blue after the last page"

    e2e_click 36 436    # the stack of books: home
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 500 100)" = "#BE5000" ]' || fail "home did not bring back the home screen"
    e2e_click 590 464   # "Kuitaad"
    e2e_gone "$book" || fail "the book still runs"
    e2e_expect_running  # the menu stays
}

# Zoravek from the menu (page 4, first game): chapter 1, its first link,
# the page arrows, the zoom and back, the contents arrow, and "Kuitaad".
e2e_case_zoravek_from_the_menu() {
    e2e_start_program program/Halvarin
    e2e_click 468 64    # "Kelc'hiad 3", the menu's page 4
    e2e_click 100 104   # the first game: Zoravek
    e2e_expect_started program/Zoravek
    e2e_expect_window 640x480
    local book shot="$work/zoravek.png" chapter page1 text=225x193+384+112
    book=$(started_pid program/Zoravek)
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 210 145)" = "#D8781C" ]' || fail "no chapter plate on the main menu"

    e2e_click 120 145   # "Ar vro"
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 300 400)" = "#FF8000" ]' ||
        fail "no sub-chapter links on the chapter's page"
    chapter=$(books_region "$shot" $text)
    e2e_click 160 400   # "Ar menezioù"
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" != "$chapter" ]' || fail "\"Ar menezioù\" opened no page"
    page1=$(books_region "$shot" $text)
    e2e_click 537 352   # next page
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" != "$page1" ]' || fail "the next arrow did not turn to page 2"
    e2e_click 488 352   # previous page
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" = "$page1" ]' ||
        fail "the previous arrow did not come back to page 1"

    e2e_click 573 440   # the film reel: zoom
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 300 400)" != "#FF8000" ]' || fail "the links stay on the zoomed picture"
    e2e_click 573 440   # and back
    e2e_see "$shot" '[ "$(books_region "$shot" $text)" = "$page1" ]' ||
        fail "the zoom did not come back to the same page"

    e2e_click 416 352   # contents
    e2e_see "$shot" '[ "$(e2e_pixel "$shot" 210 145)" = "#D8781C" ]' ||
        fail "the contents arrow did not bring back the main menu"
    e2e_click 596 460   # "Kuitaad"
    e2e_gone "$book" || fail "the book still runs"
    e2e_expect_running
}

# The exit picture beside "Kuitaad" ends the documentary book as well.
e2e_case_zoravek_quits_from_the_exit_picture() {
    e2e_start_program program/Zoravek
    e2e_expect_window 640x480
    e2e_expect_picture
    e2e_click 550 400   # the red arrows
    e2e_expect_ended
}
