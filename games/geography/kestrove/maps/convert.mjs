// Makes map_data.cpp, the compact outlines that Kestrove paints its world map
// and its six continent maps from, out of Natural Earth's 1:50m countries as
// the npm package world-atlas (2.0.2) carries them.
//
//   npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
//   node convert.mjs package/countries-50m.json > map_data.cpp
//
// Every map is one standard projection, scaled alike on both axes. Each
// continent map is a Lambert azimuthal equal-area projection that holds its
// named countries whole; a name that does not lie on its own country gets a
// key in the country's colour under the name, with a line to the country.
// The world map is the cylindrical projection, scale and place that put each
// continent under its own answer zone. The script then checks on the pixels
// what the maps must show, and fails with the list of what does not hold.
import fs from 'node:fs';

const source = process.argv[2] ?? 'package/countries-50m.json';
const topo = JSON.parse(fs.readFileSync(source, 'utf8'));

// ---- TopoJSON to rings of [lon, lat] ----

const [sx, sy] = topo.transform.scale;
const [tx, ty] = topo.transform.translate;
const arcs = topo.arcs.map((arc) => {
    let x = 0, y = 0;
    return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
});
// A ring that crosses the date line is unwrapped eastwards: Chukotka lies
// beyond 180 degrees, next to the rest of Russia.
function ringOf(indices) {
    const points = [];
    for (const i of indices) {
        const a = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
        points.push(...(points.length ? a.slice(1) : a));
    }
    const out = [];
    let shift = 0;
    for (const [lon, lat] of points) {
        let east = lon + shift;
        if (out.length) {
            const step = east - out[out.length - 1][0];
            if (step > 180) { shift -= 360; east -= 360; }
            if (step < -180) { shift += 360; east += 360; }
        }
        out.push([east, lat]);
    }
    return out.some(([lon]) => lon < -180) ? out.map(([lon, lat]) => [lon + 360, lat]) : out;
}

// country name -> list of polygons, each a list of rings (outer first)
const countries = new Map();
for (const g of topo.objects.countries.geometries) {
    const polygons = g.type === 'Polygon' ? [g.arcs] : g.type === 'MultiPolygon' ? g.arcs : [];
    countries.set(g.properties.name, polygons.map((p) => p.map(ringOf)));
}
function polygonsOf(name) {
    const p = countries.get(name);
    if (!p) throw new Error(`no country named ${name}`);
    return p;
}

// ---- geometry helpers ----

const bboxOf = (ring) => ring.reduce((b, [x, y]) => [Math.min(b[0], x), Math.min(b[1], y), Math.max(b[2], x), Math.max(b[3], y)],
    [Infinity, Infinity, -Infinity, -Infinity]);
function area(ring) {
    let s = 0;
    for (let i = 0; i < ring.length; ++i) {
        const [x1, y1] = ring[i], [x2, y2] = ring[(i + 1) % ring.length];
        s += x1 * y2 - x2 * y1;
    }
    return s / 2;
}
function perimeter(ring) {
    let s = 0;
    for (let i = 0; i < ring.length; ++i) s += Math.hypot(ring[i][0] - ring[(i + 1) % ring.length][0], ring[i][1] - ring[(i + 1) % ring.length][1]);
    return s;
}
// Sutherland-Hodgman against a convex polygon given counter-clockwise.
function clipRing(ring, clip) {
    let out = ring;
    for (let i = 0; i < clip.length && out.length; ++i) {
        const a = clip[i], b = clip[(i + 1) % clip.length];
        const inside = (p) => (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0;
        const cut = (p, q) => {
            const d1 = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
            const d2 = (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0]);
            const t = d1 / (d1 - d2);
            return [p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t];
        };
        const input = out;
        out = [];
        for (let j = 0; j < input.length; ++j) {
            const p = input[j], q = input[(j + 1) % input.length];
            if (inside(q)) {
                if (!inside(p)) out.push(cut(p, q));
                out.push(q);
            } else if (inside(p)) {
                out.push(cut(p, q));
            }
        }
    }
    return out;
}
const ccw = (clip) => (area(clip) < 0 ? clip.slice().reverse() : clip);
const clipPolygons = (polygons, clip) =>
    polygons.map((rings) => rings.map((r) => clipRing(r, ccw(clip))).filter((r) => r.length >= 3)).filter((p) => p.length);
const boxClip = (x0, y0, x1, y1) => [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];
const piecesWithin = (polygons, [x0, y0, x1, y1]) =>
    polygons.filter((rings) => { const b = bboxOf(rings[0]); return b[0] >= x0 && b[2] <= x1 && b[1] >= y0 && b[3] <= y1; });

// Parts of countries that the game names apart. Their borders are drawn
// here as simple outlines, close to the historic ones; the coasts are Natural
// Earth's.
const brittany = boxClip(-6, 47.05, -1.25, 49);
const cornwall = boxClip(-6.5, 49.8, -4.22, 50.95);
const wales = boxClip(-5.6, 51.35, -2.95, 53.45);
const scotlandMain = [[-5.4, 54.4], [-3.1, 54.98], [-2.03, 55.81], [-1, 56.7], [-1, 61], [-5.4, 61]];
const scotlandWest = boxClip(-8, 55.35, -5.4, 59);
const tibet = [[78.3, 30.5], [80.5, 28.3], [88, 27.3], [97.5, 27.8], [99.2, 29.5], [98.8, 33.2], [92, 36.2], [80, 36], [78.3, 33.5]];
const europeBox = boxClip(-25, 34, 45, 72);

const france = polygonsOf('France');
const unitedKingdom = polygonsOf('United Kingdom');
const china = polygonsOf('China');

// Label number -> the land it names.
const named = {
    61: ['Colombia'], 62: ['Ecuador'], 63: ['Peru'], 64: ['Bolivia'], 65: ['Paraguay'], 66: ['Chile'], 67: ['Argentina'],
    68: ['Uruguay'], 69: ['Brazil'], 70: piecesWithin(france, [-56, 1, -51, 7]), 71: ['Suriname'], 72: ['Guyana'], 73: ['Venezuela'],
    74: ['Kazakhstan'], 75: ['Uzbekistan'], 76: ['Turkmenistan'], 77: ['Azerbaijan'], 78: ['Georgia'], 79: ['Armenia'], 80: ['Turkey'],
    81: ['Lebanon'], 82: ['Syria'], 83: ['Israel'], 84: ['Jordan'], 85: ['Iraq'], 86: ['Iran'], 87: ['Saudi Arabia'], 88: ['Yemen'],
    89: ['Oman'], 90: ['Afghanistan'], 91: ['Pakistan'], 92: ['India'], 93: ['Sri Lanka'], 94: ['Nepal'], 95: ['Bangladesh'],
    96: clipPolygons(china, tibet), 97: ['Myanmar'], 98: ['Malaysia'], 99: ['Indonesia'], 100: ['Philippines'],
    101: ['Papua New Guinea'], 102: ['Vietnam'], 103: ['Cambodia'], 104: ['Thailand'], 105: ['Laos'], 106: ['South Korea'],
    107: ['North Korea'], 108: ['Japan'], 109: ['China', 'Taiwan'], 110: ['Mongolia'], 111: ['Kyrgyzstan'], 112: ['Tajikistan'],
    113: ['Russia'],
    114: ['South Africa'], 115: ['Nigeria'], 116: ['Mali'], 117: ['Algeria'], 118: ['Libya'], 119: ['Morocco'], 120: ['Mauritania'],
    121: ['Senegal'], 122: ['Guinea'], 123: ['Sierra Leone'], 124: ['Liberia'], 125: ['Burkina Faso'], 126: ["Côte d'Ivoire"],
    127: ['Ghana'], 128: ['Cameroon'], 129: ['Gabon'], 130: ['Congo'], 131: ['Dem. Rep. Congo'], 132: ['Angola'], 133: ['Namibia'],
    134: ['Botswana'], 135: ['Zimbabwe'], 136: ['Madagascar'], 137: ['Mozambique'], 138: ['Zambia'], 139: ['Tanzania'],
    140: ['Kenya'], 141: ['Uganda'], 142: ['Central African Rep.'], 143: ['Somalia', 'Somaliland'], 144: ['Ethiopia'], 145: ['Chad'],
    146: ['Sudan', 'S. Sudan'], 147: ['Niger'], 148: ['Egypt'], 149: ['Tunisia'],
    150: ['Nicaragua'], 151: ['Honduras'], 152: ['Belize'], 153: ['Jamaica'], 154: ['Dominican Rep.'], 155: ['Haiti'], 156: ['Cuba'],
    157: ['Bahamas'], 158: ['Iceland'], 159: ['Panama'], 160: ['Costa Rica'], 161: ['El Salvador'], 162: ['Guatemala'],
    163: ['Mexico'], 164: ['United States of America'], 165: ['Canada'],
    31: ['Switzerland'], 166: ['Italy'], 167: ['Albania'], 168: ['Greece'],
    169: ['Serbia', 'Montenegro', 'Kosovo', 'Bosnia and Herz.', 'Croatia', 'Slovenia', 'Macedonia'], 170: ['Bulgaria'],
    171: ['Moldova'], 172: ['Hungary'], 173: ['Austria'], 174: ['Slovakia'], 175: ['Ukraine'], 176: ['Czechia'], 177: ['Belarus'],
    178: ['Poland'], 179: ['Germany'], 180: ['Lithuania'], 181: ['Latvia'], 182: ['Romania'], 183: ['Estonia'], 184: ['Spain'],
    185: ['Portugal'], 186: clipPolygons(france, europeBox), 188: clipPolygons(france, brittany),
    189: clipPolygons(unitedKingdom, cornwall), 190: clipPolygons(unitedKingdom, wales), 191: ['Ireland'], 192: ['Isle of Man'],
    193: [...clipPolygons(unitedKingdom, scotlandMain), ...clipPolygons(unitedKingdom, scotlandWest)], 194: ['Belgium'],
    195: ['Netherlands'], 196: ['Denmark'], 197: ['Finland'], 198: ['Sweden'], 199: ['Norway'],
    200: ['New Zealand'], 201: ['Australia'],
};
const landOf = (n) => named[n].flatMap((x) => (typeof x === 'string' ? polygonsOf(x) : [x]));

// ---- the country labels: place over a map in its quiz view, in twips ----

const labelTable = fs.readFileSync(new URL('../country_labels.cpp', import.meta.url), 'utf8');
const labels = [...labelTable.matchAll(/\{(\d+), Continent::(\w+), \{(\d+), (\d+), (\d+), (\d+)\}, "([^"]*)"\}/g)].map((m) => ({
    number: +m[1], continent: m[2], left: +m[3], top: +m[4], width: +m[5], height: +m[6], name: m[7],
    rightAligned: m[1] === '166' || m[1] === '167',
}));

// ---- projections and fits ----

const rad = Math.PI / 180;
function laea(lon0, lat0) {
    const f0 = lat0 * rad;
    return ([lon, lat]) => {
        let dl = lon - lon0;
        dl = ((dl + 540) % 360) - 180;
        const l = dl * rad, f = lat * rad;
        const k = Math.sqrt(2 / (1 + Math.sin(f0) * Math.sin(f) + Math.cos(f0) * Math.cos(f) * Math.cos(l)));
        return [k * Math.cos(f) * Math.sin(l), -k * (Math.cos(f0) * Math.sin(f) - Math.sin(f0) * Math.cos(f) * Math.cos(l))];
    };
}
function inside([x, y], rings) {
    let odd = false;
    for (const r of rings)
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
            const [xi, yi] = r[i], [xj, yj] = r[j];
            if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) odd = !odd;
        }
    return odd;
}
// ---- simplification and clipping to the picture ----

function simplify(ring, tolerance) {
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

// The rings of land on a picture, cut to the picture (a few pixels beyond its
// edges) or to the given boxes.
function toPicture(polygons, project, width, height, boxes = [[-4, -4, width + 4, height + 4]]) {
    const out = [];
    for (const rings of polygons)
        for (const ring of rings) {
            const projected = ring.map(project);
            for (const box of boxes) {
                const r = simplify(clipRing(projected, ccw(boxClip(...box))), 0.45);
                // Slivers that clipping leaves along an edge are no land.
                if (r.length >= 3 && Math.abs(area(r)) >= 1.5 && Math.abs(area(r)) >= 0.4 * perimeter(r)) out.push(r);
            }
        }
    return out;
}

const SUB = 8;  // coordinates in eighths of a pixel

// ---- the pictures as the window shows them, and what must hold on them ----

// Which region each pixel shows (its index + 1, 0 for the sea), by the
// painter's own rule: pixel middles, each region even-odd over its rings, in
// order, then the keys on top.
function rasterize(map) {
    const ids = new Int32Array(map.width * map.height);
    map.regions.forEach((region, index) => {
        const rows = new Map();
        for (const ring of region.rings)
            for (let i = 0; i < ring.length; ++i) {
                const [x1, y1] = ring[i].map((v) => Math.round(v * SUB) / SUB), [x2, y2] = ring[(i + 1) % ring.length].map((v) => Math.round(v * SUB) / SUB);
                if (y1 === y2) continue;
                for (let y = Math.max(0, Math.ceil(Math.min(y1, y2) - 0.5)); y <= Math.min(map.height - 1, Math.ceil(Math.max(y1, y2) - 0.5) - 1); ++y) {
                    if (!rows.has(y)) rows.set(y, []);
                    rows.get(y).push(x1 + ((y + 0.5 - y1) * (x2 - x1)) / (y2 - y1));
                }
            }
        for (const [y, xs] of rows) {
            xs.sort((a, b) => a - b);
            for (let i = 0; i + 1 < xs.length; i += 2)
                for (let x = Math.max(0, Math.ceil(xs[i] - 0.5)); x < Math.min(map.width, Math.ceil(xs[i + 1] - 0.5)); ++x) ids[y * map.width + x] = index + 1;
        }
    });
    map.regions.forEach((region, index) => {
        if (!region.key) return;
        const [l, t, r, b] = region.key.box;
        for (let y = Math.max(0, t); y < Math.min(map.height, b); ++y)
            for (let x = Math.max(0, l); x < Math.min(map.width, r); ++x) ids[y * map.width + x] = index + 1;
    });
    return ids;
}

const labelAt = (map, ids) => (i) => (ids[i] ? map.regions[ids[i] - 1].label : -1);

// The world map: of each continent's land that lies in any answer zone, at
// most 5 % in another continent's zone; at least 60 % of its land in its own.
function checkWorld(map, problems) {
    const ids = rasterize(map), label = labelAt(map, ids);
    for (const continent of continentNames) {
        const colour = worldColours[continent];
        let land = 0, own = 0, other = 0;
        for (let y = 0; y < map.height; ++y)
            for (let x = 0; x < map.width; ++x) {
                if (label(y * map.width + x) !== colour) continue;
                ++land;
                for (const [c, [x0, y0, x1, y1]] of Object.entries(zonePixels))
                    if (x >= x0 && x < x1 && y >= y0 && y < y1) { if (c === continent) ++own; else ++other; break; }
            }
        const inOther = (100 * other) / Math.max(1, own + other), inOwn = (100 * own) / Math.max(1, land);
        process.stderr.write(`world-map: ${continent}: ${land} px of land, ${inOwn.toFixed(1)} % in its own zone, ${inOther.toFixed(1)} % of its zoned land in another's\n`);
        if (inOther > 5) problems.push(`world-map: ${continent} has ${inOther.toFixed(1)} % of its zoned land in another continent's zone`);
        if (inOwn < 60) problems.push(`world-map: ${continent} has only ${inOwn.toFixed(1)} % of its land in its own zone`);
    }
}

// Where a label's name stands over its continent map, in picture pixels: in
// the middle of its rectangle, as wide as the name (charPx a letter) and
// `pad` more, `half` pixels above and below its middle line. Its letters
// cover the text box; a key, a little larger, lies under them.
function nameBox(label, pad, half) {
    const kx = MAP.twipsWide / MAP.width, ky = MAP.twipsHigh / MAP.height;
    const left = (label.left - MAP.left) / kx, top = (label.top - MAP.top) / ky;
    const width = label.width / kx, height = label.height / ky;
    const text = Math.min(width, [...label.name].length * charPx + pad);
    const x0 = label.rightAligned ? left + width - text : left;
    const middle = top + height / 2;
    return [Math.round(x0), Math.round(middle - half), Math.round(x0 + text), Math.round(middle + half)];
}
const textBox = (label) => nameBox(label, 0, 4);
const keyBox = (label) => nameBox(label, 4, 6);
// Shares of a box's pixels that show the label's own land and other named land.
function shares(width, height, label, number, [x0, y0, x1, y1]) {
    let all = 0, own = 0, other = 0;
    for (let y = Math.max(0, y0); y < Math.min(height, y1); ++y)
        for (let x = Math.max(0, x0); x < Math.min(width, x1); ++x) {
            const at = label(y * width + x);
            ++all;
            if (at === number) ++own; else if (at > 0) ++other;
        }
    return [own / Math.max(1, all), other / Math.max(1, all)];
}
const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
function segmentsCross(p, q, r, s) {
    const d1 = cross(r, s, p), d2 = cross(r, s, q), d3 = cross(p, q, r), d4 = cross(p, q, s);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}
function segmentMeetsBox(p, q, [l, t, r, b]) {
    const inBox = ([x, y]) => x > l && x < r && y > t && y < b;
    if (inBox(p) || inBox(q)) return true;
    const corners = [[l, t], [r, t], [r, b], [l, b]];
    return corners.some((c, i) => segmentsCross(p, q, c, corners[(i + 1) % 4]));
}

// A continent map: no name without a key lies mostly on another country;
// every key line ends on its own country's land that shows; every named
// country shows at least 20 pixels outside the keys and lies at least 90 %
// inside the picture (the exceptions name why not); no key line crosses
// another line or another key.
function checkContinent(map, mine, inPicture, allowed, problems) {
    const ids = rasterize(map), label = labelAt(map, ids);
    const keyed = map.regions.filter((r) => r.key);
    const underKey = (x, y) => keyed.some(({ key: { box: [l, t, r, b] } }) => x >= l && x < r && y >= t && y < b);
    // An exception names the rule and the labels it lets off, and why.
    const problem = (rule, numbers, text) => {
        const exception = allowed.find((e) => e.rule === rule && numbers.every((n) => e.labels.includes(n)));
        if (exception) process.stderr.write(`${map.name}: ${text}: ${exception.why}\n`);
        else problems.push(`${map.name}: ${text}`);
    };
    for (const l of mine) {
        const region = map.regions.find((r) => r.label === l.number);
        if (!region.key) {
            const [, other] = shares(map.width, map.height, label, l.number, textBox(l));
            if (other >= 0.4) problem('name', [l.number], `"${l.name}" (${l.number}) lies ${Math.round(100 * other)} % on another country`);
        } else {
            const [, , x, y] = region.key.line;
            if (label(y * map.width + x) !== l.number || underKey(x, y)) problem('line', [l.number], `the key line of "${l.name}" (${l.number}) does not end on its land`);
        }
        let shown = 0;
        for (let y = 0; y < map.height; ++y)
            for (let x = 0; x < map.width; ++x) if (label(y * map.width + x) === l.number && !underKey(x, y)) ++shown;
        if (shown < 20) problem('shows', [l.number], `"${l.name}" (${l.number}) shows ${shown} pixels outside the keys`);
        if (inPicture.get(l.number) < 0.9) problem('inside', [l.number], `"${l.name}" (${l.number}) lies ${Math.round(100 * inPicture.get(l.number))} % inside the picture`);
    }
    keyed.forEach((a, i) => {
        const [ax, ay, bx, by] = a.key.line;
        keyed.forEach((b, j) => {
            const [cx, cy, dx, dy] = b.key.line;
            if (j > i && segmentsCross([ax, ay], [bx, by], [cx, cy], [dx, dy])) problem('cross', [a.label, b.label], `the key lines of ${a.label} and ${b.label} cross`);
            if (j !== i && segmentMeetsBox([ax, ay], [bx, by], b.key.box)) problem('cross', [a.label, b.label], `the key line of ${a.label} crosses the key of ${b.label}`);
        });
    });
}

// ---- the continent maps ----

const MAP = { width: 432, height: 374, left: 600, top: 50, twipsWide: 6500, twipsHigh: 5640 };
const charPx = 6.3;

// A piece of a country far from its largest piece and much smaller (the
// Azores, Svalbard, the Galápagos, Hawaii): the frame need not hold it.
function remotePieces(polygons) {
    const main = polygons.reduce((a, p) => (Math.abs(area(p[0])) > Math.abs(area(a[0])) ? p : a));
    const km = ([x1, y1], [x2, y2]) => 111 * Math.hypot((x1 - x2) * Math.cos(((y1 + y2) / 2) * rad), y1 - y2);
    const step = (r) => Math.max(1, Math.floor(r.length / 200));
    const near = (p) => {
        for (let i = 0; i < p[0].length; i += step(p[0]))
            for (let j = 0; j < main[0].length; j += step(main[0])) if (km(p[0][i], main[0][j]) < 500) return true;
        return false;
    };
    return new Set(polygons.filter((p) => p !== main && Math.abs(area(p[0])) < 0.15 * Math.abs(area(main[0])) && !near(p)));
}

const continentsOfMaps = {
    'map-south-america': { continent: 'SouthAmerica' },
    'map-asia': { continent: 'Asia' },
    'map-africa': { continent: 'Africa' },
    // Central America and the Caribbean, too small to show and to lead lines
    // to at the scale of the continent, again larger in a box of their own.
    'map-north-america': { continent: 'NorthAmerica', inset: { box: [104, 258, 276, 374], window: [-92.5, 7, -59.5, 27.5] } },
    'map-europe': { continent: 'Europe' },
    'map-oceania': { continent: 'Oceania' },
};
// Russia, named on the Asia map, is larger than any frame that shows Asia's
// other countries at a size to read.
const RUN_OFF = [113];
// Named islands: the Isle of Man, the Bahamas.
const ISLANDS = [192, 157];

function continentMap(name, { continent, inset }) {
    const mine = labels.filter((l) => l.continent === continent);
    // The land the frame must hold, and the projection's middle from it.
    const framed = mine.filter((l) => !RUN_OFF.includes(l.number)).flatMap((l) => {
        const land = landOf(l.number), remote = remotePieces(land);
        return land.filter((p) => !remote.has(p));
    });
    const [w0, s0, e0, n0] = bboxOf(framed.flatMap((p) => p[0]));
    const project = laea((w0 + e0) / 2, (s0 + n0) / 2);
    const [x0, y0, x1, y1] = bboxOf(framed.flatMap((p) => p[0].map(project)));
    const fullScale = Math.min((MAP.width - 4) / (x1 - x0), (MAP.height - 4) / (y1 - y0));
    const unit = mine.map((l) => landOf(l.number).flatMap((p) => p).map((r) => simplify(r.map(project), 0.2 / fullScale)));
    // Points spread over each named country, to see how much of it the keys
    // would hide.
    const spread = unit.map((rings) => {
        const [a, b, c, d] = bboxOf(rings.flat()), step = 1.5 / fullScale, points = [];
        for (let y = b + step / 2; y < d; y += step) for (let x = a + step / 2; x < c; x += step) if (inside([x, y], rings)) points.push([x, y]);
        return points;
    });
    const boxes = mine.map(keyBox);
    // The largest scale that holds the frame, moved within it so that the most
    // names fall on their own countries and the fewest countries would hide
    // under the names of others.
    let best = null;
    for (let f = 1; f >= 0.85; f -= 0.05) {
        const k = fullScale * f;
        const slackX = MAP.width - k * (x1 - x0), slackY = MAP.height - k * (y1 - y0);
        for (let i = 0; i <= 6; ++i)
            for (let j = 0; j <= 6; ++j) {
                const ox = (slackX * i) / 6 - k * x0, oy = (slackY * j) / 6 - k * y0;
                let value = 0;
                mine.forEach((l, n) => {
                    const [bx0, by0, bx1, by1] = textBox(l);
                    let hits = 0, all = 0;
                    for (let y = by0 + 0.5; y < by1; y += 2)
                        for (let x = bx0 + 0.5; x < bx1; x += 2, ++all) if (inside([(x - ox) / k, (y - oy) / k], unit[n])) ++hits;
                    if (hits >= 0.6 * all) ++value;
                    const shown = spread[n].filter(([x, y]) => {
                        const px = ox + k * x, py = oy + k * y;
                        return px >= 0 && py >= 0 && px < MAP.width && py < MAP.height &&
                            !boxes.some(([l0, t0, r0, b0], m) => m !== n && px >= l0 && px < r0 && py >= t0 && py < b0);
                    }).length * (k * 1.5 / fullScale) ** 2;
                    if (shown < 40) value -= 2;
                });
                if (!best || value > best.value) best = { value, k, ox, oy };
            }
    }
    const full = (p) => { const [x, y] = project(p); return [best.ox + best.k * x, best.oy + best.k * y]; };
    const regions = [];
    // With an inset, the map around its box, and the inset in it on its sea
    // (label -1) and within its border.
    let ringsOf = (polygons, place) => toPicture(polygons, place, MAP.width, MAP.height);
    let insetPlace = null;
    if (inset) {
        const [bx0, by0, bx1, by1] = inset.box, [w, s, e, n] = inset.window;
        const insetProjection = laea((w + e) / 2, (s + n) / 2);
        const edge = [];
        for (let i = 0; i <= 20; ++i) edge.push([w + ((e - w) * i) / 20, s], [w + ((e - w) * i) / 20, n], [w, s + ((n - s) * i) / 20], [e, s + ((n - s) * i) / 20]);
        const [ix0, iy0, ix1, iy1] = bboxOf(edge.map(insetProjection));
        const k = Math.min((bx1 - bx0 - 2) / (ix1 - ix0), (by1 - by0 - 2) / (iy1 - iy0));
        const ox = (bx0 + bx1) / 2 - (k * (ix0 + ix1)) / 2, oy = (by0 + by1) / 2 - (k * (iy0 + iy1)) / 2;
        insetPlace = (p) => { const [x, y] = insetProjection(p); return [ox + k * x, oy + k * y]; };
        const m = 4, around = [[-m, -m, bx0, MAP.height + m], [bx1, -m, MAP.width + m, MAP.height + m], [bx0, -m, bx1, by0], [bx0, by1, bx1, MAP.height + m]]
            .filter(([a, b, c, d]) => a < c && b < d);
        const inner = [bx0 + 1, by0 + 1, bx1 - 1, by1 - 1];
        ringsOf = (polygons, place, placeInInset = insetPlace) => [...toPicture(polygons, place, MAP.width, MAP.height, around),
            ...toPicture(polygons, placeInInset, MAP.width, MAP.height, [inner])];
        regions.push({ label: -1, rings: [[[bx0, by0], [bx1, by0], [bx1, by1], [bx0, by1]]] });
    }
    // Unnamed land first, under everything; then the countries, the land they
    // are cut from before the cut-out parts.
    const namedPieces = new Set(mine.flatMap((l) => landOf(l.number)));
    for (const [country, polygons] of countries) {
        if (country === 'Antarctica') continue;
        const rings = ringsOf(polygons.filter((p) => !namedPieces.has(p)), full);
        if (rings.length) regions.push({ label: 0, rings });
    }
    const cutOut = new Set([96, 188, 189, 190, 193]);
    const order = [...mine.filter((l) => !cutOut.has(l.number)), ...mine.filter((l) => cutOut.has(l.number))];
    const inPicture = new Map();
    for (const l of order) {
        const land = landOf(l.number);
        const whole = land.reduce((s, p) => s + Math.abs(area(p[0].map(full))), 0);
        const shown = land.reduce((s, p) => s + Math.abs(area(clipRing(p[0].map(full), ccw(boxClip(0, 0, MAP.width, MAP.height))))), 0);
        inPicture.set(l.number, shown / whole);
        // Islands too small to see are drawn larger, each about its middle, as
        // atlases mark them.
        const larger = (place) => {
            if (!place) return place;
            const size = land.reduce((s, p) => s + Math.abs(area(p[0].map(place))), 0);
            const grow = ISLANDS.includes(l.number) && size < 60 ? Math.sqrt(60 / size) : 1;
            return (p) => {
                const [a, b, c, d] = bboxOf(p[0].map(place)), mx = (a + c) / 2, my = (b + d) / 2;
                return (q) => { const [x, y] = place(q); return [mx + grow * (x - mx), my + grow * (y - my)]; };
            };
        };
        const [main, inInset] = [larger(full), larger(insetPlace)];
        const rings = land.flatMap((p) => ringsOf([p], main(p), inInset && inInset(p)));
        regions.push({ label: l.number, rings, name: l });
    }
    const map = { name, width: MAP.width, height: MAP.height, regions };
    placeKeys(map);
    return { map, mine, inPicture };
}

// Names that do not lie mostly on their own country get a key: the name's
// box in the country's colour and a line from it to the country's land that
// shows, the shortest that crosses no other line or key.
function placeKeys(map) {
    let ids = rasterize(map), label = labelAt(map, ids);
    const named = map.regions.filter((r) => r.name);
    for (const region of named) {
        const [own] = shares(map.width, map.height, label, region.label, textBox(region.name));
        if (own < 0.6) region.key = { box: keyBox(region.name), line: null };
    }
    const keyed = named.filter((r) => r.key);
    ids = rasterize(map);
    label = labelAt(map, ids);
    const underKey = (x, y) => keyed.some(({ key: { box: [l, t, r, b] } }) => x >= l && x < r && y >= t && y < b);
    // Twice over, so that the lines placed first see the others.
    for (let round = 0; round < 2; ++round)
        for (const region of keyed) {
            const [l, t, r, b] = region.key.box;
            const candidates = [];
            for (let y = 0; y < map.height; ++y)
                for (let x = 0; x < map.width; ++x) {
                    if (label(y * map.width + x) !== region.label || underKey(x, y)) continue;
                    // Rather a point with its own land around it than a border.
                    const edge = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => x + dx < 0 || y + dy < 0 || x + dx >= map.width ||
                        y + dy >= map.height || label((y + dy) * map.width + x + dx) !== region.label);
                    // From the nearest point of the key, or from the middle of one of its sides.
                    const middle = Math.round((t + b - 1) / 2);
                    for (const from of [[Math.min(Math.max(x, l), r - 1), Math.min(Math.max(y, t), b - 1)], [l, middle], [r - 1, middle]])
                        candidates.push({ cost: Math.hypot(x - from[0], y - from[1]) + (edge ? 3 : 0), line: [...from, x, y] });
                }
            candidates.sort((p, q) => p.cost - q.cost);
            let best = null;
            for (const c of candidates) {
                if (best && c.cost >= best.cost) break;
                const from = c.line.slice(0, 2), end = c.line.slice(2);
                let crossings = 0;
                for (const other of keyed) {
                    if (other === region) continue;
                    if (segmentMeetsBox(from, end, other.key.box)) ++crossings;
                    if (other.key.line && segmentsCross(from, end, other.key.line.slice(0, 2), other.key.line.slice(2))) ++crossings;
                }
                const cost = c.cost + 10000 * crossings;
                if (!best || cost < best.cost) best = { cost, line: c.line };
            }
            region.key.line = best ? best.line : [l, t, l, t];
        }
}

// ---- the world map ----

// A cylindrical projection (x from longitude, y from latitude), scaled alike
// on both axes and moved so that each continent lies under its answer zone.
// Which projection, scale and place: the one that leaves the smallest share
// of any continent out of its own zone, while little of any continent falls
// in another's zone.
const WORLD = { width: 544, height: 370, left: 600, top: 120 };
const zones = {
    Africa: [3600, 2880, 1215, 1695], Asia: [4800, 1080, 3615, 2415], NorthAmerica: [1200, 960, 1695, 2415],
    SouthAmerica: [2280, 3480, 1095, 1695], Oceania: [7000, 4080, 1455, 1095], Europe: [3240, 1440, 1455, 1335],
};
const worldColours = { NorthAmerica: 1, SouthAmerica: 2, Europe: 3, Africa: 4, Asia: 5, Oceania: 6 };
const continentNames = Object.keys(worldColours);
// Zones in pixels of the world map, [x0, y0, x1, y1) as a click reaches them.
const zonePixels = Object.fromEntries(Object.entries(zones).map(([c, [l, t, w, h]]) =>
    [c, [Math.floor((l - WORLD.left) / 15), Math.floor((t - WORLD.top) / 15), Math.floor((l + w - WORLD.left) / 15), Math.floor((t + h - WORLD.top) / 15)]]));

const cylindricals = {
    mercator: { u: (lon) => lon * rad, v: (lat) => -Math.log(Math.tan(Math.PI / 4 + (lat * rad) / 2)) },
    miller: { u: (lon) => lon * rad, v: (lat) => -1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * lat * rad)) },
    'gall stereographic': { u: (lon) => (lon * rad) / Math.SQRT2, v: (lat) => -(1 + Math.SQRT1_2) * Math.tan((lat * rad) / 2) },
    'plate carrée': { u: (lon) => lon * rad, v: (lat) => -lat * rad },
};

// The continent a piece of land is painted in: a named country's by the
// group of its label; other land by where it lies.
const groupOf = new Map();
for (const l of labels) for (const x of named[l.number] ?? []) if (typeof x === 'string') groupOf.set(x, l.continent);
function continentOfPiece(country, rings) {
    if (groupOf.has(country)) return groupOf.get(country);
    if (country === 'Antarctica' || country === 'Fr. S. Antarctic Lands' || country === 'Heard I. and McDonald Is.') return null;
    if (country === 'Greenland') return 'NorthAmerica';
    const [x0, y0, x1, y1] = bboxOf(rings[0]);
    const [lon, lat] = [(x0 + x1) / 2, (y0 + y1) / 2];
    if (lon < -30) return lat > 12 ? 'NorthAmerica' : 'SouthAmerica';
    if (lat > 36 && lon < 30) return 'Europe';
    if ((lon > 110 && lat < -9) || lon > 160 || lon < -150) return 'Oceania';
    if (lon < 60 && (lat < 12 || (lon < 34 && lat < 36))) return 'Africa';
    return 'Asia';
}
// Every piece of land of the world map, with its continent; the Americas'
// islands beyond the date line (the western Aleutians) stay beside Alaska.
const worldPieces = [];
for (const [country, polygons] of countries)
    for (const rings of polygons) {
        const continent = continentOfPiece(country, rings);
        if (!continent) continue;
        const west = continent.endsWith('America') && bboxOf(rings[0])[0] > 0;
        worldPieces.push({ continent, rings: west ? rings.map((r) => r.map(([x, y]) => [x - 360, y])) : rings });
    }

// The land on a grid of quarter degrees, per continent, summed from the
// north-west corner: the share of a continent under any rectangle of the
// picture, for any scale and place, in a few look-ups.
const CELL = 0.25, LON0 = -200, LAT0 = 84, COLS = 400 / CELL, ROWS = 144 / CELL;
function landGrid() {
    const grid = new Int8Array(COLS * ROWS).fill(-1);
    for (const { continent, rings } of worldPieces) {
        const id = continentNames.indexOf(continent);
        const [, , , ymax] = rings.reduce((b, r) => { const c = bboxOf(r); return [0, 0, 0, Math.max(b[3], c[3])]; }, [0, 0, 0, -Infinity]);
        const ymin = Math.min(...rings.map((r) => bboxOf(r)[1]));
        for (let row = Math.max(0, Math.floor((LAT0 - ymax) / CELL)); row < Math.min(ROWS, Math.ceil((LAT0 - ymin) / CELL)); ++row) {
            const lat = LAT0 - (row + 0.5) * CELL, xs = [];
            for (const r of rings)
                for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
                    const [xi, yi] = r[i], [xj, yj] = r[j];
                    if (yi > lat !== yj > lat) xs.push(xi + ((lat - yi) * (xj - xi)) / (yj - yi));
                }
            xs.sort((a, b) => a - b);
            for (let k = 0; k + 1 < xs.length; k += 2)
                for (let col = Math.max(0, Math.ceil((xs[k] - LON0) / CELL - 0.5)); col < Math.min(COLS, Math.ceil((xs[k + 1] - LON0) / CELL - 0.5)); ++col)
                    grid[row * COLS + col] = id;
        }
    }
    return grid;
}

function fitWorld() {
    const grid = landGrid();
    const lonOf = (col) => LON0 + (col + 0.5) * CELL, latOf = (row) => LAT0 - (row + 0.5) * CELL;
    let best = null;
    for (const [projection, { u, v }] of Object.entries(cylindricals)) {
        // Area of a cell on the picture, per row, at unit scale.
        const du = u(CELL) - u(0);
        const vRow = Float64Array.from({ length: ROWS }, (_, r) => v(latOf(r)));
        const weight = Float64Array.from({ length: ROWS }, (_, r) => du * (v(latOf(r) - CELL / 2) - v(latOf(r) + CELL / 2)));
        // Summed area per continent: sums[c][(row) * (COLS + 1) + col] over rows < row, cols < col.
        const sums = continentNames.map(() => new Float64Array((ROWS + 1) * (COLS + 1)));
        for (let r = 0; r < ROWS; ++r)
            for (let c = 0; c < COLS; ++c) {
                const at = (r + 1) * (COLS + 1) + c + 1, id = grid[r * COLS + c];
                for (let k = 0; k < continentNames.length; ++k)
                    sums[k][at] = sums[k][at - 1] + sums[k][at - COLS - 1] - sums[k][at - COLS - 2] + (id === k ? weight[r] : 0);
            }
        const total = sums.map((s) => s[ROWS * (COLS + 1) + COLS]);
        const sum = (k, c0, c1, r0, r1) => {
            const s = sums[k], W = COLS + 1;
            return s[r1 * W + c1] - s[r0 * W + c1] - s[r1 * W + c0] + s[r0 * W + c0];
        };
        // Columns whose middle x0 + k u lies in [a, b); rows likewise.
        const colsIn = (k, x0, a, b) => [Math.min(COLS, Math.max(0, Math.ceil((a - x0) / (k * du) - 0.5 - LON0 / CELL))),
            Math.min(COLS, Math.max(0, Math.ceil((b - x0) / (k * du) - 0.5 - LON0 / CELL)))];
        const rowsIn = (k, y0, a, b) => {
            const first = (y) => { let lo = 0, hi = ROWS; while (lo < hi) { const m = (lo + hi) >> 1; if (y0 + k * vRow[m] < y) lo = m + 1; else hi = m; } return lo; };
            return [first(a), first(b)];
        };
        const zoneList = continentNames.map((c) => zonePixels[c]);
        const score = (k, x0, y0) => {
            const cols = zoneList.map(([a, , b]) => colsIn(k, x0, a, b)), rows = zoneList.map(([, a, , b]) => rowsIn(k, y0, a, b));
            let worst = Infinity, stray = 0;
            const shares = [];
            for (let c = 0; c < continentNames.length; ++c) {
                let own = 0, other = 0;
                for (let z = 0; z < zoneList.length; ++z) {
                    const s = sum(c, cols[z][0], cols[z][1], rows[z][0], rows[z][1]);
                    if (z === c) own = s; else other += s;
                }
                const inOwn = own / total[c], inOther = other / Math.max(1e-9, own + other);
                shares.push([inOwn, inOther]);
                worst = Math.min(worst, inOwn);
                stray += Math.max(0, inOther - 0.03);
            }
            return { value: worst - 10 * stray, shares };
        };
        const uSpan = u(360) - u(0);
        for (let width = 420; width <= 720; width += 12) {
            const k = width / uSpan;
            for (let x0 = 0; x0 < WORLD.width; x0 += 4)
                for (let y0 = 100; y0 < WORLD.height; y0 += 4) {
                    const s = score(k, x0, y0);
                    if (!best || s.value > best.value) best = { ...s, projection, k, x0, y0 };
                }
        }
        // Finer about the best so far.
        if (best.projection === projection)
            for (let k = best.k * 0.96; k <= best.k * 1.04; k += best.k * 0.002)
                for (let x0 = best.x0 - 5; x0 <= best.x0 + 5; x0 += 0.5)
                    for (let y0 = best.y0 - 5; y0 <= best.y0 + 5; y0 += 0.5) {
                        const s = score(k, x0, y0);
                        if (s.value > best.value) best = { ...s, projection, k, x0, y0 };
                    }
        process.stderr.write(`world-map: best ${best.projection} so far, worst share in own zone ${best.value.toFixed(3)}\n`);
    }
    const { u, v } = cylindricals[best.projection];
    return { ...best, place: ([lon, lat]) => [best.x0 + best.k * u(lon), best.y0 + best.k * v(lat)] };
}

function worldMap() {
    const fit = fitWorld();
    process.stderr.write(`world-map: ${fit.projection}, ${(fit.k * (cylindricals[fit.projection].u(1) - cylindricals[fit.projection].u(0))).toFixed(3)} px per degree of longitude, 0° at x ${fit.x0.toFixed(1)}, equator at y ${fit.y0.toFixed(1)}\n`);
    continentNames.forEach((c, i) => process.stderr.write(`world-map: ${c} on the grid: ${(100 * fit.shares[i][0]).toFixed(1)} % in own zone, ${(100 * fit.shares[i][1]).toFixed(1)} % of its zoned land in another's\n`));
    const regions = [];
    for (const { continent, rings } of worldPieces) {
        const r = toPicture([rings], fit.place, WORLD.width, WORLD.height);
        if (r.length) regions.push({ label: worldColours[continent], rings: r });
    }
    return { name: 'world-map', width: WORLD.width, height: WORLD.height, regions };
}

// ---- output ----

// Where the rules cannot hold, and why.
const EXCEPTIONS = {
    'map-asia': [
        { rule: 'inside', labels: [113], why: 'Russia runs off the map: a frame that held it would leave Asia\'s other countries too small to read' },
        { rule: 'shows', labels: [81], why: 'Lebanon is some 13 pixels at the scale that holds Asia' },
        { rule: 'cross', labels: [80, 81, 82, 83, 84, 85, 86, 87, 88, 89], why: 'the names of the Middle East stand in one column west of their countries, so lines from the lower names pass the upper ones' },
        { rule: 'cross', labels: [100, 102], why: 'the names of the Philippines and Viet Nam stand each beyond the other\'s country' },
    ],
    'map-africa': [
        { rule: 'cross', labels: [125, 126, 127], why: 'the names of West Africa stand stacked south-west of their countries' },
    ],
    'map-north-america': [
        { rule: 'cross', labels: [159, 160, 161, 162, 163], why: 'the names of Central America stand stacked west of the inset that shows their countries' },
    ],
    'map-europe': [
        { rule: 'cross', labels: [179, 180, 193, 194, 195], why: 'the names of the Low Countries, Germany and Lithuania stand stacked far from their countries' },
    ],
};
const problems = [];
const world = worldMap();
checkWorld(world, problems);
const maps = [world];
for (const [name, config] of Object.entries(continentsOfMaps)) {
    const { map, mine, inPicture } = continentMap(name, config);
    const keys = map.regions.filter((r) => r.key).map((r) => r.label);
    process.stderr.write(`${name}: ${mine.length - keys.length} of ${mine.length} names on their countries; keys for ${keys.join(' ')}\n`);
    checkContinent(map, mine, inPicture, EXCEPTIONS[name] ?? [], problems);
    maps.push(map);
}
if (problems.length) {
    process.stderr.write(`${problems.length} rules do not hold:\n${problems.map((p) => `  ${p}\n`).join('')}`);
    process.exitCode = 1;
}

let text = `// Generated by convert.mjs from Natural Earth's 1:50m countries (public
// domain) as packaged by world-atlas 2.0.2 (ISC licence). Do not edit.
#include "games/geography/kestrove/maps/map_data.h"

namespace games::kestrove::maps {

namespace {

`;
const mapTables = [];
maps.forEach((map, m) => {
    const coords = [], rings = [], regions = [];
    for (const region of map.regions) {
        const firstRing = rings.length;
        for (const ring of region.rings) {
            rings.push([coords.length / 2, ring.length]);
            for (const [x, y] of ring) coords.push(Math.round(x * SUB), Math.round(y * SUB));
        }
        const key = region.key ? `{${region.key.box.join(', ')}}, {${region.key.line.join(', ')}}` : '{}, {}';
        regions.push(`{${region.label}, ${firstRing}, ${rings.length - firstRing}, ${region.key ? 'true' : 'false'}, ${key}}`);
    }
    text += `const std::int16_t kCoords${m}[] = {${coords.join(',')}};\n`;
    text += `const Ring kRings${m}[] = {${rings.map(([s, n]) => `{${s},${n}}`).join(',')}};\n`;
    text += `const Region kRegions${m}[] = {\n    ${regions.join(',\n    ')}};\n\n`;
    mapTables.push(`    {"${map.name}", ${map.width}, ${map.height}, kCoords${m}, kRings${m}, kRegions${m}}`);
});
text += `}  // namespace

std::span<const MapData> allMaps() {
    static const MapData maps[] = {
${mapTables.join(',\n')}};
    return maps;
}

}  // namespace games::kestrove::maps
`;
process.stdout.write(text);

// Pictures to look at while changing this script: KESTROVE_PPM=dir
if (process.env.KESTROVE_PPM) {
    const palette = [[0, 0, 128], [128, 128, 128], [0, 128, 0], [128, 0, 0], [128, 128, 0], [128, 0, 128], [0, 128, 128], [192, 0, 0]];
    for (const map of maps) {
        const ids = rasterize(map), px = Buffer.alloc(map.width * map.height * 3);
        for (let i = 0; i < ids.length; ++i) {
            const r = ids[i] ? map.regions[ids[i] - 1] : null;
            const c = !r || r.label < 0 ? palette[0] : r.label === 0 ? palette[1] : palette[2 + ((r.label * 7 + (ids[i] % 5)) % 6)];
            px.set(c, i * 3);
        }
        const mark = (x, y, c) => { if (x >= 0 && y >= 0 && x < map.width && y < map.height) px.set(c, (y * map.width + x) * 3); };
        for (const r of map.regions) {
            if (r.name && map.name !== 'world-map') {
                const [x0, y0, x1, y1] = textBox(r.name);
                for (let x = x0; x < x1; ++x) { mark(x, y0, [255, 255, 255]); mark(x, y1, [255, 255, 255]); }
            }
            if (r.key) {
                const [a, b, c, d] = r.key.line, n = Math.ceil(Math.hypot(c - a, d - b)) + 1;
                for (let i = 0; i <= n; ++i) mark(Math.round(a + ((c - a) * i) / n), Math.round(b + ((d - b) * i) / n), [255, 255, 0]);
            }
        }
        fs.writeFileSync(`${process.env.KESTROVE_PPM}/${map.name}.ppm`, Buffer.concat([Buffer.from(`P6 ${map.width} ${map.height} 255\n`), px]));
    }
}
