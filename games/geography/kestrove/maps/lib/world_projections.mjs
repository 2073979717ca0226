// The standard projections the world map may be drawn in, north up: each
// takes a longitude and latitude to units of the projection, x east and y
// south, about its central meridian `lon0`; `lat0` is the standard parallel
// of the cylindrical ones that have one (0 for the others).
const rad = Math.PI / 180;

// Eckert IV's auxiliary angle: θ + sin θ cos θ + 2 sin θ = (2 + π/2) sin φ.
function eckertIvAngle(f) {
    const target = (2 + Math.PI / 2) * Math.sin(f);
    let t = f / 2;
    for (let i = 0; i < 12; ++i) {
        const step = (t + Math.sin(t) * Math.cos(t) + 2 * Math.sin(t) - target) / (2 * Math.cos(t) * (1 + Math.cos(t)));
        t -= step;
        if (Math.abs(step) < 1e-12) break;
    }
    return t;
}

// Each kind: (λ, φ, φ1) in radians, λ from the central meridian, to [x, y north].
const KINDS = {
    mercator: (l, f) => [l, Math.log(Math.tan(Math.PI / 4 + f / 2))],
    miller: (l, f) => [l, 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * f))],
    'gall stereographic': (l, f) => [l / Math.SQRT2, (1 + Math.SQRT1_2) * Math.tan(f / 2)],
    'plate carrée': (l, f) => [l, f],
    equirectangular: (l, f, f1) => [l * Math.cos(f1), f],
    'cylindrical equal-area': (l, f, f1) => [l * Math.cos(f1), Math.sin(f) / Math.cos(f1)],
    'kavrayskiy vii': (l, f) => [1.5 * l * Math.sqrt(1 / 3 - (f / Math.PI) ** 2), f],
    'wagner vi': (l, f) => [l * Math.sqrt(1 - 3 * (f / Math.PI) ** 2), f],
    'natural earth': (l, f) => {
        const f2 = f * f, f4 = f2 * f2;
        return [l * (0.8707 - 0.131979 * f2 + f4 * (-0.013791 + f4 * f2 * (0.003971 - 0.001529 * f2))),
            f * (1.007226 + f2 * (0.015085 + f4 * (-0.044475 + 0.028874 * f2 - 0.005916 * f4)))];
    },
    'eckert iv': (l, f) => {
        const t = eckertIvAngle(f);
        return [(2 / Math.sqrt(Math.PI * (4 + Math.PI))) * l * (1 + Math.cos(t)), 2 * Math.sqrt(Math.PI / (4 + Math.PI)) * Math.sin(t)];
    },
};

export const WORLD_KINDS = Object.keys(KINDS);

// The projection of a kind about its central meridian and standard parallel,
// longitudes taken as they are (the world's pieces beyond the date line are
// already moved beside their continent).
export function worldProjection({ kind, lon0 = 0, lat0 = 0 }) {
    const at = KINDS[kind];
    if (!at) throw new Error(`no world projection called ${kind}`);
    return ([lon, lat]) => { const [x, y] = at((lon - lon0) * rad, lat * rad, lat0 * rad); return [x, -y]; };
}

// The frames the fit tries: each kind, about the central meridians and
// standard parallels a school atlas of the whole world uses.
export const WORLD_FRAMES = [
    ...['mercator', 'miller', 'gall stereographic', 'plate carrée'].map((kind) => ({ kind, lon0: 0, lat0: 0 })),
    ...[20, 25, 30, 35, 40, 45].map((lat0) => ({ kind: 'equirectangular', lon0: 0, lat0 })),
    ...[0, 30, 37.5, 45].map((lat0) => ({ kind: 'cylindrical equal-area', lon0: 0, lat0 })),
    ...['kavrayskiy vii', 'wagner vi', 'natural earth', 'eckert iv'].flatMap((kind) => [-10, 0, 10, 20].map((lon0) => ({ kind, lon0, lat0: 0 }))),
];
