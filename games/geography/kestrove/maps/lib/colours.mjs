// The colours the painter gives a continent map's countries
// (map_painter.cpp): each region, in order, takes the first colour that no
// region before it takes among those it touches (or comes within two pixels
// of) or shares an inset with.
export const COUNTRY_COLOURS = [[0, 128, 0], [128, 0, 0], [128, 128, 0], [128, 0, 128], [0, 128, 128], [192, 0, 0], [192, 96, 0]];

// Per region the index of its colour (-1: the sea or land without a name),
// and the pairs of regions that had to share one.
export function countryColours(map, ids) {
    const { width: W, height: H, regions } = map;
    const n = regions.length;
    const touches = Array.from({ length: n + 1 }, () => new Set());
    const meet = (a, b) => { if (a !== b) { touches[a].add(b); touches[b].add(a); } };
    // A pixel or two apart is side by side: a sliver between shows as little more than its border.
    for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
            const i = y * W + x;
            for (let d = 1; d <= 2; ++d) {
                if (x + d < W) meet(ids[i], ids[i + d]);
                if (y + d < H) meet(ids[i], ids[i + d * W]);
            }
        }
    for (const [x0, y0, x1, y1] of (map.insets ?? []).map((i) => i.box)) {
        const inside = new Set();
        for (let y = Math.max(0, y0); y < Math.min(H, y1); ++y)
            for (let x = Math.max(0, x0); x < Math.min(W, x1); ++x) if (ids[y * W + x] && regions[ids[y * W + x] - 1].label > 0) inside.add(ids[y * W + x]);
        for (const a of inside) for (const b of inside) meet(a, b);
    }
    const chosen = new Array(n + 1).fill(-1), shared = [];
    for (let i = 1; i <= n; ++i) {
        if (regions[i - 1].label <= 0) continue;
        const taken = new Set([...touches[i]].filter((j) => j < i).map((j) => chosen[j]));
        const free = COUNTRY_COLOURS.findIndex((_, c) => !taken.has(c));
        chosen[i] = free < 0 ? 0 : free;
        if (free < 0) shared.push([regions[i - 1].label, ...[...touches[i]].filter((j) => j < i && chosen[j] === 0).map((j) => regions[j - 1].label)]);
    }
    return { colourOf: chosen.slice(1), shared };
}
