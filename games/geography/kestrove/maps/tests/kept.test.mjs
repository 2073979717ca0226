// Making some maps keeps the others from the existing map_data.cpp, or
// writes nothing: never a file with fewer maps than before.
import assert from 'node:assert/strict';
import test from 'node:test';
import { keepingOthers } from '../lib/kept.mjs';
import { mapDataSource } from '../lib/output.mjs';

const map = (name, x, extra = {}) => ({
    name, width: 40, height: 30,
    regions: [{ label: 1, rings: [[[x, 1], [x + 5, 1], [x + 5, 7]]] }, { label: 2, rings: [[[1, 1], [2, 1], [2, 2]], [[3, 3], [4, 3], [4, 4]]] }],
    keys: [], insets: [], projection: { kind: 'laea', lon0: x, lat0: 0, scale: 100, x0: 20, y0: 15 }, ...extra,
});
const withKey = { keys: [{ label: 2, box: [1, 2, 10, 8], swatch: [2, 3, 4, 5], line: [10, 5, 10, 5, 20, 20] }] };
const withInset = { insets: [{ box: [30, 1, 39, 9], projection: { lon0: 3, lat0: 4, scale: 500, x0: 35, y0: 5 } }] };
const source = (maps) => mapDataSource(maps, 'a test');
const existing = source([map('world-map', 1), map('map-one', 2, withKey), map('map-two', 3, withInset), map('map-three', 4)]);

test('the maps made replace theirs, the others stay as they were, letter for letter', () => {
    const cases = [
        { made: ['map-two'], expected: [map('world-map', 1), map('map-one', 2, withKey), map('map-two', 9), map('map-three', 4)] },
        { made: ['world-map'], expected: [map('world-map', 9), map('map-one', 2, withKey), map('map-two', 3, withInset), map('map-three', 4)] },
        { made: ['map-three'], expected: [map('world-map', 1), map('map-one', 2, withKey), map('map-two', 3, withInset), map('map-three', 9, withKey)] },
        { made: ['map-three', 'map-one'], expected: [map('world-map', 1), map('map-one', 9, withInset), map('map-two', 3, withInset), map('map-three', 9, withKey)] },
    ];
    for (const { made, expected } of cases) {
        const fresh = expected.filter((m) => made.includes(m.name)).sort((a, b) => made.indexOf(a.name) - made.indexOf(b.name));
        assert.equal(keepingOthers(source(fresh), existing), source(expected), made.join(', '));
    }
});

test('every map made: the file is the one made', () => {
    const all = [map('world-map', 5), map('map-one', 6), map('map-two', 7), map('map-three', 8)];
    assert.equal(keepingOthers(source(all), existing), source(all));
});

test('nothing to write when the other maps cannot be kept', () => {
    const cases = [
        { what: 'a map the file does not hold', made: source([map('map-four', 1)]), file: existing },
        { what: 'an empty file', made: source([map('map-one', 1)]), file: '' },
        { what: 'a file cut short', made: source([map('map-one', 1)]), file: existing.slice(0, existing.indexOf('static const MapData')) },
        { what: 'a file with a map lost from the list', made: source([map('map-one', 1)]), file: existing.replace(/^ {4}\{"map-two".*\n/m, '') },
    ];
    for (const { what, made, file } of cases) assert.throws(() => keepingOthers(made, file), Error, what);
});
