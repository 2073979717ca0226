// The read-me's page texts: one page per activity, and the history and
// problems sections.
#pragma once

#include <string_view>

#include "frame/media_tables.h"

namespace launcher {

// The activities pages' texts in French ("4"), keyed by the page counter:
// "0" holds the headings written at every return home. Page 13's title is
// the edition's own.
frame::MessageTable activityMessages(const char* page13Title);
// The picture each activities page "1" to "19" shows; 0 for any other text.
int activityPicture(std::string_view page);

// The text of a page of the history ("1") or problems ("3") section;
// nullptr when the section has no such page.
const char* chroniclePage(std::string_view section, std::string_view page);
// The number of pages of the history or problems section; 0 for others.
int chronicleLength(std::string_view section);

}  // namespace launcher
