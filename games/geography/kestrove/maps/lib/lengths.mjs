// How long a key's line may be: no longer than this much of the straight
// way from its box to its mark, and a few pixels, so that it does not run
// off away from its country.
export const LENGTH_RATIO = 1.6, LENGTH_SLACK = 8;

// From a mark to the nearest pixel of its key's box.
export const straightWay = ([x0, y0, x1, y1], [x, y]) => Math.hypot(Math.max(x0 - x, 0, x - x1 + 1), Math.max(y0 - y, 0, y - y1 + 1));
