// The maps' pixels by the painter's own rules (map_painter.cpp): regions
// filled in order, each even-odd over its rings at pixel middles, from
// points stored in eighths of a pixel; a border where a pixel's right or
// lower neighbour shows another region; then the keys' lines (light, a dark
// edge each side), their end marks, the key boxes and the insets' frames on top.
import { linePixels } from './geometry.mjs';

export const SUB = 8;
const stored = (v) => Math.round(v * SUB) / SUB;

// Per pixel the index + 1 of the region it shows, 0 for the sea.
export function rasterize(width, height, regions) {
    const ids = new Int32Array(width * height);
    regions.forEach((region, index) => {
        const rows = new Map();
        for (const ring of region.rings)
            for (let i = 0; i < ring.length; ++i) {
                const [x1, y1] = ring[i].map(stored), [x2, y2] = ring[(i + 1) % ring.length].map(stored);
                if (y1 === y2) continue;
                for (let y = Math.max(0, Math.ceil(Math.min(y1, y2) - 0.5)); y <= Math.min(height - 1, Math.ceil(Math.max(y1, y2) - 0.5) - 1); ++y) {
                    if (!rows.has(y)) rows.set(y, []);
                    rows.get(y).push(x1 + ((y + 0.5 - y1) * (x2 - x1)) / (y2 - y1));
                }
            }
        for (const [y, xs] of rows) {
            xs.sort((a, b) => a - b);
            for (let i = 0; i + 1 < xs.length; i += 2)
                for (let x = Math.max(0, Math.ceil(xs[i] - 0.5)); x < Math.min(width, Math.ceil(xs[i + 1] - 0.5)); ++x) ids[y * width + x] = index + 1;
        }
    });
    return ids;
}

// What each pixel shows once painted: the region's colour, or one of these.
export const SHOWN = { land: 0, border: 1, line: 2, mark: 3, box: 4, frame: 5, edge: 6 };

// The end mark: a light dot in a dark ring, 5 × 5 without its corners.
export const markPixels = ([x, y]) => {
    const out = [];
    for (let dy = -2; dy <= 2; ++dy)
        for (let dx = -2; dx <= 2; ++dx) if (Math.abs(dx) < 2 || Math.abs(dy) < 2) out.push([x + dx, y + dy]);
    return out;
};
// A key's line: from its box through up to three bends to its mark (unused
// bends repeat the start).
export const keyPath = (key) => [0, 2, 4, 6, 8].map((i) => key.line.slice(i, i + 2));
export const keyEnd = (key) => key.line.slice(8, 10);
export function keyLinePixels(key) {
    const points = keyPath(key);
    return points.slice(1).flatMap((q, i) => linePixels(points[i], q));
}
// The dark edge on each side of a line: its pixels' side neighbours that are not the line.
export function keyEdgePixels(key) {
    const line = keyLinePixels(key), on = new Set(line.map(([x, y]) => `${x},${y}`));
    const out = new Map();
    for (const [x, y] of line)
        for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]])
            if (!on.has(`${x + dx},${y + dy}`)) out.set(`${x + dx},${y + dy}`, [x + dx, y + dy]);
    return [...out.values()];
}
export function boxPixels([x0, y0, x1, y1]) {
    const out = [];
    for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) out.push([x, y]);
    return out;
}
// The pixels along the inside of a box.
export function outlinePixels([l, t, r, b]) {
    const out = [];
    for (let x = l; x < r; ++x) out.push([x, t], [x, b - 1]);
    for (let y = t + 1; y < b - 1; ++y) out.push([l, y], [r - 1, y]);
    return out;
}
// An inset's frame: a light line along the inside of its box, a dark one along the outside.
const framePixels = ([x0, y0, x1, y1]) => [...outlinePixels([x0, y0, x1, y1]), ...outlinePixels([x0 - 1, y0 - 1, x1 + 1, y1 + 1])];

// Per pixel, what it shows (SHOWN), for a map with its regions' raster.
export function shownOf(map, ids) {
    const { width, height } = map;
    const shown = new Uint8Array(width * height);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
            const i = y * width + x;
            if ((x + 1 < width && ids[i + 1] !== ids[i]) || (y + 1 < height && ids[i + width] !== ids[i])) shown[i] = SHOWN.border;
        }
    const put = (pixels, what) => {
        for (const [x, y] of pixels) if (x >= 0 && y >= 0 && x < width && y < height) shown[y * width + x] = what;
    };
    for (const inset of map.insets ?? []) put(framePixels(inset.box), SHOWN.frame);
    for (const key of map.keys ?? []) put(keyEdgePixels(key), SHOWN.edge);
    for (const key of map.keys ?? []) put(keyLinePixels(key), SHOWN.line);
    for (const key of map.keys ?? []) put(markPixels(keyEnd(key)), SHOWN.mark);
    for (const key of map.keys ?? []) put(boxPixels(key.box), SHOWN.box);
    return shown;
}
