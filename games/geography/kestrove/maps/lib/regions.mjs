// A continent map's regions for one frame: the insets' sea, the land no
// label names, then each named country; every region drawn once on the main
// map (outside the insets) and once in each inset that reaches it. Cut-out
// parts are carved out of their countries' outlines, so that no pixel
// counts for both.
import { area, bboxOf, clipRing } from './geometry.mjs';
import { toPicture } from './picture.mjs';
import { placeOf } from './projection.mjs';
import { mainPiece } from './source.mjs';

// Named islands too small to show at a continent's scale: their main piece
// drawn larger, about its own middle, as atlases mark them.
const ISLANDS = { 192: 'Isle of Man', 157: 'Bahamas', 153: 'Jamaica', 93: 'Sri Lanka' };
const ISLAND_SIZE = 110;  // px²: 60 pixels of colour once the borders are drawn

// Where each placement of the land may show: the main map around the insets,
// each inset within its frame.
function placements(map, frame) {
    const { width: W, height: H } = map, m = 4;
    let around = [[-m, -m, W + m, H + m]];
    for (const inset of frame.insets) {
        const [bx0, by0, bx1, by1] = inset.box;
        around = around.flatMap(([a, b, c, d]) => {
            if (bx1 <= a || bx0 >= c || by1 <= b || by0 >= d) return [[a, b, c, d]];
            return [[a, b, bx0, d], [bx1, b, c, d], [Math.max(a, bx0), b, Math.min(c, bx1), by0], [Math.max(a, bx0), by1, Math.min(c, bx1), d]]
                .filter(([p, q, r, s]) => p < r && q < s);
        });
    }
    return [{ place: placeOf(frame.main), boxes: around, main: true },
        ...frame.insets.map((inset) => ({ place: placeOf(inset.projection), boxes: [[inset.box[0] + 1, inset.box[1] + 1, inset.box[2] - 1, inset.box[3] - 1]], inset }))];
}

export function buildRegions(ctx, frame) {
    const { atlas, mine, size } = ctx;
    const map = { name: ctx.name, width: size[0], height: size[1] };
    const where = placements(map, frame);
    const regions = frame.insets.map((inset) => ({ label: -1, rings: [[[inset.box[0], inset.box[1]], [inset.box[2], inset.box[1]], [inset.box[2], inset.box[3]], [inset.box[0], inset.box[3]]]] }));
    // Rings of polygons in every placement; a named island's main piece
    // drawn larger, about its own middle, where it is small.
    const ringsOf = (polygons, grow) => where.flatMap(({ place, boxes }) => polygons.flatMap((p) => {
        const size = grow === p ? Math.abs(area(p[0].map(place))) : ISLAND_SIZE;
        if (size >= ISLAND_SIZE) return toPicture([p], place, map.width, map.height, { boxes });
        const [a, b, c, d] = bboxOf(p[0].map(place)), mx = (a + c) / 2, my = (b + d) / 2, k = Math.sqrt(ISLAND_SIZE / Math.max(size, 1e-6));
        return toPicture([p], (q) => { const [x, y] = place(q); return [mx + k * (x - mx), my + k * (y - my)]; }, map.width, map.height, { boxes });
    }));
    const namedCountries = new Set(mine.flatMap((l) => atlas.countriesNamedBy(l.number)));
    const regionOfCountry = new Map();
    for (const [country, polygons] of atlas.countries) {
        if (country === 'Antarctica' || namedCountries.has(country)) continue;
        const rings = ringsOf(polygons);
        if (!rings.length) continue;
        const region = { label: 0, rings };
        regions.push(region);
        regionOfCountry.set(country, region);
    }
    const cutOuts = mine.filter((l) => atlas.cutsOf(l.number).length);
    for (const l of mine.filter((x) => !cutOuts.includes(x))) {
        const land = atlas.landOf(l.number), main = mainPiece(l.number, land), island = l.number in ISLANDS ? main : null;
        const region = { label: l.number, rings: ringsOf(land, island), name: l };
        region.mainRings = ringsOf([main], island);
        regions.push(region);
        for (const country of atlas.countriesNamedBy(l.number)) regionOfCountry.set(country, region);
    }
    // A cut-out is its country's drawn outline cut to its shapes, and the
    // same rings are holes in the country (even-odd), each placement alike.
    for (const l of cutOuts) {
        const region = { label: l.number, rings: [], name: l };
        for (const { country, shapes } of atlas.cutsOf(l.number)) {
            const parent = regionOfCountry.get(country);
            if (!parent) continue;
            const parentRings = where.map(({ place, boxes }) => ({ place, rings: toPicture(atlas.polygonsOf(country), place, map.width, map.height, { boxes }) }));
            for (const { place, rings } of parentRings)
                for (const shape of shapes) {
                    const outline = shape.map(place);
                    for (const ring of rings) {
                        const cut = clipRing(ring, outline);
                        if (cut.length >= 3 && Math.abs(area(cut)) > 0.05) region.rings.push(cut);
                    }
                }
            parent.rings.push(...region.rings);
        }
        region.mainRings = region.rings.length ? [region.rings.reduce((a, r) => (Math.abs(area(r)) > Math.abs(area(a)) ? r : a))] : [];
        regions.push(region);
    }
    return { ...map, regions, insets: frame.insets.map((i) => ({ box: i.box, projection: i.projection })), projection: { kind: 'laea', ...frame.main } };
}
