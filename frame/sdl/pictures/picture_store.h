// Decoded picture files and painted design pictures, kept while they are in
// use. A picture is never shown larger than its box or the window, so what
// is kept of a file is a view of it: the part a window can show of a
// picture drawn at its own size, or the whole picture at the size of the box
// it is stretched into (see picture_fit.h). Loading a file reads only its
// header; it is decoded when it is first drawn, once, for the view it is
// shown at. Programs load the same pictures
// again on every animation tick, so views are kept until the store grows
// past its budget; a file whose views were dropped is decoded again when it
// is drawn next. Pictures the screen shows are never dropped: the budget
// grows to hold them, or two large pictures on one screen would push each
// other out at every redraw.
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
#include "frame/sdl/pictures/picture_decode.h"
#include "frame/sdl/surface.h"

namespace frame::sdl {

// The picture files the form's shown images and window show now.
std::vector<std::string> filesShown(const Form& form);

class PictureStore {
public:
    using PainterLookup = std::function<art::Painter(std::string_view)>;
    using ShownLookup = std::function<std::vector<std::string>()>;

    explicit PictureStore(std::size_t budgetBytes = 24u << 20) : budget_(budgetBytes) {}

    // How a file is drawn: stretched into `box`, or at its own size from the
    // box's top-left corner, on a surface of `area` pixels.
    struct Shown {
        SDL_Rect box;
        bool stretched = false;
        PixelSize area;
    };

    // A file's own size from its header, or nullopt when it is no picture
    // as far as its header and length tell. Nothing is decoded until the
    // file is drawn, at the size it is shown.
    std::optional<PixelSize> load(const std::string& path);
    // The surface to draw for a file shown so (or whole, at its own size);
    // null when it does not decode. A view is made again only when none
    // kept serves: a larger part at the same size, or for a decoded picture
    // the whole of it at a larger size, which the blit scales down.
    SDL_Surface* file(const std::string& path, std::optional<Shown> shown = std::nullopt);

    void setPainters(PainterLookup lookup) { painters_ = std::move(lookup); }
    // Tells which files are on screen, so they are kept whatever the budget.
    void setShownFiles(ShownLookup lookup) { shown_ = std::move(lookup); }
    // A design picture painted at its size; null when no painter has the name.
    SDL_Surface* design(const std::string& name, int width, int height);

    // Pictures decoded and metafiles drawn so far, and the bytes of the
    // views kept now.
    std::size_t decodes() const { return decodes_; }
    std::size_t bytesKept() const { return used_; }

private:
    struct View {
        Fit fit;
        SurfacePtr surface;
    };
    struct Entry {
        PixelSize size;
        bool metafile = false;  // drawn at each size exactly, not scaled by the blit
        std::vector<View> views;  // none when dropped for the budget
        unsigned long lastUse = 0;
    };
    // The view for `wanted` made from the file; null, with the file
    // forgotten and refused, when it does not decode.
    SDL_Surface* decode(const std::string& path, const Fit& wanted);
    void forget(const std::string& path);
    void keep(Entry& entry, const std::string& path, View view);
    Fit fitFor(const Entry& entry, const Shown& shown) const;
    void trim(const std::string& keep);

    std::size_t budget_;
    std::size_t used_ = 0;
    std::size_t decodes_ = 0;
    unsigned long clock_ = 0;
    std::map<std::string, Entry> files_;
    std::map<std::tuple<std::string, int, int>, SurfacePtr> designs_;
    std::set<std::string> reported_;
    PainterLookup painters_;
    ShownLookup shown_;
    MediaFiles media_{"picture", "a placeholder shows instead", kMaxPictureFileBytes};

    // A header lies in a file's first bytes (a JPEG's after its metadata).
    static constexpr std::size_t kHeaderBytes = 64 << 10;
};

}  // namespace frame::sdl
