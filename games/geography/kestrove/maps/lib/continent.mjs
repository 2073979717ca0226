// A continent map: the searched frames laid out whole and checked.
import { checkContinent, lineLength, straightWayOf } from './checks.mjs';
import { remotePieces } from './framing.mjs';
import { area, boxRing, clipRing } from './geometry.mjs';
import { layOutKeys } from './keys.mjs';
import { CONFIG } from './layouts.mjs';
import { placeOf } from './projection.mjs';
import { rasterize } from './raster.mjs';
import { buildRegions } from './regions.mjs';

// What a continent map is laid out for: its labels, where their names stand
// (per label the lines of its letters in every history of their drawn size,
// and their union), its size and its choices.
export function contextOf(atlas, labels, { continent, picture }, shown) {
    const mine = labels.filter((l) => l.continent === continent);
    const names = new Map(mine.map((l) => {
        const histories = Object.values(shown).map((h) => h.names[l.number]);
        const lines = [...new Map(histories.flat().map((b) => [b.join(), b])).values()];
        return [l.number, { lines, histories }];
    }));
    return { name: picture, atlas, mine, names, size: shown.openedFirst.size, config: CONFIG[picture] ?? {} };
}

// Of the frames laid out, the one with the fewest broken rules (a country
// that does not show or a mark off its land weighing most), then the
// shortest lines.
export function bestOf(laid) {
    const score = (l) => 20000 * l.check.severe + 1000 * l.check.problems.length + l.length;
    return laid.reduce((a, b) => (score(b) < score(a) ? b : a));
}

export function reportOf(ctx, { map, check: { figures: f } }) {
    const longest = f.longest ? `${f.longest.length.toFixed(0)} px (${ctx.mine.find((l) => l.number === f.longest.n).name}), ${(f.longest.length / Math.max(1, f.longest.straight)).toFixed(2)} × its straight way of ${f.longest.straight.toFixed(0)} px` : 'none';
    const ratios = map.keys.map((k) => lineLength(k) / Math.max(1, straightWayOf(k)));
    return `${ctx.name}: ${f.keys} of ${ctx.mine.length} names with a key; crossing or touching lines ${f.crossing}; lines closer than 4 px for more than 10 px ${f.near}; ` +
        `lines through an inset they do not end in ${f.throughInsets}; marks without their square of own land: ${f.marksWithout.join(' ') || 'none'}; longest line ${longest}; ` +
        `highest ratio ${Math.max(0, ...ratios).toFixed(2)}; under 60 px: ${f.under60.join(' ') || 'none'}; names under 80 % on their own country: ${f.under80.join(' ') || 'none'}`;
}

// A continent map in one frame: its regions, its keys, and its check.
export function layOut(ctx, frame) {
    const map = buildRegions(ctx, frame);
    const ids = rasterize(map.width, map.height, map.regions);
    map.keys = layOutKeys(map, ids, ctx.names).keys;
    // How much of each named country that the frame must hold lies in the picture.
    const place = placeOf(frame.main), atlas = ctx.atlas;
    const insetLabels = new Set((ctx.config.insets ?? []).flatMap((i) => i.labels));
    const inPicture = new Map(ctx.mine.filter((l) => !(ctx.config.runOff ?? []).includes(l.number) && !insetLabels.has(l.number)).map((l) => {
        const land = atlas.landOf(l.number), remote = remotePieces(land);
        const pieces = land.filter((p) => !remote.has(p)).map((p) => p[0].map(place));
        const whole = pieces.reduce((s, r) => s + Math.abs(area(r)), 0);
        const inside = pieces.reduce((s, r) => s + Math.abs(area(clipRing(r, boxRing(0, 0, map.width, map.height)))), 0);
        return [l.number, inside / whole];
    }));
    const bare = buildRegions(ctx, { main: frame.main, insets: [] });
    const bareIds = rasterize(map.width, map.height, bare.regions);
    const mainNamedLand = (x, y) => x >= 0 && y >= 0 && x < map.width && y < map.height && bareIds[y * map.width + x] > 0 && bare.regions[bareIds[y * map.width + x] - 1].label > 0;
    const check = checkContinent(map, { ...ctx, inPicture, mainNamedLand });
    if (frame.problem) check.problems.push(frame.problem);
    const length = map.keys.reduce((s, k) => s + lineLength(k), 0);
    return { map, check, length };
}
