// The world map: a standard projection of the whole world (cylindrical or
// pseudo-cylindrical, world_projections.mjs), chosen with its scale and
// place so that each continent lies under its own answer zone; each piece
// of land then takes the colour of the continent whose zone holds most of
// it, so that the colours teach what the quiz judges.
import { area, bboxOf } from './geometry.mjs';
import { rasterize } from './raster.mjs';
import { toPicture } from './picture.mjs';
import { WORLD_FRAMES, worldProjection } from './world_projections.mjs';
import { JUDGED_PLACES, NEVER_IN, NO_ANSWER_AT_MOST, WRONG_AT_MOST, WRONG_WEIGHT, worldPromises, zoneMap } from './world_rules.mjs';

const rad = Math.PI / 180;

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

// Frames (a projection, its scale and place) that keep the promises
// (world_rules.mjs) with the most land in its own zone, as the land on the
// grid shows them: the best of each frame and width, best first. Each grid
// cell's land is put on the pixel its middle falls in, weighed by its area
// there; sums over the pixels from the north-west corner then give the share
// of a continent under any zone, for any whole-pixel place, in a few look-ups.
function fit(pieces, zonePixels, log) {
    const grid = landGrid(pieces);
    const land = [];
    for (let i = 0; i < grid.length; ++i) if (grid[i] >= 0) land.push(i);
    const zones = CONTINENTS.map((c) => zonePixels[c]);
    const never = CONTINENTS.map((c) => (NEVER_IN[c] ?? []).map((z) => CONTINENTS.indexOf(z)));
    const inZone = ([x, y], [x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1;
    const candidates = [];
    for (const frame of WORLD_FRAMES) {
        const at = worldProjection(frame);
        const us = new Float64Array(land.length), vs = new Float64Array(land.length), areas = new Float64Array(land.length);
        const ids = Int8Array.from(land, (i) => grid[i]);
        land.forEach((i, n) => {
            const lon = LON0 + ((i % COLS) + 0.5) * CELL, lat = LAT0 - (Math.floor(i / COLS) + 0.5) * CELL, h = CELL / 2;
            [us[n], vs[n]] = at([lon, lat]);
            const [e0, e1] = [at([lon - h, lat]), at([lon + h, lat])], [s0, s1] = [at([lon, lat - h]), at([lon, lat + h])];
            areas[n] = Math.abs((e1[0] - e0[0]) * (s1[1] - s0[1]) - (e1[1] - e0[1]) * (s1[0] - s0[0]));
        });
        const total = CONTINENTS.map(() => 0);
        ids.forEach((id, n) => { total[id] += areas[n]; });
        const uSpan = at([frame.lon0 + 180, 0])[0] - at([frame.lon0 - 180, 0])[0];
        const middle = at([0, 0]);
        const places = JUDGED_PLACES.map((p) => ({ at: at([p.lon, p.lat]), zone: zonePixels[p.continent] }));
        const extent = (a) => a.reduce(([lo, hi], x) => [Math.min(lo, x), Math.max(hi, x)], [Infinity, -Infinity]);
        const [[uMin, uMax], [vMin, vMax]] = [extent(us), extent(vs)];
        for (let width = 400; width <= 720; width += 6) {
            const k = width / uSpan;
            const bx = Math.floor(k * uMin), by = Math.floor(k * vMin);
            const W = Math.floor(k * uMax) - bx + 1, H = Math.floor(k * vMax) - by + 1, S = W + 1;
            const sums = CONTINENTS.map(() => new Float64Array(S * (H + 1)));
            for (let n = 0; n < ids.length; ++n)
                sums[ids[n]][(Math.floor(k * vs[n]) - by + 1) * S + Math.floor(k * us[n]) - bx + 1] += areas[n] / total[ids[n]];
            for (const s of sums)
                for (let r = 1; r <= H; ++r)
                    for (let c = 1; c <= W; ++c) s[r * S + c] += s[r * S + c - 1] + s[(r - 1) * S + c] - s[(r - 1) * S + c - 1];
            const clampX = (x) => Math.min(W, Math.max(0, x)), clampY = (y) => Math.min(H, Math.max(0, y));
            const boxes = new Int32Array(4 * zones.length);
            const score = (x0, y0) => {
                let short = 0, own = 0;
                zones.forEach(([a, b, c, d], z) => {
                    boxes[4 * z] = clampX(a - x0 - bx); boxes[4 * z + 1] = clampY(b - y0 - by);
                    boxes[4 * z + 2] = clampX(c - x0 - bx); boxes[4 * z + 3] = clampY(d - y0 - by);
                });
                for (let c = 0; c < CONTINENTS.length; ++c) {
                    const s = sums[c];
                    let mine = 0, other = 0;
                    for (let z = 0; z < zones.length; ++z) {
                        const c0 = boxes[4 * z], r0 = boxes[4 * z + 1], c1 = boxes[4 * z + 2], r1 = boxes[4 * z + 3];
                        const share = s[r1 * S + c1] - s[r0 * S + c1] - s[r1 * S + c0] + s[r0 * S + c0];
                        if (z === c) mine = share; else other += share;
                        if (never[c].includes(z)) short += WRONG_WEIGHT * 100 * share;
                    }
                    own += mine / CONTINENTS.length;
                    short += WRONG_WEIGHT * Math.max(0, 100 * other - WRONG_AT_MOST[CONTINENTS[c]]) + Math.max(0, 100 * (1 - mine - other) - NO_ANSWER_AT_MOST[CONTINENTS[c]]);
                }
                for (const p of places) if (!inZone([Math.floor(x0 + k * p.at[0]), Math.floor(y0 + k * p.at[1])], p.zone)) short += WRONG_WEIGHT;
                return own - short;
            };
            // Places that put the crossing of the equator and the meridian of
            // Greenwich 150 to 300 pixels from the left, 150 to 320 from the top.
            let here = null;
            for (let x = 150; x < 300; x += 1)
                for (let y = 150; y < 320; y += 1) {
                    const x0 = x - Math.round(k * middle[0]), y0 = y - Math.round(k * middle[1]);
                    const value = score(x0, y0);
                    if (!here || value > here.value) here = { value, frame, k, x0, y0 };
                }
            candidates.push(here);
        }
    }
    candidates.sort((a, b) => b.value - a.value);
    log(`world-map: best on the grid ${describe(candidates[0].frame)}, ${candidates[0].value.toFixed(3)}`);
    return candidates;
}
const describe = ({ kind, lon0, lat0 }) => `${kind}${lat0 ? ` at ${lat0}°` : ''}${lon0 ? ` about ${lon0}°` : ''}`;

// The map drawn in one fit: its regions, each piece in the colour of the
// zone that holds most of it (a piece that lies mostly in no zone keeps the
// continent a school names for it).
function drawn(pieces, fitted, zonePixels, size) {
    const at = worldProjection(fitted.frame);
    const place = (q) => { const [u, v] = at(q); return [fitted.x0 + fitted.k * u, fitted.y0 + fitted.k * v]; };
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
    // drawn pixels settle it: from the grid's best fits, steps of scale and
    // place, each size of step taken while the drawn map gets better, then
    // halved, from 2 pixels and 1 % down to a quarter pixel and 1/8 %.
    const candidates = fit(pieces, zonePixels, log).slice(0, TRIED_ON_PIXELS);
    let best = null;
    for (const start of candidates) {
        let here = judged(pieces, start, zonePixels, size);
        for (const px of [2, 1, 0.5, 0.25]) {
            const k = px / 200;
            for (let better = true; better;) {
                better = false;
                for (const [dk, dx, dy] of [[k, 0, 0], [-k, 0, 0], [0, px, 0], [0, -px, 0], [0, 0, px], [0, 0, -px]]) {
                    const f = here.fitted, tried = judged(pieces, { ...f, k: f.k * (1 + dk), x0: f.x0 + dx, y0: f.y0 + dy }, zonePixels, size);
                    if (tried.value > here.value) [here, better] = [tried, true];
                }
            }
        }
        if (!best || here.value > best.value) best = here;
    }
    for (const b of best.broken) log(`world-map: the best fit breaks: ${b}`);
    const { k, x0, y0, frame } = best.fitted;
    log(`world-map: ${describe(frame)}, ${k.toFixed(1)} px a unit`);
    return { ...best.map, projection: { ...frame, scale: k, x0, y0 } };
}
