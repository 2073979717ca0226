// The world map's promises about the quiz fail on the faults they are for,
// on a small map: each continent a block of land, each zone around one.
import assert from 'node:assert/strict';
import test from 'node:test';
import { JUDGED_PLACES, PAINTED_PLACES, worldPromises } from '../lib/world_rules.mjs';

const CONTINENTS = ['NorthAmerica', 'SouthAmerica', 'Europe', 'Africa', 'Asia', 'Oceania'];
// Zones side by side, 20 pixels wide, rows 0 to 20; a continent's land the
// middle of its zone.
const zonePixels = Object.fromEntries(CONTINENTS.map((c, i) => [c, [20 * i, 0, 20 * i + 20, 20]]));
const block = (x0, y0, x1, y1) => [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];
const land = (continent, rings) => ({ continent, school: continent, country: continent, rings });
const clean = () => CONTINENTS.map((c, i) => land(c, [block(20 * i + 2, 2, 20 * i + 18, 18)]));
const africaAt = (x, y) => [60 + x, y];
// Each known place in the middle of its continent's land.
const continentOf = new Map([...JUDGED_PLACES, ...PAINTED_PLACES].map((p) => [`${p.lon},${p.lat}`, p.continent]));
const onOwnLand = ([lon, lat]) => [20 * CONTINENTS.indexOf(continentOf.get(`${lon},${lat}`)) + 8, 8];
const placed = (name, at) => (q) => ([...JUDGED_PLACES, ...PAINTED_PLACES].find((p) => p.name === name).lon === q[0] ? at : onOwnLand(q));

test('a map that keeps the promises breaks none', () => {
    const { broken, shares } = worldPromises({ width: 120, height: 30, regions: clean() }, zonePixels, onOwnLand);
    assert.deepEqual(broken, []);
    assert.equal(shares.Africa.own, shares.Africa.land);
});

test('each promise broken is caught', () => {
    const cases = [
        { what: "Africa's land in Europe's zone", caught: /Africa: \d+ pixels of its land lie in Europe's zone/,
          regions: () => [...clean(), land('Africa', [block(55, 4, 58, 6)])] },
        { what: "Africa's land in Asia's zone beyond its share", caught: /Africa: .* in other continents' zones/,
          regions: () => clean().map((r) => (r.continent === 'Africa' ? land('Africa', [block(62, 2, 86, 18)]) : r)) },
        { what: "Europe's land in no zone beyond its share", caught: /Europe: .* in no zone/,
          regions: () => clean().map((r) => (r.continent === 'Europe' ? land('Europe', [block(42, 2, 58, 28)]) : r)) },
        { what: 'Algiers in Europe\'s zone', caught: /Algiers lies in Europe zone/, regions: clean,
          place: placed('Algiers', [50, 8]) },
        { what: 'Cairo on land of another colour', caught: /Cairo lies in Africa zone, on land of Asia colour/,
          regions: () => [...clean(), land('Asia', [block(66, 6, 70, 10)])],
          place: placed('Cairo', africaAt(7, 7)) },
        { what: 'Havana on land drawn all border', caught: /Havana lies on land of no colour/,
          regions: () => [...clean(), land('NorthAmerica', [block(2, 24, 18, 25)])], place: placed('Havana', [10, 24.5]) },
        { what: 'Perth on land of another colour', caught: /Perth lies on land of Asia colour/, regions: clean, place: placed('Perth', [88, 8]) },
    ];
    for (const { what, caught, regions, place = onOwnLand } of cases) {
        const { broken, short } = worldPromises({ width: 120, height: 30, regions: regions() }, zonePixels, place);
        assert.ok(broken.some((b) => caught.test(b)), `${what}: listed ${JSON.stringify(broken)}`);
        assert.ok(short > 0, what);
    }
});
