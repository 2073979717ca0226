// What the maps must teach, checked on the pixels the painter will show at
// the size the window shows them. Each check returns the rules that do not
// hold; a few are let off by name, with why, where the window's name
// rectangles leave no way.
import { segmentsMeet } from './geometry.mjs';
import { boxPixels, keyLinePixels, keyPath, markPixels, rasterize, SHOWN, shownOf } from './raster.mjs';
import { mainMasks, MOST_OVER_OTHERS, OWN_SHARE, ownShare } from './keys.mjs';
import { worldPromises, zoneMap } from './world_rules.mjs';

const SHOWN_AT_LEAST = 60;
const LINE_RULES = new Set(['over', 'through', 'cross']);

const overlap = ([a, b, c, d], [e, f, g, h]) => a < g && e < c && b < h && f < d;

// A continent map: its figures, and what does not hold.
export function checkContinent(map, ctx, exceptions) {
    const { width: W, height: H } = map;
    const ids = rasterize(W, H, map.regions);
    const shown = shownOf(map, ids);
    const labelAt = (x, y) => (x < 0 || y < 0 || x >= W || y >= H ? -2 : ids[y * W + x] ? map.regions[ids[y * W + x] - 1].label : -1);
    const masks = mainMasks(map, ids);
    const problems = [];
    const excused = [];
    // Only lines may be let off, by name and with why; a map must show every
    // country and every mark on its country's main land.
    let severe = 0;
    const problem = (rule, numbers, text) => {
        const e = LINE_RULES.has(rule) && exceptions.find((x) => x.rules.includes(rule) && numbers.includes(x.label));
        if (e) excused.push(`${map.name}: ${text}: ${e.why}`);
        else problems.push(`${map.name}: ${text}`);
        if (!LINE_RULES.has(rule)) ++severe;
    };
    const keyed = new Map(map.keys.map((k) => [k.label, k]));
    const nameOf = (n) => `"${ctx.mine.find((l) => l.number === n).name}" (${n})`;
    // The boxes the names take: a key's box, or the letters' lines.
    const boxesOf = (n) => (keyed.has(n) ? [keyed.get(n).box] : ctx.names.get(n).lines);
    const figures = { keys: map.keys.length, boxInLandColour: 0, marksOff: 0, linesThroughNames: 0, linesOverLand: [], under60: [], under80: [] };

    for (const l of ctx.mine) {
        const n = l.number;
        let colour = 0;
        for (let i = 0; i < ids.length; ++i) if (shown[i] === SHOWN.land && ids[i] && map.regions[ids[i] - 1].label === n) ++colour;
        if (colour < SHOWN_AT_LEAST) { figures.under60.push(n); problem('shows', [n], `${nameOf(n)} shows ${colour} pixels of its colour`); }
        if (!keyed.has(n)) {
            const share = ownShare(map, ids, n, ctx.names.get(n).histories);
            if (share < OWN_SHARE) { figures.under80.push(n); problem('name', [n], `${nameOf(n)} lies ${Math.round(100 * share)} % on its country without a key`); }
        }
    }
    const everyBox = ctx.mine.flatMap((l) => boxesOf(l.number).map((box) => ({ n: l.number, box })));
    everyBox.forEach((a, i) => everyBox.slice(i + 1).forEach((b) => {
        if (a.n !== b.n && overlap(a.box, b.box)) problem('overlap', [a.n, b.n], `the names ${nameOf(a.n)} and ${nameOf(b.n)} overlap`);
    }));
    for (const key of map.keys) {
        const n = key.label;
        // The box: dark, its swatch a small part of it.
        const [x0, y0, x1, y1] = key.box, [s0, t0, s1, t1] = key.swatch;
        if ((s1 - s0) * (t1 - t0) * 5 > (x1 - x0) * (y1 - y0) || s0 < x0 || s1 > x1 || t0 < y0 || t1 > y1) {
            ++figures.boxInLandColour;
            problems.push(`${map.name}: the key of ${nameOf(n)} is mostly its country's colour`);
        }
        const [, , end] = keyPath(key);
        const mask = masks.get(n);
        let off = false;
        for (let dy = -2; dy <= 2; ++dy)
            for (let dx = -2; dx <= 2; ++dx) {
                const x = end[0] + dx, y = end[1] + dy;
                if (x < 0 || y < 0 || x >= W || y >= H || !mask[y * W + x] || shown[y * W + x] === SHOWN.box) off = true;
            }
        if (off) { ++figures.marksOff; problem('mark', [n], `the end mark of ${nameOf(n)} is not all on its country's main land`); }
        const overBy = new Map();
        for (const [x, y] of keyLinePixels(key)) {
            const at = labelAt(x, y);
            if (at > 0 && at !== n) overBy.set(at, (overBy.get(at) ?? 0) + 1);
        }
        for (const [other, over] of overBy)
            if (over > MOST_OVER_OTHERS) { figures.linesOverLand.push(`${n} over ${other}: ${over}`); problem('over', [n], `the line of ${nameOf(n)} runs ${over} pixels over ${nameOf(other)}`); }
        const through = everyBox.filter((b) => b.n !== n && keyLinePixels(key).concat(markPixels(end)).some(([x, y]) => x >= b.box[0] && x < b.box[2] && y >= b.box[1] && y < b.box[3]));
        for (const b of through) { ++figures.linesThroughNames; problem('through', [n, b.n], `the line of ${nameOf(n)} runs through the name ${nameOf(b.n)}`); }
        for (const other of map.keys) {
            if (other.label <= n) continue;
            const [a, b, c] = keyPath(key), [d, e, f] = keyPath(other);
            if ([[a, b], [b, c]].some(([p, q]) => [[d, e], [e, f]].some(([r, s]) => segmentsMeet(p, q, r, s))))
                problem('cross', [n, other.label], `the lines of ${nameOf(n)} and ${nameOf(other.label)} meet`);
            if (markPixels(f).some(([x, y]) => keyLinePixels(key).some(([u, v]) => u === x && v === y)))
                problem('cross', [n, other.label], `the line of ${nameOf(n)} meets the mark of ${nameOf(other.label)}`);
        }
    }
    // Named countries lie whole in the picture, but those let run off it.
    for (const [n, share] of ctx.inPicture) if (share < 0.9) problem('inside', [n], `${nameOf(n)} lies ${Math.round(100 * share)} % inside the picture`);
    // Insets stand on open sea, a pixel around their frames included.
    for (const inset of map.insets) {
        const [x0, y0, x1, y1] = inset.box;
        let land = 0;
        for (const [x, y] of boxPixels([x0 - 2, y0 - 2, x1 + 2, y1 + 2])) if (ctx.mainLand(x, y)) ++land;
        if (land) problems.push(`${map.name}: the inset at ${inset.box.join(' ')} covers ${land} pixels of the main map's land`);
    }
    return { problems, excused, figures, severe };
}

// The world map: the promises about the quiz (world_rules.mjs); each piece
// in the colour of the zone that holds most of it; the Pacific's island
// countries shown.
export function checkWorld(map, zonePixels, pacific) {
    const { width: W, height: H } = map;
    const ids = rasterize(W, H, map.regions);
    const zoneAt = zoneMap(W, H, zonePixels);
    const { shares, broken } = worldPromises(map, zonePixels, map.place);
    const problems = broken.map((b) => `world-map: ${b}`);
    const perRegion = map.regions.map(() => new Map());
    for (let i = 0; i < ids.length; ++i) {
        if (!ids[i]) continue;
        const zone = zoneAt[i] ?? 'none';
        perRegion[ids[i] - 1].set(zone, (perRegion[ids[i] - 1].get(zone) ?? 0) + 1);
    }
    map.regions.forEach((region, i) => {
        const all = [...perRegion[i].values()].reduce((a, b) => a + b, 0);
        const [most, count] = [...perRegion[i]].reduce((a, b) => (b[1] > a[1] ? b : a));
        const expected = most !== 'none' && 2 * count > all ? most : region.school;
        if (region.continent !== expected) problems.push(`world-map: a piece of ${region.country} is painted ${region.continent}'s colour, not ${expected}'s`);
    });
    const shown = shownOf(map, ids);
    for (const country of pacific) {
        let pixels = 0;
        for (let i = 0; i < ids.length; ++i) if (ids[i] && shown[i] === SHOWN.land && map.regions[ids[i] - 1].country === country) ++pixels;
        if (pixels < 2) problems.push(`world-map: ${country} shows ${pixels} pixels of its colour`);
    }
    return { problems, shares };
}
