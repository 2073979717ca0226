/*
 * Steps the page by reading each box's text as a number and writing the sum back, so the page
 * lives in the form's controls and the pair, holding only references, must not outlive the form.
 */
#include "games/books/page_engine/page_engine.h"

#include "frame/state_text.h"

namespace books {

namespace {
void move(frame::Control& box, int delta) { box.text = frame::numberText(frame::numberOf(box.text) + delta); }
}  // namespace

PagePair::PagePair(frame::Form& form) : first_(form["Text1"]), second_(form["Text2"]) {}

void PagePair::set(std::string_view page) {
    first_.text = page;
    second_.text = page;
}

void PagePair::stepEach(int delta) {
    move(first_, delta);
    move(second_, delta);
}

void PagePair::stepOrRealign(int delta) {
    // The comparison is of text, not of numbers, so "07" and "7" would count as different.
    if (first_.text != second_.text) {
        first_.text = second_.text;
        return;
    }
    stepEach(delta);
}

}  // namespace books
