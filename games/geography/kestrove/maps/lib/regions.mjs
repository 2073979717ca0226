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
const ISLANDS = { 192: 'Isle of Man', 157: 'Bahamas', 153: 'Jamaica', 156: 'Cuba', 158: 'Iceland', 93: 'Sri Lanka' };
const ISLAND_SIZE = 150;  // px²: 60 pixels of colour once the borders and a mark are drawn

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
    // Rings of polygons in the given placements; a named island's main
    // piece drawn larger, about its own middle, where it is small and no
    // inset shows it larger.
    const ringsOf = (polygons, grow, places = where) => places.flatMap(({ place, boxes }) => polygons.flatMap((p) => {
        const size = grow === p ? Math.abs(area(p[0].map(place))) : ISLAND_SIZE;
        if (size >= ISLAND_SIZE) return toPicture([p], place, map.width, map.height, { boxes });
        const [a, b, c, d] = bboxOf(p[0].map(place)), mx = (a + c) / 2, my = (b + d) / 2, k = Math.sqrt(ISLAND_SIZE / Math.max(size, 1e-6));
        return toPicture([p], (q) => { const [x, y] = place(q); return [mx + k * (x - mx), my + k * (y - my)]; }, map.width, map.height, { boxes });
    }));
    // A country an inset enlarges is marked there only, and shows in its
    // colour on the main map and in its inset; any other named country in
    // its colour on the main map only, as land without a name in the insets.
    const ownInset = (n) => where.find((w) => w.inset?.labels?.includes(n));
    const mainPlace = where.filter((w) => w.main);
    const namedCountries = new Set(mine.flatMap((l) => atlas.countriesNamedBy(l.number)));
    // Per country, the region that holds it in a placement.
    const regionOfCountry = new Map();
    for (const [country, polygons] of atlas.countries) {
        if (country === 'Antarctica' || namedCountries.has(country)) continue;
        const rings = ringsOf(polygons);
        if (!rings.length) continue;
        const region = { label: 0, rings };
        regions.push(region);
        regionOfCountry.set(country, () => region);
    }
    const shownIn = (n) => { const inset = ownInset(n); return (w) => w.main || w === inset; };
    const cutOuts = mine.filter((l) => atlas.cutsOf(l.number).length);
    for (const l of mine.filter((x) => !cutOuts.includes(x))) {
        const land = atlas.landOf(l.number), main = mainPiece(l.number, land), island = l.number in ISLANDS ? main : null;
        const inset = ownInset(l.number), coloured = shownIn(l.number);
        const region = { label: l.number, rings: [...ringsOf(land, inset ? null : island, mainPlace), ...(inset ? ringsOf(land, island, [inset]) : [])], name: l };
        region.mainRings = ringsOf([main], island, inset ? [inset] : mainPlace);
        const grey = { label: 0, rings: ringsOf(land, null, where.filter((w) => !coloured(w))) };
        regions.push(region);
        if (grey.rings.length) regions.push(grey);
        for (const country of atlas.countriesNamedBy(l.number)) regionOfCountry.set(country, (w) => (coloured(w) ? region : grey));
    }
    // A cut-out is its country's drawn outline cut to its shapes, and the
    // same rings are holes in the country (even-odd), in each placement that
    // shows the cut-out in its colour.
    for (const l of cutOuts) {
        const region = { label: l.number, rings: [], name: l };
        const inset = ownInset(l.number), coloured = shownIn(l.number);
        const marked = [];
        for (const { country, shapes } of atlas.cutsOf(l.number)) {
            const parentIn = regionOfCountry.get(country);
            if (!parentIn) continue;
            for (const w of where.filter(coloured)) {
                const cuts = [];
                for (const ring of toPicture(atlas.polygonsOf(country), w.place, map.width, map.height, { boxes: w.boxes }))
                    for (const shape of shapes) {
                        const cut = clipRing(ring, shape.map(w.place));
                        if (cut.length >= 3 && Math.abs(area(cut)) > 0.05) cuts.push(cut);
                    }
                region.rings.push(...cuts);
                parentIn(w).rings.push(...cuts);
                if (w === (inset ?? mainPlace[0])) marked.push(...cuts);
            }
        }
        region.mainRings = marked.length ? [marked.reduce((a, r) => (Math.abs(area(r)) > Math.abs(area(a)) ? r : a))] : [];
        regions.push(region);
    }
    return { ...map, regions, insets: frame.insets.map((i) => ({ box: i.box, projection: i.projection, labels: i.labels })), projection: { kind: 'laea', ...frame.main } };
}
