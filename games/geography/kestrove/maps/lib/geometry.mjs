// Plane geometry on rings of [x, y] points.

export const bboxOf = (points) => points.reduce((b, [x, y]) => [Math.min(b[0], x), Math.min(b[1], y), Math.max(b[2], x), Math.max(b[3], y)],
    [Infinity, Infinity, -Infinity, -Infinity]);

export function area(ring) {
    let s = 0;
    for (let i = 0; i < ring.length; ++i) {
        const [x1, y1] = ring[i], [x2, y2] = ring[(i + 1) % ring.length];
        s += x1 * y2 - x2 * y1;
    }
    return s / 2;
}

export function perimeter(ring) {
    let s = 0;
    for (let i = 0; i < ring.length; ++i) s += Math.hypot(ring[i][0] - ring[(i + 1) % ring.length][0], ring[i][1] - ring[(i + 1) % ring.length][1]);
    return s;
}

export const boxRing = (x0, y0, x1, y1) => [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];
const counterClockwise = (clip) => (area(clip) < 0 ? clip.slice().reverse() : clip);

// Sutherland-Hodgman: the part of a ring inside a convex polygon.
export function clipRing(ring, convex) {
    const clip = counterClockwise(convex);
    let out = ring;
    for (let i = 0; i < clip.length && out.length; ++i) {
        const a = clip[i], b = clip[(i + 1) % clip.length];
        const side = (p) => (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
        const input = out;
        out = [];
        for (let j = 0; j < input.length; ++j) {
            const p = input[j], q = input[(j + 1) % input.length], sp = side(p), sq = side(q);
            if ((sp >= 0) !== (sq >= 0)) {
                const t = sp / (sp - sq);
                out.push([p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t]);
            }
            if (sq >= 0) out.push(q);
        }
    }
    return out;
}

// Polygons (lists of rings, outer first) cut to a convex polygon.
export const clipPolygons = (polygons, convex) =>
    polygons.map((rings) => rings.map((r) => clipRing(r, convex)).filter((r) => r.length >= 3)).filter((p) => p.length);

// Douglas-Peucker within `tolerance`.
export function simplify(ring, tolerance) {
    if (ring.length < 4) return ring;
    const keep = new Uint8Array(ring.length);
    keep[0] = keep[ring.length - 1] = 1;
    const stack = [[0, ring.length - 1]];
    while (stack.length) {
        const [i, j] = stack.pop();
        let worst = -1, at = -1;
        const [ax, ay] = ring[i], [bx, by] = ring[j];
        const len = Math.hypot(bx - ax, by - ay);
        for (let k = i + 1; k < j; ++k) {
            // A closed ring starts and ends on one point: the distance from it.
            const dist = len ? Math.abs((bx - ax) * (ay - ring[k][1]) - (ax - ring[k][0]) * (by - ay)) / len : Math.hypot(ring[k][0] - ax, ring[k][1] - ay);
            if (dist > worst) { worst = dist; at = k; }
        }
        if (worst > tolerance) { keep[at] = 1; stack.push([i, at], [at, j]); }
    }
    return ring.filter((_, k) => keep[k]);
}

// Even-odd over all the rings.
export function inside([x, y], rings) {
    let odd = false;
    for (const r of rings)
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
            const [xi, yi] = r[i], [xj, yj] = r[j];
            if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) odd = !odd;
        }
    return odd;
}

const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
// Proper crossings and touches both count: two lines of a map must not meet.
export function segmentsMeet(p, q, r, s) {
    const d1 = cross(r, s, p), d2 = cross(r, s, q), d3 = cross(p, q, r), d4 = cross(p, q, s);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const on = (a, b, c) => Math.min(a[0], b[0]) <= c[0] && c[0] <= Math.max(a[0], b[0]) && Math.min(a[1], b[1]) <= c[1] && c[1] <= Math.max(a[1], b[1]);
    return (d1 === 0 && on(r, s, p)) || (d2 === 0 && on(r, s, q)) || (d3 === 0 && on(p, q, r)) || (d4 === 0 && on(p, q, s));
}

// The pixels a 1-pixel line from p to q paints, as the painter draws it.
export function linePixels([x1, y1], [x2, y2]) {
    const n = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
    const out = [];
    for (let i = 0; i <= n; ++i) {
        const t = n ? i / n : 0;
        out.push([Math.round(x1 + (x2 - x1) * t), Math.round(y1 + (y2 - y1) * t)]);
    }
    return out;
}
