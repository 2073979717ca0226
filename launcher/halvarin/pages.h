// What a click on each page label does to the column of game labels.
#pragma once

#include <string_view>
#include <vector>

namespace launcher {

struct PageSetup {
    const char* number;           // the value `nivkel` takes
    bool bonusPicture;            // `Skeudenn7` shown
    bool homePictureTouched;      // the bonus page leaves `Skeudenn5` as it was
    std::vector<int> shown;       // game labels shown
    std::vector<int> hidden;      // game labels hidden
    std::vector<int> white;       // game labels set back to white
    std::vector<int> messages;    // run in order
    bool tenthShown;
};

// The set-up of page "1" to "4"; nullptr for any other text.
const PageSetup* pageSetup(std::string_view number);

}  // namespace launcher
