// The numbered tables every program keeps: sounds (`son`), pictures
// (`skeud`), messages (`msg`) and number words (`niv`). Each program builds
// its own tables from these; entries are looked up in table order, the first
// match winning, and a missing entry changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frame {

class Form;

// An entry number as callers pass it: the text of its digits or an integer.
struct Key {
    std::string text;
    Key(int n) : text(std::to_string(n)) {}
    Key(const char* s) : text(s) {}
    Key(std::string_view s) : text(s) {}
    Key(const std::string& s) : text(s) {}
};

enum class Match { AsText, AsNumber };

bool matches(Match match, std::string_view entry, const Key& key);

class SoundTable {
public:
    struct Entry {
        std::string number;
        std::string path;
    };
    // With a flag label, sounds play only while its caption is exactly "1".
    SoundTable(Match match, std::vector<Entry> entries, std::string flagLabel = {});
    void play(Form& form, const Key& number) const;
    const Entry* find(const Key& number) const;

private:
    Match match_;
    std::vector<Entry> entries_;
    std::string flagLabel_;
};

class PictureTable {
public:
    struct Entry {
        std::string number;
        std::string target;  // an image, or the window's name
        std::string path;    // empty clears the picture
    };
    PictureTable(Match match, std::vector<Entry> entries);
    void load(Form& form, const Key& number) const;
    const Entry* find(const Key& number) const;

private:
    Match match_;
    std::vector<Entry> entries_;
};

// BackStyle takes "0" (transparent) or "1" (opaque).
enum class Property { Caption, ToolTip, ForeColor, FontSize, FontBold, BackStyle };

struct Assignment {
    std::string control;  // a control, or the window's name for its caption
    std::string text;
    Property property = Property::Caption;
};

struct Message {
    std::string number;
    // Per language code, the assignments made in order.
    std::vector<std::pair<std::string, std::vector<Assignment>>> texts;
};

class MessageTable {
public:
    MessageTable(Match match, std::vector<Message> messages);
    explicit MessageTable(std::vector<Message> messages) : MessageTable(Match::AsText, std::move(messages)) {}
    // Sets message `number` in `language`; an unknown number or a language
    // without a text leaves everything as it was.
    void show(Form& form, const Key& number, std::string_view language) const;

private:
    Match match_;
    std::vector<Message> messages_;
};

}  // namespace frame
