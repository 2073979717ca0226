// What each continent map needs beyond its names: Russia may run off the Asia
// map; insets show again, larger, the countries too small to show at the
// continent's scale, with the land around them: on the Asia map the Levant
// (Lebanon, Israel) and the Caucasus (Armenia, Georgia, Azerbaijan); on the
// North America map Central America and the Caribbean islands (Jamaica and
// the Bahamas drawn larger still), so that the main map keeps the United
// States and Mexico whole; on the Europe map Cornwall, Wales and the Isle of
// Man. An inset for both of a pair, at the scale that shows its smallest
// country, would find no open sea large enough on its map.
export const CONFIG = {
    'map-asia': { runOff: [113], insets: [{ labels: [81, 83] }, { labels: [77, 78, 79] }] },
    'map-north-america': { insets: [{ labels: [150, 151, 152, 159, 160, 161, 162] }, { labels: [153, 154, 155, 157], grown: [153, 157] }] },
    'map-europe': { insets: [{ labels: [189, 190, 192], grown: [192] }] },
};

// Lines that the window's name rectangles leave no way for: the label whose
// line may run more than 10 pixels over another named country ('over'),
// through another name ('through') or across another line ('cross'), and why.
const landlocked = (country, beyond) => `${country} is landlocked and every neighbour of it is named; its name stands beyond ${beyond}`;
export const EXCEPTIONS = {
    'map-africa': [
        { label: 114, rules: ['over', 'cross'], why: "South Africa's name stands at the foot of the west column, under the names of Angola and Namibia, whose lines take the coast: its line crosses theirs and Namibia" },
        { label: 115, rules: ['over'], why: "Nigeria's name stands in the north-east, beyond Chad, Sudan and Egypt" },
        { label: 125, rules: ['over'], why: 'Burkina Faso is landlocked; its name stands south-west of it, beyond Côte d\'Ivoire' },
        { label: 141, rules: ['over'], why: landlocked('Uganda', 'Kenya') },
        { label: 142, rules: ['over'], why: landlocked('the Central African Republic', 'Kenya and Uganda, in the east') },
        { label: 145, rules: ['over'], why: landlocked('Chad', 'Sudan, in the east') },
        { label: 147, rules: ['over'], why: "Niger is landlocked; its name stands north-east of it, beyond Libya" },
    ],
    'map-asia': [
        { label: 74, rules: ['over'], why: "Kazakhstan's name stands at the top of the west column, north of it, beyond Russia" },
        { label: 75, rules: ['over'], why: landlocked('Uzbekistan', 'Russia and Kazakhstan, at the top of the west column') },
        { label: 76, rules: ['over'], why: "Turkmenistan's name stands at the top of the west column, beyond Kazakhstan" },
        { label: 79, rules: ['over'], why: "Armenia shows only in the Caucasus inset, on the Indian Ocean, and its name stands at the top of the west column: the line runs down past India and Pakistan" },
        { label: 80, rules: ['over'], why: "Turkey's name stands in the west column, its way to Turkey over Saudi Arabia" },
        { label: 81, rules: ['over', 'cross'], why: "Lebanon shows only in the Levant inset, on the Indian Ocean, below the names of Iraq, Afghanistan and Saudi Arabia, whose lines its own crosses" },
        { label: 85, rules: ['over', 'cross', 'through'], why: "Iraq's name stands in the west column among the Caucasus's and the Levant's, and the lines of those names lead down to their insets past it" },
        { label: 86, rules: ['over', 'cross'], why: 'the names of the Middle East and South Asia stand in one column in another order than their countries, and the lines of the Levant and the Caucasus cross them down to their insets' },
        { label: 88, rules: ['cross'], why: 'the names of the Middle East stand in one column in another order than their countries' },
        { label: 89, rules: ['cross'], why: 'the names of the Middle East stand in one column in another order than their countries' },
        { label: 90, rules: ['over', 'cross'], why: landlocked('Afghanistan', 'Jordan and Pakistan, low in the west column') },
        { label: 91, rules: ['over'], why: "Pakistan's name stands low in the west column, beyond India and the Caucasus inset" },
        { label: 92, rules: ['over'], why: "India's name stands low in the west column, beyond the Caucasus inset" },
        { label: 94, rules: ['over'], why: landlocked('Nepal', 'India') },
        { label: 97, rules: ['over'], why: "Myanmar's name stands at the foot of the map, south of it, beyond Indonesia" },
        { label: 100, rules: ['over', 'cross'], why: "the names of South-East Asia stand in one column east of their countries, in another order: the Philippines' line crosses Thailand's and Indonesia's" },
        { label: 102, rules: ['cross'], why: "the names of Viet Nam and Cambodia stand in one column east of their countries, in another order" },
        { label: 111, rules: ['over'], why: landlocked('Kyrgyzstan', 'Russia, China and Mongolia, at the top of the map') },
        { label: 112, rules: ['over'], why: landlocked('Tajikistan', 'Russia and Kazakhstan, at the top of the map') },
    ],
    'map-north-america': [
        { label: 155, rules: ['over'], why: "Haiti's name stands over the United States, north of its island" },
        { label: 156, rules: ['over'], why: "Cuba's name stands over the United States, north of its island" },
        { label: 157, rules: ['over'], why: "the Bahamas' name stands over the United States, north of their islands" },
    ],
    'map-south-america': [
        { label: 65, rules: ['over'], why: landlocked('Paraguay', 'Argentina') },
    ],
    'map-europe': [
        { label: 172, rules: ['over'], why: landlocked('Hungary', 'Ukraine, in the east column') },
        { label: 173, rules: ['over'], why: landlocked('Austria', 'Ukraine and Slovakia, in the east column') },
        { label: 174, rules: ['over'], why: landlocked('Slovakia', 'Ukraine, in the east column') },
        { label: 176, rules: ['over'], why: landlocked('Czechia', 'Belarus, Poland and Ukraine, in the east column') },
        { label: 179, rules: ['cross'], why: "Germany's name stands in the east column between those of the Baltic countries, far east of Germany: its line crosses theirs" },
        { label: 189, rules: ['cross'], why: "Cornwall's name stands in the west column under those of Scotland and Ireland, and its line leads up to the inset above them" },
        { label: 195, rules: ['cross'], why: "the Netherlands' name stands west of Belgium's and above it, beside Scotland's: its line crosses theirs" },
    ],
};

