#include "frame/sdl/pictures/picture_store.h"

#include <algorithm>
#include <iostream>

#include "frame/sdl/metafile/wmf_play.h"
#include "frame/sdl/pictures/picture_decode.h"
#include "frame/sdl/pictures/picture_header.h"

namespace frame::sdl {

namespace {

std::size_t bytesOf(const SurfacePtr& s) { return s ? static_cast<std::size_t>(s->pitch) * s->h : 0; }

}  // namespace

std::vector<std::string> filesShown(const Form& form) {
    std::vector<std::string> files;
    if (form.window().picture.from == Picture::From::File) files.push_back(form.window().picture.source);
    for (const Control& c : form.controls())
        if (c.kind() == Kind::Image && c.picture.from == Picture::From::File && form.shown(c))
            files.push_back(c.picture.source);
    return files;
}

namespace {

bool covers(PixelSize a, PixelSize b) { return a.width >= b.width && a.height >= b.height; }
bool same(PixelSize a, PixelSize b) { return a.width == b.width && a.height == b.height; }

// Whether pixels kept for one fit draw what another asks for.
bool serves(const Fit& kept, const Fit& wanted, bool decoded) {
    if (same(kept.size, wanted.size) && covers(kept.part, wanted.part)) return true;
    return decoded && kept.isWhole() && wanted.isWhole() && covers(kept.size, wanted.size);
}

// The part of a picture drawn at its own size from `at` on a surface of
// `area` pixels that can show: from its left or top edge (a picture lying
// partly off the surface needs more), so that it holds wherever it moves.
int partShown(int own, int at, int area) { return std::clamp(area - std::min(at, 0), 1, own); }

}  // namespace

std::optional<PixelSize> PictureStore::load(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        // A program told to end (SIGTERM, its window closed) reads nothing
        // more: a handler that loads a dozen large pictures would keep the
        // event loop from ending it.
        if (SDL_QuitRequested()) return std::nullopt;
        auto start = media_.readStart(path, kHeaderBytes);
        if (!start) return std::nullopt;
        PictureHeader header = readPictureHeader(start->bytes, start->length);
        if (header.needsMore) {
            auto all = media_.read(path);
            if (!all) return std::nullopt;
            header = readPictureHeader(*all, all->size());
        }
        if (!header.size) {
            media_.refuse(path, describe(header.fault));
            return std::nullopt;
        }
        Entry entry;
        entry.size = *header.size;
        entry.metafile = header.format == PictureFormat::Wmf;
        it = files_.emplace(path, std::move(entry)).first;
    }
    it->second.lastUse = ++clock_;
    return it->second.size;
}

SDL_Surface* PictureStore::decode(const std::string& path, const Fit& wanted) {
    if (SDL_QuitRequested()) return nullptr;
    auto bytes = media_.read(path);
    PictureFault fault;
    std::optional<DecodedPicture> picture;
    if (bytes) {
        ++decodes_;
        picture = decodePicture(std::move(*bytes), [&wanted](PixelSize) { return wanted; }, &fault);
    }
    if (!picture) {
        if (bytes) media_.refuse(path, describe(fault));
        forget(path);
        return nullptr;
    }
    Entry& entry = files_[path];
    // The file may have changed since it was loaded.
    entry.size = picture->size;
    entry.metafile = picture->metafile != nullptr;
    // A metafile's records (up to 32 MB) are not kept: it is read again for
    // another view, as a decoded picture is.
    if (picture->metafile) {
        bool whole = true;
        picture->surface = surfaceOf(wmf::drawMetafile(*picture->metafile, wanted, &whole));
        if (!whole) picture->flaw = PictureFault{PictureFault::Kind::OverDrawingWork, PictureFormat::Wmf, {}};
    }
    if (picture->flaw) media_.sayPartial(path, describe(*picture->flaw));
    SDL_Surface* surface = picture->surface.get();
    if (surface) keep(entry, path, {wanted, std::move(picture->surface)});
    return surface;
}

void PictureStore::forget(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) return;
    for (const View& view : it->second.views) used_ -= bytesOf(view.surface);
    files_.erase(it);
}

void PictureStore::keep(Entry& entry, const std::string& path, View view) {
    // A view that serves all another served replaces it.
    for (auto it = entry.views.begin(); it != entry.views.end();) {
        if (serves(view.fit, it->fit, !entry.metafile)) {
            used_ -= bytesOf(it->surface);
            it = entry.views.erase(it);
        } else {
            ++it;
        }
    }
    used_ += bytesOf(view.surface);
    entry.views.push_back(std::move(view));
    trim(path);
}

Fit PictureStore::fitFor(const Entry& entry, const Shown& shown) const {
    const PixelSize own = entry.size;
    if (!shown.stretched)
        return {own, {partShown(own.width, shown.box.x, shown.area.width), partShown(own.height, shown.box.y, shown.area.height)}};
    // A metafile is drawn at the size of its box; a decoded picture is kept
    // no larger than itself nor than the surface, and the blit scales it.
    if (entry.metafile)
        return Fit::whole({std::clamp(shown.box.w, 1, kMaxPictureSide), std::clamp(shown.box.h, 1, kMaxPictureSide)});
    return Fit::whole({std::clamp(std::min(shown.box.w, shown.area.width), 1, own.width),
                       std::clamp(std::min(shown.box.h, shown.area.height), 1, own.height)});
}

void PictureStore::trim(const std::string& keep) {
    if (used_ <= budget_) return;
    std::vector<std::string> kept = shown_ ? shown_() : std::vector<std::string>{};
    kept.push_back(keep);
    auto isKept = [&kept](const std::string& path) { return std::find(kept.begin(), kept.end(), path) != kept.end(); };
    while (used_ > budget_) {
        auto oldest = files_.end();
        for (auto it = files_.begin(); it != files_.end(); ++it)
            if (!it->second.views.empty() && !isKept(it->first) &&
                (oldest == files_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == files_.end()) return;
        for (const View& view : oldest->second.views) used_ -= bytesOf(view.surface);
        oldest->second.views.clear();
    }
}

SDL_Surface* PictureStore::file(const std::string& path, std::optional<Shown> shown) {
    if (!load(path)) return nullptr;
    Entry& entry = files_.at(path);
    const Fit wanted = shown ? fitFor(entry, *shown) : Fit::whole(entry.size);
    for (View& view : entry.views)
        if (serves(view.fit, wanted, !entry.metafile)) return view.surface.get();
    return decode(path, wanted);
}

SDL_Surface* PictureStore::design(const std::string& name, int width, int height) {
    const auto key = std::make_tuple(name, width, height);
    if (auto it = designs_.find(key); it != designs_.end()) return it->second.get();
    SurfacePtr surface;
    if (art::Painter paint = painters_ ? painters_(name) : art::Painter{}) {
        art::Canvas canvas(width, height);
        paint(canvas);
        surface = surfaceOf(canvas);
    } else if (reported_.insert("design:" + name).second) {
        std::cerr << "no painter for the design picture \"" << name << "\": shown as a placeholder\n";
    }
    return designs_.emplace(key, std::move(surface)).first->second.get();
}

}  // namespace frame::sdl
