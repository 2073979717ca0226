// One control of a window: the properties programs read and write, in twips
// and &HBBGGRR colours. Controls are declared in a design table and never
// created or destroyed at run time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

class Form;

enum class Kind { Label, Image, Timer, Frame, TextBox, CommandButton, Menu, Line, Shape, DriveList };

constexpr int kTwipsPerPixel = 15;

// A picture held by an image or the window. Design pictures are drawn by the
// project's own painters, named by `source`; file pictures come from the media
// tree; a placeholder stands in for a file that could not be read.
struct Picture {
    enum class From { None, Design, File, Placeholder };
    From from = From::None;
    std::string source;  // painter name, or resolved file path
    int widthPx = 0;
    int heightPx = 0;

    static Picture design(std::string painter, int widthPx, int heightPx) {
        return {From::Design, std::move(painter), widthPx, heightPx};
    }
    bool empty() const { return from == From::None; }
    bool operator==(const Picture&) const = default;
};

// A font as designs give it. Controls start with the window's font and keep
// it unless their design names their own.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false, italic = false, underline = false;
    bool operator==(const Font&) const = default;
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// The properties programs read and write at run time. Everything here is
// compared as a whole to decide whether a control is drawn again, so a
// property added here is redrawn when it changes without further ado.
struct Properties {
    std::string caption;
    std::string text;  // text box
    bool visible = true;
    int left = 0, top = 0, width = 0, height = 0;
    std::uint32_t foreColor = 0x80000012;  // button text
    std::uint32_t backColor = 0x8000000F;  // button face
    int backStyle = 1;                     // 0 transparent, 1 opaque
    int borderStyle = 0;
    int alignment = 0;  // 0 left, 1 right, 2 centred
    std::string fontName = "MS Sans Serif";
    double fontSize = 8.25;
    bool fontBold = false, fontItalic = false, fontUnderline = false;
    int dragMode = 0;
    std::string toolTipText;
    int mousePointer = 0;
    Picture picture;
    bool stretch = false;
    bool multiLine = false;
    int maxLength = 0;
    std::size_t caret = 0;  // byte offset into text
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends
    std::uint32_t borderColor = 0x0;
    int borderWidth = 1;
    ShapeKind shape = ShapeKind::Rectangle;
    int fillStyle = 1;  // 0 solid, 1 transparent
    std::uint32_t fillColor = 0x0;
    std::string shortcut;  // menu entries: "F3", "Ctrl+Q"
    std::vector<std::string> driveEntries;

    bool operator==(const Properties&) const = default;
};

class Control : public Properties {
public:
    Control(std::string name, Kind kind);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const std::string& container() const { return container_; }

    // Enabled and Interval have side effects on timers, so they go through setters.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);

    bool windowed() const;  // text boxes, buttons, frames and drive lists lie above labels and images
    bool takesMouse() const;

    // Design-table builders, so a window reads as one table.
    Control& in(std::string frameName) { container_ = std::move(frameName); return *this; }
    Control& at(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; return *this; }
    Control& withCaption(std::string s) { caption = std::move(s); return *this; }
    Control& withText(std::string s) { text = std::move(s); return *this; }
    Control& fore(std::uint32_t c) { foreColor = c; return *this; }
    Control& back(std::uint32_t c) { backColor = c; backStyle = 1; return *this; }
    Control& transparent() { backStyle = 0; return *this; }
    // The control's own font; without it the control takes its frame's or the window's.
    Control& font(double size, bool bold = false, std::string name = "MS Sans Serif") {
        fontSize = size; fontBold = bold; fontName = std::move(name); ownFont_ = true; return *this;
    }
    // Italic or underlined, on top of the font the control has or takes.
    Control& italic() { fontItalic = true; return *this; }
    Control& underline() { fontUnderline = true; return *this; }
    Control& align(int a) { alignment = a; return *this; }
    Control& bordered() { borderStyle = 1; return *this; }
    Control& hidden() { visible = false; return *this; }
    Control& disabled() { enabled_ = false; return *this; }
    Control& draggable() { dragMode = 1; return *this; }
    Control& tip(std::string s) { toolTipText = std::move(s); return *this; }
    Control& cross() { mousePointer = 2; return *this; }
    Control& showing(Picture p) { picture = std::move(p); return *this; }
    Control& stretched() { stretch = true; return *this; }
    Control& every(int ms) { interval_ = ms; return *this; }
    Control& stopped() { enabled_ = false; return *this; }
    Control& ends(int ax1, int ay1, int ax2, int ay2) { x1 = ax1; y1 = ay1; x2 = ax2; y2 = ay2; return *this; }
    Control& border(std::uint32_t c, int w = 1) { borderColor = c; borderWidth = w; return *this; }
    Control& filled(std::uint32_t c) { fillColor = c; fillStyle = 0; return *this; }
    Control& shaped(ShapeKind k) { shape = k; return *this; }
    Control& multiline() { multiLine = true; return *this; }
    Control& maxLen(int n) { maxLength = n; return *this; }
    Control& key(std::string s) { shortcut = std::move(s); return *this; }

private:
    friend class Form;
    std::string name_;
    Kind kind_;
    std::string container_;
    bool enabled_ = true;
    bool ownFont_ = false;
    int interval_ = 0;
    long long due_ = -1;  // next tick on the frame's clock, -1 when not counting
    Form* form_ = nullptr;
};

// Design-table constructors, named after the control kinds.
Control label(std::string name);
Control image(std::string name);
Control timer(std::string name, int intervalMs);
Control frameBox(std::string name);
Control textBox(std::string name);
Control button(std::string name);
Control menu(std::string name, std::string caption);
Control line(std::string name);
Control shapeCtl(std::string name);
Control driveList(std::string name);
// A hidden state label: an invisible label whose caption is a game variable.
Control stateLabel(std::string name, std::string caption);

}  // namespace frame
