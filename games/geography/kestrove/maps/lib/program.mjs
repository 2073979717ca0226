// What the maps are laid out for, read from the program's own tables: the
// country labels, the continents with their answer zones, the sizes the
// window shows the maps at, and where the names' letters stand over them.
import fs from 'node:fs';

const source = (file) => fs.readFileSync(new URL(`../../${file}`, import.meta.url), 'utf8');

// {number, continent, name} of every country label.
export function readLabels() {
    return [...source('country_labels.cpp').matchAll(/\{(\d+), Continent::(\w+), \{(\d+), (\d+), (\d+), (\d+)\}, "([^"]*)"\}/g)]
        .map((m) => ({ number: +m[1], continent: m[2], name: m[7] }));
}

// {continent, picture, zone: [left, top, width, height] in twips} of each continent.
export function readContinents() {
    const found = [...source('continents.cpp').matchAll(/\{Continent::(\w+), "[^"]*", "\w+", \{(\d+), (\d+), (\d+), (\d+)\},[^}]*?"(map-[\w-]+)"/g)]
        .map((m) => ({ continent: m[1], zone: [+m[2], +m[3], +m[4], +m[5]], picture: m[6] }));
    if (found.length !== 6) throw new Error(`continents.cpp: found ${found.length} continents, not 6`);
    return found;
}

// {name, lon, lat, continent} of the places the program's test finds on
// the world map in their continent's colour.
export function readWorldPlaces() {
    const found = [...source('tests/map_places.h').matchAll(/\{"([^"]+)", (-?[\d.]+), (-?[\d.]+), k(\w+)\}/g)]
        .map((m) => ({ name: m[1], lon: +m[2], lat: +m[3], continent: m[4] }));
    if (!found.length) throw new Error('tests/map_places.h: no world places');
    return found;
}

// The world map's place and size in the window, in twips and pixels.
export function readWorldMap() {
    const size = source('design.h').match(/kWorldMapWidth = (\d+), kWorldMapHeight = (\d+)/);
    const place = source('design.cpp').match(/image\("Image3"\)\.at\((\d+), (\d+), (\d+), (\d+)\)/);
    if (!size || !place) throw new Error('design.h / design.cpp: no world map');
    return { width: +size[1], height: +size[2], left: +place[1], top: +place[2] };
}

// Per map picture, the size it is shown at and per label the boxes of its
// lines of letters, in each history of the names' drawn size.
export function readNameLines(path) {
    return JSON.parse(fs.readFileSync(path, 'utf8'));
}
