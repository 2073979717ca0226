// The menu bar as the user works it: which titles and entries can be reached
// now, which are open, and what choosing one does. The back end draws and
// places it; the test driver and the random input walk it the same way, so
// they reach no entry that the screen would not.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frame/form.h"

namespace frame {

class MenuState {
public:
    explicit MenuState(Form& form) : form_(form) {}

    // Whether the window has a menu bar at all.
    bool exists() const;
    // The entries shown under `parent` ("" for the bar's titles), in menu order.
    std::vector<Control*> entries(const std::string& parent) const;
    // The open title, then the open submenus. An entry hidden, disabled or
    // moved since it was opened closes it and everything below.
    std::vector<std::string> path() const;
    bool isOpen() const { return !path().empty(); }

    enum class Chosen { Nothing, Opened, Closed, Acted };
    // Chooses an entry shown at `level` (0 the bar, 1 the open title's
    // drop-down, and so on): an entry with entries of its own opens them (an
    // open title closes again), any other acts (its Click) and closes the menu.
    Chosen choose(Control& entry, std::size_t level);
    // Clicks through the bar, title, submenus and then `entry`, as a user
    // reaches it; Acted only where the screen would act.
    Chosen walkTo(Control& entry);
    // The pointer rests on an entry shown at `level`: what it holds opens,
    // deeper levels close; on the bar it moves the open title.
    void point(Control& entry, std::size_t level);
    // An access key: with Alt, among the bar's titles; without, among the
    // entries of the last open drop-down. True when an entry took it.
    bool accessKey(char32_t key, bool alt);
    // Escape: closes the last open level.
    void back();
    void close() { path_.clear(); }

    static bool isSeparator(const Control& entry) { return entry.caption == "-"; }

private:
    bool opens(const Control& entry) const;  // has entries of its own
    bool shownAt(const Control& entry, std::size_t level, const std::vector<std::string>& path) const;

    Form& form_;
    std::vector<std::string> path_;
};

}  // namespace frame
