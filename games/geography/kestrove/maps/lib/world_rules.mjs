// What the world map promises about the quiz, on the pixels painted in each
// continent's colour (borders are black, not a continent's): how much of
// it a click under its banner judges wrong (it lies in another continent's
// zone) or leaves without an answer (no zone reaches it), and places that a
// click must find right. The fit aims at them; the checks hold the map to
// them; the project's README tells teachers what gets no answer.
import { readWorldPlaces } from './program.mjs';
import { rasterize, SHOWN, shownOf } from './raster.mjs';

// Per cent of a continent's painted land, at most. In other zones 1.5 %;
// Europe 2.6 %, whose zone ends 7 pixels short of Asia's and of Africa's,
// so that the Mediterranean and the Black Sea leave it a little more; North
// America 4 %: in every fit that keeps the rest, the east coast of
// Greenland lies in Europe's zone. In no zone no more than before the
// Maghreb was made Africa's, but for Europe and Asia: with Tunis in Africa's
// zone the gap between Europe's zone and Africa's falls across the south of
// Europe, and no fit that holds Europe to its earlier 8.37 % keeps the
// others; those found that hold Asia to 3.62 % leave Havana on a border.
export const WRONG_AT_MOST = { NorthAmerica: 4, SouthAmerica: 1.5, Europe: 2.6, Africa: 1.5, Asia: 1.5, Oceania: 1.5 };
export const NO_ANSWER_AT_MOST = { NorthAmerica: 27.41, SouthAmerica: 6.18, Europe: 12.6, Africa: 16.33, Asia: 3.7, Oceania: 35.68 };
export const WRONG_WEIGHT = 20;
// Zones that must hold none of a continent's land: the Maghreb is Africa's.
export const NEVER_IN = { Africa: ['Europe'] };
// A click on each of these, under its continent's banner, is right: the
// pixel is in the continent's zone and the land nearest to it in its colour.
export const JUDGED_PLACES = [
    { name: 'Algiers', lon: 3.06, lat: 36.75, continent: 'Africa' }, { name: 'Oran', lon: -0.64, lat: 35.7, continent: 'Africa' },
    { name: 'Tunis', lon: 10.18, lat: 36.8, continent: 'Africa' }, { name: 'Rabat', lon: -6.84, lat: 34.0, continent: 'Africa' },
    { name: 'Tripoli', lon: 13.19, lat: 32.88, continent: 'Africa' }, { name: 'Cairo', lon: 31.24, lat: 30.04, continent: 'Africa' },
];
// Places pupils know whose nearest land must show their continent's colour
// (not a border's black, not another's): the program's test's own list, but
// the places judged above, whose check holds more.
export const PAINTED_PLACES = readWorldPlaces().filter((p) => !JUDGED_PLACES.some((j) => j.name === p.name));

// The continent whose zone takes a click on each pixel (the first in the
// list where two zones meet, as the window stacks them), null for none.
export function zoneMap(width, height, zonePixels) {
    const zoneAt = new Array(width * height).fill(null);
    for (const [c, [x0, y0, x1, y1]] of Object.entries(zonePixels))
        for (let y = Math.max(0, y0); y < Math.min(height, y1); ++y)
            for (let x = Math.max(0, x0); x < Math.min(width, x1); ++x) zoneAt[y * width + x] ??= c;
    return zoneAt;
}

// Per continent: its painted pixels (`land`), those in its own zone, in
// each other zone (`inZone`), and in none; `ids` the regions' raster.
export function worldShares(map, ids, zoneAt) {
    const shown = shownOf(map, ids);
    const shares = {};
    for (let i = 0; i < ids.length; ++i) {
        if (!ids[i] || shown[i] !== SHOWN.land) continue;
        const c = map.regions[ids[i] - 1].continent;
        const s = (shares[c] ??= { land: 0, own: 0, none: 0, inZone: {} });
        ++s.land;
        const z = zoneAt[i];
        if (z === c) ++s.own;
        else if (z) s.inZone[z] = (s.inZone[z] ?? 0) + 1;
        else ++s.none;
    }
    for (const s of Object.values(shares)) s.wrong = s.land - s.own - s.none;
    return shares;
}

// How a drawn world map stands to the promises: each one it breaks, in
// words, and a measure of by how much (0 when it keeps them all).
export function worldPromises(map, zonePixels, place) {
    const { width: W, height: H } = map;
    const ids = rasterize(W, H, map.regions);
    const zoneAt = zoneMap(W, H, zonePixels);
    const shares = worldShares(map, ids, zoneAt);
    const broken = [];
    let short = 0;
    // A wrong answer weighs more than a click that gets none.
    const promise = (excess, text, weight = WRONG_WEIGHT) => {
        if (excess > 0) { broken.push(text); short += weight * excess; }
    };
    for (const [c, s] of Object.entries(shares)) {
        const per = (n) => (100 * n) / s.land;
        promise(per(s.wrong) - WRONG_AT_MOST[c], `${c}: ${per(s.wrong).toFixed(2)} % of its land lies in other continents' zones, more than ${WRONG_AT_MOST[c]} %`);
        promise(per(s.none) - NO_ANSWER_AT_MOST[c], `${c}: ${per(s.none).toFixed(2)} % of its land lies in no zone, more than ${NO_ANSWER_AT_MOST[c]} %`, 1);
        for (const z of NEVER_IN[c] ?? []) promise(per(s.inZone[z] ?? 0), `${c}: ${s.inZone[z]} pixels of its land lie in ${z}'s zone`);
    }
    // The colour of the painted land nearest to a place, within 3 pixels.
    const shown = shownOf(map, ids);
    const nearestColour = ([x, y]) => {
        let nearest = null, distance = Infinity;
        for (let dy = -3; dy <= 3; ++dy)
            for (let dx = -3; dx <= 3; ++dx) {
                const px = Math.floor(x) + dx, py = Math.floor(y) + dy, i = py * W + px, d = Math.hypot(px + 0.5 - x, py + 0.5 - y);
                if (px >= 0 && py >= 0 && px < W && py < H && ids[i] && shown[i] === SHOWN.land && d < distance) [nearest, distance] = [map.regions[ids[i] - 1].continent, d];
            }
        return nearest;
    };
    for (const p of JUDGED_PLACES) {
        const at = place([p.lon, p.lat]), [px, py] = at.map(Math.floor), nearest = nearestColour(at);
        const zone = px >= 0 && py >= 0 && px < W && py < H ? zoneAt[py * W + px] : null;
        promise(zone !== p.continent || nearest !== p.continent ? 1 : 0, `${p.name} lies in ${zone ?? 'no'} zone, on land of ${nearest ?? 'no'} colour, not ${p.continent}'s`);
    }
    for (const p of PAINTED_PLACES) {
        const nearest = nearestColour(place([p.lon, p.lat]));
        promise(nearest !== p.continent ? 1 : 0, `${p.name} lies on land of ${nearest ?? 'no'} colour, not ${p.continent}'s`);
    }
    return { shares, broken, short };
}
