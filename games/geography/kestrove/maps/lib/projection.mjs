// The projections of the continent maps and their insets: Lambert azimuthal
// equal-area about a middle, north up, scaled alike on both axes.
const rad = Math.PI / 180;

export function laea(lon0, lat0) {
    const f0 = lat0 * rad;
    return ([lon, lat]) => {
        const l = ((((lon - lon0) % 360) + 540) % 360 - 180) * rad, f = lat * rad;
        const k = Math.sqrt(2 / (1 + Math.sin(f0) * Math.sin(f) + Math.cos(f0) * Math.cos(f) * Math.cos(l)));
        return [k * Math.cos(f) * Math.sin(l), -k * (Math.cos(f0) * Math.sin(f) - Math.sin(f0) * Math.cos(f) * Math.cos(l))];
    };
}

// A frame: the projection's middle, its scale in pixels per unit, and where
// the middle lies on the picture.
export function placeOf({ lon0, lat0, scale, x0, y0 }) {
    const project = laea(lon0, lat0);
    return (p) => { const [x, y] = project(p); return [x0 + scale * x, y0 + scale * y]; };
}
