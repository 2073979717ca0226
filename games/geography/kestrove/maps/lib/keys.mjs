// Keys: a name that does not lie on its own country stands on a dark box
// with a light frame and a swatch of the country's colour, and a line leads
// from the box to a mark well inside the country's main land (routing.mjs
// lays all of a map's lines out together).
import { rasterize } from './raster.mjs';
import { LENGTH_RATIO, LENGTH_SLACK, straightWay } from './lengths.mjs';
import { MARK_ROOM, routeAll, WIDE_ROOM } from './routing.mjs';

const SMALL_COUNTRY = 300;  // pixels
const SMALL_COST = 12;      // times the cost of a line's pixel over a larger named country
const FRAME_COST = 40;      // likewise, on the frame of the inset a line ends in, which would hide it
const ROOMS = [WIDE_ROOM, MARK_ROOM, 2, 1, 0];  // the squares a mark may have round it, best first

export const OWN_SHARE = 0.8;      // of a name's letters' boxes on its own country, without a key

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

// Whether each pixel shows a border: its right or lower neighbour shows another region.
export function bordersOf(ids, W, H) {
    const border = new Uint8Array(W * H);
    for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
            const i = y * W + x;
            if ((x + 1 < W && ids[i + 1] !== ids[i]) || (y + 1 < H && ids[i + W] !== ids[i])) border[i] = 1;
        }
    return border;
}

// Where a mark may stand: the middle of a square of `room` pixels round it
// that shows only the country's main land, in its own colour.
export function markRoomAt(mask, border, W, H, x, y, room) {
    if (x < room || y < room || x >= W - room || y >= H - room) return false;
    for (let dy = -room; dy <= room; ++dy)
        for (let dx = -room; dx <= room; ++dx) {
            const i = (y + dy) * W + x + dx;
            // Under the mark itself a border does not show.
            if (!mask[i] || (border[i] && Math.max(Math.abs(dx), Math.abs(dy)) > 2)) return false;
        }
    return true;
}

// Where a mark may stand, with the most own land round it that the country
// holds where `free` (no name, no box...): the room, and the pixels.
export function markPlaces(mask, border, W, H, free) {
    for (const room of ROOMS) {
        const cells = [];
        for (let y = room; y < H - room; ++y)
            for (let x = room; x < W - room; ++x) {
                if (!markRoomAt(mask, border, W, H, x, y, room)) continue;
                let ok = true;
                for (let dy = -room; dy <= room && ok; ++dy) for (let dx = -room; dx <= room && ok; ++dx) ok = free((y + dy) * W + x + dx);
                if (ok) cells.push(y * W + x);
            }
        if (cells.length) return { room, cells };
    }
    return { room: -1, cells: [] };
}

// The inset each label is marked in, if any.
const insetOf = (map, label) => map.insets.findIndex((i) => i.labels?.includes(label));

export function layOutKeys(map, ids, names) {
    const { width: W, height: H } = map;
    const keys = [];
    const plain = [];
    const tight = tightKeys(names);
    for (const region of map.regions) {
        if (!region.name) continue;
        const name = names.get(region.label);
        if (ownShare(map, ids, region.label, name.histories) >= OWN_SHARE) plain.push({ label: region.label, lines: name.lines });
        else keys.push({ label: region.label, ...keyBoxOf(name.lines, tight.has(region.label)), line: null });
    }
    // What a line's middle keeps off, a pixel round each: key boxes, the
    // names' letters, the insets' frames, the picture's edges.
    const grow = ([x0, y0, x1, y1], by) => [x0 - by, y0 - by, x1 + by, y1 + by];
    const walls = [
        ...keys.map((k) => ({ box: grow(k.box, 1), label: k.label, inner: k.box })),
        ...plain.flatMap((p) => p.lines.map((l) => ({ box: grow(l, 1) }))),
        ...map.insets.map((inset, i) => ({ box: grow(inset.box, 2), inset: i })),
    ];
    const fill = (into, [x0, y0, x1, y1], v) => {
        for (let y = Math.max(0, y0); y < Math.min(H, y1); ++y) into.fill(v, y * W + Math.max(0, x0), y * W + Math.min(W, x1));
    };
    const masks = mainMasks(map, ids);
    const border = bordersOf(ids, W, H);
    const labelAt = (i) => (ids[i] ? map.regions[ids[i] - 1].label : -1);
    // Countries that show little: lines keep off them where they can, so
    // that their colour still shows.
    const sizes = new Map();
    for (let i = 0; i < ids.length; ++i) { const l = labelAt(i); if (l > 0) sizes.set(l, (sizes.get(l) ?? 0) + 1); }
    const small = new Set([...sizes].filter(([, n]) => n < SMALL_COUNTRY).map(([l]) => l));
    const nets = keys.map((key) => {
        const own = insetOf(map, key.label);
        const passable = new Uint8Array(W * H);
        fill(passable, [1, 1, W - 1, H - 1], 1);
        for (const w of walls) {
            if (w.label === key.label) fill(passable, w.inner, 0);
            else if (w.inset === undefined || w.inset !== own) fill(passable, w.box, 0);
        }
        const { cells: targets } = markPlaces(masks.get(key.label), border, W, H, (i) => passable[i] === 1);
        const over = new Uint8Array(W * H);
        // Over its own land only where it shows little: there, the mark at its edge.
        for (let i = 0; i < over.length; ++i) { const l = labelAt(i); over[i] = l > 0 && (l !== key.label || small.has(l)) ? (small.has(l) ? SMALL_COST : 1) : 0; }
        // Into its inset across the frame, not along its inside.
        if (own >= 0) {
            const [x0, y0, x1, y1] = map.insets[own].box;
            for (let y = Math.max(0, y0); y < Math.min(H, y1); ++y)
                for (let x = Math.max(0, x0); x < Math.min(W, x1); ++x)
                    if (x < x0 + 2 || x >= x1 - 2 || y < y0 + 2 || y >= y1 - 2) over[y * W + x] = Math.max(over[y * W + x], FRAME_COST);
        }
        return { label: key.label, box: key.box, passable, targets, over, longest: (c) => LENGTH_RATIO * straightWay(key.box, [c % W, Math.floor(c / W)]) + LENGTH_SLACK };
    });
    const routes = routeAll(nets, W, H);
    keys.forEach((key, i) => {
        const corners = routes[i] ?? [[key.box[0], key.box[1]]];
        while (corners.length < 5) corners.unshift(corners[0]);
        key.line = corners.flat();
    });
    return { keys: keys.map(({ label, box, swatch, line }) => ({ label, box, swatch, line })), plain };
}
