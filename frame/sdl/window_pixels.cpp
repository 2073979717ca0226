/*
 * Renders the scene off screen at the form's pixel size, turning twips into pixels, and measures
 * text by comparing two such renderings.
 */
#include "frame/sdl/window_pixels.h"

#include "frame/sdl/surface.h"

namespace frame::sdl {

WindowPixels::WindowPixels(Scene& scene, const Form& form)
    : scene_(scene), width_(form.window().width / kTwipsPerPixel), height_(form.window().height / kTwipsPerPixel) {}

std::vector<art::Argb> WindowPixels::draw(SDL_Rect area) {
    auto target = makeSurface(width_, height_);
    scene_.draw(target.get(), area, {0, 0});
    std::vector<art::Argb> out(static_cast<std::size_t>(width_) * height_);
    // The pitch counts bytes and may exceed the row's width, hence the division by 4 for a step in
    // pixels.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out[index(x, y)] = static_cast<const art::Argb*>(target->pixels)[y * target->pitch / 4 + x] | 0xFF000000u;
    return out;
}

// Both masks and drawings cover the whole window, so index() applies to the result. The label's
// own colour is put back before returning.
std::vector<bool> WindowPixels::letters(Control& label, SDL_Rect box) {
    const auto ink = label.foreColor;
    label.foreColor = 0x000000;
    const auto black = draw(box);
    label.foreColor = 0xFFFFFF;
    const auto white = draw(box);
    label.foreColor = ink;
    std::vector<bool> mask(black.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        int change = 0;
        for (int shift : {0, 8, 16}) change += static_cast<int>((white[i] >> shift) & 255) - static_cast<int>((black[i] >> shift) & 255);
        // Three channels can change by 765 in all; 384 is about half, so a change of 128 in each
        // channel counts and 127 does not.
        mask[i] = change >= 3 * 128;
    }
    return mask;
}

}  // namespace frame::sdl
