// Decoded picture files and painted design pictures, kept while they are in
// use. Programs load the same pictures again on every animation tick, so a
// decoded file is kept until the store grows past its budget; a surface
// dropped then is decoded again when it is drawn next. Pictures the screen
// shows are never dropped: the budget grows to hold them, or two large
// pictures on one screen would push each other out at every redraw.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frame/art/canvas.h"
#include "frame/form.h"
#include "frame/media_file.h"
#include "frame/platform.h"
#include "frame/sdl/surface.h"
#include "frame/sdl/wmf_file.h"

namespace frame::sdl {

// The picture files the form's shown images and window show now.
std::vector<std::string> filesShown(const Form& form);

class PictureStore {
public:
    using PainterLookup = std::function<art::Painter(std::string_view)>;
    using ShownLookup = std::function<std::vector<std::string>()>;

    explicit PictureStore(std::size_t budgetBytes = 24u << 20) : budget_(budgetBytes) {}

    // Decodes (or finds) a file; its size, or nullopt when it is no picture.
    std::optional<PixelSize> load(const std::string& path);
    // The surface to draw for a file; null when it no longer decodes. A
    // metafile is drawn at the size it is shown at (`shownAt`, or its own
    // size), again only when that size changes.
    SDL_Surface* file(const std::string& path, std::optional<PixelSize> shownAt = std::nullopt);

    void setPainters(PainterLookup lookup) { painters_ = std::move(lookup); }
    // Tells which files are on screen, so they are kept whatever the budget.
    void setShownFiles(ShownLookup lookup) { shown_ = std::move(lookup); }
    // A design picture painted at its size; null when no painter has the name.
    SDL_Surface* design(const std::string& name, int width, int height);

private:
    struct Entry {
        SurfacePtr surface;  // null when dropped for the budget
        PixelSize size;
        bool drawable = true;  // false for a metafile: drawn again from its records, not decoded
        std::shared_ptr<const wmf::Metafile> metafile;
        unsigned long lastUse = 0;
    };
    Entry* decode(const std::string& path);
    void trim(const std::string& keep);
    void drawMetafile(Entry& entry, const std::string& path, PixelSize shownAt);

    std::size_t budget_;
    std::size_t used_ = 0;
    unsigned long clock_ = 0;
    std::map<std::string, Entry> files_;
    std::map<std::tuple<std::string, int, int>, SurfacePtr> designs_;
    std::set<std::string> reported_;
    PainterLookup painters_;
    ShownLookup shown_;
    MediaFiles media_{"picture", "a placeholder shows instead"};
};

}  // namespace frame::sdl
