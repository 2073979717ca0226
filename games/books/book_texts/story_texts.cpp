// The words of the story book: its title, the titles of its four stories
// and the text of every page, each story beginning on a new line of the table.
#include "games/books/book_texts/book_texts.h"

namespace books {

namespace {

// An entry's place is its only link to a key: messages() counts up from 50, so entry 20, the first
// page of the third story, becomes message 70, as kStoryPages expects. Adding, dropping or moving
// an entry shifts the key of the texts after it. The test also demands 50 to 216 characters a
// page, counted as characters and not as UTF-8 bytes, with no line break, no colon, no double
// space, no blank at either end and only plain apostrophes around speech.
constexpr const char* kPageTexts[] = {
    // Minig hag al loar
    "Ur wezh e oa ur c'hazh bihan gris. Minig e oa e anv. Bep noz e selle ouzh al loar a-dreñv ar prenestr.",
    "Un noz, e zaoulagad digor-bras, e lavaras Minig d'e vamm 'Fellout a ra din tapout al loar, ken kaer eo !'",
    "Mamm Minig a c'hoarzhas. 'Re bell eo al loar, va c'hazhig. N'hallez ket he zapout.'",
    "Met Minig ne selaoue ket. Pignat a reas war ar voger uhel e-kichen an ti, goustadik, goustadik.",
    "Eus lein ar voger e welas Minig al loar brasoc'h. 'Tostoc'h on bremañ !' emezañ, laouen-bras.",
    "Neuze e lammas Minig war skourr ar wezenn avaloù. Ar skourr a zañse dindan e bavioù bihan.",
    "Ur gaouenn gozh a oa o kousket er wezenn. 'Petra a rez amañ, kazhig, e-kreiz an noz ?' a c'houlennas.",
    "'Mont a ran da dapout al loar,' a respontas Minig. Ar gaouenn a lavaras dezhañ sellet er puñs.",
    "Minig a sellas er puñs. Eno e oa al loar, ront ha gwenn, o luc'hañ war an dour du.",
    "Minig a zistroas d'ar gêr, laouen. 'Al loar a zo er puñs, mamm. Warc'hoazh e c'hoarin ganti !'",
    // Ar vag ruz
    "Ur wezh e oa ur plac'hig anvet Nolwenn. Bevañ a rae e-kichen ar mor gant he zad-kozh, ur pesketaer kozh.",
    "Un deiz e roas he zad-kozh dezhi ur vag vihan ruz graet gant koad. 'Evidout eo,' emezañ.",
    "Nolwenn a gasas he bag d'an aod. Lakaat a reas anezhi war an dour sioul, e-kichen ar reier.",
    "Ar vag ruz a neue brav. Met an avel a grogas da c'hwezhañ, ha kas a reas ar vag pelloc'h-pelloc'h.",
    "'Distro, bag vihan !' a grias Nolwenn. Met ar vag a yae kuit war ar gwagennoù bras.",
    "Nolwenn a ouele war an traezh. Ur reunig a savas e benn eus an dour. 'Perak e ouelez ?' a c'houlennas.",
    "'Kollet em eus va bag ruz,' a lavaras Nolwenn. 'Na vez ket trist,' eme ar reunig, 'me a yelo d'he c'hlask.'",
    "Ar reunig a neuas buan-buan war-zu ar mor bras. Nolwenn a c'hortozas war an aod, he daoulagad war ar gwagennoù.",
    "A-benn ar fin e tistroas ar reunig gant ar vag ruz war e fri. Nolwenn a lammas gant al levenez.",
    "Abaoe an deiz-se e c'hoari Nolwenn bep mintin war an aod gant he bag ruz hag he mignon nevez, ar reunig.",
    // Pikou an heureuchin
    "En diskar-amzer, e-kreiz ar c'hoad, e veve un heureuchin bihan anvet Pikou. Yen e oa an avel ha melen an delioù.",
    "'Ret eo din kavout ur gwele tomm a-raok ar goañv,' a soñjas Pikou. Hag e krogas da zastum delioù sec'h.",
    "Pikou a rodelle e-touez an delioù. Lod anezho a chome stag ouzh e zrein lemm, ha c'hoarzhin a rae.",
    "Ur gwiñver ruz a welas anezhañ. 'Petra a rez gant an holl zelioù-se war da gein ?' a c'houlennas.",
    "'Ur gwele evit ar goañv,' a respontas Pikou. 'Me ivez a zastum,' eme ar gwiñver, 'kraoñ ha kistin.'",
    "An daou loen a labouras a-gevret. Ar gwiñver a gase delioù en e c'henou, Pikou a gase re all war e gein.",
    "Un toull a gavjont dindan gwrizioù ur wezenn dero kozh. Eno e lakajont an delioù, ar man hag ar plu.",
    "D'an noz e kouezhas an erc'h kentañ. Gwenn e teuas ar c'hoad, ha sioul-sioul e oa pep tra.",
    "Pikou a yeas en e doull, a rodellas en e wele delioù hag a lavaras 'Noz vat, mignon !' d'ar gwiñver.",
    "Kousket e chomas Pikou betek an nevez-amzer, tomm ha laouen, o huñvreal eus ar bleunioù hag eus an heol.",
    // Ar goumoulenn vihan
    "En oabl glas e veve ur goumoulenn vihan ha gwenn. Bemdez e veaje gant an avel a-us d'ar menezioù ha d'ar c'hêrioù.",
    "Un deiz e welas ul liorzh bihan dindani. Sec'h e oa an douar ha skuizh ar bleunioù, o fenn stouet.",
    "'Sec'hed am eus,' a lavaras ur rozenn. 'N'eus ket bet glav abaoe pell amzer.'",
    "Ar goumoulenn a felle dezhi sikour, met re vihan e oa. N'he doa ket dour a-walc'h enni.",
    "Mont a reas betek ar mor bras. 'Roit din un tamm dour, mar plij,' a c'houlennas ouzh ar gwagennoù.",
    "An heol a domme ar mor, hag an dour a bigne betek ar goumoulenn. Brasaat a rae, brasaat a rae...",
    "Bremañ e oa ar goumoulenn bras ha louet. An avel a gasas anezhi en-dro a-us d'al liorzh bihan.",
    "'Setu me !' a lavaras ar goumoulenn. Ha pitilip, pitilip, ar glav a grogas da gouezhañ war al liorzh.",
    "Ar bleunioù a savas o fenn. Ar rozenn a zigoras he bleuñv ruz, hag ar gwenan a zeuas en-dro.",
    "Goude ar glav e tiskouezas an heol ur ganevedenn gaer e-kreiz an oabl, ruz, melen, gwer ha glas.",
    "Ar goumoulenn, bihan ha gwenn en-dro, a lavaras kenavo d'al liorzh. 'Distreiñ a rin,' emezi, 'pa vo sec'hed ganeoc'h.'",
};

}  // namespace

// The header's extern declaration must be seen first: a const object at namespace scope is
// otherwise private to its file, and users of the title would fail to link. messages() shows it in
// `Label17` under key 49. The test holds it to four words, 27 characters and a closing full stop.
const char* const kStoryBookTitle = "Lennomp istorioù ar vugale.";

// The order is that of the stories, since udravikDesign() pairs titles and places by index: entry
// 0 becomes the caption of `Label22`, entry 3 that of `Label25`. The size is fixed at four, so a
// title left out would still compile and leave a null pointer at the end.
const std::array<const char*, 4> kStoryTitles{"Minig hag al loar", "Ar vag ruz", "Pikou an heureuchin", "Ar goumoulenn vihan"};

// Returns a view of static storage, so the span stays valid for the whole run and callers free
// nothing. Its length comes from the array itself. A comma lost between two texts would still
// compile, joining them into one entry; the test's count of 41 guards against that.
std::span<const char* const> storyPageTexts() { return kPageTexts; }

}  // namespace books
