// Keys: a name that does not lie on its own country stands on a dark box
// with a light frame and a swatch of the country's colour, and a line leads
// from the box to a mark on the country's main land. Lines are straight or
// bend once; they cross no other line, no name and no mark, and run over as
// little of other named countries as they can (10 pixels at most, where the
// names leave a way).
import { linePixels, segmentsMeet } from './geometry.mjs';
import { boxPixels, markPixels, rasterize } from './raster.mjs';

export const OWN_SHARE = 0.8;      // of a name's letters' boxes on its own country, without a key
export const MOST_OVER_OTHERS = 10; // pixels of a line over any other named country
const MAX_ENDS = 500;
const DETOUR_STEP = 8;  // pixels between the bends a round-about line may take

const union = (lines) => lines.reduce((b, [x0, y0, x1, y1]) => [Math.min(b[0], x0), Math.min(b[1], y0), Math.max(b[2], x1), Math.max(b[3], y1)],
    [Infinity, Infinity, -Infinity, -Infinity]);

// The box of a key around a name's letters, room for the swatch on its
// left; `tight` where a neighbouring name leaves room for one pixel above
// and below the letters only.
export function keyBoxOf(lines, tight = false) {
    const [x0, y0, x1, y1] = union(lines), pad = tight ? 1 : 2;
    const box = [x0 - 9, y0 - pad, x1 + 2, y1 + pad];
    const first = lines.reduce((a, b) => (b[1] < a[1] ? b : a));
    const middle = Math.floor((first[1] + first[3]) / 2);
    return { box, swatch: [box[0] + 2, middle - 2, box[0] + 7, middle + 3] };
}

const overlap = ([a, b, c, d], [e, f, g, h]) => a < g && e < c && b < h && f < d;

// Whether a name's key must be tight: its full box would meet another
// name's letters or full box.
export function tightKeys(names) {
    const full = [...names].map(([n, { lines }]) => ({ n, box: keyBoxOf(lines).box, lines }));
    return new Set(full.filter((a) => full.some((b) => b.n !== a.n && (overlap(a.box, b.box) || b.lines.some((l) => overlap(a.box, l))))).map((a) => a.n));
}

// Shares of a name's letters' boxes on its own land, per history of the
// names' drawn size; the smallest counts.
export function ownShare(map, ids, label, histories) {
    let least = 1;
    for (const lines of histories) {
        let all = 0, own = 0;
        for (const [x0, y0, x1, y1] of lines)
            for (let y = y0; y < y1; ++y)
                for (let x = x0; x < x1; ++x) {
                    ++all;
                    const id = x >= 0 && y >= 0 && x < map.width && y < map.height ? ids[y * map.width + x] : 0;
                    if (id && map.regions[id - 1].label === label) ++own;
                }
        least = Math.min(least, own / Math.max(1, all));
    }
    return least;
}

// Per label, the pixels of its main piece that show it.
export function mainMasks(map, ids) {
    const masks = new Map();
    map.regions.forEach((region, index) => {
        if (!region.name) return;
        const main = rasterize(map.width, map.height, [{ rings: region.mainRings }]);
        const mask = new Uint8Array(ids.length);
        for (let i = 0; i < ids.length; ++i) mask[i] = main[i] && ids[i] === index + 1 ? 1 : 0;
        masks.set(region.label, mask);
    });
    return masks;
}

const boxesMeet = (p, q, a, b) => Math.min(p[0], q[0]) <= Math.max(a[0], b[0]) && Math.min(a[0], b[0]) <= Math.max(p[0], q[0]) &&
    Math.min(p[1], q[1]) <= Math.max(a[1], b[1]) && Math.min(a[1], b[1]) <= Math.max(p[1], q[1]);

export function layOutKeys(map, ids, names) {
    const { width: W, height: H } = map;
    const labelAt = (x, y) => (x < 0 || y < 0 || x >= W || y >= H ? -2 : ids[y * W + x] ? map.regions[ids[y * W + x] - 1].label : -1);
    const keys = [];
    const plain = [];
    const tight = tightKeys(names);
    for (const region of map.regions) {
        if (!region.name) continue;
        const name = names.get(region.label);
        if (ownShare(map, ids, region.label, name.histories) >= OWN_SHARE) plain.push({ label: region.label, lines: name.lines });
        else keys.push({ label: region.label, ...keyBoxOf(name.lines, tight.has(region.label)), line: null });
    }
    // What lines and marks may not touch: key boxes, the names' letters (a
    // pixel around them), and the picture's edges.
    const obstacle = new Int16Array(W * H).fill(0);
    const mark = (pixels, value) => { for (const [x, y] of pixels) if (x >= 0 && y >= 0 && x < W && y < H) obstacle[y * W + x] = value; };
    for (const k of keys) mark(boxPixels(k.box), k.label);
    for (const p of plain) for (const [x0, y0, x1, y1] of p.lines) mark(boxPixels([x0 - 1, y0 - 1, x1 + 1, y1 + 1]), p.label);
    const masks = mainMasks(map, ids);
    const occupied = new Int16Array(W * H);  // lines and marks placed: label
    const segments = new Map();              // label -> [[p, q], ...]

    const endsOf = (label) => {
        const mask = masks.get(label), out = [];
        for (let y = 2; y < H - 2; ++y)
            for (let x = 2; x < W - 2; ++x) {
                let ok = true;
                for (const [px, py] of markPixels([x, y])) if (!mask[py * W + px] || obstacle[py * W + px]) { ok = false; break; }
                // The corners of the 5 × 5 square too: the mark's whole neighbourhood is its country.
                if (ok) for (const [dx, dy] of [[-2, -2], [2, -2], [-2, 2], [2, 2]]) if (!mask[(y + dy) * W + x + dx]) ok = false;
                if (ok) out.push([x, y]);
            }
        if (out.length) return out;
        // Too small for a whole mark: any pixel of its main land, for the check to name.
        for (let i = 0; i < mask.length; ++i) if (mask[i]) out.push([i % W, Math.floor(i / W)]);
        return out;
    };
    const startsOf = ([x0, y0, x1, y1]) => {
        const middle = Math.floor((y0 + y1 - 1) / 2), out = [[x0 - 1, middle], [x1, middle]];
        for (let x = x0 + 2; x < x1 - 2; x += 3) out.push([x, y0 - 1], [x, y1]);
        return out.filter(([x, y]) => x >= 0 && y >= 0 && x < W && y < H);
    };
    // A path's pixels checked: nothing in the way; its pixels over other
    // named land and over unnamed land counted.
    // Strict: null where anything is in the way; otherwise what is in the way
    // is counted, for a name that has no clear way at all.
    const walk = (label, points, strict = true) => {
        const overBy = new Map();
        let unnamed = 0, length = 0, blocked = 0;
        const fail = () => { ++blocked; return !strict; };
        for (let s = 0; s + 1 < points.length; ++s) {
            const [p, q] = [points[s], points[s + 1]];
            if (p[0] === q[0] && p[1] === q[1]) continue;
            length += Math.hypot(q[0] - p[0], q[1] - p[1]);
            for (const [x, y] of linePixels(p, q)) {
                if (x < 0 || y < 0 || x >= W || y >= H) { if (fail()) continue; return null; }
                const i = y * W + x;
                if ((obstacle[i] && obstacle[i] !== label) || (occupied[i] && occupied[i] !== label)) { if (fail()) continue; return null; }
                if (obstacle[i]) return null;
                const l = labelAt(x, y);
                if (l > 0 && l !== label) overBy.set(l, (overBy.get(l) ?? 0) + 1);
                else if (l === 0) ++unnamed;
            }
        }
        const end = points[points.length - 1];
        for (const [x, y] of markPixels(end)) if (occupied[y * W + x] && occupied[y * W + x] !== label && !fail()) return null;
        for (let s = 0; s + 1 < points.length; ++s) {
            const [p, q] = [points[s], points[s + 1]];
            for (const [other, list] of segments)
                if (other !== label) for (const [a, b] of list) if (boxesMeet(p, q, a, b) && segmentsMeet(p, q, a, b) && !fail()) return null;
        }
        const over = [...overBy.values()];
        return { over: Math.max(0, ...over), overAll: over.reduce((a, b) => a + b, 0), unnamed, length, bends: points.length - 2, blocked };
    };
    const costOf = (w) => w.length + 3 * w.overAll + 0.3 * w.unnamed + 6 * w.bends + (w.over > MOST_OVER_OTHERS ? 1000 : 0) + 5000 * w.blocked;

    const route = (key, ends) => {
        const starts = startsOf(key.box);
        const near = ends.map((e) => {
            let best = null;
            for (const s of starts) { const d = Math.hypot(e[0] - s[0], e[1] - s[1]); if (!best || d < best.d) best = { d, s }; }
            return { e, ...best };
        }).sort((a, b) => a.d - b.d).slice(0, MAX_ENDS);
        let best = null, strict = true;
        const consider = (points) => {
            const w = walk(key.label, points, strict);
            if (!w) return;
            const cost = costOf(w);
            if (!best || cost < best.cost) best = { cost, points, walk: w };
        };
        for (const { e, d } of near) {
            if (best && d >= best.cost) break;
            for (const s of starts) consider([s, e]);
        }
        if (!best) {
            // No clear straight way: the least bad one, bends tried below as well.
            strict = false;
            for (const { e } of near.slice(0, 50)) for (const s of starts) consider([s, e]);
            strict = true;
        }
        for (const { e, d } of near) {
            if (best && d + 6 >= best.cost) break;
            for (const s of starts) {
                const dx = e[0] - s[0], dy = e[1] - s[1];
                const elbows = [[e[0], s[1]], [s[0], e[1]], [e[0] - Math.sign(dx) * Math.abs(dy), s[1]], [s[0], e[1] - Math.sign(dy) * Math.abs(dx)]];
                for (const m of elbows) if (Math.abs(m[0] - s[0]) <= Math.abs(dx) && Math.abs(m[1] - s[1]) <= Math.abs(dy)) consider([s, m, e]);
            }
        }
        // Round about: one bend anywhere the first leg reaches freely, for a
        // country that straight lines and elbows reach only over others.
        if (!best || best.walk.over > MOST_OVER_OTHERS || best.walk.blocked) {
            const firstLegs = [];
            const [x0, y0, x1, y1] = key.box, cx = Math.floor((x0 + x1) / 2), cy = Math.floor((y0 + y1 - 1) / 2);
            for (const s of [[x0 - 1, cy], [x1, cy], [cx, y0 - 1], [cx, y1]])
                for (let my = 4; my < H - 4; my += DETOUR_STEP)
                    for (let mx = 4; mx < W - 4; mx += DETOUR_STEP) {
                        const w = walk(key.label, [s, [mx, my]]);
                        if (w && w.over <= MOST_OVER_OTHERS) firstLegs.push({ s, m: [mx, my], length: w.length });
                    }
            firstLegs.sort((a, b) => a.length - b.length);
            for (const { s, m } of firstLegs.slice(0, 600)) {
                const byDistance = near.map(({ e }) => ({ e, d: Math.hypot(e[0] - m[0], e[1] - m[1]) })).sort((a, b) => a.d - b.d).slice(0, 30);
                for (const { e } of byDistance) consider([s, m, e]);
            }
        }
        return best;
    };
    const place = (key, found) => {
        const points = found.points.length === 2 ? [found.points[0], found.points[0], found.points[1]] : found.points;
        key.line = points.flat();
        key.walk = found.walk;
        segments.set(key.label, [[points[0], points[1]], [points[1], points[2]]]);
        for (const [x, y] of [...linePixels(points[0], points[1]), ...linePixels(points[1], points[2]), ...markPixels(points[2])])
            if (x >= 0 && y >= 0 && x < W && y < H) occupied[y * W + x] = key.label;
    };
    const lift = (key) => {
        segments.delete(key.label);
        for (let i = 0; i < occupied.length; ++i) if (occupied[i] === key.label) occupied[i] = 0;
    };
    const ends = new Map(keys.map((k) => [k.label, endsOf(k.label)]));
    const nearest = (k) => Math.min(Infinity, ...ends.get(k.label).map(([x, y]) => Math.hypot(x - (k.box[0] + k.box[2]) / 2, y - (k.box[1] + k.box[3]) / 2)));
    // A whole layout in one order: each key routed given those before it,
    // then each routed again given all the others, a few times over.
    const layOutIn = (order) => {
        for (const key of keys) if (key.line) lift(key);
        for (const key of keys) key.line = key.walk = null;
        for (let round = 0; round < 3; ++round)
            for (const key of order) {
                const before = key.line ? costOf(key.walk) : Infinity;
                if (key.line) lift(key);
                const found = route(key, ends.get(key.label));
                if (found && found.cost < before) place(key, found);
                else if (key.line) place(key, { points: [key.line.slice(0, 2), key.line.slice(2, 4), key.line.slice(4, 6)], walk: key.walk });
            }
        return keys.reduce((s, k) => s + (k.walk ? costOf(k.walk) : 1e6), 0);
    };
    const failed = (k) => !k.walk || k.walk.blocked || k.walk.over > MOST_OVER_OTHERS;
    let order = keys.slice().sort((a, b) => nearest(a) - nearest(b));
    let best = { cost: layOutIn(order), lines: keys.map((k) => [k.line, k.walk]) };
    // Again with the keys left without a clear way first, so that the others
    // make way for them; the best layout is kept.
    for (let attempt = 0; attempt < 3 && keys.some(failed); ++attempt) {
        order = [...order.filter(failed), ...order.filter((k) => !failed(k))];
        const cost = layOutIn(order);
        if (cost < best.cost) best = { cost, lines: keys.map((k) => [k.line, k.walk]) };
    }
    keys.forEach((k, i) => { [k.line, k.walk] = best.lines[i]; });
    return { keys: keys.map(({ label, box, swatch, line }) => ({ label, box, swatch, line: line ?? [box[0], box[1], box[0], box[1], box[0], box[1]] })), plain };
}
