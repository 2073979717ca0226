/*
 * Keeps picture files and painted design pictures by name and hands out borrowed surfaces to draw.
 * A file is read and decoded on its first request or once its surface was dropped; each successful
 * request stamps its entry from a running counter, which gives trim its least recently used order.
 * Replacing a file's surface takes the old bytes off the total, adds the new ones, then trims.
 * Design surfaces stay outside that total and are never dropped.
 */
#include "frame/sdl/picture_store.h"

#include <algorithm>
#include <iostream>

#include "frame/sdl/picture_decode.h"
#include "frame/sdl/wmf_play.h"

namespace frame::sdl {

namespace {

// Pitch times height, so row padding counts. A null surface is 0 bytes, which lets callers
// subtract an old surface without testing for one.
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

PictureStore::Entry* PictureStore::decode(const std::string& path) {
    const auto bytes = media_.read(path);
    if (!bytes) return nullptr;
    auto picture = decodePicture(*bytes);
    if (!picture) {
        media_.refuse(path, "no BMP, JPG, GIF or WMF picture of at most " + std::to_string(kMaxPictureSide) + " pixels a side");
        return nullptr;
    }
    Entry& entry = files_[path];
    // The path may already have an entry with a surface, whose bytes must leave the total before
    // the surface is replaced.
    used_ -= bytesOf(entry.surface);
    entry.surface = std::move(picture->surface);
    entry.size = picture->size;
    // False for a metafile, so file() does not take its missing surface for a dropped one and
    // decode it again.
    entry.drawable = entry.surface != nullptr;
    entry.metafile = std::move(picture->metafile);
    used_ += bytesOf(entry.surface);
    // The entry's stamp is renewed only after this returns, so unless named here the new surface
    // could be the first one dropped.
    trim(path);
    return &entry;
}

void PictureStore::trim(const std::string& keep) {
    if (used_ <= budget_) return;
    std::vector<std::string> kept = shown_ ? shown_() : std::vector<std::string>{};
    kept.push_back(keep);
    auto isKept = [&kept](const std::string& path) { return std::find(kept.begin(), kept.end(), path) != kept.end(); };
    while (used_ > budget_) {
        auto oldest = files_.end();
        for (auto it = files_.begin(); it != files_.end(); ++it)
            if (it->second.surface && !isKept(it->first) &&
                (oldest == files_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        // Everything left is shown or just asked for, so the total stays over budget: one 4096 by
        // 4096 surface at 4 bytes a pixel takes 64 MiB against the default 24.
        if (oldest == files_.end()) return;
        used_ -= bytesOf(oldest->second.surface);
        // Only the surface goes. The entry keeps its size, so load() still answers without
        // decoding.
        oldest->second.surface.reset();
    }
}

std::optional<PixelSize> PictureStore::load(const std::string& path) {
    auto it = files_.find(path);
    Entry* entry = (it != files_.end()) ? &it->second : decode(path);
    if (!entry) return std::nullopt;
    entry->lastUse = ++clock_;
    return entry->size;
}

SDL_Surface* PictureStore::file(const std::string& path, std::optional<PixelSize> shownAt) {
    auto it = files_.find(path);
    Entry* entry = (it != files_.end()) ? &it->second : nullptr;
    // A surface dropped to keep within budget is decoded again.
    if (!entry || (entry->drawable && !entry->surface)) entry = decode(path);
    if (!entry) return nullptr;
    entry->lastUse = ++clock_;
    if (entry->metafile) drawMetafile(*entry, path, shownAt.value_or(entry->size));
    return entry->surface.get();
}

void PictureStore::drawMetafile(Entry& entry, const std::string& path, PixelSize shownAt) {
    const int w = std::clamp(shownAt.width, 1, kMaxPictureSide), h = std::clamp(shownAt.height, 1, kMaxPictureSide);
    if (entry.surface && entry.surface->w == w && entry.surface->h == h) return;
    used_ -= bytesOf(entry.surface);
    entry.surface = surfaceOf(wmf::drawMetafile(*entry.metafile, w, h));
    used_ += bytesOf(entry.surface);
    trim(path);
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
    // A null surface is stored too, so a name without a painter is not looked up again at this
    // size.
    return designs_.emplace(key, std::move(surface)).first->second.get();
}

}  // namespace frame::sdl
