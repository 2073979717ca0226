// What the maps must teach, checked on the pixels the painter will show at
// the size the window shows them. Each check returns the rules that do not
// hold.
import { segmentsMeet } from './geometry.mjs';
import { countryColours } from './colours.mjs';
import { boxPixels, keyEdgePixels, keyEnd, keyLinePixels, keyPath, markPixels, rasterize, SHOWN, shownOf } from './raster.mjs';
import { bordersOf, mainMasks, markPlaces, OWN_SHARE, ownShare } from './keys.mjs';
import { LENGTH_RATIO, LENGTH_SLACK, straightWay } from './lengths.mjs';
import { LINE_GAP, MARK_ROOM, MAX_BENDS, WIDE_ROOM } from './routing.mjs';
import { worldPromises, zoneMap } from './world_rules.mjs';

const SHOWN_AT_LEAST = 60;
const FRAME_CROSSING = 4;  // a line's pixels on an inset's frame and its dark ring where it crosses into it
const NEAR_AT_MOST = 10;  // pixels of a line closer than LINE_GAP to another

const overlap = ([a, b, c, d], [e, f, g, h]) => a < g && e < c && b < h && f < d;
const within = ([a, b, c, d], [x, y]) => x >= a && x < c && y >= b && y < d;

export const lineLength = (key) => keyPath(key).slice(1).reduce((s, q, i) => s + Math.hypot(q[0] - keyPath(key)[i][0], q[1] - keyPath(key)[i][1]), 0);
export const straightWayOf = (key) => straightWay(key.box, keyEnd(key));

// Pixels of the main map's named countries that an inset hides, a pixel
// around its frame included: it may stand on sea or on land the map does
// not name, never over a country a pupil looks for.
export function namedLandUnder([x0, y0, x1, y1], mainNamedLand) {
    let named = 0;
    for (const [x, y] of boxPixels([x0 - 2, y0 - 2, x1 + 2, y1 + 2])) if (mainNamedLand(x, y)) ++named;
    return named;
}

// A continent map: its figures, and what does not hold. `severe`: how many
// of the problems are of a country that does not show or a mark off its
// land, which no frame should have.
export function checkContinent(map, ctx) {
    const { width: W, height: H } = map;
    const ids = rasterize(W, H, map.regions);
    const shown = shownOf(map, ids);
    const border = bordersOf(ids, W, H);
    const masks = mainMasks(map, ids);
    const problems = [];
    let severe = 0;
    const problem = (text, grave = false) => { problems.push(`${map.name}: ${text}`); if (grave) ++severe; };
    const keyed = new Map(map.keys.map((k) => [k.label, k]));
    const nameOf = (n) => `"${ctx.mine.find((l) => l.number === n).name}" (${n})`;
    // The boxes the names take: a key's box, or the letters' lines.
    const boxesOf = (n) => (keyed.has(n) ? [keyed.get(n).box] : ctx.names.get(n).lines);
    const figures = { keys: map.keys.length, crossing: 0, near: 0, throughInsets: 0, marksWithout: [], longest: null, under60: [], under80: [] };

    for (const l of ctx.mine) {
        const n = l.number;
        let colour = 0;
        for (let i = 0; i < ids.length; ++i) if (shown[i] === SHOWN.land && ids[i] && map.regions[ids[i] - 1].label === n) ++colour;
        if (colour < SHOWN_AT_LEAST) { figures.under60.push(n); problem(`${nameOf(n)} shows ${colour} pixels of its colour`, true); }
        if (!keyed.has(n)) {
            const share = ownShare(map, ids, n, ctx.names.get(n).histories);
            if (share < OWN_SHARE) { figures.under80.push(n); problem(`${nameOf(n)} lies ${Math.round(100 * share)} % on its country without a key`); }
        }
    }
    const everyBox = ctx.mine.flatMap((l) => boxesOf(l.number).map((box) => ({ n: l.number, box })));
    everyBox.forEach((a, i) => everyBox.slice(i + 1).forEach((b) => {
        if (a.n !== b.n && overlap(a.box, b.box)) problem(`the names ${nameOf(a.n)} and ${nameOf(b.n)} overlap`);
    }));
    const { shared } = countryColours(map, ids);
    for (const [n, ...others] of shared) problem(`${nameOf(n)} has the colour of ${others.map(nameOf).join(', ')}, which it touches or shares an inset with`);
    // Whose line or mark each overlaid pixel shows.
    const drawnFor = new Int16Array(W * H);
    for (const key of map.keys)
        for (const [x, y] of [...keyEdgePixels(key), ...keyLinePixels(key), ...markPixels(keyEnd(key))]) if (x >= 0 && y >= 0 && x < W && y < H) drawnFor[y * W + x] = key.label;
    const letters = new Uint8Array(W * H);
    for (const { box: [a, b, c, d] } of everyBox)
        for (let y = Math.max(0, b); y < Math.min(H, d); ++y) letters.fill(1, y * W + Math.max(0, a), y * W + Math.min(W, c));
    const lettersAt = (x, y) => letters[y * W + x] === 1;
    for (const key of map.keys) {
        const n = key.label, end = keyEnd(key), path = keyPath(key);
        // The box: dark, its swatch a small part of it; the letters inside it.
        const [x0, y0, x1, y1] = key.box, [s0, t0, s1, t1] = key.swatch;
        if ((s1 - s0) * (t1 - t0) * 5 > (x1 - x0) * (y1 - y0) || s0 < x0 || s1 > x1 || t0 < y0 || t1 > y1) problem(`the key of ${nameOf(n)} is mostly its country's colour`);
        for (const [a, b, c, d] of ctx.names.get(n).lines) if (a < x0 || b < y0 || c > x1 || d > y1) problem(`the letters of ${nameOf(n)} stand off its key's box`);
        // The line: straight runs at 0°, 45° or 90°, at most three bends.
        const runs = path.slice(1).map((q, i) => [path[i], q]).filter(([p, q]) => p[0] !== q[0] || p[1] !== q[1]);
        if (runs.some(([p, q]) => p[0] !== q[0] && p[1] !== q[1] && Math.abs(q[0] - p[0]) !== Math.abs(q[1] - p[1]))) problem(`the line of ${nameOf(n)} runs at another angle than 0°, 45° or 90°`);
        if (runs.length > MAX_BENDS + 1) problem(`the line of ${nameOf(n)} bends more than ${MAX_BENDS} times`);
        // The mark with its own land all round: 7 × 7, 9 × 9 where the country holds one.
        const mask = masks.get(n);
        const ownAround = (room) => {
            for (let dy = -room; dy <= room; ++dy)
                for (let dx = -room; dx <= room; ++dx) {
                    const x = end[0] + dx, y = end[1] + dy;
                    if (x < 0 || y < 0 || x >= W || y >= H) return false;
                    const i = y * W + x;
                    // Under the mark itself only the land counts, not what it shows.
                    const underMark = Math.max(Math.abs(dx), Math.abs(dy)) <= 2;
                    if (!mask[i] || shown[i] === SHOWN.box || lettersAt(x, y)) return false;
                    if (!underMark && (border[i] || (shown[i] !== SHOWN.land && drawnFor[i] !== n))) return false;
                }
            return true;
        };
        const { room } = markPlaces(mask, border, W, H, (i) => !lettersAt(i % W, Math.floor(i / W)));
        const size = (r) => `${2 * r + 1} × ${2 * r + 1}`;
        // Where the names' boxes cover all but slivers of it, the mark stands on what is left.
        if (room < 0 && (!mask[end[1] * W + end[0]] || lettersAt(end[0], end[1]))) problem(`the end mark of ${nameOf(n)} is not on its country's main land`, true);
        else if (room < 0) figures.marksWithout.push(`${n} (the names' boxes leave no ${size(2)} square of its main land)`);
        else if (!ownAround(room)) problem(`the end mark of ${nameOf(n)} has no ${size(room)} square of its country's main land, which holds one`, room < MARK_ROOM);
        if (room >= 0 && room < MARK_ROOM) figures.marksWithout.push(`${n} (its main land holds no ${size(MARK_ROOM)} square at this scale)`);
        // Through no other name, no inset it does not end in.
        const pixels = [...keyLinePixels(key), ...keyEdgePixels(key), ...markPixels(end)];
        for (const b of everyBox) if (b.n !== n && pixels.some((p) => within(b.box, p))) problem(`the line of ${nameOf(n)} runs through the name ${nameOf(b.n)}`);
        for (const inset of map.insets) {
            const [a, b, c, d] = inset.box, framed = [a - 1, b - 1, c + 1, d + 1];
            if (!within(framed, end) && pixels.some((p) => within(framed, p))) { ++figures.throughInsets; problem(`the line of ${nameOf(n)} runs through an inset it does not end in`); }
            // Across the frame into its inset, not along it, where the frame would hide it.
            const inside = [a + 1, b + 1, c - 1, d - 1];
            const onFrame = new Set(keyLinePixels(key).filter((p) => within(framed, p) && !within(inside, p)).map(([x, y]) => y * W + x));
            if (onFrame.size > FRAME_CROSSING) problem(`the line of ${nameOf(n)} runs along the frame of an inset`);
        }
        // Not off away from its country.
        const length = lineLength(key), straight = straightWayOf(key);
        if (length > LENGTH_RATIO * straight + LENGTH_SLACK) problem(`the line of ${nameOf(n)} is ${length.toFixed(0)} px long, its straight way ${straight.toFixed(0)} px`);
        if (!figures.longest || length > figures.longest.length) figures.longest = { n, length, straight };
        // Apart from every other line and mark.
        for (const other of map.keys) {
            if (other.label <= n) continue;
            const q = keyPath(other);
            const mine = keyLinePixels(key), theirs = keyLinePixels(other);
            const meet = runs.some(([p1, p2]) => q.slice(1).some((r, i) => segmentsMeet(p1, p2, q[i], r)));
            const gap = (p) => Math.min(...theirs.map((t) => Math.max(Math.abs(t[0] - p[0]), Math.abs(t[1] - p[1]))));
            const gaps = mine.map(gap), closest = Math.min(...gaps);
            if (meet || closest <= 2) { ++figures.crossing; problem(`the lines of ${nameOf(n)} and ${nameOf(other.label)} cross or touch`); }
            else if (closest < LINE_GAP) {
                // Close for a few pixels, where they pass each other, reads well.
                const close = gaps.filter((d) => d < LINE_GAP).length;
                if (close > NEAR_AT_MOST) { ++figures.near; problem(`the lines of ${nameOf(n)} and ${nameOf(other.label)} run ${closest} px apart for ${close} px`); }
            }
            for (const [k, l] of [[key, other], [other, key]]) {
                const e = keyEnd(l);
                if (keyLinePixels(k).some(([x, y]) => Math.max(Math.abs(x - e[0]), Math.abs(y - e[1])) <= WIDE_ROOM + 1)) problem(`the line of ${nameOf(k.label)} passes by the mark of ${nameOf(l.label)}`);
            }
        }
    }
    // Named countries lie whole in the picture, but those let run off it.
    for (const [n, share] of ctx.inPicture) if (share < 0.9) problem(`${nameOf(n)} lies ${Math.round(100 * share)} % inside the picture`, true);
    for (const inset of map.insets) {
        const named = namedLandUnder(inset.box, ctx.mainNamedLand);
        if (named) problem(`the inset at ${inset.box.join(' ')} covers ${named} pixels of the main map's named countries`);
    }
    return { problems, figures, severe };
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
