// Makes map_data.cpp, the compact outlines that Kestrove paints its world map
// and its six continent maps from, out of Natural Earth's 1:50m countries as
// the npm package world-atlas (2.0.2) carries them.
//
//   npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
//   node convert.mjs package/countries-50m.json > map_data.cpp
//
// Each continent map is a Lambert azimuthal equal-area projection about the
// continent's middle, scaled and moved by least squares so that the country
// labels of the window fall on their countries; the labels that the design
// places in columns beside the map (far from any such fit) get a key in
// their country's colour under the name, with a line to the country. The
// world map is a plate carrée fitted the same way to its six answer zones.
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
// Not wrapped: land east of the date line stays at the right of the world.
function plateCarree(lon0) {
    return ([lon, lat]) => [lon - lon0, -lat];
}

// The point of a ring set farthest inside it, on a grid: where a name or a
// zone's middle should fall.
function insidePoint(rings) {
    const outer = rings.reduce((a, r) => (Math.abs(area(r)) > Math.abs(area(a)) ? r : a));
    const [x0, y0, x1, y1] = bboxOf(outer);
    let best = null, bestD = -1;
    for (let i = 1; i < 40; ++i)
        for (let j = 1; j < 40; ++j) {
            const p = [x0 + ((x1 - x0) * i) / 40, y0 + ((y1 - y0) * j) / 40];
            if (!inside(p, [outer])) continue;
            const d = distanceToEdges(p, [outer]);
            if (d > bestD) { bestD = d; best = p; }
        }
    return best ?? outer[0];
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
function distanceToEdges([x, y], rings) {
    let d = Infinity;
    for (const r of rings)
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
            const [ax, ay] = r[j], [bx, by] = r[i];
            const vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
            const t = len ? Math.max(0, Math.min(1, ((x - ax) * vx + (y - ay) * vy) / len)) : 0;
            d = Math.min(d, Math.hypot(x - ax - t * vx, y - ay - t * vy));
        }
    return d;
}

// Scale and offset per axis, x = a X + c and y = b Y + d, by least squares
// to boxes: each point is pulled to the nearest point of its box, and points
// left far from their boxes stop counting after a few rounds.
function fitToBoxes(points, boxes, farPx) {
    let weights = points.map(() => 1);
    let a = 1, b = 1, c = 0, d = 0;
    let targets = boxes.map((bx) => [(bx[0] + bx[2]) / 2, (bx[1] + bx[3]) / 2]);
    const line = (xs, ys, w) => {
        let sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        xs.forEach((x, i) => { sw += w[i]; sx += w[i] * x; sy += w[i] * ys[i]; sxx += w[i] * x * x; sxy += w[i] * x * ys[i]; });
        const slope = (sw * sxy - sx * sy) / (sw * sxx - sx * sx);
        return [slope, (sy - slope * sx) / sw];
    };
    for (let round = 0; round < 60; ++round) {
        [a, c] = line(points.map((p) => p[0]), targets.map((t) => t[0]), weights);
        [b, d] = line(points.map((p) => p[1]), targets.map((t) => t[1]), weights);
        // Keep the land's own proportions within a fifth.
        const mean = Math.sqrt(Math.abs(a * b));
        a = Math.sign(a) * Math.min(Math.max(Math.abs(a), mean / 1.2), mean * 1.2);
        b = Math.sign(b) * Math.min(Math.max(Math.abs(b), mean / 1.2), mean * 1.2);
        const placed = points.map(([x, y]) => [a * x + c, b * y + d]);
        targets = placed.map(([x, y], i) => [Math.min(Math.max(x, boxes[i][0]), boxes[i][2]), Math.min(Math.max(y, boxes[i][1]), boxes[i][3])]);
        if (round >= 10) weights = placed.map((p, i) => farPx / Math.max(farPx, Math.hypot(p[0] - targets[i][0], p[1] - targets[i][1])));
    }
    return ([x, y]) => [a * x + c, b * y + d];
}

// A thin-plate spline that moves each source point exactly onto its target
// and the rest of the plane smoothly with them.
function thinPlate(sources, targets) {
    const n = sources.length, size = n + 3;
    const U = (r2) => (r2 > 0 ? r2 * Math.log(r2) : 0);
    const m = Array.from({ length: size }, () => new Float64Array(size));
    for (let i = 0; i < n; ++i) {
        for (let j = 0; j < n; ++j) m[i][j] = U((sources[i][0] - sources[j][0]) ** 2 + (sources[i][1] - sources[j][1]) ** 2);
        m[i][n] = m[n][i] = 1;
        m[i][n + 1] = m[n + 1][i] = sources[i][0];
        m[i][n + 2] = m[n + 2][i] = sources[i][1];
    }
    const solve = (rhs) => {
        const a = m.map((row, i) => [...row, rhs[i]]);
        for (let c = 0; c < size; ++c) {
            let p = c;
            for (let r = c + 1; r < size; ++r) if (Math.abs(a[r][c]) > Math.abs(a[p][c])) p = r;
            [a[c], a[p]] = [a[p], a[c]];
            for (let r = 0; r < size; ++r) {
                if (r === c || !a[c][c]) continue;
                const f = a[r][c] / a[c][c];
                for (let k = c; k <= size; ++k) a[r][k] -= f * a[c][k];
            }
        }
        return a.map((row, i) => row[size] / row[i]);
    };
    const pad = (v) => [...v, 0, 0, 0];
    const wx = solve(pad(targets.map((t, i) => t[0] - sources[i][0])));
    const wy = solve(pad(targets.map((t, i) => t[1] - sources[i][1])));
    return ([x, y]) => {
        let dx = wx[n] + wx[n + 1] * x + wx[n + 2] * y, dy = wy[n] + wy[n + 1] * x + wy[n + 2] * y;
        for (let i = 0; i < n; ++i) {
            const u = U((x - sources[i][0]) ** 2 + (y - sources[i][1]) ** 2);
            dx += wx[i] * u;
            dy += wy[i] * u;
        }
        return [x + dx, y + dy];
    };
}

// Scale and offset that fit two corners, west-north and east-south, to the
// picture's width, centred in its height.
function framing([[x0, y0], [x1, y1]]) {
    const k = MAP.width / (x1 - x0);
    const d = (MAP.height - k * (y1 - y0)) / 2 - k * y0;
    return ([x, y]) => [k * (x - x0), k * y + d];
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
        const len = Math.hypot(bx - ax, by - ay) || 1;
        for (let k = i + 1; k < j; ++k) {
            const dist = Math.abs((bx - ax) * (ay - ring[k][1]) - (ax - ring[k][0]) * (by - ay)) / len;
            if (dist > worst) { worst = dist; at = k; }
        }
        if (worst > tolerance) { keep[at] = 1; stack.push([i, at], [at, j]); }
    }
    return ring.filter((_, k) => keep[k]);
}

function toPicture(polygons, project, width, height) {
    const margin = 4;
    const frame = boxClip(-margin, -margin, width + margin, height + margin);
    const out = [];
    for (const rings of polygons)
        for (const ring of rings) {
            let r = clipRing(ring.map(project), ccw(frame));
            r = simplify(r, 0.45);
            // Slivers that clipping leaves along an edge are no land.
            if (r.length >= 3 && Math.abs(area(r)) >= 1.5 && Math.abs(area(r)) >= 0.4 * perimeter(r)) out.push(r);
        }
    return out;
}

// ---- the maps ----

const MAP = { width: 432, height: 374, left: 600, top: 50, twipsWide: 6500, twipsHigh: 5640 };
const charPx = 6.3;
const REACH = 30;  // pixels a name may pull its country

// The part of a label's rectangle its name is written in, in picture pixels,
// kept a few pixels inside.
function nameBox(label) {
    const kx = MAP.twipsWide / MAP.width, ky = MAP.twipsHigh / MAP.height;
    const left = (label.left - MAP.left) / kx, top = (label.top - MAP.top) / ky;
    const width = label.width / kx, height = label.height / ky;
    const text = Math.min(width, [...label.name].length * charPx + 2);
    const x0 = label.rightAligned ? left + width - text : left;
    return [x0 + 3, top + height / 2 - 2, x0 + text - 3, top + height / 2 + 2];
}

const continentsOfMaps = {
    'map-south-america': { continent: 'SouthAmerica', centre: [-60, -20] },
    'map-asia': { continent: 'Asia', centre: [88, 32] },
    'map-africa': { continent: 'Africa', centre: [18, 2] },
    'map-north-america': { continent: 'NorthAmerica', centre: [-85, 40] },
    'map-europe': { continent: 'Europe', centre: [12, 52] },
    // Two names only, too few to scale by: the map frames the land itself.
    'map-oceania': { continent: 'Oceania', centre: [148, -30], frame: [[118, 0], [192, -44]] },
};

const allNamedPolygons = new Set();
for (const n of Object.keys(named)) for (const p of landOf(n)) allNamedPolygons.add(p);

function continentMap(name, { continent, centre, frame }) {
    const project = laea(centre[0], centre[1]);
    const mine = labels.filter((l) => l.continent === continent);
    const anchors = mine.map((l) => insidePoint(landOf(l.number).flatMap((p) => p).map((r) => r.map(project))));
    const boxes = mine.map(nameBox);
    const fitted = frame ? framing(frame.map(project)) : fitToBoxes(anchors, boxes, 20);
    // Names within reach pull their countries under them; the corners stay.
    const sources = [], targets = [];
    anchors.forEach((a, i) => {
        const p = fitted(a), b = boxes[i];
        const t = [Math.min(Math.max(p[0], b[0]), b[2]), Math.min(Math.max(p[1], b[1]), b[3])];
        if (Math.hypot(t[0] - p[0], t[1] - p[1]) <= REACH) { sources.push(p); targets.push(t); }
    });
    for (const [x, y] of [[0, 0], [MAP.width, 0], [0, MAP.height], [MAP.width, MAP.height]]) { sources.push([x, y]); targets.push([x, y]); }
    const warp = thinPlate(sources, targets);
    const place = (p) => warp(fitted(p));
    const full = (p) => place(project(p));
    const regions = [];
    // Unnamed land first, under everything.
    for (const [country, polygons] of countries) {
        if (country === 'Antarctica') continue;
        const rings = toPicture(polygons, full, MAP.width, MAP.height);
        if (rings.length) regions.push({ label: 0, rings });
    }
    // A name whose land is out of reach, or hidden under another name's key,
    // gets a key of its own; keys can hide more land, so until nothing changes.
    const land = mine.map((l) => toPicture(landOf(l.number), full, MAP.width, MAP.height));
    const keyed = mine.map(() => false);
    for (let changed = true; changed;) {
        changed = false;
        const hidden = mine.filter((_, j) => keyed[j]).map((l) => keyOf(l, [0, 0]).box);
        mine.forEach((l, i) => {
            if (!keyed[i] && !covers(land[i], boxes[i], hidden)) keyed[i] = changed = true;
        });
    }
    const keys = mine.filter((_, i) => keyed[i]).map((l) => l.number);
    mine.forEach((l, i) => regions.push({ label: l.number, rings: land[i], key: keyed[i] ? keyOf(l, place(anchors[i])) : null }));
    process.stderr.write(`${name}: ${mine.length - keys.length} of ${mine.length} names on their countries; keys for ${keys.join(' ')}\n`);
    return { name, width: MAP.width, height: MAP.height, regions };
}

// Does the land cover a 5 x 5 pixel block somewhere in the name's box, clear
// of the keys? (The window shows a block of 3 x 3 of one colour then, its
// borders and rounding included.)
function covers(rings, [x0, y0, x1, y1], keyBoxes) {
    const underKey = ([x, y]) => keyBoxes.some(([l, t, r, b]) => x >= l - 1 && x <= r + 1 && y >= t - 1 && y <= b + 1);
    for (let y = Math.floor(y0); y <= Math.ceil(y1); ++y)
        for (let x = Math.floor(x0); x <= Math.ceil(x1); ++x) {
            let all = true;
            for (let dy = -2; dy <= 2 && all; ++dy)
                for (let dx = -2; dx <= 2 && all; ++dx) {
                    const p = [x + 0.5 + dx, y + 0.5 + dy];
                    all = inside(p, rings) && !underKey(p);
                }
            if (all) return true;
        }
    return false;
}

// A key under a name its land does not reach: the name's box in the
// country's colour, and a line from it to the country.
function keyOf(label, anchor) {
    const kx = MAP.twipsWide / MAP.width, ky = MAP.twipsHigh / MAP.height;
    const left = (label.left - MAP.left) / kx, top = (label.top - MAP.top) / ky;
    const width = label.width / kx, height = label.height / ky;
    const text = Math.min(width, [...label.name].length * charPx + 4);
    const x0 = label.rightAligned ? left + width - text : left;
    const box = [Math.round(x0), Math.round(top + 1), Math.round(x0 + text), Math.round(top + height - 1)];
    const from = [Math.min(Math.max(anchor[0], box[0]), box[2]), Math.min(Math.max(anchor[1], box[1]), box[3])];
    return { box, line: [from[0], from[1], anchor[0], anchor[1]].map((v) => Math.round(v)) };
}

// The world map: whole continents, fitted to the answer zones.
const WORLD = { width: 544, height: 370, left: 600, top: 120 };
const zones = {
    Africa: [3600, 2880, 1215, 1695], Asia: [4800, 1080, 3615, 2415], NorthAmerica: [1200, 960, 1695, 2415],
    SouthAmerica: [2280, 3480, 1095, 1695], Oceania: [7000, 4080, 1455, 1095], Europe: [3240, 1440, 1455, 1335],
};
const middles = { Africa: [20, 5], Asia: [95, 45], NorthAmerica: [-100, 48], SouthAmerica: [-58, -12], Oceania: [134, -25], Europe: [15, 50] };
const worldColours = { NorthAmerica: 1, SouthAmerica: 2, Europe: 3, Africa: 4, Asia: 5, Oceania: 6, Other: 7 };

function continentOfCountry(country, polygons) {
    for (const l of labels)
        if (named[l.number] && named[l.number].some((x) => x === country)) return l.continent === 'None' ? 'Europe' : l.continent;
    const outer = polygons.reduce((a, p) => (Math.abs(area(p[0])) > Math.abs(area(a[0])) ? p : a))[0];
    const [x0, y0, x1, y1] = bboxOf(outer);
    const [lon, lat] = [(x0 + x1) / 2, (y0 + y1) / 2];
    if (country === 'Antarctica' || country === 'Fr. S. Antarctic Lands' || country === 'Heard I. and McDonald Is.') return 'Other';
    if (country === 'Greenland') return 'NorthAmerica';
    if (lon < -30) return lat > 12 ? 'NorthAmerica' : 'SouthAmerica';
    if (lat > 36 && lon < 45) return 'Europe';
    if (lon > 110 && lat < -9 || lon > 160 || lon < -150) return 'Oceania';
    if (lon < 52 && lat < 37 && !(lon > 34 && lat > 12)) return 'Africa';
    return 'Asia';
}

function worldMap() {
    const project = plateCarree(10);
    const order = Object.keys(zones);
    const kx = 8160 / WORLD.width, ky = 5550 / WORLD.height;
    const boxes = order.map((c) => {
        const [l, t, w, h] = zones[c];
        const x = (l - WORLD.left) / kx, y = (t - WORLD.top) / ky;
        return [x + w / kx * 0.3, y + h / ky * 0.3, x + w / kx * 0.7, y + h / ky * 0.7];
    });
    const anchors = order.map((c) => project(middles[c]));
    const fitted = fitToBoxes(anchors, boxes, 1000);
    // Each continent's middle pulled into its zone; the corners stay.
    const sources = anchors.map(fitted), targets = sources.map(([x, y], i) => [Math.min(Math.max(x, boxes[i][0]), boxes[i][2]), Math.min(Math.max(y, boxes[i][1]), boxes[i][3])]);
    for (const [x, y] of [[0, 0], [WORLD.width, 0], [0, WORLD.height], [WORLD.width, WORLD.height]]) { sources.push([x, y]); targets.push([x, y]); }
    const warp = thinPlate(sources, targets);
    const place = (p) => warp(fitted(p));
    const full = (p) => place(project(p));
    const regions = [];
    for (const [country, polygons] of countries) {
        let continent = continentOfCountry(country, polygons);
        if (continent === 'Other') continue;
        let parts = polygons;
        if (country === 'Russia') {
            regions.push({ label: worldColours.Europe, rings: toPicture(clipPolygons(polygons, boxClip(0, 40, 60, 90)), full, WORLD.width, WORLD.height) });
            parts = clipPolygons(polygons, boxClip(60, 30, 200, 90));
            continent = 'Asia';
        }
        const rings = toPicture(parts, full, WORLD.width, WORLD.height);
        if (rings.length) regions.push({ label: worldColours[continent], rings });
    }
    order.forEach((c, i) => {
        const [x, y] = place(project(middles[c]));
        const b = boxes[i];
        process.stderr.write(`world-map: ${c} middle at ${x.toFixed(0)},${y.toFixed(0)}; zone middle ${(b[0] + b[2]) / 2},${(b[1] + b[3]) / 2}\n`);
    });
    return { name: 'world-map', width: WORLD.width, height: WORLD.height, regions };
}

// ---- output ----

const maps = [worldMap(), ...Object.entries(continentsOfMaps).map(([n, c]) => continentMap(n, c))];

const SUB = 8;  // coordinates in eighths of a pixel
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
