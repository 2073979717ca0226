// Land on a fine grid in a projection's own units: what any frame of that
// projection shows at any pixel, in one look-up, for searching frames fast.
import { bboxOf } from './geometry.mjs';
import { rasterize } from './raster.mjs';

export class LandGrid {
    // `layers`: [{label, polygons, main}] in painting order, polygons in
    // degrees; `project`: degrees to units; `box`: the units to cover;
    // `cell`: units per cell.
    constructor(layers, project, [x0, y0, x1, y1], cell) {
        this.x0 = x0, this.y0 = y0, this.cell = cell;
        this.width = Math.ceil((x1 - x0) / cell), this.height = Math.ceil((y1 - y0) / cell);
        const toCells = (p) => { const [x, y] = project(p); return [(x - x0) / cell, (y - y0) / cell]; };
        const regions = layers.map(({ polygons }) => ({
            rings: polygons.flatMap((rings) => rings.map((r) => r.map(toCells)))
                .filter((r) => { const [a, b, c, d] = bboxOf(r); return c > 0 && d > 0 && a < this.width && b < this.height; }),
        }));
        const ids = rasterize(this.width, this.height, regions);
        const mains = rasterize(this.width, this.height, layers.map(({ main }) => ({ rings: (main ?? []).flatMap((rings) => [rings[0].map(toCells)]) })));
        this.label = new Int16Array(ids.length).fill(-1);
        this.main = new Uint8Array(ids.length);
        for (let i = 0; i < ids.length; ++i) {
            if (ids[i]) this.label[i] = layers[ids[i] - 1].label;
            this.main[i] = ids[i] !== 0 && mains[i] === ids[i] ? 1 : 0;
        }
        this.depth = this.distanceToOtherLabels();
    }

    at(ux, uy) {
        const cx = Math.floor((ux - this.x0) / this.cell), cy = Math.floor((uy - this.y0) / this.cell);
        if (cx < 0 || cy < 0 || cx >= this.width || cy >= this.height) return -1;
        return cy * this.width + cx;
    }

    // Cells to the nearest cell of another label (chamfer 3-4, in cells).
    distanceToOtherLabels() {
        const { width: W, height: H, label } = this;
        const d = new Float32Array(W * H).fill(1e9);
        for (let y = 0; y < H; ++y)
            for (let x = 0; x < W; ++x) {
                const i = y * W + x, l = label[i];
                if ((x > 0 && label[i - 1] !== l) || (x + 1 < W && label[i + 1] !== l) || (y > 0 && label[i - W] !== l) || (y + 1 < H && label[i + W] !== l)) d[i] = 0.5;
            }
        const pass = (dir) => {
            const [ys, ye, st] = dir > 0 ? [0, H, 1] : [H - 1, -1, -1];
            for (let y = ys; y !== ye; y += st)
                for (let x = dir > 0 ? 0 : W - 1; x !== (dir > 0 ? W : -1); x += st) {
                    const i = y * W + x;
                    for (const [dx, dy, c] of [[-st, 0, 1], [0, -st, 1], [-st, -st, 1.414], [st, -st, 1.414]]) {
                        const nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < W && ny < H && d[ny * W + nx] + c < d[i]) d[i] = d[ny * W + nx] + c;
                    }
                }
        };
        pass(1);
        pass(-1);
        return d;
    }
}
