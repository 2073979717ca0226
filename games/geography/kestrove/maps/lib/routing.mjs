// The lines of a map's keys, routed all together: each from its name's box
// to a mark that may stand anywhere well inside its country's main land,
// along straight runs at 0°, 45° or 90° with at most three bends of 45° or
// 90°. Lines keep apart from each other and from others' marks, and pass
// through no name, no box and no inset they do not end in. Conflicts are
// negotiated: every line is routed again, round after round, paying more
// each round for the room other lines take and for the pixels that were
// fought over before, until no two lines are too close.
export const MAX_BENDS = 3;
export const LINE_GAP = 4;      // pixels between two lines' middles, but for a few
export const TOUCH_GAP = 3;     // pixels at least between two lines' middles: their edges never touch
const NEAR_COST = 15;           // a pixel's cost closer than LINE_GAP to another line
export const MARK_ROOM = 3;     // own land all round a mark's 5 × 5: a 7 × 7 square (radius 3)
export const WIDE_ROOM = 4;     // 9 × 9, where the country holds one
const MARK_GAP = WIDE_ROOM + 2; // another line's middle and edges keep off a mark's own-land square

const DIRS = [[1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1], [0, -1], [1, -1]];
const STEP = [10, 14, 10, 14, 10, 14, 10, 14];
const LENGTH = STEP.map((v, d) => (d % 2 ? 10 * Math.SQRT2 : 10));  // tenths of a pixel
const TURN = [0, 20, 30];       // cost of keeping on, of a 45° bend, of a 90° one
const OVER_OTHERS = 3;          // a little more over other named land, so that lines keep to sea or their own
const ROUNDS = 50;
const BOUNDED_POPS = 150000;  // a search for a mark its length allows gives up after this many steps
const ANY_POPS = 600000;       // and any search after this many

// A binary heap of states by cost.
class Heap {
    constructor() { this.keys = new Float64Array(1 << 16); this.items = new Int32Array(1 << 16); this.size = 0; }
    push(key, item) {
        if (this.size === this.keys.length) {
            const k = new Float64Array(2 * this.size), v = new Int32Array(2 * this.size);
            k.set(this.keys), v.set(this.items);
            this.keys = k, this.items = v;
        }
        let i = this.size++;
        while (i > 0) {
            const p = (i - 1) >> 1;
            if (this.keys[p] <= key) break;
            this.keys[i] = this.keys[p], this.items[i] = this.items[p], i = p;
        }
        this.keys[i] = key, this.items[i] = item;
    }
    pop() {
        const top = this.items[0], key = this.keys[--this.size], item = this.items[this.size];
        let i = 0;
        for (;;) {
            let c = 2 * i + 1;
            if (c >= this.size) break;
            if (c + 1 < this.size && this.keys[c + 1] < this.keys[c]) ++c;
            if (this.keys[c] >= key) break;
            this.keys[i] = this.keys[c], this.items[i] = this.items[c], i = c;
        }
        this.keys[i] = key, this.items[i] = item;
        return top;
    }
}

// Chamfer distance (10 a side, 14 a diagonal) to the nearest target: what
// a line still has to go at least, for the search to head for its marks.
function distanceTo(targets, W, H) {
    const d = new Float32Array(W * H).fill(1e9);
    for (const t of targets) d[t] = 0;
    const relax = (i, j, c) => { if (d[j] + c < d[i]) d[i] = d[j] + c; };
    for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
            const i = y * W + x;
            if (x > 0) relax(i, i - 1, 10);
            if (y > 0) { relax(i, i - W, 10); if (x > 0) relax(i, i - W - 1, 14); if (x + 1 < W) relax(i, i - W + 1, 14); }
        }
    for (let y = H - 1; y >= 0; --y)
        for (let x = W - 1; x >= 0; --x) {
            const i = y * W + x;
            if (x + 1 < W) relax(i, i + 1, 10);
            if (y + 1 < H) { relax(i, i + W, 10); if (x + 1 < W) relax(i, i + W + 1, 14); if (x > 0) relax(i, i + W - 1, 14); }
        }
    return d;
}

// A path's length in tenths of a pixel.
function lengthOf(cells, W) {
    let length = 0;
    for (let i = 1; i < cells.length; ++i) {
        const diagonal = cells[i] % W !== cells[i - 1] % W && Math.floor(cells[i] / W) !== Math.floor(cells[i - 1] / W);
        length += diagonal ? 10 * Math.SQRT2 : 10;
    }
    return length;
}

// The corners of a path of pixels: its start, where it bends, its end.
function cornersOf(cells, W) {
    const points = cells.map((c) => [c % W, Math.floor(c / W)]);
    const out = [points[0]];
    for (let i = 1; i + 1 < points.length; ++i) {
        const [a, b, c] = [points[i - 1], points[i], points[i + 1]];
        if (b[0] - a[0] !== c[0] - b[0] || b[1] - a[1] !== c[1] - b[1]) out.push(b);
    }
    if (points.length > 1) out.push(points[points.length - 1]);
    return out;
}

// `nets`: per key {label, box, longest (the longest line a mark at a pixel allows), passable (Uint8Array, 1 where its line's
// middle may run), targets (cells where its mark may stand), over (Uint8Array:
// how many times the cost of running over other named land, 0 elsewhere)}. Returns per net its corners (start first) or
// null where no way exists, and the nets still in conflict.
export function routeAll(nets, W, H) {
    // Negotiation in another order of the lines finds another way out of
    // a deadlock: the given order, then reversed, then by the boxes' tops.
    let best = null;
    for (const order of [nets, nets.slice().reverse(), nets.slice().sort((a, b) => a.box[1] - b.box[1] || a.box[0] - b.box[0])]) {
        const tried = negotiate(order, W, H);
        if (!best || tried.conflicts < best.conflicts) best = tried;
        if (!best.conflicts) break;
    }
    return nets.map((net) => best.corners.get(net));
}

function negotiate(nets, W, H) {
    const N = W * H;
    const zone = new Int32Array(N);   // how many placed lines keep this pixel for themselves
    const history = new Float32Array(N);
    const g = new Float32Array(N * 8 * (MAX_BENDS + 1));
    const from = new Int32Array(N * 8 * (MAX_BENDS + 1));
    const length = new Float32Array(N * 8 * (MAX_BENDS + 1));  // tenths of a pixel
    const stamp = new Int32Array(N);
    let stampNow = 0;
    for (const net of nets) {
        net.isTarget = new Uint8Array(N);
        for (const t of net.targets) net.isTarget[t] = 1;
        net.toTarget = distanceTo(net.targets, W, H);
        const [x0, y0, x1, y1] = net.box;
        net.starts = [];
        for (let x = x0 - 1; x <= x1; ++x) net.starts.push([x, y0 - 1], [x, y1]);
        for (let y = y0; y < y1; ++y) net.starts.push([x0 - 1, y], [x1, y]);
        net.starts = net.starts.filter(([x, y]) => x >= 0 && y >= 0 && x < W && y < H && net.passable[y * W + x]).map(([x, y]) => y * W + x);
        net.cells = null;
        net.footprint = [];
        net.wide = [];
        net.near = [];
    }
    // The pixels within a distance of some pixels: [[pixels, distance], ...].
    const around = (parts) => {
        ++stampNow;
        const out = [];
        for (const [cells, r] of parts)
            for (const c of cells) {
                const cx = c % W, cy = Math.floor(c / W);
                for (let y = Math.max(0, cy - r); y <= Math.min(H - 1, cy + r); ++y)
                    for (let x = Math.max(0, cx - r); x <= Math.min(W - 1, cx + r); ++x) {
                        const i = y * W + x;
                        if (stamp[i] !== stampNow) { stamp[i] = stampNow; out.push(i); }
                    }
            }
        return out;
    };
    // What a line keeps for itself: room round its pixels, more round its mark.
    const footprintOf = (cells) => around([[cells, TOUCH_GAP - 1], [cells.slice(-1), MARK_GAP - 1]]);
    // Where other marks may not stand: near the line's pixels (`wide`).
    const wide = new Int32Array(N);
    // Where another line would run closer than LINE_GAP (`near`).
    const near = new Int32Array(N);
    const lift = (net) => { for (const i of net.footprint) --zone[i]; for (const i of net.wide) --wide[i]; for (const i of net.near) --near[i]; };
    const lay = (net) => { for (const i of net.footprint) ++zone[i]; for (const i of net.wide) ++wide[i]; for (const i of net.near) ++near[i]; };

    // The cheapest way to a mark; `bounded`: to a mark that its length allows.
    const search = (net, pressure, bounded) => {
        g.fill(Infinity);
        const heap = new Heap();
        const S = MAX_BENDS + 1;
        for (const c of net.starts)
            for (let d = 0; d < 8; ++d) {
                const s = (c * 8 + d) * S;
                const cost = 10 * pressure * zone[c] + history[c];
                if (cost < g[s]) { g[s] = cost; from[s] = -1; length[s] = 0; heap.push(cost + net.toTarget[c], s); }
            }
        // A mark ending a path: a state of its own, its parent kept by pixel.
        const ended = new Map();
        for (let pops = 0; heap.size && pops < (bounded ? BOUNDED_POPS : ANY_POPS); ++pops) {
            const s = heap.pop();
            if (s < 0) {
                const cells = [];
                for (let t = ended.get(-s - 1); t >= 0; t = from[t]) cells.push(Math.floor(t / (8 * S)));
                return cells.reverse();
            }
            const c = Math.floor(s / (8 * S)), d = Math.floor(s / S) % 8, b = s % S;
            const here = g[s], cx = c % W, cy = Math.floor(c / W);
            // A mark where the line is not too long for it.
            if (net.isTarget[c] && !ended.has(c) && (!bounded || length[s] <= 10 * net.longest(c))) {
                ended.set(c, s);
                heap.push(here + 10 * pressure * wide[c], -c - 1);
            }
            for (const turn of [0, 1, -1, 2, -2]) {
                const nd = (d + turn + 8) % 8, nb = b + (turn !== 0 ? 1 : 0);
                if (nb > MAX_BENDS) continue;
                const nx = cx + DIRS[nd][0], ny = cy + DIRS[nd][1];
                if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                const nc = ny * W + nx;
                if (!net.passable[nc]) continue;
                const cost = here + STEP[nd] + TURN[Math.abs(turn)] + OVER_OTHERS * net.over[nc] + 10 * pressure * zone[nc] + NEAR_COST * near[nc] + history[nc];
                const ns = (nc * 8 + nd) * S + nb;
                if (cost < g[ns]) { g[ns] = cost; from[ns] = s; length[ns] = length[s] + LENGTH[nd]; heap.push(cost + net.toTarget[nc], ns); }
            }
        }
        return null;
    };
    const conflicted = (net) => {
        if (!net.cells) return [];
        lift(net);
        const hit = net.cells.filter((c) => zone[c] > 0);
        if (wide[net.cells[net.cells.length - 1]] > 0) hit.push(net.cells[net.cells.length - 1]);
        lay(net);
        return hit;
    };

    let pressure = 0.5;
    let inConflict = nets;
    let best = null;  // the round with the fewest lines in conflict
    for (let round = 0; round < ROUNDS; ++round) {
        for (const net of nets) {
            if ((round > 0 && !inConflict.includes(net)) || net.noWay) continue;
            if (net.cells) lift(net);
            // A line whose length no mark allows, even with the least
            // pressure, looks for none again.
            let cells = net.unbounded ? null : search(net, pressure, true);
            if (!cells) { net.unbounded = round === 0; cells = search(net, pressure, false); }
            // No way at all, even alone: the check names it. A way lost to
            // the others' room keeps the one it had.
            if (round === 0) net.noWay = !cells;
            net.cells = cells ?? net.cells;
            net.footprint = net.cells ? footprintOf(net.cells) : [];
            net.wide = net.cells ? around([[net.cells, MARK_GAP - 1]]) : [];
            net.near = net.cells ? around([[net.cells, LINE_GAP - 1]]) : [];
            lay(net);
        }
        inConflict = nets.filter((n) => conflicted(n).length > 0);
        // A line longer than its mark allows counts as one in conflict, to
        // try again, but gives the others' pixels no history.
        const tooLong = nets.filter((n) => n.cells && !inConflict.includes(n) && !n.unbounded && lengthOf(n.cells, W) > 10 * n.longest(n.cells[n.cells.length - 1]));
        const count = inConflict.length + tooLong.length;
        if (!best || count < best.conflicts) best = { conflicts: count, cells: nets.map((n) => n.cells) };
        if (!count) break;
        for (const net of inConflict) for (const c of conflicted(net)) history[c] += 10;
        inConflict.push(...tooLong);
        pressure *= 1.3;
    }
    return { conflicts: best.conflicts, corners: new Map(nets.map((net, i) => [net, best.cells[i] ? cornersOf(best.cells[i], W) : null])) };
}
