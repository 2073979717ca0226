/*
 * Turns SDL events into calls on the form, and the form's state into pixels in the window. Mouse
 * positions become content pixels and then twips before the form is asked what lies there. Drawing
 * runs through present(), which gathers one dirty rectangle from the damage, the menu, the held
 * button and the overlays, and repaints that part. With logical_ set, the scene goes to an
 * off-screen surface that is scaled to the window and no menu bar is drawn; without it, the scene
 * goes straight to the window's surface, below the bar. A null window_ after construction means
 * the other calls must not be made.
 */
#include "frame/sdl/screen.h"

#include <algorithm>
#include <cmath>

#include "frame/sdl/colours.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/key_codes.h"
#include "frame/sdl/text_draw.h"
#include "frame/utf8.h"

namespace frame::sdl {

namespace {
constexpr Uint64 kTipDelayMs = 700;
constexpr int kTipBelow = 20;  // clear of the pointer's arrow

SDL_Rect displayBounds() {
    SDL_Rect bounds{0, 0, 640, 480};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) bounds = {0, 0, 640, 480};
    return bounds;
}

// Smooth where SDL can filter (both 32-bit, one format), else SDL's own
// nearest-pixel stretch.
void scaleOnto(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& box) {
    // SDL_BlitScaled writes the clipped rectangle back through its last argument, so it is given a
    // copy of the box.
    SDL_Rect where = box;
    // A filtered stretch that fails also falls through to the plain blit.
    if (from->format->format == to->format->format && to->format->BytesPerPixel == 4 &&
        SDL_SoftStretchLinear(from, nullptr, to, &where) == 0)
        return;
    SDL_BlitScaled(from, nullptr, to, &where);
}
}  // namespace

SDL_Rect fittedBox(SDL_Point area, SDL_Point screen) {
    // The smaller ratio is the one at which both sides still fit: 640 by 480 on 1920 by 1080 gives
    // min(3, 2.25), so a box of 1440 by 1080 at x 240, y 0.
    const double scale = std::min(static_cast<double>(screen.x) / std::max(1, area.x),
                                  static_cast<double>(screen.y) / std::max(1, area.y));
    const int w = std::min(screen.x, static_cast<int>(std::lround(area.x * scale)));
    const int h = std::min(screen.y, static_cast<int>(std::lround(area.y * scale)));
    return {(screen.x - w) / 2, (screen.y - h) / 2, w, h};
}

SDL_Point fromScreen(SDL_Point at, SDL_Point area, const SDL_Rect& box) {
    // Through the middle of the screen pixel, so each maps where its middle is shown.
    const auto back = [](int v, int origin, int shown, int size) {
        // floor, not a plain cast, keeps pixels left of the box outside the area. With 640 shown
        // as 1440 from x 240, pixel 240 gives 0.22 and so 0, while pixel 239 gives -0.22 and so
        // -1; a cast would turn that into 0, a hit on the first column.
        return static_cast<int>(std::floor((v - origin + 0.5) * size / std::max(1, shown)));
    };
    return {back(at.x, box.x, box.w, area.x), back(at.y, box.y, box.h, area.y)};
}

Screen::Screen(Form& form, PictureStore& pictures, FontBook& fonts, SdlPlatform& platform)
    : form_(form), platform_(platform), fonts_(fonts), scene_(form, pictures, fonts), damage_(form), menu_(form, fonts) {
    const WindowDesign& w = form_.window();
    const Uint32 flags = w.bordered ? SDL_WINDOW_RESIZABLE : (SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    const SDL_Rect box = windowBox();
    // Created hidden, so that show() can run its startup steps before the window appears.
    window_ = SDL_CreateWindow(w.caption.c_str(), box.x, box.y, box.w, box.h, flags | SDL_WINDOW_HIDDEN);
    if (!window_) return;
    title_ = w.caption;
    // Needs window_ to exist, since the play area takes its pixel format from the window's
    // surface.
    resetScale();
}

Screen::~Screen() {
    // Both cursors are made on first use in updateCursor(), so either may still be null here.
    if (cross_) SDL_FreeCursor(cross_);
    if (arrow_) SDL_FreeCursor(arrow_);
    // The surface from SDL_GetWindowSurface belongs to the window and goes with it; it must not be
    // freed separately.
    if (window_) SDL_DestroyWindow(window_);
}

// Top-left, at the design's size (a maximised design fills the screen); a
// switched display fills the screen with the play area scaled to it.
SDL_Rect Screen::windowBox() const {
    const WindowDesign& w = form_.window();
    const SDL_Rect screen = displayBounds();
    if (w.maximised || platform_.displayRequest()) return screen;
    return {screen.x, screen.y, w.width / kTwipsPerPixel, w.height / kTwipsPerPixel};
}

// The play area is drawn in the window's own pixel format, so that it scales
// onto the window with filtering.
void Screen::resetScale() {
    const SDL_Rect screen = displayBounds();
    logical_.reset();
    // A request for the screen's own size needs no scaling, so logical_ stays null and the scene
    // is drawn straight onto the window.
    if (auto request = platform_.displayRequest(); request && (request->width != screen.w || request->height != screen.h)) {
        SDL_Surface* window = SDL_GetWindowSurface(window_);
        logical_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, request->width), std::max(1, request->height), 32,
                                                      window ? window->format->format : kPixelFormat));
    }
    // A new surface holds no earlier picture, and neither does the window after a change of mode,
    // so everything must be drawn again.
    damage_.invalidate();
}

SDL_Rect Screen::playBox() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    // Reads logical_ unchecked: call this only while a scaled play area exists.
    return fittedBox({logical_->w, logical_->h}, {w, h});
}

void Screen::applyDisplayRequest() {
    // Taking the change clears it, so one switch resizes the window once.
    if (!platform_.takeDisplayChange()) return;
    const SDL_Rect box = windowBox();
    SDL_SetWindowSize(window_, box.w, box.h);
    SDL_SetWindowPosition(window_, box.x, box.y);
    // Comes after the resize, because SDL replaces the window's surface then and resetScale()
    // reads the format from it.
    resetScale();
}

void Screen::show(const StartupHandOver& startup) {
    startup.beforeShow(window_);
    SDL_ShowWindow(window_);
    startup.afterShow(window_);
    present();
}

std::optional<std::uint32_t> Screen::lastUserTime() const { return sdl::lastUserTime(window_); }

SDL_Point Screen::toContent(int x, int y) const {
    if (logical_) return fromScreen({x, y}, {logical_->w, logical_->h}, playBox());
    // Points on the menu bar come out with a negative y: under a bar 20 high, window y 5 becomes
    // -15.
    return {x, y - menu_.height()};
}

SDL_Rect Screen::outlineBox() const {
    const Control* source = form_.dragSource();
    if (!source) return {0, 0, 0, 0};
    const SDL_Rect r = pixelsOf(form_.absoluteRect(*source));
    // Subtracting grab_ keeps the outline under the pointer at the spot where the control was
    // seized. A control at (100, 50) seized at (110, 55) has grab_ (10, 5), so a pointer at (200,
    // 100) puts the outline at (190, 95).
    return {pointer_.x - grab_.x, pointer_.y - grab_.y, r.w, r.h};
}

SDL_Rect placeTip(SDL_Point pointer, SDL_Point size, SDL_Point area) {
    // For a tip of 100 by 17 in an area of 640 by 480 and a pointer at (630, 470), x 630 would end
    // at 730 and flips to 530, and y 490 would end at 507 and flips to 453.
    SDL_Rect tip{pointer.x, pointer.y + kTipBelow, size.x, size.y};
    if (tip.x + tip.w > area.x) tip.x = pointer.x - tip.w;
    if (tip.y + tip.h > area.y) tip.y = pointer.y - tip.h;
    // The lower bound is applied last, so a tip wider than the area starts at 0 and loses its end,
    // not its beginning.
    tip.x = std::max(0, std::min(tip.x, area.x - tip.w));
    tip.y = std::max(0, std::min(tip.y, area.y - tip.h));
    return tip;
}

SDL_Point Screen::contentSize() const {
    if (logical_) return {logical_->w, logical_->h};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h - menu_.height()};
}

SDL_Rect Screen::tipBox() {
    if (!tipShown_ || !tipControl_) return {0, 0, 0, 0};
    TTF_Font* font = fonts_.font({});
    // The 8 and 4 added here are margins on both sides of the text; drawOverlays() starts the text
    // at half of each, 4 across and 2 down, so the numbers must change together.
    const int w = textWidth(font, tipControl_->toolTipText) + 8;
    const int h = (font ? TTF_FontLineSkip(font) : 12) + 4;
    return placeTip(pointer_, {w, h}, contentSize());
}

SDL_Rect Screen::overlays() {
    const SDL_Point origin{0, logical_ ? 0 : menu_.height()};
    // One rectangle around both overlays lets present() compare a single value with what it showed
    // last.
    return unite(offset(outlineBox(), origin), offset(tipBox(), origin));
}

void Screen::drawOverlays(SDL_Surface* target) {
    // Must match the origin in overlays(), or the overlays would be drawn outside the area marked
    // dirty for them.
    const SDL_Point origin{0, logical_ ? 0 : menu_.height()};
    const SDL_Rect outline = offset(outlineBox(), origin);
    if (!isEmpty(outline)) {
        // A dotted double frame shows on any background.
        for (int i = 0; i < 2; ++i) {
            const SDL_Rect r{outline.x + i, outline.y + i, outline.w - 2 * i, outline.h - 2 * i};
            for (int x = r.x; x < r.x + r.w; ++x) {
                // Halving the coordinate makes dashes two pixels long: with i 0, x 0 and 1 are
                // white, 2 and 3 black. Adding i shifts the inner frame's dashes by one pixel
                // against the outer ones.
                const art::Argb c = ((x + i) / 2) % 2 ? art::rgb(0, 0, 0) : art::rgb(255, 255, 255);
                fill(target, {x, r.y, 1, 1}, c);
                fill(target, {x, r.y + r.h - 1, 1, 1}, c);
            }
            for (int y = r.y; y < r.y + r.h; ++y) {
                const art::Argb c = ((y + i) / 2) % 2 ? art::rgb(0, 0, 0) : art::rgb(255, 255, 255);
                fill(target, {r.x, y, 1, 1}, c);
                fill(target, {r.x + r.w - 1, y, 1, 1}, c);
            }
        }
    }
    const SDL_Rect tip = offset(tipBox(), origin);
    if (!isEmpty(tip)) {
        fill(target, tip, colourOf(0x80000018));
        frameRect(target, tip, art::rgb(0, 0, 0));
        drawLine(target, fonts_.font({}), tip.x + 4, tip.y + 2, tipControl_->toolTipText, colourOf(0x80000017));
    }
}

void Screen::present() {
    // Fetched anew on each call, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (form_.window().caption != title_) {
        title_ = form_.window().caption;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
    // Done before overlays() is measured, so that a tip dropped now has its old place repainted in
    // this same pass.
    dropStaleTip();
    SDL_Surface* target = logical_ ? logical_.get() : surface;
    const int bar = logical_ ? 0 : menu_.height();
    const SDL_Rect content{0, 0, target->w, target->h - bar};
    // Must precede collect(), so that the invalidation counts for this drawing.
    if (scene_.stylesChanged()) damage_.invalidate();
    // Damage is reckoned in content pixels; the offset moves it below the menu bar into target
    // pixels.
    SDL_Rect dirty = offset(damage_.collect(content), {0, bar});

    const std::string signature = menu_.signature();
    if (!logical_ && signature != menuSignature_) {
        // An open menu covers content below the bar, so opening, changing or closing one repaints
        // the whole target. menuWasOpen_ catches the closing, when isOpen() is already false.
        dirty = (menuWasOpen_ || menu_.isOpen()) ? SDL_Rect{0, 0, target->w, target->h}
                                                 : unite(dirty, {0, 0, target->w, bar});
        menuSignature_ = signature;
        menuWasOpen_ = menu_.isOpen();
    }
    // A held command button looks pushed in while the pointer is over it.
    const Control* pushed = heldButton_ && form_.hitTest(pointer_.x * kTwipsPerPixel, pointer_.y * kTwipsPerPixel) == heldButton_
                                ? heldButton_ : nullptr;
    if (pushed != shownPushed_) {
        // Both buttons are repainted: the one newly pushed goes in and the one shown pushed before
        // comes out. Either may be null.
        for (const Control* button : {pushed, shownPushed_})
            if (button) dirty = unite(dirty, offset(pixelsOf(form_.absoluteRect(*button)), {0, bar}));
        shownPushed_ = pushed;
        scene_.setPushed(pushed);
    }
    const SDL_Rect overlayNow = overlays();
    if (!SDL_RectEquals(&overlayNow, &shownOverlays_)) {
        // The old place is repainted to uncover the scene, the new one to receive the overlay.
        dirty = unite(dirty, unite(shownOverlays_, overlayNow));
        shownOverlays_ = overlayNow;
    }
    SDL_Rect screenArea{0, 0, target->w, target->h};
    // A dragged outline can reach past the edges, so the rectangle is cut to the target; if
    // nothing is left, the window is not updated.
    if (!SDL_IntersectRect(&dirty, &screenArea, &dirty)) return;

    scene_.draw(target, dirty, {0, bar});
    {
        // The scene is drawn first because the menu and the overlays lie on top of it; the clip
        // holds both to the part repainted beneath them.
        ClipScope clip(target, dirty);
        if (!logical_) menu_.draw(target, target->w);
        drawOverlays(target);
    }
    if (logical_) {
        // Scaled alike both ways, centred, in black bands as a monitor shows
        // a picture of another shape.
        const SDL_Rect box = playBox();
        const int right = box.x + box.w, bottom = box.y + box.h;
        // The side bands run the full height, and the upper and lower ones span just the box's
        // width. For a box of 1440 by 1080 at x 240 on 1920 by 1080, the sides are 240 wide each
        // and the other two are empty.
        for (const SDL_Rect& band : {SDL_Rect{0, 0, box.x, surface->h}, SDL_Rect{right, 0, surface->w - right, surface->h},
                                     SDL_Rect{box.x, 0, box.w, box.y}, SDL_Rect{box.x, bottom, box.w, surface->h - bottom}})
            fill(surface, band, art::rgb(0, 0, 0));
        scaleOnto(logical_.get(), surface, box);
        SDL_UpdateWindowSurface(window_);
    } else {
        // Without scaling, nothing outside the dirty rectangle was touched, so that part alone is
        // sent to the screen.
        SDL_UpdateWindowSurfaceRects(window_, &dirty, 1);
    }
}

void Screen::updateCursor(const Control* over) {
    const bool cross = over && over->mousePointer == 2;
    // Motion events come in quick succession, so SDL is called just when the shape changes.
    if (cross == crossShown_) return;
    if (!cross_) cross_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(cross ? cross_ : arrow_);
    crossShown_ = cross;
}

void Screen::hideTip() {
    tipControl_ = nullptr;
    tipShown_ = false;
}

// A tip belongs under the pointer: when its control is hidden, or moves or
// is covered so that the pointer no longer rests on it, the tip goes at once
// and comes back only when the pointer moves onto a control again.
void Screen::dropStaleTip() {
    if (!tipControl_) return;
    if (!form_.shown(*tipControl_) ||
        form_.hitTest(pointer_.x * kTwipsPerPixel, pointer_.y * kTwipsPerPixel) != tipControl_)
        hideTip();
}

void Screen::pointerMoved(int x, int y) {
    // A motion the menu takes stops here: pointer_ keeps its last content position and the form
    // hears nothing of it.
    if (!logical_ && menu_.mouseMove(x, y, SDL_GetWindowSurface(window_)->w)) {
        hideTip();
        return;
    }
    pointer_ = toContent(x, y);
    const int tx = pointer_.x * kTwipsPerPixel, ty = pointer_.y * kTwipsPerPixel;
    const Control* over = form_.hitTest(tx, ty);
    // No tip while the button is held: the pupil is clicking or dragging.
    if (buttonHeld_) {
        hideTip();
    } else if (over != tipControl_) {
        hideTip();
        tipControl_ = over;
        hoverSince_ = SDL_GetTicks64();
    }
    updateCursor(over);
    form_.mouseMove(tx, ty);
}

// A click or a key puts the tip away until the pointer moves again.
void Screen::mouseDown(int x, int y) {
    hideTip();
    buttonHeld_ = true;
    if (!logical_ && menu_.mouseDown(x, y, SDL_GetWindowSurface(window_)->w)) return;
    pointer_ = toContent(x, y);
    const Control* hit = form_.hitTest(pointer_.x * kTwipsPerPixel, pointer_.y * kTwipsPerPixel);
    // Remembered until release even if the pointer slides off; present() tests the position again
    // to decide whether the button looks pushed.
    heldButton_ = hit && hit->kind() == Kind::CommandButton ? hit : nullptr;
    form_.mouseDown(pointer_.x * kTwipsPerPixel, pointer_.y * kTwipsPerPixel);
    // Asked after the form has handled the press, since that is what may begin a drag.
    if (const Control* source = form_.dragSource()) {
        const SDL_Rect r = pixelsOf(form_.absoluteRect(*source));
        grab_ = {pointer_.x - r.x, pointer_.y - r.y};
    }
}

void Screen::mouseUp(int x, int y) {
    pointer_ = toContent(x, y);
    buttonHeld_ = false;
    heldButton_ = nullptr;
    form_.mouseUp(pointer_.x * kTwipsPerPixel, pointer_.y * kTwipsPerPixel);
}

void Screen::keyDown(const SDL_KeyboardEvent& e) {
    hideTip();
    const SDL_Keycode key = e.keysym.sym;
    const Uint16 mods = e.keysym.mod;
    // The character of an Alt key comes as text after the key itself; it is
    // an access key then ("&?" is typed with Shift on most keyboards).
    altText_ = (mods & KMOD_ALT) != 0;
    // The menu has first claim on a key, then the shortcuts, then the form. SDL sends a key's text
    // as a separate event, so a key taken here sets swallowText_ to keep its character from being
    // typed as well.
    if (menu_.key(key, altText_)) {
        swallowText_ = true;
        return;
    }
    if (const std::string name = shortcutOf(key, mods); !name.empty() && form_.shortcut(name)) {
        swallowText_ = true;
        return;
    }
    if (menu_.isOpen()) return;  // keys go to the open menu, not to the program
    // These keys bring no text event, so they are passed on here, the first three as their ASCII
    // control codes; printable characters arrive through textInput().
    switch (key) {
        case SDLK_BACKSPACE: form_.keyPress(8); break;
        case SDLK_RETURN: case SDLK_KP_ENTER: form_.keyPress(13); break;
        case SDLK_ESCAPE: form_.keyPress(27); break;
        case SDLK_LEFT: form_.caretKey(-1); break;
        case SDLK_RIGHT: form_.caretKey(1); break;
        default: break;
    }
}

void Screen::textInput(const char* text) {
    if (std::exchange(swallowText_, false)) return;
    const std::string_view typed(text);
    for (std::size_t at = 0; at < typed.size(); at = utf8::next(typed, at)) {
        const char32_t c = utf8::decode(typed, at);
        // With Alt held and no menu open, a character the menu declines still reaches the form;
        // while a menu is open, a declined character is dropped.
        if ((altText_ || menu_.isOpen()) && menu_.character(c, altText_)) continue;
        if (!menu_.isOpen()) form_.keyPress(static_cast<int>(c));
    }
}

void Screen::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: pointerMoved(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) mouseDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) mouseUp(e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN: keyDown(e.key); break;
        case SDL_KEYUP:
            swallowText_ = false;  // the text of the key the menu took came between its down and up
            altText_ = false;
            // A key for which keyCodeOf() gives 0 is not reported to the form.
            if (int code = keyCodeOf(e.key.keysym.sym)) form_.keyUp(code);
            break;
        case SDL_TEXTINPUT: textInput(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                damage_.invalidate();
            // No motion events follow once the pointer has left, so nothing else would take the
            // tip down.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) hideTip();
            break;
        default: break;
    }
}

std::optional<Uint64> Screen::wakeAt() const {
    if (tipShown_ || !tipControl_ || tipControl_->toolTipText.empty()) return std::nullopt;
    // A time on the SDL_GetTicks64 clock, the same one tick() must be given: a pointer that came
    // onto the control at 10000 makes the tip due at 10700.
    return hoverSince_ + kTipDelayMs;
}

void Screen::tick(Uint64 now) {
    // A control hidden or gone from under the pointer since it came to rest
    // shows no tip, and the loop must not keep waking for it.
    dropStaleTip();
    const auto due = wakeAt();
    // Setting the flag draws nothing; the next present() sees the overlay rectangle change and
    // paints the tip. From then on wakeAt() gives nullopt.
    if (due && now >= *due) tipShown_ = true;
}

}  // namespace frame::sdl
