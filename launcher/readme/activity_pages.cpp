// One page per activity of the suite: its title, discipline, aim, theme and
// the two paragraphs on how the activity runs.
#include <string>

#include "launcher/readme/pages.h"

namespace launcher {

namespace {

// One row of the table below. Rows are filled by position and the six texts share one type, so two
// swapped texts still compile and end up in the wrong labels. A field added anywhere but at the
// end means editing all the rows.
struct ActivityPage {
    // Returned by activityPicture and independent of the row's place: the first row is page 1 with
    // picture 11, the fifth is page 5 with picture 1. The values 1 to 19 occur once each, which
    // leaves 0 free to mean no picture.
    int picture;
    // Goes to Label12, except on page 13, where the caller's title takes its place.
    const char* title;
    // Goes to Label13, a label that message "0" fills as well.
    const char* discipline;
    const char* aim;
    // Goes to Label2 exactly as written; some rows end with a full stop and others do not.
    const char* theme;
    // Goes to Label9. The paragraph is a run of adjacent literals that the compiler joins without
    // adding anything, so a piece that breaks off between words carries its own space: "Le but est
    // " before "d'amener".
    const char* course;      // first paragraph
    // Goes to Label5. If the comma before it were lost, both paragraphs would run together in
    // course and this pointer would be null, with no compile error.
    const char* courseMore;  // second paragraph
};

// Size of the table and upper bound of both loops below. A twentieth row does not compile until
// this is raised; raised without a new row, it leaves a last entry with picture 0 and null texts,
// which activityMessages would still read.
constexpr int kPages = 19;
// A page number counted from 1, not an index: 13 is the row at index 12, "Pelgrano". A row
// inserted before that one moves it to page 14, and this number has to move along.
constexpr int kEditionTitlePage = 13;

// The order of the rows is the page order; no row stores its page number. Both functions below
// find page n at index n - 1, so inserting or moving a row renumbers texts and pictures together.
// Straight and curly apostrophes are mixed ("l'élève", "L’enfant"), so a text search has to try
// both.
const ActivityPage kActivityPages[kPages] = {
    {11, "Selvaro 1", "Technologie", "Apprendre à déplacer la souris.", "Les coins de la classe.",
     "L'élève doit déplacer le pointeur de la souris sur des objets pour les faire disparaître. Le but est "
     "d'amener l'élève à déplacer la souris sans avoir besoin de cliquer. Chaque série comporte quatre objets "
     "à l'écran.",
     "La disparition d'un objet dévoile une partie d'une photo. Lorsque les quatre objets ont disparu, la photo "
     "apparaît en entier et reste affichée jusqu'à ce que l'élève clique dessus. Ce clic fait alors apparaître "
     "une nouvelle série d'objets à faire disparaître."},
    {12, "Selvaro 2", "Technologie", "Apprendre à cliquer à l'aide de la souris.", "Les objets de la classe.",
     "L'élève doit cliquer sur six pièces correspondant chacune à une couleur (rouge, jaune, noire, bleu, vert, "
     "orange). A chaque clic, l'élève entend le nom de la couleur de la pièce. La pièce cliquée disparaît et "
     "dévoile peu à peu une image cachée. Lorsque les six pièces ont disparu, l'image occupe tout l'écran et "
     "l'élève découvre la photo en entier avant de recommencer.",
     "Les images correspondent à des photos qui évoquent des objets de la classe maternelle : des pastels, une "
     "boîte de feutres, une paire de ciseaux, un pot de colle, etc."},
    {13, "Selvaro 3", "Technologie", "Apprendre à cliquer sur un objet en mouvement.", "Les doudous",
     "Sur l'écran, l'élève voit une chenille se déplacer. Lorsqu'il clique sur la chenille, une photo apparaît. "
     "La chenille surgit de façon aléatoire et rampe depuis les quatre bords de l'écran. Cette activité est "
     "plutôt difficile pour les plus jeunes élèves de la classe.",
     "Les photos ont été prises dans une classe de maternelle et mettent en scène un véritable doudou."},
    {14, "Selvaro 4", "Technologie", "Apprendre à déplacer un objet.", "Les korrigans",
     "Deux rangées de korrigans sont disposées sur l'écran. Chaque rangée compte cinq korrigans ; la rangée du "
     "haut montre leurs ombres. A l'aide de la souris, l'élève prend un korrigan et le fait glisser sur son "
     "ombre. Lorsque tous les korrigans ont été déplacés, une image apparaît en récompense.",
     "Les photos mettent en valeur le site du Menez Drovan, sur la commune de Lokdrovan, en Bretagne. Chaque photo alterne "
     "avec un dessin de korrigan réalisé par les élèves de la classe en arts visuels, sous la direction de leur "
     "enseignante, Mme Lanvoren."},
    {1, "Virnadel", "Technologie", "Maîtriser le déplacement de la souris.", "Le monde sous-marin.",
     "Le but du jeu est de cliquer sur des formes géométriques de taille décroissante qui apparaissent de façon "
     "aléatoire. Il existe quatre sortes de formes (des disques, des carrés, des rectangles, des triangles), "
     "chacune associée à une couleur (jaune, bleu, vert, rouge). Chaque apparition est annoncée oralement, par "
     "exemple : « clique sur le carré vert ».",
     "Un élément du monde sous-marin apparaît chaque fois que l’on clique correctement sur une forme. Chaque "
     "élément est nommé oralement et possède sa propre animation, déclenchée par un clic."},
    {2, "Nuvarel", "Technologie", "Découvrir le traitement de texte.", "Les couleurs.",
     "L’espace est organisé en trois zones : une feuille d’écriture, une palette de couleurs et une échelle graduée de "
     "tailles de caractères pour l’écriture.",
     "La gestion du curseur et de la mise en page est celle d’un traitement de texte. La feuille contient de 1 "
     "ligne, avec la plus grande police, jusqu’à 23 lignes. C’est l’outil idéal pour jouer à écrire son prénom "
     "en changeant sa taille et sa couleur."},
    {3, "Kuvaldo", "Mathématiques", "Développer les capacités de rétention en mémoire à court terme.",
     "La mutation après un nombre cardinal.",
     "Sur une aire de jeu, 16 drapeaux maritimes sont masqués. L’enfant retourne une première carte en cliquant "
     "dessus, puis une seconde. Après les avoir comparées, il répond en cliquant sur la touche « Identique » si "
     "les deux drapeaux sont les mêmes, ou sur la touche « Différent » s’ils ne le sont pas. Le temps de "
     "réflexion n’est pas limité.",
     "Variante : (1) les deux cartes quittent l’écran, ce qui facilite la mémorisation ; (2) les deux cartes "
     "montrant les drapeaux restent affichées, ce qui perturbe la rétention et le repérage visuel."},
    {4, "Pindaro", "Mathématiques", "Se déplacer sur un chemin orienté. Associer des couleurs.",
     "Thématique de la voiture.",
     "L’enfant doit déplacer une voiture sur un parcours en associant, à chaque tour, la couleur attendue à la "
     "case qui lui correspond. ",
     "Trois cases critiques matérialisées par un objet (une roue, une bougie, une batterie) indiquent une panne "
     "automobile. Pour ces trois cases, un écran de transition présente chaque pièce mécanique dans une phrase "
     "modèle (aspect linguistique). L’enfant retourne ensuite à la case de départ."},
    {5, "Taldrumo", "Mathématiques", "Ordonner les nombres de 1 à 5.", "Thématique de l’espace (science-fiction).",
     "Dans un espace fermé, des chiffres se déplacent verticalement et de façon aléatoire. L’enfant doit cliquer "
     "sur chaque chiffre en respectant l’ordre des nombres.",
     "Pour s’aider, l’enfant se réfère à la suite des nombres affichée dans une zone repérée de l’écran. A chaque "
     "bonne réponse, le nombre-cible de la rangée devient bleu et un vaisseau spatial apparaît. Au fil de la "
     "partie, les vaisseaux forment une collection que l’enfant peut admirer."},
    {6, "Cavelmo", "Mathématiques", "Associer un nombre (écriture chiffrée) à une collection d’objets.",
     "Thématique de l’univers artique.",
     "L’enfant doit cliquer sur la collection d’objets correpondant à un nombre-cible. Chaque bonne réponse "
     "apporte un poisson à l’ours et fait apparaître un nouveau nombre-cible. La partie se termine lorsque 20 "
     "poissons recouvrent l’ours.",
     "Les dix premières réponses positives mettent en jeu des collections de petites tailles (de 1 à 5 objets). "
     "A partir de la dixième bonne réponse, les collections peuvent compter jusqu’à 10 objets, mais le "
     "nombre-cible reste toujours compris entre 1 et 5."},
    {7, "Trevanok", "Langage", "Associer un nom à une représentation.",
     "Une collection d’objets familiers de la classe maternelle.",
     "Pour chaque coup, un message sonore énonce un objet. L’enfant répond par oui ou par non selon que l’objet "
     "nommé correspond ou non à l’image affichée. Chaque bonne réponse fait apparaître un morceau de fromage ; "
     "cinq fromages permettent de gagner la partie. Une partie est limitée à 20 essais.",
     "Le jeu évolue dans l’univers des souris. Il présente 20 objets familiers d’une classe maternelle : le coin "
     "cuisine, le garage, l’atelier de peinture, le coin bibliothèque, etc."},
    {8, "Ferosal", "Mathématiques",
     "Amener l'élève à élaborer des stratégies de recherche à travers un quadrillage.",
     "Les mutations après un nombre cardinal. Les nombres ordinaux. La négation.",
     "Quatre carottes sont cachées dans un quadrillage. L’enfant dispose de 20 essais pour les trouver. 5 "
     "scénarios mettent en scène une proie et son prédateur : le lapin et le chien, le chimpanzé et le lion, "
     "l’éléphant et la souris (!), la chèvre et le loup, la mouche et le crapaud. Chaque bonne réponse fait "
     "apparaître une nourriture de la proie (une carotte, une banane, une orange, une pomme). ",
     ""},
    {9, "Pelgrano", "Mesure", "Latéralisation gauche / droite.", "Thématique du chantier.",
     "Divers engins de chantier (un camion, un buldozer, une pelleteuse, une grue) doivent récupérer des sacs de "
     "ciment qui tombent du haut d’un mur. Au fil des quatre niveaux, le nombre de sacs augmente et le mur, à "
     "l’arrière-plan, s’écroule peu à peu.",
     "Les sacs sont positionnés de façon aléatoire. Chaque sac tombe à sa propre vitesse : l’enfant doit sans "
     "cesse comparer les vitesses de chute pour déplacer l’engin au bon endroit et au bon moment."},
    {10, "Sondavi", "Mathématiques - numération", "Numération - ordonner une suite de cinq nombres.",
     "Thématique du Karaté.",
     "Sur une surface de jeu qui rappelle l’ambiance d’une aire de combat, sont disposées deux rangées de cinq "
     "cartes. Chaque carte porte un nombre d’une suite. A chaque donne, une nouvelle suite est tirée et "
     "présentée dans le désordre. Le joueur doit ordonner les nombres dans le sens de la lecture, en les faisant "
     "glisser sur les emplacements marqués par le dos d’une carte. Les cartes restent déplaçables "
     "jusqu’à la validation.",
     "Le joueur peut modifier ses actions tant qu’il n’a pas validé sa solution. La validation compare l’ordre "
     "proposé par le joueur avec l’ordre attendu. Le champ numérique s’élargit au fil des réussites : de 1 à 5, "
     "de 6 à 10, de 8 à 15, puis de 16 à 20. Chaque réussite est récompensée par une nouvelle ceinture, aux "
     "couleurs du karaté, comme dans un véritable dojo. La progression reste ainsi adaptée à chaque joueur."},
    {15, "Lumarek", "Mathématiques - numération", "Ordre sur les nombres.", "Thématique de la natation.",
     "Quatre activités sont proposées à l'élève : une suite continue dans l'ordre croissant, une suite continue "
     "dans l'ordre décroissant, une suite discontinue dans l'ordre croissant et une suite discontinue dans "
     "l'ordre décroissant. L'élève choisit l'activité au début de chaque partie.",
     "Pour chaque activité, l'élève doit ordonner les nombres en faisant glisser les étiquettes-nombres par un "
     "glisser. Chaque activité comporte plusieurs séries ; toutes les séries sont comprises entre zéro et cent."},
    {16, "Oskaret", "Mathématiques - numération", "Associer écritures chiffrée et littérale.",
     "Thématique du ski.",
     "Le but du jeu est de faire glisser l'étiquette d'une écriture chiffrée sur l'étiquette de l'écriture "
     "littérale qui lui correspond. Les étiquettes couvrent les nombres de zéro à cent.",
     "Le jeu est organisé en plusieurs niveaux correspondant à l'ordre croissant du champ numérique."},
    {17, "Ar morvenko", "Technologie", "Connaissance du clavier.", "Thématique de la force athlétique.",
     "A chaque coup, l'élève doit retrouver un caractère du clavier de l'ordinateur. Les caractères sont "
     "regroupés en séries ; le jeu comporte quatre séries.",
     "Les séries sont organisées de la façon suivante : les caractères majuscules, les caractères minuscules, "
     "les majuscules ou les minuscules, enfin la ponctuation et les caractères accentués, dont le ñ."},
    {18, "Kestrove", "Géographie", "Associer un nom à une représentation.", "Continents et noms de pays",
     "Ce programme comprend deux parties. La partie didactique fait entendre la prononciation du nom de la "
     "plupart des Etats, continent par continent.",
     "La partie jeu se déroule en 10 essais de 20 secondes maximum. Le nom d'un continent est donné et l'élève "
     "doit le retrouver sur une carte du monde. Le nombre d'erreurs est limité."},
    {19, "Udravik", "Langage", "Proposer une situation de lecture dans un cadre multimédia.",
     "Former des enfants lecteurs en breton",
     "Au cours de l'année 1997-1998, les classes bilingues de cycle 2 de l'école de Kerzalvenn, à Lokdrovan, "
     "ont écrit des textes en breton dans le cadre d'un atelier informatique "
     "hebdomadaire mené en classe.",
     "Les élèves ont travaillé sous la forme de petits groupes : un groupe travaillait sur l'ordinateur "
     "(réécriture des textes), pendant que les autres écrivaient sur papier ou illustraient les histoires (les "
     "dessins ont ensuite été numérisés et retouchés). L'enseignant a réalisé le squelette du programme. Le "
     "travail représente 4 histoires de 10 pages sonorisées. Chaque page est lue en breton."},
};

// Builds one message from its number, as text, and a single inner entry under the key "4" that
// holds pairs of control name and text. The heading message and the page messages both come
// through here, so the key is written in one place. The parameters are taken by value and moved
// on, which lets the caller pass temporaries.
frame::Message french(std::string number, std::vector<frame::Assignment> assignments) {
    return {std::move(number), {{"4", std::move(assignments)}}};
}

}  // namespace

// Turns the rows into 20 messages: "0" with the fixed headings, then "1" to "19" with the texts of
// one page each. page13Title replaces the title of page 13 and nothing else there: discipline,
// aim, theme and paragraphs still come from the row, and activityPicture still gives that page
// picture 9.
frame::MessageTable activityMessages(const char* page13Title) {
    // Message "0" has no row behind it. It holds the headings for aim, theme and course, and sets
    // Label13 to "Historique". Label13 is the one control it shares with the page messages, which
    // give it the discipline, so its text depends on which message was applied last.
    std::vector<frame::Message> messages{french("0", {{"Frame1", "Objectif pédagogique"},
                                                      {"Frame2", "Thématique"},
                                                      {"Frame4", "Déroulement de l'activité"},
                                                      {"Label13", "Historique"}})};
    // Starts at 1 because "0" is taken by the headings, and includes kPages, so the last message
    // is "19".
    for (int n = 1; n <= kPages; ++n) {
        // Page 5 reads index 4, "Virnadel".
        const ActivityPage& p = kActivityPages[n - 1];
        // The number is plain decimal without leading zeros, the same form activityPicture
        // compares with, so one page text serves both. For n = 13 the caller's title wins over
        // "Pelgrano"; for n = 12 the row's "Ferosal" stays. Every page names the same six labels;
        // a label dropped for one page would get no text from that page's message.
        messages.push_back(french(std::to_string(n), {{"Label12", n == kEditionTitlePage ? page13Title : p.title},
                                                      {"Label13", p.discipline},
                                                      {"Label1", p.aim},
                                                      {"Label2", p.theme},
                                                      {"Label9", p.course},
                                                      {"Label5", p.courseMore}}));
    }
    // The finished list is moved into the table, so messages must not be relied on after this
    // line. AsText goes with the keys, which are texts made by std::to_string and not numbers.
    return frame::MessageTable(frame::Match::AsText, std::move(messages));
}

// Finds the picture of a page by comparing its text with "1" to "19" in turn: "5" gives 1, "13"
// gives 9, "19" gives 19. The match is exact, so "05" or " 5" finds nothing. Letters and overlong
// digits need no error handling, since the page is not converted to a number.
int activityPicture(std::string_view page) {
    for (int n = 1; n <= kPages; ++n)
        if (page == std::to_string(n)) return kActivityPages[n - 1].picture;
    // No row uses 0 as its picture, so it cannot be mistaken for a match. Page "0", the number of
    // the heading message, ends here as well.
    return 0;
}

}  // namespace launcher
