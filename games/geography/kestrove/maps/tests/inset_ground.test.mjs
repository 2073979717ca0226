// Where an inset may stand: over sea or land the map does not name, never
// over a named country, nor on the two pixels around its frame.
import assert from 'node:assert/strict';
import test from 'node:test';
import { namedLandUnder } from '../lib/checks.mjs';

// A 40 × 30 main map: sea, with unnamed land in x 0–19 and a named country
// in x 30–39.
const ground = (x, y) => (x < 0 || y < 0 || x >= 40 || y >= 30 ? 'beyond' : x < 20 ? 'unnamed' : x >= 30 ? 'named' : 'sea');
const namedAt = (x, y) => ground(x, y) === 'named';

test('an inset hides no named country, a pixel around its frame included', () => {
    const cases = [
        { what: 'on open sea', box: [22, 5, 27, 10], hidden: 0 },
        { what: 'over unnamed land', box: [2, 5, 15, 20], hidden: 0 },
        { what: 'over unnamed land and sea', box: [10, 5, 27, 20], hidden: 0 },
        { what: 'over a named country', box: [30, 5, 35, 10], hidden: 7 * 9 },
        { what: 'its frame touching a named country', box: [22, 5, 29, 10], hidden: 9 },
        { what: 'two pixels off a named country', box: [22, 5, 28, 10], hidden: 0 },
    ];
    for (const { what, box, hidden } of cases) assert.equal(namedLandUnder(box, namedAt), hidden, what);
});
