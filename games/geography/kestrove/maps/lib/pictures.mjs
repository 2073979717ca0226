// Pictures of the maps to look at while changing the script
// (KESTROVE_PICTURES=<folder>): PNG files, twice the size, in colours close
// to the painter's, the names' letter boxes outlined in white.
import fs from 'node:fs';
import zlib from 'node:zlib';
import { COUNTRY_COLOURS, countryColours } from './colours.mjs';
import { boxPixels, keyEdgePixels, keyEnd, keyLinePixels, markPixels, outlinePixels, rasterize, SHOWN, shownOf } from './raster.mjs';

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
const crc32 = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
};
function png(width, height, rgb) {
    const chunk = (type, data) => {
        const out = Buffer.alloc(12 + data.length);
        out.writeUInt32BE(data.length, 0);
        out.write(type, 4, 'ascii');
        data.copy(out, 8);
        out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
        return out;
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 2, 0, 0, 0], 8);
    const raw = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; ++y) rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
    return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

const WORLD = { 1: [128, 128, 0], 2: [0, 128, 0], 3: [128, 0, 128], 4: [128, 0, 0], 5: [0, 128, 128], 6: [192, 0, 0] };

export function writePictures(maps, folder, namesOf = () => []) {
    for (const map of maps) {
        const { width: W, height: H } = map;
        const ids = rasterize(W, H, map.regions), shown = shownOf(map, ids);
        const world = map.name === 'world-map';
        const px = Buffer.alloc(W * H * 3);
        const chosen = world ? null : countryColours(map, ids).colourOf;
        const colourOf = (region) => (!region ? [0, 0, 128] : region.label < 0 ? [0, 0, 255] : region.label === 0 ? [128, 128, 128]
            : world ? WORLD[region.label] : COUNTRY_COLOURS[chosen[map.regions.indexOf(region)]]);
        for (let i = 0; i < ids.length; ++i) px.set(shown[i] === SHOWN.border ? [0, 0, 0] : colourOf(ids[i] ? map.regions[ids[i] - 1] : null), i * 3);
        const put = (pixels, c) => { for (const [x, y] of pixels) if (x >= 0 && y >= 0 && x < W && y < H) px.set(c, (y * W + x) * 3); };
        for (const inset of map.insets ?? []) {
            put(outlinePixels(inset.box), [255, 255, 255]);
            const [x0, y0, x1, y1] = inset.box;
            put(outlinePixels([x0 - 1, y0 - 1, x1 + 1, y1 + 1]), [0, 0, 0]);
        }
        for (const key of map.keys ?? []) put(keyEdgePixels(key), [0, 0, 0]);
        for (const key of map.keys ?? []) put(keyLinePixels(key), [255, 255, 255]);
        for (const key of map.keys ?? []) {
            const [x, y] = keyEnd(key);
            put(markPixels([x, y]), [0, 0, 0]);
            put(boxPixels([x - 1, y - 1, x + 2, y + 2]), [255, 255, 255]);
        }
        for (const key of map.keys ?? []) {
            const region = map.regions.find((r) => r.label === key.label);
            put(boxPixels(key.box), [0, 0, 0]);
            put(outlinePixels(key.box), [128, 128, 128]);
            put(boxPixels(key.swatch), colourOf(region));
        }
        for (const [x0, y0, x1, y1] of namesOf(map.name)) {
            for (let x = x0; x < x1; ++x) put([[x, y0 - 1], [x, y1]], [255, 255, 255]);
        }
        const big = Buffer.alloc(W * H * 12);
        for (let y = 0; y < 2 * H; ++y) for (let x = 0; x < 2 * W; ++x) px.copy(big, (y * 2 * W + x) * 3, ((y >> 1) * W + (x >> 1)) * 3, ((y >> 1) * W + (x >> 1)) * 3 + 3);
        fs.writeFileSync(`${folder}/${map.name}.png`, png(2 * W, 2 * H, big));
    }
}
