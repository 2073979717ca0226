// Making only some of the maps (KESTROVE_MAPS): the others are kept as the
// existing map_data.cpp holds them, text for text, so that a partial run
// never leaves a file with fewer maps than the program paints.
//
// A map's part of the file is its tables (kCoords3, kRings3, ... up to the
// next map's kCoords) and its entry in allMaps()' list; the number in the
// tables' names is the map's place in that list.

const ENTRY = /^ {4}\{"([^"]+)", .*\}(?:,|\}\};)$/;
const FIRST_TABLE = /^const std::int16_t kCoords(\d+)\[\]/;

function partsOf(source, what) {
    const lines = source.split('\n');
    const tables = [];
    let opening = -1, closing = -1;
    lines.forEach((line, i) => {
        const first = line.match(FIRST_TABLE);
        if (first) {
            if (+first[1] !== tables.length) throw new Error(`${what}: kCoords${first[1]} stands in place ${tables.length}`);
            if (tables.length) tables.at(-1).end = i;
            tables.push({ start: i });
        }
        if (line === '}  // namespace' && closing < 0) {
            closing = i;
            if (tables.length) tables.at(-1).end = i;
        }
        if (line.includes('static const MapData maps[] = {')) opening = i;
    });
    const entries = opening < 0 ? [] : lines.slice(opening + 1).map((l) => l.match(ENTRY)).filter(Boolean);
    if (closing < 0 || opening < 0 || !tables.length || entries.length !== tables.length)
        throw new Error(`${what}: not a map_data.cpp that convert.mjs wrote (${tables.length} maps' tables, ${entries.length} entries)`);
    return {
        head: lines.slice(0, tables[0].start),
        tail: lines.slice(closing, opening + 1),
        maps: entries.map((e, m) => ({
            name: e[1],
            tables: lines.slice(tables[m].start, tables[m].end),
            entry: e[0].replace(/\}\};$/, '},'),
        })),
    };
}

// The tables of a map renamed for another place in the list.
const renumbered = (text, from, to) => text.replace(new RegExp(`\\b(k[A-Z][A-Za-z]*)${from}\\b`, 'g'), `$1${to}`);

// The existing file with the maps of `made` (a map_data.cpp of those maps
// only) in place of theirs; throws when the existing file is not one the
// script wrote or lacks one of the made maps, so that nothing is written.
export function keepingOthers(made, existing) {
    const fresh = partsOf(made, 'the maps made'), old = partsOf(existing, 'the existing file');
    const maps = old.maps.map((map) => ({ ...map }));
    fresh.maps.forEach((map, from) => {
        const to = maps.findIndex((m) => m.name === map.name);
        if (to < 0) throw new Error(`the existing file has no ${map.name} to replace: make every map`);
        maps[to] = {
            name: map.name,
            tables: map.tables.map((line) => renumbered(line, from, to)),
            entry: renumbered(map.entry, from, to),
        };
    });
    const entries = maps.map((m) => m.entry);
    entries[entries.length - 1] = entries.at(-1).replace(/\},$/, '}};');
    return [...fresh.head, ...maps.flatMap((m) => m.tables), ...fresh.tail, ...entries, ...made.split('\n').slice(made.split('\n').findLastIndex((l) => ENTRY.test(l)) + 1)].join('\n');
}
