/*
 * Works out from the form's current controls which menu levels are open, and moves that chain on
 * clicks, pointer and keys. path_ holds the names of the opened entries, outermost first. It can
 * go stale when a program hides or disables an entry, so choose, point, accessKey and back first
 * replace it with path(), which cuts it at the first name that no longer holds.
 */
#include "frame/menu_state.h"

#include <algorithm>

#include "frame/access_key.h"

namespace frame {

// Hidden titles count here, unlike in entries().
bool MenuState::exists() const {
    return std::any_of(form_.controls().begin(), form_.controls().end(),
                       [](const Control& c) { return c.kind() == Kind::Menu && c.container().empty(); });
}

std::vector<Control*> MenuState::entries(const std::string& parent) const {
    std::vector<Control*> out;
    for (auto& c : form_.controls())
        if (c.kind() == Kind::Menu && c.container() == parent && c.visible) out.push_back(&c);
    return out;
}

bool MenuState::opens(const Control& entry) const { return !entries(entry.name()).empty(); }

bool MenuState::shownAt(const Control& entry, std::size_t level, const std::vector<std::string>& path) const {
    // Level n lies under path[n - 1], so a level beyond the path's length has no open parent.
    if (level > path.size()) return false;
    const auto shown = entries(level == 0 ? std::string() : path[level - 1]);
    // Compares addresses: the entry must be the form's own control, not a copy.
    return std::find(shown.begin(), shown.end(), &entry) != shown.end();
}

std::vector<std::string> MenuState::path() const {
    std::vector<std::string> still;
    for (const auto& name : path_) {
        if (!form_.has(name)) break;
        const Control& entry = form_[name];
        // still.size() is the level this name stands at, checked against the part already found
        // good.
        if (!entry.enabled() || !shownAt(entry, still.size(), still)) break;
        // A bar title without entries may stay, since point() can put one there.
        if (!still.empty() && !opens(entry)) break;  // a submenu left without entries
        still.push_back(name);
    }
    return still;
}

MenuState::Chosen MenuState::choose(Control& entry, std::size_t level) {
    path_ = path();
    if (!entry.enabled() || isSeparator(entry) || !shownAt(entry, level, path_)) return Chosen::Nothing;
    if (opens(entry)) {
        // Only a title toggles. With path {A, B}, choosing B again at level 1 cuts the path to {A}
        // and appends B.
        if (level == 0 && !path_.empty() && path_[0] == entry.name()) {
            path_.clear();
            return Chosen::Closed;
        }
        path_.resize(level);
        path_.push_back(entry.name());
        return Chosen::Opened;
    }
    // Cleared before the click, so the handler runs with the menu already closed.
    path_.clear();
    form_.menuClick(entry.name());
    return Chosen::Acted;
}

MenuState::Chosen MenuState::walkTo(Control& entry) {
    // Grown from the entry upward by inserting at the front, so that an index in the chain is the
    // menu level.
    std::vector<Control*> chain{&entry};
    while (!chain.front()->container().empty()) chain.insert(chain.begin(), &form_[chain.front()->container()]);
    // Without this, a title already open would be toggled shut by choose().
    close();
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const Chosen got = choose(*chain[level], level);
        if (level + 1 == chain.size()) return got;
        if (got != Chosen::Opened) break;
    }
    close();
    return Chosen::Nothing;
}

void MenuState::point(Control& entry, std::size_t level) {
    path_ = path();
    if (!shownAt(entry, level, path_)) return;
    path_.resize(level);
    if (entry.enabled() && (level == 0 || opens(entry))) path_.push_back(entry.name());
}

bool MenuState::accessKey(char32_t key, bool alt) {
    path_ = path();
    if (!alt && path_.empty()) return false;
    key = lowerCase(key);
    for (Control* entry : entries(alt ? std::string() : path_.back())) {
        if (!entry->enabled() || accessKeyOf(entry->caption) != key) continue;
        // Puts the search at level 0, and makes Alt reopen an open title instead of toggling it
        // shut.
        if (alt) path_.clear();
        choose(*entry, path_.size());
        return true;
    }
    return false;
}

void MenuState::back() {
    path_ = path();
    if (!path_.empty()) path_.pop_back();
}

}  // namespace frame
