/*
 * Paints a form onto an SDL surface, from the back forward: the window's background and picture
 * first, then its controls, each clipped so that later ones cover earlier ones. Scene::draw sets
 * the clip and enters drawContainer, which hands each visible control to a method for its kind; a
 * frame leads back into drawContainer for the controls it holds. Positions are relative to the
 * container, so an origin in surface pixels is passed down with each level. Text goes through the
 * shared font book and pictures through the picture store, while shapes and lines are painted on a
 * temporary canvas and then blitted.
 */
#include "frame/sdl/scene.h"

#include <algorithm>
#include <cmath>

#include "frame/access_key.h"
#include "frame/sdl/colours.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/surface.h"
#include "frame/sdl/text_draw.h"

namespace frame::sdl {

namespace {
constexpr art::Argb kGreyText = art::rgb(0x80, 0x80, 0x80);

// Keeps the fraction of a pixel, so that lineBounds can round outwards and a line's ends are not
// snapped before it is drawn.
double px(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }
}  // namespace

// The ends may come in either order, and the margin leaves room for the line's thickness. With
// ends at x 10 and 20 and a border width of 1, x is 9, r is 21 and the width 13; a vertical line
// at 10 still gets a width of 3.
SDL_Rect lineBounds(const Control& l) {
    const int grow = std::max(1, l.borderWidth);
    const int x = static_cast<int>(std::floor(std::min(px(l.x1), px(l.x2)))) - grow;
    const int y = static_cast<int>(std::floor(std::min(px(l.y1), px(l.y2)))) - grow;
    const int r = static_cast<int>(std::ceil(std::max(px(l.x1), px(l.x2)))) + grow;
    const int b = static_cast<int>(std::ceil(std::max(px(l.y1), px(l.y2)))) + grow;
    return {x, y, r - x + 1, b - y + 1};
}

// Also used when the first screen's design pictures are painted ahead. The store finds a design
// picture by name, width and height, so both callers must arrive at the same size or it is painted
// again.
SDL_Point paintedSize(const Picture& p, const SDL_Rect& box, bool stretch) {
    return stretch ? SDL_Point{box.w, box.h} : SDL_Point{p.widthPx, p.heightPx};
}

TTF_Font* Scene::fontOf(const Control& c) { return fonts_.font(fontChoiceOf(c)); }

void Scene::draw(SDL_Surface* target, const SDL_Rect& area, SDL_Point origin) {
    // Labels take their font from styles_, so this comes before any control is drawn.
    styles_.update(form_);
    ClipScope clip(target, area);
    if (clip.empty()) return;
    const WindowDesign& w = form_.window();
    fill(target, area, colourOf(w.backColor));
    if (!w.picture.empty()) {
        const SDL_Rect box{origin.x, origin.y, w.picture.widthPx, w.picture.heightPx};
        drawPicture(target, w.picture, box, false);
    }
    // The empty name stands for the form itself, the container of the outermost controls.
    drawContainer(target, "", origin, area);
}

void Scene::drawContainer(SDL_Surface* s, const std::string& container, SDL_Point origin, const SDL_Rect& area) {
    auto order = form_.stackingOrder(container);
    // Walked from its end, so the first control in the order is painted last and ends up on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control& c = **it;
        if (!c.visible || c.kind() == Kind::Timer || c.kind() == Kind::Menu) continue;
        // A line is placed by its two end points, not by left, top, width and height, so it must
        // be taken out before the box test below.
        if (c.kind() == Kind::Line) {
            drawLineControl(s, c, origin);
            continue;
        }
        const SDL_Rect box = offset(pixelsOf({c.left, c.top, c.width, c.height}), origin);
        // A frame skipped here takes the controls inside it along, since they are reached only
        // through drawControl.
        if (isEmpty(box) || !intersects(box, area)) continue;
        drawControl(s, c, box, {box.x, box.y}, area);
    }
}

void Scene::drawControl(SDL_Surface* s, Control& c, const SDL_Rect& box, SDL_Point inner, const SDL_Rect& area) {
    switch (c.kind()) {
        case Kind::Label: drawLabel(s, c, box); break;
        case Kind::Image: drawImage(s, c, box); break;
        case Kind::TextBox: drawTextBox(s, c, box); break;
        case Kind::CommandButton: drawButton(s, c, box); break;
        case Kind::DriveList: drawDriveList(s, c, box); break;
        case Kind::Shape: drawShape(s, c, box); break;
        // The frame's own background goes first, or it would cover its controls. Those are placed
        // from the outer corner of the box and clipped to it.
        case Kind::Frame: {
            drawFrame(s, c, box);
            ClipScope clip(s, box);
            if (!clip.empty()) drawContainer(s, c.name(), inner, area);
            break;
        }
        default: break;
    }
}

void Scene::drawLabel(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    ClipScope clip(s, box);
    // With another back style nothing is filled, and what was painted beneath the label stays
    // visible.
    if (c.backStyle == 1) fill(s, box, colourOf(c.backColor));
    if (c.borderStyle == 1) sunkenEdge(s, box);
    TTF_Font* font = fonts_.font(styles_.drawnChoice(c));
    const SDL_Rect inside = labelInside(c, box);
    if (!c.enabled()) {
        // A disabled caption is engraved: a white copy one pixel down and
        // right under the grey, so it reads on a grey background too.
        const SDL_Rect shadow{inside.x + 1, inside.y + 1, inside.w, inside.h};
        drawText(s, font, shadow, c.caption, {.colour = art::rgb(0xFF, 0xFF, 0xFF), .alignment = c.alignment});
    }
    TextStyle style{.colour = c.enabled() ? colourOf(c.foreColor) : kGreyText, .alignment = c.alignment};
    drawText(s, font, inside, c.caption, style);
}

void Scene::drawPicture(SDL_Surface* s, const Picture& p, const SDL_Rect& box, bool stretch) {
    switch (p.from) {
        case Picture::From::None: break;
        case Picture::From::Placeholder: placeholder(s, box); break;
        case Picture::From::Design: {
            const auto [w, h] = paintedSize(p, box, stretch);
            // Painted at exactly the size wanted, so the blit never has to scale it.
            SDL_Surface* painted = pictures_.design(p.source, w, h);
            if (painted)
                blit(s, painted, box, false);
            else
                placeholder(s, {box.x, box.y, w, h});
            break;
        }
        case Picture::From::File: {
            // The store is told the size of the whole surface, not of the area being redrawn, so a
            // small repaint does not ask for a smaller view. An unstretched picture 2000 pixels
            // wide at x -30 on an 800 pixel surface needs its first 830 columns. The surface
            // belongs to the store, and a later call may drop it, so it is blitted at once and not
            // kept.
            SDL_Surface* decoded = pictures_.file(p.source, PictureStore::Shown{box, stretch, {s->w, s->h}});
            if (decoded)
                blit(s, decoded, box, stretch);
            else
                placeholder(s, stretch ? box : SDL_Rect{box.x, box.y, p.widthPx, p.heightPx});
            break;
        }
    }
}

void Scene::drawImage(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    // Holds an unstretched picture larger than the control inside its box; the border follows the
    // picture so that it stays on top.
    ClipScope clip(s, box);
    drawPicture(s, c.picture, box, c.stretch);
    if (c.borderStyle == 1) frameRect(s, box, art::rgb(0, 0, 0));
}

void Scene::drawFrame(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    ClipScope clip(s, box);
    fill(s, box, colourOf(c.backColor));
    if (c.borderStyle != 1) return;
    TTF_Font* font = fontOf(c);
    const int textHeight = font ? TTF_FontLineSkip(font) : 12;
    // The top edge runs through the middle of the caption's height: with a text height of 16 it
    // lies 8 pixels down. One pixel is left free at the right and bottom for the second rectangle,
    // which is shifted by one to give the etched look.
    const SDL_Rect etched{box.x, box.y + textHeight / 2, box.w - 1, box.h - textHeight / 2 - 1};
    frameRect(s, etched, colourOf(0x80000010));
    frameRect(s, {etched.x + 1, etched.y + 1, etched.w, etched.h}, colourOf(0x80000014));
    const std::string text = stripAccessKey(c.caption).text;
    if (text.empty()) return;
    // Measured without the access key mark. The 4 extra pixels leave 2 on each side of the text,
    // where the fill interrupts the etched line.
    const int w = textWidth(font, text) + 4;
    fill(s, {box.x + 6, box.y, w, textHeight}, colourOf(c.backColor));
    drawText(s, font, {box.x + 8, box.y, w, textHeight}, c.caption,
             {.colour = colourOf(c.foreColor), .wrap = false});
}

void Scene::drawTextBox(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    ClipScope clip(s, box);
    fill(s, box, colourOf(c.backColor));
    SDL_Rect inside = box;
    if (c.borderStyle == 1) {
        sunkenEdge(s, box);
        inside = {box.x + 3, box.y + 2, box.w - 6, box.h - 4};
    }
    TTF_Font* font = fontOf(c);
    if (!font) return;
    const art::Argb colour = colourOf(c.foreColor);
    const bool focused = form_.focus() == &c;
    // A caret beyond the end of the text counts as standing at its end.
    const std::size_t caret = std::min(c.caret, c.text.size());
    const int skip = TTF_FontLineSkip(font);
    ClipScope text(s, inside);
    if (c.multiLine) {
        const auto lines = wrapText(c.text, inside.w, measureWith(font));
        int y = inside.y;
        for (const TextLine& line : lines) {
            const std::string_view piece = std::string_view(c.text).substr(line.start, line.length);
            const int w = textWidth(font, piece);
            const int x = alignedX(inside, w, c.alignment);
            drawLine(s, font, x, y, piece, colour);
            // Where one line ends exactly where the next starts, the caret belongs to the next:
            // with lines starting at 0 and 5, caret 5 is drawn on the second. If the next starts
            // at 6, caret 5 stays at the end of the first. The test for the last line must come
            // first, as it has no successor to look at.
            if (focused && caret >= line.start && caret <= line.start + line.length &&
                (&line == &lines.back() || caret < (&line + 1)->start))
                fill(s, {x + textWidth(font, std::string_view(c.text).substr(line.start, caret - line.start)), y, 1, skip}, colour);
            y += skip;
        }
        return;
    }
    // One line, scrolled so the caret stays in view.
    const int caretX = textWidth(font, std::string_view(c.text).substr(0, caret));
    const int w = textWidth(font, c.text);
    int x = alignedX(inside, w, c.alignment);
    // The scroll is worked out afresh at each draw. With inside.x 10, a width of 100, x 10 and
    // caretX 150, x becomes -41 and the caret lands on column 109, the last one inside.
    if (x + caretX > inside.x + inside.w - 1) x = inside.x + inside.w - 1 - caretX;
    if (x + caretX < inside.x) x = inside.x - caretX;
    drawLine(s, font, x, inside.y, c.text, colour);
    if (focused) fill(s, {x + caretX, inside.y, 1, skip}, colour);
}

void Scene::drawButton(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    ClipScope clip(s, box);
    fill(s, box, colourOf(c.backColor));
    frameRect(s, box, colourOf(0x80000015));
    const bool pushed = pushed_ == &c;
    if (pushed)
        frameRect(s, {box.x + 1, box.y + 1, box.w - 2, box.h - 2}, colourOf(0x80000010));
    else
        raisedEdge(s, {box.x, box.y, box.w - 1, box.h - 1});
    // pushed counts as 0 or 1 here, so the caption moves one pixel right and down while the button
    // is held.
    const SDL_Rect inside{box.x + 3 + pushed, box.y + 3 + pushed, box.w - 6, box.h - 6};
    drawText(s, fontOf(c), inside, c.caption,
             {.colour = c.enabled() ? colourOf(c.foreColor) : kGreyText, .alignment = 2, .middle = true});
}

void Scene::drawDriveList(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    ClipScope clip(s, box);
    fill(s, box, colourOf(c.backColor));
    sunkenEdge(s, box);
    // At most a third of the box, so a narrow list keeps room for its text: a box 30 wide gets a
    // button of 10.
    const int button = std::min(16, box.w / 3);
    const SDL_Rect arrow{box.x + box.w - 2 - button, box.y + 2, button, box.h - 4};
    fill(s, arrow, colourOf(0x8000000F));
    raisedEdge(s, arrow);
    // Four rows, 7, 5, 3 and 1 pixels wide, each starting one pixel further right, form the arrow
    // pointing down.
    for (int i = 0; i < 4; ++i)
        fill(s, {arrow.x + arrow.w / 2 - 3 + i, arrow.y + arrow.h / 2 - 1 + i, 7 - 2 * i, 1}, art::rgb(0, 0, 0));
    if (!c.driveEntries.empty())
        drawText(s, fontOf(c), {box.x + 4, box.y + 2, box.w - button - 8, box.h - 4}, c.driveEntries.front(),
                 {.colour = colourOf(c.foreColor), .wrap = false, .accessKeys = false, .middle = true});
}

void Scene::drawShape(SDL_Surface* s, const Control& c, const SDL_Rect& box) {
    double x = 0, y = 0, w = box.w, h = box.h;
    // These kinds use the largest centred square: a box of 100 by 60 gives a side of 60 at x 20, y
    // 0.
    if (c.shape == ShapeKind::Square || c.shape == ShapeKind::Circle || c.shape == ShapeKind::RoundedSquare) {
        const double side = std::min(w, h);
        x = (w - side) / 2;
        y = (h - side) / 2;
        w = h = side;
    }
    const bool round = c.shape == ShapeKind::Oval || c.shape == ShapeKind::Circle;
    const bool rounded = c.shape == ShapeKind::RoundedRectangle || c.shape == ShapeKind::RoundedSquare;
    auto paint = [&](art::Canvas& canvas, double inset, art::Argb colour) {
        if (round) {
            canvas.fillEllipse(x + w / 2, y + h / 2, w / 2 - inset, h / 2 - inset, colour);
            return;
        }
        const int ix = static_cast<int>(x + inset), iy = static_cast<int>(y + inset);
        const int iw = static_cast<int>(w - 2 * inset), ih = static_cast<int>(h - 2 * inset);
        // A sixth of the shorter side, taken before the inset: 60 gives 10. Two crossing
        // rectangles leave the corners open, and an ellipse fills each.
        const int r = rounded ? static_cast<int>(std::min(w, h) / 6) : 0;
        canvas.fillRect(ix + r, iy, iw - 2 * r, ih, colour);
        canvas.fillRect(ix, iy + r, iw, ih - 2 * r, colour);
        if (r > 0)
            for (double cx : {ix + r + 0.0, ix + iw - r + 0.0})
                for (double cy : {iy + r + 0.0, iy + ih - r + 0.0}) canvas.fillEllipse(cx, cy, r, r, colour);
    };
    const double t = std::max(1, c.borderWidth);
    // The border is what outer covers and inner does not. An oval of 100 by 60 with border 2 has
    // radii 50 and 30 outside, 48 and 28 inside. inner serves only as a mask, so its colour never
    // shows.
    art::Canvas outer(box.w, box.h), inner(box.w, box.h), picture(box.w, box.h);
    if (c.backStyle == 1) paint(picture, t, colourOf(c.backColor));
    if (c.fillStyle == 0) paint(picture, t, colourOf(c.fillColor));
    paint(outer, 0, colourOf(c.borderColor));
    paint(inner, t, art::rgb(0, 0, 0));
    // Copies just the border pixels, leaving the interior as filled or unpainted. In this loop px
    // is a column and hides the px() helper.
    for (int py = 0; py < box.h; ++py)
        for (int px = 0; px < box.w; ++px)
            if ((inner.at(px, py) >> 24) == 0 && (outer.at(px, py) >> 24) != 0) picture.set(px, py, outer.at(px, py));
    SurfacePtr drawn = surfaceOf(picture);
    ClipScope clip(s, box);
    blit(s, drawn.get(), box, false);
}

void Scene::drawLineControl(SDL_Surface* s, const Control& c, SDL_Point origin) {
    const SDL_Rect bounds = lineBounds(c);
    art::Canvas canvas(bounds.w, bounds.h);
    // The canvas begins at the corner of bounds, so the ends are shifted by it; the container's
    // origin is added only at the blit. A border width of 0 still draws a line one pixel thick.
    canvas.line(px(c.x1) - bounds.x, px(c.y1) - bounds.y, px(c.x2) - bounds.x, px(c.y2) - bounds.y,
                std::max(1, c.borderWidth), colourOf(c.borderColor));
    SurfacePtr drawn = surfaceOf(canvas);
    blit(s, drawn.get(), offset(bounds, origin), false);
}

}  // namespace frame::sdl
