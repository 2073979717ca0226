// Land placed on a picture: projected, cut to the picture (a few pixels
// beyond its edges) or to given boxes, simplified to under half a pixel.
import { area, bboxOf, boxRing, clipRing, perimeter, simplify } from './geometry.mjs';

// `boxes`: where the land may show, [x0, y0, x1, y1] each; `atLeast`: a
// piece smaller than this many square pixels is drawn as a dot that large
// at its middle, as atlases mark small islands, instead of being left out.
export function toPicture(polygons, place, width, height, { boxes = [[-4, -4, width + 4, height + 4]], atLeast = 0 } = {}) {
    const out = [];
    for (const rings of polygons) {
        let projected = rings.map((ring) => ring.map(place));
        if (atLeast && Math.abs(area(projected[0])) < atLeast) {
            const [a, b, c, d] = bboxOf(projected[0]), mx = (a + c) / 2, my = (b + d) / 2, r = Math.sqrt(atLeast / (2 * Math.SQRT2));
            projected = [Array.from({ length: 8 }, (_, i) => [mx + r * Math.cos(((2 * i + 1) * Math.PI) / 8), my + r * Math.sin(((2 * i + 1) * Math.PI) / 8)])];
        }
        for (const ring of projected)
            for (const box of boxes) {
                const r = simplify(clipRing(ring, boxRing(...box)), 0.45);
                // Slivers that clipping leaves along an edge are no land; an
                // island's dot stays.
                const size = Math.abs(area(r));
                if (r.length >= 3 && (atLeast ? size > 0 : size >= 1.5 && size >= 0.4 * perimeter(r))) out.push(r);
            }
    }
    return out;
}
