// The world map: a cylindrical projection (x from longitude, y from
// latitude), scaled alike on both axes, chosen with its scale and place so
// that each continent lies under its own answer zone; each piece of land
// then takes the colour of the continent whose zone holds most of it, so
// that the colours teach what the quiz judges.
import { area, bboxOf } from './geometry.mjs';
import { rasterize } from './raster.mjs';
import { toPicture } from './picture.mjs';

const rad = Math.PI / 180;
const CYLINDRICALS = {
    mercator: { u: (lon) => lon * rad, v: (lat) => -Math.log(Math.tan(Math.PI / 4 + (lat * rad) / 2)) },
    miller: { u: (lon) => lon * rad, v: (lat) => -1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * lat * rad)) },
    'gall stereographic': { u: (lon) => (lon * rad) / Math.SQRT2, v: (lat) => -(1 + Math.SQRT1_2) * Math.tan((lat * rad) / 2) },
    'plate carrée': { u: (lon) => lon * rad, v: (lat) => -lat * rad },
};

const COLOUR = { NorthAmerica: 1, SouthAmerica: 2, Europe: 3, Africa: 4, Asia: 5, Oceania: 6 };
const CONTINENTS = Object.keys(COLOUR);

// Island countries of the Pacific too small to show at this scale: drawn a
// little larger, about their own middles, so that each shows.
export const PACIFIC = ['Fiji', 'Solomon Is.', 'Vanuatu', 'New Caledonia', 'Samoa'];
const SMALLEST_ISLAND = 12; // px²: a few pixels of colour inside the border, whatever the grid

// The land of a continent that no answer zone reaches, at most, as the
// maps' checks and the README promise.
const NO_ANSWER_PROMISED = { NorthAmerica: 0.27, SouthAmerica: 0.09, Europe: 0.095, Africa: 0.17, Asia: 0.06, Oceania: 0.35 };
// The same for the fit on its grid (a little
// under what the maps' checks allow: the fit counts land on a grid of
// degrees): what the README tells teachers of (Greenland and Alaska; western
// Australia; Madagascar and the Horn), and little elsewhere.
const NO_ANSWER_AT_MOST = { NorthAmerica: 0.26, SouthAmerica: 0.08, Europe: 0.085, Africa: 0.15, Asia: 0.05, Oceania: 0.33 };

// The continent a school names for a piece of land: a named country's
// continent (the group of its label), but for its far pieces; other land by
// where it lies.
function schoolContinent(groupOf, country, rings, mainOf) {
    if (groupOf.has(country) && mainOf(country).near(rings)) return groupOf.get(country);
    if (country === 'Greenland') return 'NorthAmerica';
    const [x0, y0, x1, y1] = bboxOf(rings[0]);
    const [lon, lat] = [(x0 + x1) / 2, (y0 + y1) / 2];
    if ((lon > 165 || lon < -130) && lat > 45) return 'NorthAmerica';  // the Aleutians
    if ((lon > 160 || lon < -150) && lat < 30) return 'Oceania';        // Polynesia, Hawaii
    if (lon < -30) return lat > 12 ? 'NorthAmerica' : 'SouthAmerica';
    if (lat > 36 && lon < 30) return 'Europe';
    if (lon > 110 && lat < -9) return 'Oceania';
    if (lon < 60 && (lat < 12 || (lon < 34 && lat < 36))) return 'Africa';
    return 'Asia';
}

const ANTARCTIC = new Set(['Antarctica', 'Fr. S. Antarctic Lands', 'Heard I. and McDonald Is.', 'S. Geo. and the Is.']);

// Every piece of land with the continent a school names for it; islands of
// the Americas beyond the date line (the western Aleutians) stay beside
// Alaska, and Oceania's beyond it (Samoa, Tonga) beside Fiji.
function worldPieces(atlas, labels) {
    const groupOf = new Map();
    for (const l of labels) for (const c of atlas.countriesNamedBy(l.number)) groupOf.set(c, l.continent);
    const km = ([x1, y1], [x2, y2]) => 111 * Math.hypot((x1 - x2) * Math.cos(((y1 + y2) / 2) * rad), y1 - y2);
    const mains = new Map();
    const mainOf = (country) => {
        if (!mains.has(country)) {
            const polygons = atlas.countries.get(country);
            const main = polygons.reduce((a, p) => (Math.abs(area(p[0])) > Math.abs(area(a[0])) ? p : a));
            const step = (r) => Math.max(1, Math.floor(r.length / 200));
            mains.set(country, {
                near: (rings) => rings === main || (() => {
                    for (let i = 0; i < rings[0].length; i += step(rings[0]))
                        for (let j = 0; j < main[0].length; j += step(main[0])) if (km(rings[0][i], main[0][j]) < 1500) return true;
                    return false;
                })(),
            });
        }
        return mains.get(country);
    };
    const pieces = [];
    for (const [country, polygons] of atlas.countries) {
        if (ANTARCTIC.has(country)) continue;
        for (const rings of polygons) {
            const school = schoolContinent(groupOf, country, rings, mainOf);
            const west = lonMiddle(rings) > 0 && school.endsWith('America');
            const east = lonMiddle(rings) < -150 && school === 'Oceania';
            const shift = west ? -360 : east ? 360 : 0;
            pieces.push({ country, school, rings: shift ? rings.map((r) => r.map(([x, y]) => [x + shift, y])) : rings });
        }
    }
    return pieces;
}
const lonMiddle = (rings) => { const [x0, , x1] = bboxOf(rings[0]); return (x0 + x1) / 2; };

// The land on a grid of quarter degrees, per school continent, summed from
// the north-west corner: the share of a continent under any rectangle of the
// picture, for any scale and place, in a few look-ups.
const CELL = 0.25, LON0 = -200, LAT0 = 84, COLS = 420 / CELL, ROWS = 144 / CELL;
function landGrid(pieces) {
    const grid = new Int8Array(COLS * ROWS).fill(-1);
    for (const { school, rings } of pieces) {
        const id = CONTINENTS.indexOf(school);
        const [, ymin, , ymax] = bboxOf(rings.flat());
        for (let row = Math.max(0, Math.floor((LAT0 - ymax) / CELL)); row < Math.min(ROWS, Math.ceil((LAT0 - ymin) / CELL)); ++row) {
            const lat = LAT0 - (row + 0.5) * CELL, xs = [];
            for (const r of rings)
                for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
                    const [xi, yi] = r[i], [xj, yj] = r[j];
                    if (yi > lat !== yj > lat) xs.push(xi + ((lat - yi) * (xj - xi)) / (yj - yi));
                }
            xs.sort((a, b) => a - b);
            for (let k = 0; k + 1 < xs.length; k += 2)
                for (let col = Math.max(0, Math.ceil((xs[k] - LON0) / CELL - 0.5)); col < Math.min(COLS, Math.ceil((xs[k + 1] - LON0) / CELL - 0.5)); ++col)
                    grid[row * COLS + col] = id;
        }
    }
    return grid;
}

// The projection, scale and place that leave the smallest share of any
// continent out of its own zone while little of any continent falls in
// another's.
function fit(pieces, zonePixels, size, log) {
    const grid = landGrid(pieces);
    const latOf = (row) => LAT0 - (row + 0.5) * CELL;
    let best = null;
    for (const [projection, { u, v }] of Object.entries(CYLINDRICALS)) {
        const du = u(CELL) - u(0);
        const vRow = Float64Array.from({ length: ROWS }, (_, r) => v(latOf(r)));
        const weight = Float64Array.from({ length: ROWS }, (_, r) => du * (v(latOf(r) - CELL / 2) - v(latOf(r) + CELL / 2)));
        const sums = CONTINENTS.map(() => new Float64Array((ROWS + 1) * (COLS + 1)));
        for (let r = 0; r < ROWS; ++r)
            for (let c = 0; c < COLS; ++c) {
                const at = (r + 1) * (COLS + 1) + c + 1, id = grid[r * COLS + c];
                for (let k = 0; k < CONTINENTS.length; ++k)
                    sums[k][at] = sums[k][at - 1] + sums[k][at - COLS - 1] - sums[k][at - COLS - 2] + (id === k ? weight[r] : 0);
            }
        const total = sums.map((s) => s[ROWS * (COLS + 1) + COLS]);
        const sum = (k, c0, c1, r0, r1) => {
            const s = sums[k], W = COLS + 1;
            return s[r1 * W + c1] - s[r0 * W + c1] - s[r1 * W + c0] + s[r0 * W + c0];
        };
        const colsIn = (k, x0, a, b) => [Math.min(COLS, Math.max(0, Math.ceil((a - x0) / (k * du) - 0.5 - LON0 / CELL))),
            Math.min(COLS, Math.max(0, Math.ceil((b - x0) / (k * du) - 0.5 - LON0 / CELL)))];
        const rowsIn = (k, y0, a, b) => {
            const first = (y) => { let lo = 0, hi = ROWS; while (lo < hi) { const m = (lo + hi) >> 1; if (y0 + k * vRow[m] < y) lo = m + 1; else hi = m; } return lo; };
            return [first(a), first(b)];
        };
        const zones = CONTINENTS.map((c) => zonePixels[c]);
        const score = (k, x0, y0) => {
            const cols = zones.map(([a, , b]) => colsIn(k, x0, a, b)), rows = zones.map(([, a, , b]) => rowsIn(k, y0, a, b));
            let worst = Infinity, stray = 0, unanswered = 0;
            for (let c = 0; c < CONTINENTS.length; ++c) {
                let own = 0, other = 0;
                for (let z = 0; z < zones.length; ++z) {
                    const s = sum(c, cols[z][0], cols[z][1], rows[z][0], rows[z][1]);
                    if (z === c) own = s; else other += s;
                }
                worst = Math.min(worst, own / total[c]);
                stray += Math.max(0, other / Math.max(1e-9, own + other) - 0.025);
                unanswered += Math.max(0, 1 - (own + other) / total[c] - (NO_ANSWER_AT_MOST[CONTINENTS[c]] ?? 1));
            }
            return worst - 10 * stray - 10 * unanswered;
        };
        const uSpan = u(360) - u(0);
        const consider = (k, x0, y0) => {
            const value = score(k, x0, y0);
            if (!best || value > best.value) best = { value, projection, k, x0, y0 };
        };
        for (let width = 420; width <= 720; width += 12)
            for (let x0 = 0; x0 < size.width; x0 += 4)
                for (let y0 = 100; y0 < size.height; y0 += 4) consider(width / uSpan, x0, y0);
        if (best.projection === projection) {
            const { k: k0, x0: bx, y0: by } = best;
            for (let k = k0 * 0.96; k <= k0 * 1.04; k += k0 * 0.002)
                for (let x0 = bx - 5; x0 <= bx + 5; x0 += 0.5)
                    for (let y0 = by - 5; y0 <= by + 5; y0 += 0.5) consider(k, x0, y0);
        }
        log(`world-map: best ${best.projection} so far, worst share in own zone ${best.value.toFixed(3)}`);
    }
    return best;
}

// The map drawn in one fit: its regions, each piece in the colour of the
// zone that holds most of it (a piece that lies mostly in no zone keeps the
// continent a school names for it), and per continent the shares of its
// land in its own zone, in others' and in none.
function drawn(pieces, fitted, zonePixels, size) {
    const { u, v } = CYLINDRICALS[fitted.projection];
    const place = ([lon, lat]) => [fitted.x0 + fitted.k * u(lon), fitted.y0 + fitted.k * v(lat)];
    const regions = [];
    const largest = new Map();
    for (const piece of pieces)
        if (PACIFIC.includes(piece.country) && Math.abs(area(piece.rings[0])) > Math.abs(area(largest.get(piece.country)?.rings[0] ?? []))) largest.set(piece.country, piece);
    for (const piece of pieces) {
        const atLeast = largest.get(piece.country) === piece ? SMALLEST_ISLAND : 0;
        const rings = toPicture([piece.rings], place, size.width, size.height, { atLeast });
        if (rings.length) regions.push({ label: COLOUR[piece.school], continent: piece.school, school: piece.school, country: piece.country, rings });
    }
    const ids = rasterize(size.width, size.height, regions);
    const zoneAt = new Array(size.width * size.height).fill(null);
    for (const c of CONTINENTS) {
        const [x0, y0, x1, y1] = zonePixels[c];
        for (let y = Math.max(0, y0); y < Math.min(size.height, y1); ++y)
            for (let x = Math.max(0, x0); x < Math.min(size.width, x1); ++x) zoneAt[y * size.width + x] ??= c;
    }
    const inZones = regions.map(() => Object.fromEntries(CONTINENTS.map((c) => [c, 0])));
    const pixels = regions.map(() => 0);
    for (let i = 0; i < ids.length; ++i) {
        if (!ids[i]) continue;
        ++pixels[ids[i] - 1];
        if (zoneAt[i]) ++inZones[ids[i] - 1][zoneAt[i]];
    }
    regions.forEach((region, i) => {
        const [most, count] = Object.entries(inZones[i]).reduce((a, b) => (b[1] > a[1] ? b : a));
        if (2 * count > pixels[i]) Object.assign(region, { label: COLOUR[most], continent: most });
    });
    const shares = Object.fromEntries(CONTINENTS.map((c) => [c, { land: 0, own: 0, other: 0 }]));
    for (let i = 0; i < ids.length; ++i) {
        if (!ids[i]) continue;
        const s = shares[regions[ids[i] - 1].continent];
        ++s.land;
        if (zoneAt[i] === regions[ids[i] - 1].continent) ++s.own;
        else if (zoneAt[i]) ++s.other;
    }
    return { regions, place, shares };
}

// How far a drawn map is from what the maps promise (checks.mjs), 0 when
// it keeps every promise, and by how much it keeps the closest.
function shortfall({ shares }) {
    let short = 0, margin = Infinity;
    for (const [c, { land, own, other }] of Object.entries(shares)) {
        const inOwn = own / land, inOther = other / Math.max(1, own + other), none = 1 - (own + other) / land;
        for (const gap of [0.6 - inOwn, inOther - 0.05, none - NO_ANSWER_PROMISED[c]]) {
            short += Math.max(0, gap);
            margin = Math.min(margin, -gap);
        }
    }
    return { short, margin };
}

export function worldMap(atlas, labels, zonePixels, size, log) {
    const pieces = worldPieces(atlas, labels);
    let best = fit(pieces, zonePixels, size, log);
    // The fit counts land on a grid of degrees; the drawn pixels settle it: a
    // little around it, the place that keeps every promise with most room.
    let map = drawn(pieces, best, zonePixels, size), score = shortfall(map);
    const start = best;
    for (const dk of [-0.01, -0.005, 0, 0.005, 0.01])
        for (const dx of [-2, -1, 0, 1, 2])
            for (const dy of [-2, -1, 0, 1, 2]) {
                const tried = { ...start, k: start.k * (1 + dk), x0: start.x0 + dx, y0: start.y0 + dy };
                const m = drawn(pieces, tried, zonePixels, size), s = shortfall(m);
                if (s.short < score.short || (s.short === score.short && s.margin > score.margin)) [best, map, score] = [tried, m, s];
            }
    const { regions, place } = map;
    const projection = { kind: best.projection, lon0: 0, lat0: 0, scale: best.k, x0: best.x0, y0: best.y0 };
    return { name: 'world-map', width: size.width, height: size.height, regions, projection, place };
}
