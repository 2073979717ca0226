// The world map: a cylindrical projection (x from longitude, y from
// latitude), scaled alike on both axes, chosen with its scale and place so
// that each continent lies under its own answer zone; each piece of land
// then takes the colour of the continent whose zone holds most of it, so
// that the colours teach what the quiz judges.
import { area, bboxOf } from './geometry.mjs';
import { rasterize } from './raster.mjs';
import { toPicture } from './picture.mjs';
import { JUDGED_PLACES, NEVER_IN, NO_ANSWER_AT_MOST, WRONG_AT_MOST, WRONG_WEIGHT, worldPromises, zoneMap } from './world_rules.mjs';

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
// Islands a pupil names that would show as a pixel or two: drawn larger,
// about their own middles, to this size in px².
const GROWN = { Cyprus: 12 };
// The grid's best fits settled on the drawn pixels.
const TRIED_ON_PIXELS = 24;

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
        if (ANTARCTIC.has(country) || ONE_ISLAND[country]) continue;
        for (const rings of polygons) {
            const school = schoolContinent(groupOf, country, rings, mainOf);
            const west = lonMiddle(rings) > 0 && school.endsWith('America');
            const east = lonMiddle(rings) < -150 && school === 'Oceania';
            const shift = west ? -360 : east ? 360 : 0;
            pieces.push({ country, school, rings: shift ? rings.map((r) => r.map(([x, y]) => [x + shift, y])) : rings });
        }
    }
    // An island the atlas cuts in two is one piece: its outlines side by side.
    for (const [part, country] of Object.entries(ONE_ISLAND))
        pieces.find((p) => p.country === country).rings.push(...atlas.countries.get(part).map((rings) => rings[0]));
    return pieces;
}
const ONE_ISLAND = { 'N. Cyprus': 'Cyprus' };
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

// Projections, scales and places that keep the promises (world_rules.mjs)
// with the most land in its own zone, as the land on the grid shows them:
// the best of each projection and width, best first.
function fit(pieces, zonePixels, size, log) {
    const grid = landGrid(pieces);
    const latOf = (row) => LAT0 - (row + 0.5) * CELL;
    const candidates = [];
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
        const never = CONTINENTS.map((c) => (NEVER_IN[c] ?? []).map((z) => CONTINENTS.indexOf(z)));
        const inZone = ([x, y], [x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1;
        const places = JUDGED_PLACES.map((p) => ({ u: u(p.lon), v: v(p.lat), zone: zonePixels[p.continent] }));
        const score = (k, x0, y0) => {
            const cols = zones.map(([a, , b]) => colsIn(k, x0, a, b)), rows = zones.map(([, a, , b]) => rowsIn(k, y0, a, b));
            let short = 0, own = 0;
            for (let c = 0; c < CONTINENTS.length; ++c) {
                let mine = 0, other = 0;
                for (let z = 0; z < zones.length; ++z) {
                    const s = sum(c, cols[z][0], cols[z][1], rows[z][0], rows[z][1]) / total[c];
                    if (z === c) mine = s; else other += s;
                    if (never[c].includes(z)) short += WRONG_WEIGHT * 100 * s;
                }
                own += mine / CONTINENTS.length;
                short += WRONG_WEIGHT * Math.max(0, 100 * other - WRONG_AT_MOST[CONTINENTS[c]]) + Math.max(0, 100 * (1 - mine - other) - NO_ANSWER_AT_MOST[CONTINENTS[c]]);
            }
            for (const p of places) if (!inZone([Math.floor(x0 + k * p.u), Math.floor(y0 + k * p.v)], p.zone)) short += WRONG_WEIGHT;
            return own - short;
        };
        const uSpan = u(360) - u(0);
        // The best of each width, to be settled on the drawn pixels.
        for (let width = 400; width <= 720; width += 6) {
            let here = null;
            for (let x0 = 150; x0 < 300; x0 += 1)
                for (let y0 = 150; y0 < 320; y0 += 1) {
                    const value = score(width / uSpan, x0, y0);
                    if (!here || value > here.value) here = { value, projection, k: width / uSpan, x0, y0 };
                }
            candidates.push(here);
        }
    }
    candidates.sort((a, b) => b.value - a.value);
    log(`world-map: best on the grid ${candidates[0].projection}, ${candidates[0].value.toFixed(3)}`);
    return candidates;
}

// The map drawn in one fit: its regions, each piece in the colour of the
// zone that holds most of it (a piece that lies mostly in no zone keeps the
// continent a school names for it).
function drawn(pieces, fitted, zonePixels, size) {
    const { u, v } = CYLINDRICALS[fitted.projection];
    const place = ([lon, lat]) => [fitted.x0 + fitted.k * u(lon), fitted.y0 + fitted.k * v(lat)];
    const regions = [];
    const largest = new Map();
    for (const piece of pieces)
        if (PACIFIC.includes(piece.country) && Math.abs(area(piece.rings[0])) > Math.abs(area(largest.get(piece.country)?.rings[0] ?? []))) largest.set(piece.country, piece);
    for (const piece of pieces) {
        const atLeast = largest.get(piece.country) === piece ? SMALLEST_ISLAND : 0;
        const rings = toPicture([piece.rings], grownAbout(piece, place), size.width, size.height, { atLeast });
        if (rings.length) regions.push({ label: COLOUR[piece.school], continent: piece.school, school: piece.school, country: piece.country, rings });
    }
    const ids = rasterize(size.width, size.height, regions);
    const zoneAt = zoneMap(size.width, size.height, zonePixels);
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
    return { name: 'world-map', width: size.width, height: size.height, regions, place };
}

// An island in GROWN placed larger about its own middle; any other piece as it is.
function grownAbout(piece, place) {
    const size = GROWN[piece.country];
    if (!size) return place;
    const projected = piece.rings.map((r) => r.map(place));
    const drawnSize = projected.reduce((s, r) => s + Math.abs(area(r)), 0);
    if (drawnSize >= size) return place;
    const [x0, y0, x1, y1] = bboxOf(projected.flat()), mx = (x0 + x1) / 2, my = (y0 + y1) / 2, k = Math.sqrt(size / drawnSize);
    return (q) => { const [x, y] = place(q); return [mx + k * (x - mx), my + k * (y - my)]; };
}

// A fit judged on its drawn pixels: the promises it breaks weigh most, then
// the share of each continent that a click finds right.
function judged(pieces, fitted, zonePixels, size) {
    const map = drawn(pieces, fitted, zonePixels, size);
    const { shares, broken, short } = worldPromises(map, zonePixels, map.place);
    const right = Object.values(shares).reduce((s, c) => s + c.own / c.land, 0) / CONTINENTS.length;
    return { fitted, map, broken, value: right - short };
}

export function worldMap(atlas, labels, zonePixels, size, log) {
    const pieces = worldPieces(atlas, labels);
    // The grid counts land in quarter degrees and paints by school; the
    // drawn pixels settle it: from the grid's best fits, steps of half a
    // pixel and of half a per cent of scale while the drawn map gets better.
    const candidates = fit(pieces, zonePixels, size, log).slice(0, TRIED_ON_PIXELS);
    let best = null;
    for (const start of candidates) {
        let here = judged(pieces, start, zonePixels, size);
        for (let better = true; better;) {
            better = false;
            for (const [dk, dx, dy] of [[0.005, 0, 0], [-0.005, 0, 0], [0, 0.5, 0], [0, -0.5, 0], [0, 0, 0.5], [0, 0, -0.5]]) {
                const f = here.fitted, tried = judged(pieces, { ...f, k: f.k * (1 + dk), x0: f.x0 + dx, y0: f.y0 + dy }, zonePixels, size);
                if (tried.value > here.value) [here, better] = [tried, true];
            }
        }
        if (!best || here.value > best.value) best = here;
    }
    for (const b of best.broken) log(`world-map: the best fit breaks: ${b}`);
    const { k, x0, y0, projection: kind } = best.fitted;
    return { ...best.map, projection: { kind, lon0: 0, lat0: 0, scale: k, x0, y0 } };
}
