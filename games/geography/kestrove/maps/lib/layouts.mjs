// What each continent map needs beyond its names: Russia may run off the Asia
// map; insets show again, larger, the countries too small to show at the
// continent's scale, with the land around them: on the Asia map the Levant
// (Lebanon, Israel, Jordan), the Caucasus (Armenia, Georgia, Azerbaijan),
// the Koreas and Bangladesh, each where the map's maker set it beside its
// names (`at`), framing part of its land where that is all there is room
// for (`bounds`, degrees west, south, east, north), Bangladesh and the
// Caucasus sized for other than the usual 130 px² (`area`), the frames
// searched at more places (`steps` a side); on the
// North America map Central America and the Caribbean islands (Jamaica and
// the Bahamas drawn larger still), so that the main map keeps the United
// States and Mexico whole; on the Europe map Cornwall, Wales and the Isle of
// Man, set above the west column's names with a channel under its frame for
// the Isle of Man's line, which else could only run along it. An inset for
// both of a pair, at the scale that shows its smallest country, would find
// no open sea large enough on its map.
// `insetsBesideTheirLand`: insets may stand on land the map does not name,
// on the side of the land they enlarge; `middles` (degrees from the framed
// land's middle) and `scales` (of the scale that fits it whole): the frames
// searched. The North America map finds room for both insets beside the
// places they enlarge with its middle further south-east and below the
// whole fit's scale, where Cuba and Iceland are drawn larger to show.
export const CONFIG = {
    'map-asia': {
        runOff: [113],
        insets: [
            { labels: [81, 83, 84], at: [1, 73], bounds: [34.6, 31.05, 36.48, 34.72] },
            { labels: [77, 78, 79], at: [30, 75], area: 110, bounds: [40.0, 38.85, 50.4, 43.0] },
            { labels: [106, 107], at: [398, 160] },
            { labels: [95], at: [200, 278], area: 220 },
        ],
        scales: [0.78, 0.8, 0.82, 0.84],
        steps: 16,
    },
    'map-north-america': {
        insets: [{ labels: [150, 151, 152, 159, 160, 161, 162] }, { labels: [153, 154, 155, 157], grown: [153, 157] }],
        insetsBesideTheirLand: true,
        middles: [[0, 0], [-8, 0], [8, 0], [0, -6], [0, 6], [-8, -6], [8, -6], [-4, -10], [4, -10]],
        scales: [1, 0.9, 0.8, 0.7, 0.6, 0.55],
    },
    'map-europe': { insets: [{ labels: [189, 190, 192], grown: [192], at: [6, 48] }] },
};
