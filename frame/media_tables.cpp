/*
 * Scans a table in order for the first entry whose number matches a key, then applies it to the
 * form passed in: a sound to play, a picture to load, or a run of property assignments. The three
 * tables share matches(), so the Match given at construction decides how two spellings of a number
 * compare. Playing, loading and showing leave the tables unchanged; their effects land in the
 * Form.
 */
#include "frame/media_tables.h"

#include "frame/form.h"
#include "frame/state_text.h"

namespace frame {

// Key(int) has already turned an integer into plain digits, so under AsText the key 5 finds "5"
// but not "05". Otherwise the two results of numberOf are compared, not the spellings.
bool matches(Match match, std::string_view entry, const Key& key) {
    if (match == Match::AsText) return entry == key.text;
    return numberOf(entry) == numberOf(key.text);
}

SoundTable::SoundTable(Match match, std::vector<Entry> entries, std::string flagLabel)
    : match_(match), entries_(std::move(entries)), flagLabel_(std::move(flagLabel)) {}

const SoundTable::Entry* SoundTable::find(const Key& number) const {
    for (const auto& entry : entries_)
        if (matches(match_, entry.number, number)) return &entry;
    return nullptr;
}

void SoundTable::play(Form& form, const Key& number) const {
    // Read at every call, so a changed caption counts from the next play on.
    if (!flagLabel_.empty() && form[flagLabel_].caption != "1") return;
    // Hands on the caller's spelling of the number, which under AsNumber may differ from
    // entry->number.
    if (const Entry* entry = find(number)) form.playSound(entry->path, number.text);
}

PictureTable::PictureTable(Match match, std::vector<Entry> entries) : match_(match), entries_(std::move(entries)) {}

const PictureTable::Entry* PictureTable::find(const Key& number) const {
    for (const auto& entry : entries_)
        if (matches(match_, entry.number, number)) return &entry;
    return nullptr;
}

void PictureTable::load(Form& form, const Key& number) const {
    if (const Entry* entry = find(number)) form.loadPicture(entry->target, entry->path);
}

MessageTable::MessageTable(Match match, std::vector<Message> messages)
    : match_(match), messages_(std::move(messages)) {}

namespace {
void assign(Form& form, const Assignment& a) {
    // For the window the property is not looked at: whatever it says, the text becomes the
    // caption.
    if (a.control == form.window().name) {
        form.window().caption = a.text;
        return;
    }
    Control& control = form[a.control];
    switch (a.property) {
        case Property::Caption: control.caption = a.text; break;
        case Property::ToolTip: control.toolTipText = a.text; break;
        case Property::ForeColor: control.foreColor = static_cast<std::uint32_t>(numberOf(a.text)); break;
        case Property::FontSize: control.fontSize = numberOf(a.text); break;
        case Property::FontBold: control.fontBold = a.text == "1" || a.text == "True"; break;
        case Property::BackStyle: control.backStyle = numberOf(a.text) == 0 ? 0 : 1; break;
    }
}
}  // namespace

void MessageTable::show(Form& form, const Key& number, std::string_view language) const {
    for (const auto& message : messages_) {
        if (!matches(match_, message.number, number)) continue;
        for (const auto& [code, assignments] : message.texts) {
            if (code != language) continue;
            // Reached once number and language have both matched, so a request that changes
            // nothing leaves no record.
            if (form.recorder()) form.recorder()->record(MessageRecord{number.text, std::string(language)});
            for (const auto& a : assignments) assign(form, a);
            return;
        }
        // The first message with this number settles the search: a later duplicate is not tried,
        // even when this one lacks the language.
        return;
    }
}

}  // namespace frame
