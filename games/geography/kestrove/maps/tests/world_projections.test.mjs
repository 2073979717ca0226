// The world map's projections against published values: the half-width of
// the equator and the height of a parallel, in units of each projection.
import assert from 'node:assert/strict';
import test from 'node:test';
import { WORLD_FRAMES, WORLD_KINDS, worldProjection } from '../lib/world_projections.mjs';

test('each projection meets its published values', () => {
    const cases = [
        { kind: 'mercator', at: [0, 45], expected: [0, -0.881374] },
        { kind: 'miller', at: [0, 45], expected: [0, -0.842844] },
        { kind: 'gall stereographic', at: [180, 0], expected: [Math.PI / Math.SQRT2, 0] },
        { kind: 'plate carrée', at: [90, -30], expected: [Math.PI / 2, Math.PI / 6] },
        { kind: 'equirectangular', lat0: 45, at: [180, 60], expected: [Math.PI * Math.SQRT1_2, -Math.PI / 3] },
        { kind: 'cylindrical equal-area', lat0: 30, at: [180, 90], expected: [Math.PI * Math.cos(Math.PI / 6), -1 / Math.cos(Math.PI / 6)] },
        { kind: 'kavrayskiy vii', at: [180, 0], expected: [(Math.sqrt(3) / 2) * Math.PI, 0] },
        { kind: 'kavrayskiy vii', at: [180, 90], expected: [(Math.sqrt(3) / 4) * Math.PI, -Math.PI / 2] },
        { kind: 'wagner vi', at: [180, 90], expected: [Math.PI / 2, -Math.PI / 2] },
        { kind: 'natural earth', at: [180, 0], expected: [0.8707 * Math.PI, 0] },
        { kind: 'natural earth', at: [0, 90], expected: [0, -1.422391] },
        { kind: 'eckert iv', at: [180, 0], expected: [2.653001, 0] },
        { kind: 'eckert iv', at: [0, 90], expected: [0, -1.3265] },
        { kind: 'eckert iv', lon0: 20, at: [200, 0], expected: [2.653001, 0] },
    ];
    for (const { kind, lon0 = 0, lat0 = 0, at, expected } of cases) {
        const [u, v] = worldProjection({ kind, lon0, lat0 })(at);
        assert.ok(Math.abs(u - expected[0]) < 1e-5 && Math.abs(v - expected[1]) < 1e-5, `${kind} at ${at}: ${u}, ${v}`);
    }
});

test('every frame the fit tries is a kind it knows, and no other kind passes', () => {
    for (const frame of WORLD_FRAMES) assert.ok(WORLD_KINDS.includes(frame.kind), frame.kind);
    assert.throws(() => worldProjection({ kind: 'robinson' }), /no world projection called robinson/);
});
