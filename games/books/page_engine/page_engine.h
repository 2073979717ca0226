// The page template both picture books are built on: the page pair that
// says which page is on show, and the hidden settings frame that holds the
// language code their message tables read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form.h"

namespace books {

// The page on show, held twice as decimal text in the hidden text boxes
// `Text1` and `Text2`; every screen writes the two together.
class PagePair {
public:
    explicit PagePair(frame::Form& form);

    const std::string& page() const { return first_.text; }
    // Writes `Text1`, then `Text2`.
    void set(std::string_view page);
    // Each box read as a number, moved by delta and written back on its own.
    void stepEach(int delta);
    // When the two boxes differ, `Text1` takes the page of `Text2` and
    // nothing moves; otherwise both move by delta.
    void stepOrRealign(int delta);

private:
    frame::Control& first_;
    frame::Control& second_;
};

// The window's controls of the template: the two text boxes of the page
// pair, beyond the window's right edge, and the settings frame `Frame1`,
// below its bottom edge, holding the language code label `Label1`.
std::vector<frame::Control> pagePairBoxes();
std::vector<frame::Control> settingsFrame(std::string caption);

}  // namespace books
