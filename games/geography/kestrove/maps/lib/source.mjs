// The countries of the source atlas (TopoJSON, longitudes and latitudes), and
// the land each country label of the game names.
import fs from 'node:fs';
import { area, bboxOf, boxRing, clipPolygons, inside } from './geometry.mjs';

// A ring that crosses the date line is unwrapped eastwards: Chukotka lies
// beyond 180 degrees, next to the rest of Russia, and Fiji stays whole.
function unwrap(points) {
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

// Country name -> polygons, each a list of rings (outer first) of [lon, lat].
export function readCountries(path) {
    const topo = JSON.parse(fs.readFileSync(path, 'utf8'));
    const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
    const arcs = topo.arcs.map((arc) => {
        let x = 0, y = 0;
        return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
    });
    const ringOf = (indices) => {
        const points = [];
        for (const i of indices) {
            const a = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
            points.push(...(points.length ? a.slice(1) : a));
        }
        return unwrap(points);
    };
    const countries = new Map();
    for (const g of topo.objects.countries.geometries) {
        const polygons = g.type === 'Polygon' ? [g.arcs] : g.type === 'MultiPolygon' ? g.arcs : [];
        countries.set(g.properties.name, polygons.map((p) => p.map(ringOf)));
    }
    return countries;
}

// Parts of countries that the game names apart, cut out of their countries
// along simple outlines close to their historic borders (convex, in degrees);
// the coasts are the atlas's.
const brittany = boxRing(-6, 47.05, -1.25, 49);
const cornwall = boxRing(-6.5, 49.8, -4.22, 50.95);
const wales = boxRing(-5.6, 51.35, -2.95, 53.45);
const scotlandMain = [[-5.4, 54.4], [-3.1, 54.98], [-2.03, 55.81], [-1, 56.7], [-1, 61], [-5.4, 61]];
const scotlandWest = boxRing(-8, 55.35, -5.4, 59);
const tibet = [[78.3, 30.5], [80.5, 28.3], [88, 27.3], [97.5, 27.8], [99.2, 29.5], [98.8, 33.2], [92, 36.2], [80, 36], [78.3, 33.5]];
const europe = boxRing(-25, 34, 45, 72);
const frenchGuiana = [-56, 1, -51, 7];

// Label number -> its land: whole countries, or a country's pieces that lie
// in a box, or a part cut out of a country (`cut`: the country and the
// outlines; the country's own label, if it has one, loses that part).
const NAMED = {
    61: ['Colombia'], 62: ['Ecuador'], 63: ['Peru'], 64: ['Bolivia'], 65: ['Paraguay'], 66: ['Chile'], 67: ['Argentina'],
    68: ['Uruguay'], 69: ['Brazil'], 70: [{ country: 'France', within: frenchGuiana }], 71: ['Suriname'], 72: ['Guyana'], 73: ['Venezuela'],
    74: ['Kazakhstan'], 75: ['Uzbekistan'], 76: ['Turkmenistan'], 77: ['Azerbaijan'], 78: ['Georgia'], 79: ['Armenia'], 80: ['Turkey'],
    81: ['Lebanon'], 82: ['Syria'], 83: ['Israel'], 84: ['Jordan'], 85: ['Iraq'], 86: ['Iran'], 87: ['Saudi Arabia'], 88: ['Yemen'],
    89: ['Oman'], 90: ['Afghanistan'], 91: ['Pakistan'], 92: ['India'], 93: ['Sri Lanka'], 94: ['Nepal'], 95: ['Bangladesh'],
    96: [{ country: 'China', cut: [tibet] }], 97: ['Myanmar'], 98: ['Malaysia'], 99: ['Indonesia'], 100: ['Philippines'],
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
    169: ['Serbia', 'Montenegro', 'Kosovo', 'Bosnia and Herz.', 'Croatia', 'Slovenia', 'North Macedonia'], 170: ['Bulgaria'],
    171: ['Moldova'], 172: ['Hungary'], 173: ['Austria'], 174: ['Slovakia'], 175: ['Ukraine'], 176: ['Czechia'], 177: ['Belarus'],
    178: ['Poland'], 179: ['Germany'], 180: ['Lithuania'], 181: ['Latvia'], 182: ['Romania'], 183: ['Estonia'], 184: ['Spain'],
    185: ['Portugal'], 186: [{ country: 'France', within: bboxOf(europe) }], 188: [{ country: 'France', cut: [brittany] }],
    189: [{ country: 'United Kingdom', cut: [cornwall] }], 190: [{ country: 'United Kingdom', cut: [wales] }], 191: ['Ireland'],
    192: ['Isle of Man'], 193: [{ country: 'United Kingdom', cut: [scotlandMain, scotlandWest] }], 194: ['Belgium'],
    195: ['Netherlands'], 196: ['Denmark'], 197: ['Finland'], 198: ['Sweden'], 199: ['Norway'],
    200: ['New Zealand'], 201: ['Australia'],
};

// Where the piece a pupil names lies, when it is not the largest: Malaysia's
// peninsula, not its part of Borneo.
const MAIN_PIECE_AT = { 98: [101.7, 3.5] };

const piecesWithin = (polygons, [x0, y0, x1, y1]) =>
    polygons.filter((rings) => { const b = bboxOf(rings[0]); return b[0] >= x0 && b[2] <= x1 && b[1] >= y0 && b[3] <= y1; });

// The atlas read with what the game names: for each label its polygons (the
// whole of what it names, cut-outs included) and the cut-out outlines that
// carve other regions.
export class Atlas {
    constructor(countries) {
        this.countries = countries;
    }
    polygonsOf(name) {
        const p = this.countries.get(name);
        if (!p) throw new Error(`the atlas has no country named ${name}`);
        return p;
    }
    // The polygons of a label's land, in degrees.
    landOf(number) {
        return NAMED[number].flatMap((x) => {
            if (typeof x === 'string') return this.polygonsOf(x);
            if (x.within) return piecesWithin(this.polygonsOf(x.country), x.within);
            return x.cut.flatMap((shape) => clipPolygons(this.polygonsOf(x.country), shape));
        });
    }
    // The countries whose outlines a label's land is cut from, with the shapes.
    cutsOf(number) {
        return NAMED[number].filter((x) => typeof x !== 'string' && x.cut).map((x) => ({ country: x.country, shapes: x.cut }));
    }
    // Countries a label names whole or in part (a cut-out's country is not
    // named by the cut-out).
    countriesNamedBy(number) {
        return (NAMED[number] ?? []).filter((x) => typeof x === 'string' || x.within).map((x) => (typeof x === 'string' ? x : x.country));
    }
}

export const largestPiece = (polygons) => polygons.reduce((a, p) => (Math.abs(area(p[0])) > Math.abs(area(a[0])) ? p : a));

// The piece of a label's land that a pupil names.
export function mainPiece(number, land) {
    const at = MAIN_PIECE_AT[number];
    return (at && land.find((p) => inside(at, p))) || largestPiece(land);
}
