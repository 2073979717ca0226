// The frame of a continent map: the projection's middle, its scale and its
// place, and where its insets stand. Searched on fine grids of the land in
// the projections' units, for the frame whose names lie on their countries
// or reach them by short lines over little other land, while every named
// country shows.
import { area, bboxOf } from './geometry.mjs';
import { LandGrid } from './grid.mjs';
import { keyBoxOf, OWN_SHARE, tightKeys } from './keys.mjs';
import { laea, placeOf } from './projection.mjs';
import { largestPiece, mainPiece } from './source.mjs';

const rad = Math.PI / 180;
const STEP = 2;           // the search looks at every second pixel
// Beyond the grid: land or sea unknown, so no inset stands there.
const BEYOND = -2;
const CANDIDATES = 12;    // frames laid out whole: the best of each middle and scale
const SHOWN_AT_LEAST = 60;
const PLACE_WEIGHT = 8;   // an inset's distance from the place it enlarges, against its names'
const PLACE_AT_MOST = 240; // pixels from the place it enlarges to an inset
const INSET_COUNTRY = 130; // px² of the smallest country an inset shows: 60 of its colour inside its borders
// (an inset's `area` where its smallest country's coast is ragged enough to need more)
const OTHER_LAND_CROSSED = 4; // px of other named land allowed between an inset and the land it enlarges

// A piece of a country far from its largest piece and much smaller (the
// Azores, Svalbard, the Galápagos, Hawaii): the frame need not hold it. A
// large one (Alaska) it must.
const LARGE_PIECE = 8;  // square degrees on the ground: some 100,000 km²
export function remotePieces(polygons) {
    const main = largestPiece(polygons);
    // Areas on the ground: a degree of longitude shrinks towards the poles.
    const ground = (p) => { const [, s, , n] = bboxOf(p[0]); return Math.abs(area(p[0])) * Math.cos(((s + n) / 2) * rad); };
    const km = ([x1, y1], [x2, y2]) => 111 * Math.hypot((x1 - x2) * Math.cos(((y1 + y2) / 2) * rad), y1 - y2);
    const step = (r) => Math.max(1, Math.floor(r.length / 200));
    const near = (p) => {
        for (let i = 0; i < p[0].length; i += step(p[0]))
            for (let j = 0; j < main[0].length; j += step(main[0])) if (km(p[0][i], main[0][j]) < 300) return true;
        return false;
    };
    return new Set(polygons.filter((p) => p !== main && ground(p) < Math.min(0.25 * ground(main), LARGE_PIECE) && !near(p)));
}

// Grid layers for a map's land: unnamed countries, the named ones, cut-outs
// last (they are painted over their countries here).
function layersOf(ctx) {
    const { atlas, mine } = ctx;
    const named = new Set(mine.flatMap((l) => atlas.countriesNamedBy(l.number)));
    const layers = [];
    for (const [country, polygons] of atlas.countries) if (country !== 'Antarctica' && !named.has(country)) layers.push({ label: 0, polygons });
    const cut = (l) => atlas.cutsOf(l.number).length > 0;
    for (const l of [...mine.filter((x) => !cut(x)), ...mine.filter(cut)]) {
        const land = atlas.landOf(l.number);
        if (land.length) layers.push({ label: l.number, polygons: land, main: [mainPiece(l.number, land)] });
    }
    return layers;
}

// A frame seen every STEP pixels: per sample its label, whether it is its
// country's main land, and how deep inside its country it lies (units).
class Sampled {
    constructor(ctx, view) {
        const [W, H] = ctx.size;
        this.cols = Math.floor(W / STEP), this.rows = Math.floor(H / STEP);
        const n = this.cols * this.rows;
        this.label = new Int16Array(n), this.main = new Uint8Array(n), this.depth = new Float32Array(n);
        this.draw(view, 0, 0, this.cols, this.rows);
    }
    // The same frame with an inset's view drawn in its box.
    withInset(view) {
        const copy = Object.create(Sampled.prototype);
        Object.assign(copy, { cols: this.cols, rows: this.rows, label: this.label.slice(), main: this.main.slice(), depth: this.depth.slice() });
        const [x0, y0, x1, y1] = view.box;
        copy.draw(view, Math.ceil((x0 - 0.5) / STEP), Math.ceil((y0 - 0.5) / STEP), Math.ceil((x1 - 0.5) / STEP), Math.ceil((y1 - 0.5) / STEP));
        return copy;
    }
    draw(view, c0, r0, c1, r1) {
        for (let r = Math.max(0, r0); r < Math.min(this.rows, r1); ++r)
            for (let c = Math.max(0, c0); c < Math.min(this.cols, c1); ++c) {
                const px = c * STEP + 0.5, py = r * STEP + 0.5, i = r * this.cols + c;
                const cell = view.grid.at((px - view.x0) / view.scale, (py - view.y0) / view.scale);
                this.label[i] = cell < 0 ? BEYOND : view.grid.label[cell];
                this.main[i] = cell < 0 ? 0 : view.grid.main[cell];
                this.depth[i] = cell < 0 ? 0 : view.grid.depth[cell] * view.grid.cell * view.scale;  // in pixels
            }
    }
}

export function candidateFrames(ctx, log) {
    const { atlas, mine, size: [W, H], names, config } = ctx;
    const insetLabels = new Set((config.insets ?? []).flatMap((i) => i.labels));
    const framedLand = mine.filter((l) => !(config.runOff ?? []).includes(l.number) && !insetLabels.has(l.number)).flatMap((l) => {
        const land = atlas.landOf(l.number), remote = remotePieces(land);
        return land.filter((p) => !remote.has(p));
    });
    const [w0, s0, e0, n0] = bboxOf(framedLand.flatMap((p) => p[0]));
    const layers = layersOf(ctx);
    // Static obstacles for the search: every name's key box.
    const tight = tightKeys(names);
    const boxes = mine.map((l) => keyBoxOf(names.get(l.number).lines, tight.has(l.number)).box);
    const underBox = (x, y) => boxes.some(([a, b, c, d]) => x >= a && x < c && y >= b && y < d);

    // The insets: their projections and sizes are fixed by what they show.
    const insets = (config.insets ?? []).map((inset) => {
        const land = inset.labels.flatMap((n) => atlas.landOf(n));
        const [a, b, c, d] = inset.bounds ?? bboxOf(land.flatMap((p) => p[0]));
        const project = laea((a + c) / 2, (b + d) / 2);
        const smallest = Math.min(...inset.labels.filter((n) => !(inset.grown ?? []).includes(n)).map((n) => atlas.landOf(n).reduce((s, p) => s + Math.abs(area(p[0].map(project))), 0)));
        const scale = Math.sqrt((inset.area ?? INSET_COUNTRY) / smallest);
        const corners = [];
        for (let i = 0; i <= 10; ++i) corners.push([a + ((c - a) * i) / 10, b], [a + ((c - a) * i) / 10, d], [a, b + ((d - b) * i) / 10], [c, b + ((d - b) * i) / 10]);
        const [ux0, uy0, ux1, uy1] = bboxOf(corners.map(project));
        const width = Math.ceil(scale * (ux1 - ux0)) + 4, height = Math.ceil(scale * (uy1 - uy0)) + 4;
        const grid = new LandGrid(layers, project, [ux0 - 4 / scale, uy0 - 4 / scale, ux1 + 4 / scale, uy1 + 4 / scale], 0.5 / scale);
        log(`${ctx.name}: inset of ${inset.labels.join(' ')}: ${width} × ${height} pixels`);
        return { labels: inset.labels, at: inset.at, lon0: (a + c) / 2, lat0: (b + d) / 2, scale, ux0, uy0, ux1, uy1, width, height, grid };
    });

    const keep = [];
    for (const [dlon, dlat] of config.middles ?? [[0, 0], [-8, 0], [8, 0]]) {
        const lon0 = (w0 + e0) / 2 + dlon, lat0 = (s0 + n0) / 2 + dlat;
        const project = laea(lon0, lat0);
        const [x0, y0, x1, y1] = bboxOf(framedLand.flatMap((p) => p[0].map(project)));
        const full = Math.min((W - 4) / (x1 - x0), (H - 4) / (y1 - y0));
        const spanX = x1 - x0, spanY = y1 - y0;
        const grid = new LandGrid(layers, project, [x0 - 0.35 * spanX, y0 - 0.35 * spanY, x1 + 0.35 * spanX, y1 + 0.35 * spanY], 0.8 / full);
        for (const f of config.scales ?? [1, 0.9, 0.8, 0.7, 0.6]) {
            const k = full * f;
            const steps = config.steps ?? 8;
            for (let i = 0; i <= steps; ++i)
                for (let j = 0; j <= steps; ++j) {
                    const ox = 2 - k * x0 + ((W - 4 - k * spanX) * i) / steps, oy = 2 - k * y0 + ((H - 4 - k * spanY) * j) / steps;
                    const main = { lon0, lat0, scale: k, x0: ox, y0: oy };
                    const view = { grid, x0: ox, y0: oy, scale: k };
                    const sampled = new Sampled(ctx, view);
                    keep.push({ value: evaluate(ctx, sampled, underBox, insetLabels), main, view, f });
                }
        }
    }
    // The frames of least cost, with their insets placed: the caller lays
    // each out whole and keeps the best.
    keep.sort((a, b) => a.value - b.value);
    // Per middle and scale, the best frames whose insets find a place: the
    // first few, or (`insetsBesideTheirLand`) the frames in order of cost
    // until as many place their insets, the one with the least choice first
    // where needed; where every inset stands where the map's maker set it,
    // the frames in order of cost that leave those places open.
    const perGroup = insets.length ? 8 : 1;
    const tried = insets.length && insets.every((i) => i.at) ? Infinity : config.insetsBesideTheirLand ? 5 * perGroup : perGroup;
    const groups = new Map();
    for (const k of keep) {
        const group = `${k.main.lon0} ${k.main.lat0} ${k.f}`;
        if (!groups.has(group)) groups.set(group, []);
        if (groups.get(group).length < tried) groups.get(group).push(k);
    }
    const placed = [];
    const boxOf = (n) => boxes[ctx.mine.findIndex((l) => l.number === n)];
    for (const group of groups.values()) {
        let found = 0;
        for (const candidate of group) {
            if (found >= perGroup) break;
            const frame = placeInsets(ctx, candidate, insets, underBox, boxOf) ??
                (config.insetsBesideTheirLand && insets.length > 1 ? placeInsets(ctx, candidate, insets.slice().reverse(), underBox, boxOf) : null);
            if (!frame) continue;
            frame.insets.sort((a, b) => insets.findIndex((i) => i.labels === a.labels) - insets.findIndex((i) => i.labels === b.labels));
            placed.push(frame);
            ++found;
        }
    }
    placed.sort((a, b) => a.value - b.value);
    if (!placed.length) return [{ main: keep[0].main, insets: [], value: keep[0].value, problem: `${ctx.name}: no frame leaves room for the insets` }];
    return placed.slice(0, insets.length ? 2 * CANDIDATES : CANDIDATES);
}

// Insets stand where the frame shows no named country under them and two
// pixels around (only sea, unless `insetsBesideTheirLand`: sea, land the
// map does not name, or what lies beyond the land searched, where no named
// country does), at the place that makes the map's cost least. With
// `insetsBesideTheirLand`, an inset also stands on the side of the land it
// enlarges: the straight way from that land to the inset crosses no other
// named country.
function placeInsets(ctx, candidate, insets, underBox, boxOf) {
    if (!insets.length) return { value: candidate.value, main: candidate.main, insets: [] };
    const [W, H] = ctx.size, byItsPlace = ctx.config.insetsBesideTheirLand;
    let sampled = new Sampled(ctx, candidate.view);
    const bare = sampled;
    const open = (x, y, set) => {
        const c = Math.floor(x / STEP), r = Math.floor(y / STEP);
        if (c < 0 || r < 0 || c >= sampled.cols || r >= sampled.rows) return true;
        const label = sampled.label[r * sampled.cols + c];
        return byItsPlace || set ? label <= 0 : label === -1;
    };
    const chosen = [];
    let value = candidate.value;
    for (const inset of insets) {
        let best = null;
        const boxes = chosen.map((c) => c.box);
        // The land it enlarges as the main map shows it.
        const shown = [];
        if (byItsPlace) for (let i = 0; i < bare.label.length; ++i) if (inset.labels.includes(bare.label[i])) shown.push([(i % bare.cols) * STEP, Math.floor(i / bare.cols) * STEP]);
        // An inset the map's maker set beside its names stands there or nowhere.
        const corners = [];
        if (inset.at) corners.push(inset.at);
        else for (let by = 0; by + inset.height <= H; by += 6) for (let bx = 0; bx + inset.width <= W; bx += 6) corners.push([bx, by]);
        for (const [bx, by] of corners) {
            const box = [bx, by, bx + inset.width, by + inset.height];
            if (boxes.some(([a, b, c, d]) => bx - 3 < c && a < bx + inset.width + 3 && by - 3 < d && b < by + inset.height + 3)) continue;
            if (shown.length) {
                const d = ([x, y]) => Math.hypot(Math.max(bx - x, 0, x - box[2]), Math.max(by - y, 0, y - box[3]));
                const from = shown.reduce((a, b) => (d(b) < d(a) ? b : a));
                const to = [Math.min(Math.max(from[0], bx), box[2]), Math.min(Math.max(from[1], by), box[3])];
                if (otherLandCrossed(bare, from, to, inset.labels) > OTHER_LAND_CROSSED) continue;
            }
            let clear = true;
            for (let y = by - 2; y < by + inset.height + 2 && clear; y += STEP)
                for (let x = bx - 2; x < bx + inset.width + 2 && clear; x += STEP) if (!open(x, y, inset.at)) clear = false;
            if (!clear) continue;
            const view = { box, grid: inset.grid, scale: inset.scale, x0: bx + 2 - inset.scale * inset.ux0, y0: by + 2 - inset.scale * inset.uy0 };
            const withInset = sampled.withInset(view);
            // Near the names it serves, not under other names' keys.
            let cost = evaluate(ctx, withInset, underBox, new Set(), inset.labels);
            const away = ([a, b, c, d]) => Math.hypot(Math.max(bx - c, 0, a - box[2]), Math.max(by - d, 0, b - box[3]));
            for (const n of inset.labels) cost += away(boxOf(n));
            // By the place it enlarges, where a pupil looks for it.
            const [px, py] = placeOf(candidate.main)([inset.lon0, inset.lat0]);
            if (away([px, py, px, py]) > PLACE_AT_MOST) continue;
            cost += PLACE_WEIGHT * away([px, py, px, py]);
            let hidden = false;
            for (let y = by; y < box[3] && !hidden; y += STEP) for (let x = bx; x < box[2] && !hidden; x += STEP) hidden = underBox(x, y);
            if (hidden) continue;
            if (!best || cost < best.cost) best = { cost, view, box, withInset };
        }
        if (!best) return null;
        sampled = best.withInset;
        chosen.push({ box: best.box, labels: inset.labels, projection: { lon0: inset.lon0, lat0: inset.lat0, scale: inset.scale, x0: best.view.x0, y0: best.view.y0 } });
    }
    value = evaluate(ctx, sampled, underBox, new Set());
    return { value, main: candidate.main, insets: chosen };
}

// Pixels of named land other than `labels` on the straight way between two points.
function otherLandCrossed(s, [x0, y0], [x1, y1], labels) {
    const n = Math.max(1, Math.ceil(Math.hypot(x1 - x0, y1 - y0) / STEP));
    let crossed = 0;
    for (let t = 0; t <= n; ++t) {
        const c = Math.floor((x0 + ((x1 - x0) * t) / n) / STEP), r = Math.floor((y0 + ((y1 - y0) * t) / n) / STEP);
        if (c < 0 || r < 0 || c >= s.cols || r >= s.rows) continue;
        const l = s.label[r * s.cols + c];
        if (l > 0 && !labels.includes(l)) crossed += STEP;
    }
    return crossed;
}

// The cost of a frame: for each name that would need a key, the length of
// the shortest straight line to its country's main land and three times the
// other named land it crosses; a country that shows less than 60 pixels
// costs much more.
function evaluate(ctx, s, underBox, skip, only) {
    const { names } = ctx;
    const mine = only ? ctx.mine.filter((l) => only.includes(l.number)) : ctx.mine;
    const byLabel = new Map();
    for (let i = 0; i < s.label.length; ++i) {
        const l = s.label[i];
        if (l <= 0) continue;
        if (!byLabel.has(l)) byLabel.set(l, []);
        byLabel.get(l).push(i);
    }
    let cost = 0;
    for (const l of mine) {
        const own = byLabel.get(l.number) ?? [];
        let shown = 0;
        for (const i of own) if (!underBox((i % s.cols) * STEP, Math.floor(i / s.cols) * STEP)) shown += STEP * STEP;
        if (shown < SHOWN_AT_LEAST) cost += 3000;
        if (skip.has(l.number)) continue;
        const { lines } = names.get(l.number);
        let all = 0, on = 0;
        for (const [x0, y0, x1, y1] of lines)
            for (let y = y0; y < y1; y += 1)
                for (let x = x0; x < x1; x += 1) {
                    ++all;
                    const c = Math.floor(x / STEP), r = Math.floor(y / STEP);
                    if (c >= 0 && r >= 0 && c < s.cols && r < s.rows && s.label[r * s.cols + c] === l.number) ++on;
                }
        if (on >= OWN_SHARE * all) continue;
        const { box } = keyBoxOf(lines);
        // A key hides the land under it.
        for (let y = box[1]; y < box[3]; y += STEP)
            for (let x = box[0]; x < box[2]; x += STEP) {
                const c = Math.floor(x / STEP), r = Math.floor(y / STEP);
                if (c >= 0 && r >= 0 && c < s.cols && r < s.rows && s.label[r * s.cols + c] > 0) cost += STEP * STEP;
            }
        const cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
        const ends = own.filter((i) => s.main[i] && s.depth[i] >= 3.5).map((i) => {
            const x = (i % s.cols) * STEP, y = Math.floor(i / s.cols) * STEP;
            const dx = Math.max(box[0] - x, 0, x - box[2]), dy = Math.max(box[1] - y, 0, y - box[3]);
            return { x, y, d: Math.hypot(dx, dy) };
        }).filter((e) => !underBox(e.x, e.y)).sort((a, b) => a.d - b.d).slice(0, 12);
        if (!ends.length) { cost += 400; continue; }
        let least = Infinity;
        for (const e of ends) {
            const n = Math.ceil(e.d / STEP) + 1, overBy = new Map();
            let over = 0;
            for (let t = 0; t <= n; ++t) {
                const x = cx + ((e.x - cx) * t) / n, y = cy + ((e.y - cy) * t) / n;
                const c = Math.floor(x / STEP), r = Math.floor(y / STEP);
                const lab = c >= 0 && r >= 0 && c < s.cols && r < s.rows ? s.label[r * s.cols + c] : -1;
                if (lab > 0 && lab !== l.number) { over += STEP; overBy.set(lab, (overBy.get(lab) ?? 0) + STEP); }
            }
            least = Math.min(least, e.d + 3 * over + (Math.max(0, ...overBy.values()) > 10 ? 60 : 0));
        }
        cost += 20 + least;
    }
    return cost;
}
